// The answer check: a small tool window, captioned «Проверка ответа», over
// the calculator that asked for it (one for each calculator, created on first
// use). The pupil types the answer found in the notebook and presses
// «Проверить» (or Enter); the verdict stands under the field and goes to a
// screen reader at once. The check reads the calculator's fields as its
// calculate button would and writes nothing into the calculator; the right
// answer shows only in the worked solution «Показать решение» opens. Tries
// are unlimited and nothing is kept: each opening starts empty.
#pragma once

#include <QString>

#include "calculators/tool_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kalorin::calculators {

class TCalculatorForm;

class TAnswerWindow : public TToolWindow {
public:
    // Shows the check over `calculator`, creating its window on first use.
    static TAnswerWindow& Open(TCalculatorForm* calculator);
    // The calculator's window, or nullptr while it has not asked for one.
    static TAnswerWindow* Of(const TCalculatorForm* calculator);

    QLabel* Question() const { return question_; }
    QLineEdit* AnswerField() const { return answer_; }
    QPushButton* CheckButton() const { return check_; }
    QPushButton* SolutionButton() const { return solution_; }
    QLabel* Verdict() const { return verdict_; }

    // Checks the answer typed against the calculator's fields as they are now.
    void Check();
    // Opens the solution window with the worked solution of those fields.
    void ShowSolution();

private:
    explicit TAnswerWindow(TCalculatorForm* calculator);
    void Show();
    // Sizes the window to its content, no wider than the screen's free area.
    void FitToContent();

    TCalculatorForm* calculator_;
    QLabel* question_ = nullptr;
    QLineEdit* answer_ = nullptr;
    QPushButton* check_ = nullptr;
    QPushButton* solution_ = nullptr;
    QLabel* verdict_ = nullptr;
};

}  // namespace kalorin::calculators
