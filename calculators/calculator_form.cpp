/*
 * Gathers the texts of a calculator's fields, has PressCalculator work them out, and spreads the
 * outcome over the result field, the suggestion label, the stored solution, the graph, the speech
 * and an open solution window. The answer check and SolutionOfFields start from the same texts but
 * write nothing into the fields. PrepareFields has to run before any of this: it sets the result
 * field, whose symbol tells which quantity is sought. The substance form adds the picked row, its
 * capacity and the list's text to what the fields give.
 */
#include "calculators/calculator_form.h"

#include <QKeyEvent>

#include "calculators/answer_window.h"
#include "calculators/solution_window.h"
#include "core/check/pupil_answer.h"
#include "core/physics/substances.h"
#include "core/number/number_text.h"
#include "core/notebook/spoken_text.h"
#include "core/notebook/spoken_words.h"
#include "toolkit/announcement.h"
#include "toolkit/builder.h"
#include "toolkit/explained_field.h"

namespace kalorin::calculators {

TCalculatorForm::TCalculatorForm(const WindowProperties& properties) : TForm(properties) {}

void TCalculatorForm::SpeedButton2Click(TObject*) { Close(); }

void TCalculatorForm::keyPressEvent(QKeyEvent* event) {
    // Only a bare Escape closes through the button; with a modifier held it goes on to TForm like
    // any other key not taken here.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        SpeedButton2->click();
        return;
    }
    if (IsGraphKey(event)) {
        RunGuarded([this] { ShowGraphOver(this); });
        return;
    }
    TForm::keyPressEvent(event);
}

std::vector<std::pair<TLabel*, TLabel*>> TCalculatorForm::RowSubscripts() const {
    return {{Label26, Label27}, {Label21, Label25}};
}

void TCalculatorForm::PlaceRowSubscripts() {
    WhenLaidOut([this] {
        for (const auto& [name, subscript] : RowSubscripts()) {
            // The name label leaves two blanks where its subscript belongs; without such a run the
            // subscript stays where it is.
            const std::vector<QRect> runs = name->BlankRuns(2);
            if (runs.empty()) continue;
            const QRect gap = runs.front();
            // A subscript already within the gap keeps its place, so running this again moves
            // nothing.
            if (subscript->x() >= gap.left() && subscript->geometry().right() <= gap.right()) continue;
            // Centres the subscript in the gap, its height unchanged: a gap from x = 40, 10 wide,
            // puts a subscript 6 wide at 40 + (10 − 6) / 2 = 42.
            subscript->move(gap.left() + (gap.width() - subscript->width()) / 2, subscript->y());
            subscript->SetMovedToBlankRun();
        }
    });
}

namespace {

// What a field holds, for a screen reader: its quantity and unit, in words
// («начальная температура, в градусах Цельсия»).
QString FieldDescription(Quantity quantity, bool capacityOfList) {
    std::string words;
    switch (quantity) {
        case Quantity::Q: words = "количество теплоты"; break;
        case Quantity::m: words = "масса тела"; break;
        case Quantity::t1: words = "начальная температура"; break;
        case Quantity::t2: words = "конечная температура"; break;
        case Quantity::c:
            words = capacityOfList ? "удельная теплоёмкость выбранного вещества" : "удельная теплоёмкость";
            break;
    }
    return QString::fromStdString(words + ", " + spoken::UnitIn(QuantityUnit(quantity)));
}

// The quantity a field carries, by its symbol.
std::optional<Quantity> QuantityOf(const QString& name) {
    if (name == QLatin1StringView("Q")) return Quantity::Q;
    if (name == QLatin1StringView("m")) return Quantity::m;
    if (name == QLatin1StringView("t1")) return Quantity::t1;
    if (name == QLatin1StringView("t2")) return Quantity::t2;
    if (name == QLatin1StringView("c")) return Quantity::c;
    // The match is exact, so "T1" or an empty name ends here. Callers differ in what they make of
    // it: PrepareFields gives the field no description, Unknown falls back to Q, and TextsOfFields
    // passes the field over as it does c.
    return std::nullopt;
}

// Ctrl+Enter (Return or the keypad's) in an input field opens the answer
// check, before the field takes the key for the calculate press.
class AnswerKey : public QObject {
public:
    // The form is also the QObject parent, so the filter is destroyed with it.
    explicit AnswerKey(TCalculatorForm* calculator) : QObject(calculator), calculator_(calculator) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        // The keypad's Enter carries KeypadModifier, which is masked out first; what is left must
        // be Ctrl alone, so Ctrl+Shift+Enter goes on to the field.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) return false;
        RunGuarded([this] { calculator_->CheckAnswer(); });
        return true;
    }

private:
    TCalculatorForm* calculator_;
};

}  // namespace

void TCalculatorForm::PrepareFields(TEdit* result, TLabel* suggestion) {
    resultField_ = result;
    suggestionLabel_ = suggestion;
    auto* answerKey = new AnswerKey(this);
    for (TEdit* field : {Edit1, Edit2, Edit3, Edit4, Edit5}) {
        // A calculator need not have all five edits; those it lacks are null.
        if (!field) continue;
        const bool input = !field->isReadOnly();
        if (const std::optional<Quantity> quantity = FieldQuantity(field)) {
            // A read-only field other than the result is one the pupil does not fill, so a c there
            // is described as the capacity of the picked substance. The result is excluded because
            // it may be read-only too.
            SayFieldAs(field, FieldDescription(*quantity, !input && field != result));
        }
        // Enter runs the press exactly as a click on the calculate button.
        if (input) {
            QObject::connect(field, &QLineEdit::returnPressed, this,
                             [this, field] { RunGuarded([this, field] { PressByEnter(field); }); });
            field->installEventFilter(answerKey);
        }
    }
    // Hands over the address of solution_, not its present content, so the explanations read
    // whatever the last press left there.
    ExplainResultBy(result, &solution_);
    result->SetMenuExtension([this](QMenu& menu) {
        AddSolutionItems(menu, this, !solution_.Empty(), {[this] { CopySolution(); }, [this] { ShowSolution(); },
                                                            [this] { CheckAnswer(); }, [this] { ShowGraphOver(this); }});
    });
}

std::optional<Quantity> FieldQuantity(const QWidget* field) { return QuantityOf(FieldSymbol(field)); }

QString FieldSymbol(const QWidget* field) {
    // Once SayFieldAs has run, the accessible name holds spoken words, and the symbol survives
    // only in this property. Before that, the accessible name is itself the symbol.
    const QVariant symbol = field->property(kSymbol);
    return symbol.isValid() ? symbol.toString() : field->accessibleName();
}

void SayFieldAs(QWidget* field, const QString& description) {
    const QString symbol = FieldSymbol(field);
    // The symbol must be stored before the name is overwritten, or QuantityOf could no longer
    // recognise the field. A second call finds the stored symbol and does not turn the spoken
    // words into speech again.
    field->setProperty(kSymbol, symbol);
    field->setAccessibleName(QString::fromStdString(spoken::Symbol(symbol.toStdString())));
    field->setAccessibleDescription(description);
}

void AddSolutionItems(QMenu& menu, QObject* owner, bool solved, const SolutionActions& actions) {
    QAction* copy = menu.addAction(QStringLiteral("Копировать решение"));
    // The graph stands before the solution, so that the solution stays the
    // second item from the end, where Up reaches it.
    QAction* graph = menu.addAction(QStringLiteral("Показать график"));
    QAction* show = menu.addAction(QStringLiteral("Показать решение"));
    copy->setObjectName(QStringLiteral("copy-solution"));
    show->setObjectName(QStringLiteral("show-solution"));
    graph->setObjectName(QStringLiteral("show-graph"));
    graph->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    copy->setEnabled(solved);
    show->setEnabled(solved);
    graph->setEnabled(solved);
    // Stays enabled with nothing solved: the check works from the fields as they are, not from the
    // last press.
    QAction* check = menu.addAction(QStringLiteral("Проверить свой ответ…"));
    check->setObjectName(QStringLiteral("check-answer"));
    for (const auto& [action, handler] : {std::pair{copy, actions.copy}, std::pair{show, actions.show},
                                          std::pair{graph, actions.graph}, std::pair{check, actions.check}}) {
        // The handler is captured by copy, since the list and possibly `actions` are gone by the
        // time an item is chosen. With `owner` as context, the connection ends when the owner is
        // destroyed.
        QObject::connect(action, &QAction::triggered, owner, [handler] { RunGuarded(handler); });
    }
}

void TCalculatorForm::PressByEnter(TEdit* field) {
    // click() returns only after its handlers have run, so the focus is set below once the press
    // is over.
    SpeedButton1->click();
    // The error box of a faulting press takes the keyboard from the window
    // while it is up; the pupil goes on typing in the field Enter was
    // pressed in.
    if (field->isVisible() && field->isEnabled()) field->setFocus(Qt::OtherFocusReason);
}

void ShowSolutionOver(QWidget* window, const ShownSolution& solution) {
    if (!solution.Empty()) TSolutionWindow::Open(window, solution);
}

void ExplainResultBy(TEdit* result, const ShownSolution* solution) {
    // Both functions keep the bare pointer and render when called, so the solution must outlive
    // their use by the field. An empty solution gives an empty tip, which Qt does not show; the qt
    // element around the HTML marks the tip as rich text.
    toolkit::ExplainOnDemand(result, {.toolTip =
                                          [solution] {
                                              return solution->Empty() ? QString()
                                                                       : QStringLiteral("<qt>") + solution->Html() +
                                                                             QStringLiteral("</qt>");
                                          },
                                      .description = [solution] { return solution->Spoken(); }});
}

void TCalculatorForm::ShowSolution() { ShowSolutionOver(this, solution_); }

void TCalculatorForm::CopySolution() const { calculators::CopySolution(solution_); }

Quantity TCalculatorForm::Unknown() const { return FieldQuantity(resultField_).value_or(Quantity::Q); }

CalculatorTexts TCalculatorForm::TextsOfFields() const {
    CalculatorTexts texts;
    for (const TEdit* field : {Edit1, Edit2, Edit3, Edit4, Edit5}) {
        // Read-only fields are outputs: taking them in would feed an earlier result back as
        // something typed.
        if (!field || field->isReadOnly()) continue;
        std::string text = field->text().toStdString();
        switch (FieldQuantity(field).value_or(Quantity::c)) {
            case Quantity::Q: texts.Q = std::move(text); break;
            case Quantity::m: texts.m = std::move(text); break;
            case Quantity::t1: texts.t1 = std::move(text); break;
            case Quantity::t2: texts.t2 = std::move(text); break;
            case Quantity::c: break;
        }
    }
    return texts;
}

AnswerTask TCalculatorForm::TaskOfFields() const { return CalculatorTask(Unknown(), TextsOfFields()); }

ShownSolution TCalculatorForm::SolutionOfFields() {
    CalculatorPress press = PressCalculator(Unknown(), TextsOfFields());
    // Comes before the document is used: if it throws, the caller gets no solution at all.
    press.RaiseFault();
    return ShownSolution(std::move(press.document), press.solution);
}

void TCalculatorForm::SpeedButton1Click(TObject*) { ShowPress(PressCalculator(Unknown(), TextsOfFields())); }

void TCalculatorForm::CheckAnswer() { TAnswerWindow::Open(this); }

QString TCalculatorForm::AnswerQuestion() const { return QString::fromStdString(QuestionText(Unknown())); }

QString TCalculatorForm::SpokenQuestion() const {
    // The namespace is spelled out because the bare name would find this member, which takes no
    // arguments.
    return QString::fromStdString(kalorin::SpokenQuestion(QuantitySymbol(Unknown()), QuantityUnit(Unknown())));
}

AnswerSource::Verdict TCalculatorForm::CheckTypedAnswer(const QString& answer) {
    const AnswerTask task = TaskOfFields();
    // One task serves both calls, so the verdict and the offer of a solution rest on the same
    // reading of the fields. Diagnose gets 0 in place of an answer, and only the Unsolvable mark
    // is looked at, so what the pupil typed has no say in whether a solution is offered.
    return Verdict::Of(CheckVerdict(task, answer.toStdString()), Diagnose(task, 0).mark != Diagnosis::Mark::Unsolvable);
}

void TCalculatorForm::ShowPress(CalculatorPress press) {
    // Stands before any change to the window: if it throws, the result, the suggestion and
    // solution_ all remain those of the previous press.
    press.RaiseFault();
    resultField_->SetText(QString::fromStdString(press.resultText));
    if (suggestionLabel_) suggestionLabel_->SetText(QString::fromStdString(press.suggestionText));
    // The plain text now; the HTML, the words and the curve when asked for.
    solution_ = ShownSolution(std::move(press.document), press.solution);
    ExplainResultBy(resultField_, &solution_);
    FollowWithGraph(this);
    // The answer is heard where the pupil is, the keyboard staying there.
    SayWhereTheKeyboardIs(QString::fromStdString(press.spoken));
    // An open solution window of this calculator follows its last press.
    if (TSolutionWindow* window = TSolutionWindow::Existing();
        window && window->isVisible() && window->parentWidget() == this) {
        // Reached only when the window's parent is this form, so a press here leaves a solution
        // opened over another calculator alone.
        window->SetSolution(solution_);
    }
}

void TCalculatorForm::SayWhereTheKeyboardIs(const QString& text) {
    AnnounceFrom(this, text);
}

TSubstanceForm::TSubstanceForm(const WindowProperties& properties) : TCalculatorForm(properties) {
    toolkit::SetCreateHandler(static_cast<TSubstanceForm*>(this), &TSubstanceForm::FormCreate);
}

// Rows are added in the order of Substances, so a row number is also an index into that table, as
// ComboBox1Select relies on. The selection is cleared after the loop because Qt makes the first
// item added to an empty box current.
void TSubstanceForm::FormCreate(TObject*) {
    for (const tdani& substance : Substances) {
        ComboBox1->addItem(QString::fromUtf8(substance.Name.data(), static_cast<qsizetype>(substance.Name.size())));
    }
    // The list starts with no row picked and an empty text part.
    ComboBox1->setCurrentIndex(-1);
}

void TSubstanceForm::ComboBox1Select(TObject*) {
    const int row = ComboBox1->currentIndex();
    // A select event without a current row changes nothing.
    if (row < 0 || row >= static_cast<int>(Substances.size())) return;
    SelectedCapacity = Substances[static_cast<std::size_t>(row)].HeatCapacity;
    SelectedRow = row;
    Edit3->SetText(QString::fromStdString(FormatInteger(SelectedCapacity)));
    SayWhereTheKeyboardIs(QString::fromStdString(SpokenCapacity(SelectedCapacity)));
}

// The row and capacity date from the last select event, while the shown text is read now, so they
// can disagree: with water picked and a letter then deleted, the row is still water's and the text
// is "Вод".
CalculatorTexts TSubstanceForm::TextsOfFields() const {
    CalculatorTexts texts = TCalculatorForm::TextsOfFields();
    texts.row = SelectedRow;
    texts.capacity = SelectedCapacity;
    texts.shown = ComboBox1->currentText().toStdString();
    return texts;
}

}  // namespace kalorin::calculators
