#include "toolkit/application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QScreen>
#include <QTranslator>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "core/number/faults.h"
#include "toolkit/built_in_files.h"
#include "toolkit/form.h"

namespace kalorin::toolkit {
namespace {

// The Qt application object. Every event is delivered through notify, the
// last net for a fault that escapes the handling of an event outside the
// guard of a handler: it goes to the same error box, and the loop goes on.
class ShellApplication : public QApplication {
    static bool WaitsForItsFirstShowing(QObject* receiver) {
        if (!receiver->isWidgetType()) return false;
        const auto* form = dynamic_cast<const TForm*>(static_cast<QWidget*>(receiver)->window());
        return form && !form->Prepared();
    }

public:
    ShellApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override {
        // Qt asks every new widget to be polished once the message loop
        // runs; a hidden window not laid out yet is polished with its
        // controls when it is first shown, sized or drawn instead
        // (TForm::PrepareForShowing).
        if (event->type() == QEvent::PolishRequest && WaitsForItsFirstShowing(receiver)) return true;
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            Application->HandleException(std::current_exception());
            return false;
        }
    }
};

// The standard items of the edit fields' context menus, in the program's
// own words. Qt's Russian translation (UseQtsRussian) says them otherwise
// («&Отменить действие», «В&ставить», «Выделить всё» without its key …);
// installed after it, these words come first. Qt's translation keeps the
// error box's "OK".
class EditMenuTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override {
        const QLatin1StringView where(context);
        if (where != QLatin1StringView("QLineEdit") && where != QLatin1StringView("QWidgetTextControl")) return {};
        static const struct {
            const char* source;
            const char* russian;
        } kTexts[] = {
            {"&Undo", "&Отменить"},
            {"&Redo", "&Повторить"},
            {"Cu&t", "&Вырезать"},
            {"&Copy", "&Копировать"},
            {"&Paste", "Вст&авить"},
            {"Delete", "&Удалить"},
            {"Select All", "Выделить &всё"},
            {"Copy &Link Location", "Копировать &адрес ссылки"},
        };
        for (const auto& text : kTexts) {
            if (qstrcmp(sourceText, text.source) == 0) return QString::fromUtf8(text.russian);
        }
        return {};
    }
};

// The platform's style, except for the arrow of a menu bar too narrow for
// its menus: the style reads it from image files, and reading the first
// image file loads every image plugin of Qt (and their libraries) to ask each
// whether it reads that format. Drawn here, the start-up reads no image file.
class ShellStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        if (icon != SP_ToolBarHorizontalExtensionButton) return QProxyStyle::standardIcon(icon, option, widget);
        QPixmap arrow(16, 16);
        arrow.fill(Qt::transparent);
        QPainter painter(&arrow);
        QStyleOption arrowOption;
        arrowOption.rect = arrow.rect();
        arrowOption.palette = widget ? widget->palette() : QApplication::palette();
        arrowOption.state = State_Enabled;
        QProxyStyle::drawPrimitive(PE_IndicatorArrowRight, &arrowOption, &painter, widget);
        painter.end();
        return QIcon(arrow);
    }
};

QString MessageOf(std::exception_ptr fault) {
    try {
        std::rethrow_exception(fault);
    } catch (const kalorin::Exception& e) {
        return QString::fromStdString(e.Message());
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown exception");
    }
}

}  // namespace

QString ApplicationTitleFrom(const QString& executablePath) {
    const qsizetype slash = std::max(executablePath.lastIndexOf(u'/'), executablePath.lastIndexOf(u'\\'));
    QString name = executablePath.mid(slash + 1);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0) name.truncate(dot);
    if (!name.isEmpty()) {
        const qsizetype first = name.size() > 1 && name.at(0).isHighSurrogate() && name.at(1).isLowSurrogate() ? 2 : 1;
        name = name.left(first) + name.mid(first).toLower();
    }
    if (name.size() > 255) {
        qsizetype keep = 255;
        if (name.at(keep - 1).isHighSurrogate()) --keep;
        name.truncate(keep);
    }
    return name;
}

QString ErrorBoxText(const QString& message) {
    // A character after "." in character order: a surrogate half stands for a
    // character beyond the basic plane and so comes after it as well.
    if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
    return message;
}

TApplication::TApplication() = default;

TApplication::~TApplication() = default;

void TApplication::Initialize(const char* executableName) {
    if (qt_ || QCoreApplication::instance()) return;
    static char name[4096];
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    qstrncpy(name, executableName ? executableName : "Kalorin", sizeof name);
    qt_ = std::make_unique<ShellApplication>(count, arguments);
    // The program ends when its main window is closed, not when its last
    // window is hidden.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new ShellStyle);
    editMenuTexts_ = new EditMenuTexts(qt_.get());
    QCoreApplication::installTranslator(editMenuTexts_);
    title_ = ApplicationTitleFrom(QCoreApplication::applicationFilePath());
}

void TApplication::UseQtsRussian() {
    if (qtsRussian_ || !qt_) return;
    // Read in place; the translator keeps reading the bytes, which last as
    // long as the program.
    static const QByteArray file = BuiltInFile(":/translations/qtbase_ru.qm");
    auto* words = new QTranslator(qt_.get());
    if (!words->load(reinterpret_cast<const uchar*>(file.constData()), static_cast<int>(file.size()))) {
        delete words;
        return;
    }
    qtsRussian_ = words;
    QCoreApplication::installTranslator(words);
    // The translator installed last is asked first: the menus' own words
    // go back in front.
    QCoreApplication::removeTranslator(editMenuTexts_);
    QCoreApplication::installTranslator(editMenuTexts_);
}

void TApplication::AddForm(TForm* form) { forms_.push_back(form); }

void TApplication::RunCreateHandler(TForm* form) { form->RunCreateHandler(); }

int TApplication::Run() {
    terminated_ = false;
    TForm* main = MainForm();
    if (!main) return 0;
    main->Show();
    if (!terminated_) QApplication::exec();
    return 0;
}

void TApplication::Terminate() {
    terminated_ = true;
    QCoreApplication::exit(0);
}

void TApplication::HandleException(const std::exception& fault) noexcept {
    try {
        if (const auto* own = dynamic_cast<const kalorin::Exception*>(&fault)) {
            ShowException(QString::fromStdString(own->Message()));
        } else {
            ShowException(QString::fromUtf8(fault.what()));
        }
    } catch (...) {
        // Nothing more can be reported; the loop goes on.
    }
}

void TApplication::HandleException(std::exception_ptr fault) noexcept {
    if (!fault) return;
    try {
        ShowException(MessageOf(fault));
    } catch (...) {
        // Nothing more can be reported; the loop goes on.
    }
}

void TApplication::ShowException(const QString& message) {
    const QString text = ErrorBoxText(message);
    if (presenter_) {
        presenter_(title_, text);
        return;
    }
    if (showingErrorBox_) return;  // one box at a time
    showingErrorBox_ = true;
    struct BoxDown {
        bool& showing;
        ~BoxDown() { showing = false; }
    } boxDown{showingErrorBox_};

    QPointer<QWidget> active = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, title_, text, QMessageBox::Ok);
    // The fault's text as it stands, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setAccessibleName(title_);
    // On the monitor that shows the active window.
    QScreen* screen = active ? active->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        box.adjustSize();
        const QRect area = screen->availableGeometry();
        box.move(area.center() - QPoint(box.width() / 2, box.height() / 2));
    }
    {
        // Every other visible window of the program is disabled while the box
        // is up: a modal box holds back only the mouse and the keyboard, and a
        // screen reader's actions and edits would still reach the windows.
        struct Disabled {
            std::vector<QPointer<QWidget>> windows;
            ~Disabled() {
                for (const QPointer<QWidget>& window : windows) {
                    if (window) window->setEnabled(true);
                }
            }
        } disabled;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != &box && window->isVisible() && window->isEnabled()) {
                window->setEnabled(false);
                disabled.windows.emplace_back(window);
            }
        }
        box.exec();
    }
    if (active && active->isVisible()) {
        active->raise();
        active->activateWindow();
    }
}

void TApplication::Finish() {
    for (auto form = forms_.rbegin(); form != forms_.rend(); ++form) delete *form;
    forms_.clear();
    for (auto& clear : clearReferences_) clear();
    clearReferences_.clear();
    editMenuTexts_ = nullptr;
    qtsRussian_ = nullptr;
    qt_.reset();
}

namespace {
// The application object lives as long as the process and is never
// destroyed: Finish takes down the windows and Qt's application object at the
// end of main. When the display goes away, Qt ends the process through exit()
// instead; the exit handlers then leave the windows and Qt's application
// object alone, as they leave those of any Qt program whose application
// object lives on main's stack.
union NeverDestroyed {
    NeverDestroyed() : application() {}
    ~NeverDestroyed() {}
    TApplication application;
} theApplication;
}  // namespace
TApplication* Application = &theApplication.application;

}  // namespace kalorin::toolkit
