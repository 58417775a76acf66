// The application object: start-up, the window set, the message loop, the
// end of the program and the error box for every fault that escapes a handler.
#pragma once

#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QApplication;
class QTranslator;

namespace kalorin::toolkit {

class TForm;
using TObject = QObject;

// The title of the application from the executable's full file name: the
// name after the last "/" or "\", cut before its first ".", every character
// after the first lower-cased, at most 255 characters.
QString ApplicationTitleFrom(const QString& executablePath);

// The text of the error box for a fault's message: a full stop is appended
// when the text is not empty and its last character comes after "." in
// character order.
QString ErrorBoxText(const QString& message);

class TApplication {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Prepares the application object once, before anything else. The program
    // reads no command line: only the executable's name is handed on to Qt.
    void Initialize(const char* executableName);

    // Creates one window of class T, hidden, and stores it in `reference`
    // before the window's creation handler runs. The first window created is
    // the main window.
    template <class T>
    void CreateForm(T*& reference) {
        T* form = new T();
        reference = form;
        AddReference([&reference] { reference = nullptr; });
        RunCreateHandler(form);
    }

    // Shows the main window and runs the message loop until Terminate; then
    // returns the exit code 0.
    int Run();

    // Asks the message loop to end once the current message has been handled.
    void Terminate();
    bool Terminated() const { return terminated_; }

    // The application-wide report of a fault that escaped a handler.
    void HandleException(const std::exception& fault) noexcept;
    void HandleException(std::exception_ptr fault) noexcept;
    // Shows the error box for a message (the full-stop rule applies).
    void ShowException(const QString& message);

    // Lets tests see what the error box would show instead of showing it.
    using ErrorBoxPresenter = std::function<void(const QString& caption, const QString& text)>;
    void SetErrorBoxPresenter(ErrorBoxPresenter presenter) { presenter_ = std::move(presenter); }

    const QString& Title() const { return title_; }

    // Qt's own Russian words (its save dialog's), built into the program,
    // put to use the first time a window of Qt's own is about to open: the
    // start-up neither reads nor keeps them. The text fields' menus keep
    // the program's own words, which Qt's translation says otherwise.
    void UseQtsRussian();

    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front(); }
    const std::vector<TForm*>& Forms() const { return forms_; }

    // Destroys every window (in reverse order of creation) and the Qt
    // application object.
    void Finish();

    // Called by TForm: the window set in order of creation.
    void AddForm(TForm* form);

private:
    void AddReference(std::function<void()> clear) { clearReferences_.push_back(std::move(clear)); }
    void RunCreateHandler(TForm* form);

    std::unique_ptr<QApplication> qt_;
    QTranslator* editMenuTexts_ = nullptr;
    QTranslator* qtsRussian_ = nullptr;
    QString title_;
    std::vector<TForm*> forms_;
    std::vector<std::function<void()>> clearReferences_;
    ErrorBoxPresenter presenter_;
    bool terminated_ = false;
    bool showingErrorBox_ = false;
};

// The program's one application object. It is never destroyed: only Finish
// takes down what it holds, so an exit() from inside Qt leaves it alone.
extern TApplication* Application;

// Runs one handler under the guard: a fault that escapes it goes to
// Application->HandleException, and the handler's later steps do not run.
template <class Body>
void RunGuarded(Body&& body) noexcept {
    try {
        body();
    } catch (...) {
        Application->HandleException(std::current_exception());
    }
}

// The guarded form of an event handler `void F::Handler(TObject* Sender)`,
// ready to be connected to a Qt signal.
template <class F>
auto Guarded(F* form, void (F::*handler)(TObject*), TObject* sender) {
    return [form, handler, sender]() { RunGuarded([&] { (form->*handler)(sender); }); };
}

}  // namespace kalorin::toolkit
