// What the running window set must hold at any moment, checked from outside
// the windows: the 21 windows each exactly once (and the heat-exchange
// window once the menu has created it), the main window up, the
// program not ending, no error box left up, every capacity field showing the
// capacity of its list's last picked row, and every result field showing
// either what it showed before or exactly the text the core gives for its
// window's current inputs.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QWidget;

namespace kalorin::toolkit {
class TForm;
class TLabel;
}  // namespace kalorin::toolkit

namespace kalorin::robustness {

// One calculator window as the core sees it: the fields it reads, in the
// order it reads them, the solver, and how its result is written.
struct CalculatorRule {
    int number;                       // the N of FormN
    std::vector<const char*> inputs;  // edit fields, in reading order
    const char* result;               // the read-only result field
    int width, decimals, capacity;    // of the result text
    bool hasList;                     // a substance list and a capacity field (Edit3)
    // The solver over the values read (in the order of `inputs`) and the
    // capacity of the picked substance.
    double (*solve)(std::int32_t capacity, const std::vector<double>& values);
};

// The five calculator windows.
const std::vector<CalculatorRule>& CalculatorRules();

// What a press on calculate must give for a window's texts and capacity:
// either a fault with the text of its error box, or the result text (and for
// the specific-heat window the suggested name, empty when no row is near).
struct Outcome {
    bool fault = false;
    QString boxText;
    QString result;
    std::optional<QString> suggestion;
};
Outcome ExpectedOutcome(const CalculatorRule& rule, const std::vector<QString>& texts, std::int32_t capacity);

// A text as a report shows it: quoted, control characters as \xNN, at most
// 40 characters and then its length.
std::string Quoted(const QString& text);

// Puts a text into a field as if the program wrote it, read-only or not.
void WriteField(QLineEdit* field, const QString& text);

// The window FormN (1 to 21, and the windows of first use, null until the
// menu first asks for them: 22 the heat-exchange window, 23 the variants for
// a class, 24 the variant by its code) as the program's global reference
// holds it.
inline constexpr int kLastForm = 24;
toolkit::TForm* FormNumber(int number);

// Watches the window set: remembers each list's last picked row and each
// result as it stood, checks every calculate press against the core, and
// records every error box that comes up (answering it through `answer`).
class WindowRules : public QObject {
public:
    // `answer` closes a box that has come up; it runs from the box's own loop.
    explicit WindowRules(std::function<void(QWidget* box)> answer);
    ~WindowRules() override;

    // Takes the current state as the state to compare against.
    void Remember();
    // The first rule broken since Remember, or nothing. Remembers the state.
    std::optional<std::string> Check();

    int Boxes() const { return boxesTotal_; }
    int Presses() const { return presses_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Window {
        const CalculatorRule* rule;
        toolkit::TForm* form;
        QLineEdit* result;
        QComboBox* list = nullptr;
        QLineEdit* capacityField = nullptr;
        toolkit::TLabel* suggestion = nullptr;
        int pickedRow = -1;
        QString resultBefore;
        QString suggestionBefore;
    };
    void Pressed(Window& window);
    void Broken(std::string what);
    std::vector<QString> Inputs(const Window& window) const;

    std::vector<Window> windows_;
    std::function<void(QWidget*)> answer_;
    std::vector<QString> boxTexts_;  // error boxes since Remember
    std::vector<QString> expectedBoxes_;
    std::optional<std::string> broken_;
    int boxesTotal_ = 0;
    int presses_ = 0;
};

}  // namespace kalorin::robustness
