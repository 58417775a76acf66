// The frame every calculator window is built on: the frame strips, the title,
// the formula, the input heading, the quantity rows, the result row and the
// calculate and back buttons; and the substance block of the four windows
// that take the capacity from a picked substance.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/check/calculator_press.h"

#include "calculators/answer_window.h"
#include "calculators/graph_window.h"
#include "calculators/shown_solution.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/layout.h"

namespace kalorin::calculators {

// These windows are written in the terms of the window toolkit.
using namespace toolkit;

// The text styles of the calculator windows.
namespace calculator {
inline constexpr TextFont kTitle{Face::Sans, 24, Bold};
inline constexpr TextFont kLetter{Face::Sans, 35, Bold};
inline constexpr TextFont kLetterT{Face::Sans, 35, Regular};
inline constexpr TextFont kSubscript{Face::Sans, 19, Regular};
inline constexpr TextFont kDot{Face::Sans, 40, Regular};
inline constexpr TextFont kBigMinus{Face::Sans, 40, Bold};
inline constexpr TextFont kPlus{Face::Sans, 24, Bold};
inline constexpr TextFont kNumerator{Face::Sans, 35, Bold | Underline};
inline constexpr TextFont kRow{Face::Sans, 24, Bold | Italic};
inline constexpr TextFont kUnitNumerator{Face::Sans, 24, Bold | Italic | Underline};
inline constexpr TextFont kRowSubscript{Face::Sans, 16, Regular};
inline constexpr TextFont kRowSubscriptBold{Face::Sans, 16, Bold};
inline constexpr TextFont kDegree{Face::Sans, 11, Regular};
inline constexpr TextFont kHeading{Face::Sans, 20, Regular};
inline constexpr TextFont kCaption{Face::Sans, 13, Regular};
inline constexpr TextFont kSuggestion{Face::Sans, 16, Bold};
inline constexpr TextFont kSuggestionCaption{Face::Sans, 13, Bold};

// A padded numerator whose underline is the fraction bar: its blanks widen
// so that the bar keeps the stored width over the denominator, whatever the
// face.
inline constexpr Settings kFraction{.spreadBlanks = true};

}  // namespace calculator

// A field's symbol, as its window's table names it («t1», «m2», «θ»); a
// screen reader is given its spoken name (SayFieldAs).
inline constexpr char kSymbol[] = "symbol";
QString FieldSymbol(const QWidget* field);
// The quantity a calculator's field holds, by its symbol: «t1» -> t1; none
// for a symbol of no quantity.
std::optional<Quantity> FieldQuantity(const QWidget* field);
// Names a field for a screen reader in words, «тэ один» for «t1», and
// describes what it holds; its symbol stays for FieldSymbol.
void SayFieldAs(QWidget* field, const QString& description);

// The solution's items of a result field's context menu: «Копировать
// решение», «Показать график» and «Показать решение» (enabled once there is
// a solution) and «Проверить свой ответ…», each run through the guard.
struct SolutionActions {
    std::function<void()> copy;
    std::function<void()> show;
    std::function<void()> check;
    std::function<void()> graph;
};
void AddSolutionItems(QMenu& menu, QObject* owner, bool solved, const SolutionActions& actions);

// A window's worked solution, shown in the solution window over it;
// nothing while there is none.
void ShowSolutionOver(QWidget* window, const ShownSolution& solution);

// The result field's tooltip (the solution as HTML) and its description for
// a screen reader (the solution in words), made from `solution` when the
// pointer rests on the field or a screen reader asks; the field's own while
// there is none. `solution` is read then, so it is the last press's.
void ExplainResultBy(TEdit* result, const ShownSolution* solution);

class TCalculatorForm : public TForm, public AnswerSource, public CurveSource {
public:
    explicit TCalculatorForm(const WindowProperties& properties);

    // The controls every calculator window has (each window's table gives
    // their places and roles).
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label9 = nullptr;
    TLabel* Label10 = nullptr;
    TLabel* Label11 = nullptr;
    TLabel* Label12 = nullptr;
    TLabel* Label13 = nullptr;
    TLabel* Label15 = nullptr;
    TLabel* Label16 = nullptr;
    TLabel* Label17 = nullptr;
    TLabel* Label18 = nullptr;
    TLabel* Label19 = nullptr;
    TLabel* Label20 = nullptr;
    TLabel* Label21 = nullptr;
    TLabel* Label22 = nullptr;
    TLabel* Label23 = nullptr;
    TLabel* Label24 = nullptr;
    TLabel* Label25 = nullptr;
    TLabel* Label26 = nullptr;
    TLabel* Label27 = nullptr;
    TLabel* Label28 = nullptr;
    TLabel* Label30 = nullptr;
    TLabel* Label31 = nullptr;
    TLabel* Label33 = nullptr;
    TLabel* Label34 = nullptr;
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image3 = nullptr;
    TImage* Image4 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TSpeedButton* SpeedButton2 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TEdit* Edit3 = nullptr;
    TEdit* Edit4 = nullptr;
    TEdit* Edit5 = nullptr;

    // The calculate button: the window's press (calculator_press.h) on its
    // fields, and what it shows; a fault goes to the error box and nothing
    // is written.
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);

    // The "t  =" names of the temperature rows and the subscripts set into
    // their gaps.
    std::vector<std::pair<TLabel*, TLabel*>> RowSubscripts() const;

    // The worked solution of the last press that succeeded, as plain text;
    // empty before the first.
    const QString& Solution() const { return solution_.Plain(); }
    // The read-only field the window writes its result into.
    TEdit* ResultField() const { return resultField_; }
    // Shows the solution in the solution window, over this window.
    void ShowSolution();
    // Puts the solution on the clipboard.
    void CopySolution() const;
    // The heating curve of the last press that succeeded; Ctrl+G in a field
    // shows it in the graph window.
    const HeatingCurve* LastCurve() const override { return solution_.Curve(); }

    // The quantity the window solves for.
    Quantity Unknown() const;
    // What the window holds now, as its press reads it: the input fields'
    // texts and, where the window has a list, the substance picked.
    virtual CalculatorTexts TextsOfFields() const;
    // The task the calculate button would solve now (CalculatorTask). Writes
    // nothing; raises EOverflow where a field's reading does.
    AnswerTask TaskOfFields() const;
    // The worked solution of a press on the fields as they are now, without
    // writing anything into the window. Raises the press's fault.
    ShownSolution SolutionOfFields() override;
    // Opens the answer check over this window.
    void CheckAnswer();

    // The answer check's questions: the unknown, and the verdict of
    // CheckAnswer (answer_check.h) on the task of the fields.
    QWidget* AnswerWindowParent() override { return this; }
    QString AnswerQuestion() const override;
    QString SpokenQuestion() const override;
    Verdict CheckTypedAnswer(const QString& answer) override;

protected:
    // Escape hides the window as the back button does, keeping what it
    // holds; Ctrl+G shows the graph.
    void keyPressEvent(QKeyEvent* event) override;

    // Sets each row subscript into the gap of its "t  =" name where the face
    // lays the name out: centred in the run of blanks when its stored box
    // does not stand inside it; its height stays, below the letters. Done
    // when the window is laid out for its first showing.
    void PlaceRowSubscripts();

    // Gives each field its description (quantity and unit), runs the
    // calculate press on Enter in every input field, and adds the solution's
    // items to the result field's context menu. The specific-heat window
    // names its suggested substance in `suggestion`.
    void PrepareFields(TEdit* result, TLabel* suggestion = nullptr);

    // Says a text to a screen reader, the keyboard staying where it is,
    // while the window is the active one.
    void SayWhereTheKeyboardIs(const QString& text);

private:
    // Enter in an input field: the calculate press, and the keyboard back in
    // the field afterwards.
    void PressByEnter(TEdit* field);
    // Shows a press: raises its fault before anything is written; otherwise
    // the result text, then the suggestion, and the worked solution replaces
    // the last one, its answer said where the keyboard is.
    void ShowPress(CalculatorPress press);

    TEdit* resultField_ = nullptr;
    TLabel* suggestionLabel_ = nullptr;
    ShownSolution solution_;
};

// A calculator window that takes c from a substance picked in its list.
class TSubstanceForm : public TCalculatorForm {
public:
    explicit TSubstanceForm(const WindowProperties& properties);

    TComboBox* ComboBox1 = nullptr;

    // The capacity of the substance last picked in this window's list, in
    // J/(kg·°C); 0 until the first pick.
    std::int32_t SelectedCapacity = 0;
    // The row last picked, -1 until the first pick (for the solution's name
    // of the substance).
    int SelectedRow = -1;

    void FormCreate(TObject* Sender);
    void ComboBox1Select(TObject* Sender);

    // The fields' texts, with the row picked, SelectedCapacity and the
    // list's text.
    CalculatorTexts TextsOfFields() const override;
};

}  // namespace kalorin::calculators
