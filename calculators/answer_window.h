// The answer check: a small tool window, captioned «Проверка ответа», over
// the calculator that asked for it (one for each calculator, created on first
// use). The pupil types the answer found in the notebook and presses
// «Проверить» (or Enter); the verdict stands under the field and goes to a
// screen reader at once, as rich text in a face with Greek letters (θ, η, τ,
// the prime ′ and the subscripts of «cводы» drawn at every scale). The
// check reads the calculator's fields as its
// calculate button would and writes nothing into the calculator; the right
// answer shows only in the worked solution «Показать решение» opens. Tries
// are unlimited and nothing is kept: each opening starts empty.
#pragma once

#include <QRect>
#include <QString>
#include <string>
#include <utility>

#include "calculators/shown_solution.h"
#include "calculators/tool_window.h"
#include "core/notebook/verdict.h"

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kalorin::calculators {

// What the check asks of the window it checks an answer for: a calculator,
// or the heat-exchange window.
class AnswerSource {
public:
    virtual ~AnswerSource() = default;
    // The window the check stands over.
    virtual QWidget* AnswerWindowParent() = 0;
    // What is sought: «Найти: Q (в Дж)»; said «Найти: ку, в джоулях».
    virtual QString AnswerQuestion() const = 0;
    virtual QString SpokenQuestion() const = 0;
    // The verdict on a typed answer, against the fields as they are now,
    // and whether those fields have a solution to show: its document, its
    // plain and rich text, and the words a screen reader is given (its
    // notation said: «Верный шаг: ку равно 2 умножить на 4200 …»), rendered
    // only when asked.
    struct Verdict {
        VerdictDocument document;
        bool solvable;
        QString text;
        QString html;
        QString Spoken() const;
        static Verdict Of(VerdictDocument document, bool solvable);
    };
    virtual Verdict CheckTypedAnswer(const QString& answer) = 0;
    // The worked solution of the fields as they are now, built without
    // writing anything into the window (its HTML and spoken lines rendered
    // when shown); empty where there is none.
    virtual ShownSolution SolutionOfFields() = 0;
    // The fields the check reads, on the screen: where the window has no
    // room beside it, the check stands beside these. None: the whole window.
    virtual QRect AnswerFieldsOnScreen() const { return {}; }
};

class TAnswerWindow : public TToolWindow {
public:
    // Shows the check over `source`, creating its window on first use.
    static TAnswerWindow& Open(AnswerSource* source);
    // The source's window, or nullptr while it has not asked for one.
    static TAnswerWindow* Of(AnswerSource* source);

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
    explicit TAnswerWindow(AnswerSource* source);
    void Show();
    // Sizes the window to its content, no wider than the screen's free area
    // nor than a narrowing has made it.
    void FitToContent();
    // Narrows the verdict to fit a frame of `frameWidth`, down to
    // kNarrowestCharacters average characters.
    bool NarrowTo(int frameWidth) override;

    AnswerSource* calculator_;
    QLabel* question_ = nullptr;
    QLineEdit* answer_ = nullptr;
    QPushButton* check_ = nullptr;
    QPushButton* solution_ = nullptr;
    QLabel* verdict_ = nullptr;
    QBoxLayout* buttons_ = nullptr;
    // The verdict's width a narrowing has set; 0: none.
    int narrowed_ = 0;
};

}  // namespace kalorin::calculators
