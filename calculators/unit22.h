// The heat-exchange window «Теплообмен тел»: up to four bodies in contact,
// with fuel burnt or a heater as a source of heat, come to one common
// temperature θ. The pupil picks what is sought — θ, a body's m, t or c, the
// fuel's mass, the heater's P or τ, the efficiency η — and its field becomes
// the read-only result field; the others are read as a pupil writes values
// (a decimal comma, a power of ten, a unit). The worked solution and the
// answer check are those of the calculators. Created on first use.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <utility>

#include "calculators/calculator_form.h"
#include "core/check/exchange_press.h"

namespace kalorin::calculators {

class TForm22 : public TForm, public AnswerSource, public CurveSource {
public:
    TForm22();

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
    TLabel* Label14 = nullptr;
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
    TLabel* Label29 = nullptr;
    TLabel* Label30 = nullptr;
    TLabel* Label31 = nullptr;
    TLabel* Label32 = nullptr;
    TLabel* Label33 = nullptr;
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image3 = nullptr;
    TImage* Image4 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TSpeedButton* SpeedButton2 = nullptr;
    TComboBox* ComboBox1 = nullptr;
    TComboBox* ComboBox2 = nullptr;
    TComboBox* ComboBox3 = nullptr;
    TComboBox* ComboBox4 = nullptr;
    TComboBox* ComboBox5 = nullptr;
    TComboBox* ComboBox6 = nullptr;
    TComboBox* ComboBox7 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TEdit* Edit3 = nullptr;
    TEdit* Edit4 = nullptr;
    TEdit* Edit5 = nullptr;
    TEdit* Edit6 = nullptr;
    TEdit* Edit7 = nullptr;
    TEdit* Edit8 = nullptr;
    TEdit* Edit9 = nullptr;
    TEdit* Edit10 = nullptr;
    TEdit* Edit11 = nullptr;
    TEdit* Edit12 = nullptr;
    TEdit* Edit13 = nullptr;
    TEdit* Edit14 = nullptr;
    TEdit* Edit15 = nullptr;
    TEdit* Edit16 = nullptr;
    TEdit* Edit17 = nullptr;

    void FormCreate(TObject* Sender);
    // A pick in a body's substance list: its c from the table.
    void BodySelect(TObject* Sender);
    // A pick of the source: its fields open, the others close.
    void ComboBox5Select(TObject* Sender);
    // A pick of the fuel: kept for the press.
    void ComboBox6Select(TObject* Sender);
    // A pick of the unknown: its field becomes the result field.
    void ComboBox7Select(TObject* Sender);
    // The calculate button (and Enter in any field): reads, solves, writes
    // the result, or the message that says why there is none.
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);

    // One row of the bodies: its list and fields.
    struct BodyRow {
        TComboBox* substance;
        TEdit* mass;
        TEdit* temperature;
        TEdit* capacity;
    };
    std::array<BodyRow, kExchangeRows> Bodies() const;

    // The field the result is written into: that of the unknown picked.
    TEdit* ResultField() const { return resultField_; }
    // The line under the fields that says why a press found no answer;
    // empty after one that did.
    TLabel* Message() const { return Label28; }
    // The worked solution of the last press that had one, plain.
    const QString& Solution() const { return solution_.Plain(); }
    void ShowSolution();
    void CopySolution() const;
    // The heating curve of the last press (Ctrl+G shows it).
    const HeatingCurve* LastCurve() const override { return lastPress_.Curve(); }

    // The fields as a press reads them now; writes nothing.
    ExchangeTexts TextsOfFields() const;
    // Opens the answer check over this window.
    void CheckAnswer();

    // The answer check's questions: the unknown picked, and the verdict of
    // CheckExchangeAnswer on the fields as they are now.
    QWidget* AnswerWindowParent() override { return this; }
    QString AnswerQuestion() const override;
    QString SpokenQuestion() const override;
    Verdict CheckTypedAnswer(const QString& answer) override;
    ShownSolution SolutionOfFields() override;
    // Every body's list and fields, the source's and θ's, on the screen.
    QRect AnswerFieldsOnScreen() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The field of an unknown.
    TEdit* FieldOf(ExchangeUnknown unknown, int body) const;
    // Opens the fields the source picked needs; the rest take no input.
    void EnableSourceFields();
    // Makes the field of the unknown picked the result field; the one before
    // gets back what was typed in it.
    void TakeResultField();
    // A body's c field: the table's c of the row picked (the result, while
    // its c is sought).
    void ShowCapacity(int body);
    // Writes what a press gave.
    void WritePress(ExchangePress press);
    // The result field's tooltip and description: the solution, or the
    // message of a press that found none.
    void ExplainResult();
    void AddSolutionMenu(TEdit* field);

    std::array<int, kExchangeRows> pickedRow_ = [] {
        std::array<int, kExchangeRows> none{};
        none.fill(-1);
        return none;
    }();
    int pickedFuel_ = -1;
    SourceKind source_ = SourceKind::None;
    ExchangeChoice unknown_{};
    TEdit* resultField_ = nullptr;
    // What the result field held before it became one, given back after.
    QString typedInResultField_;
    // The last press's solution (none since the unknown changed) and the
    // last press, whose curve stays for the graph.
    ShownSolution solution_;
    ShownSolution lastPress_;
    // Why the last press found no answer; empty with one.
    QString message_;
    QString spokenMessage_;  // the message as a screen reader says it
};

// The window, once the main window's menu has asked for it; nullptr before.
extern TForm22* Form22;

}  // namespace kalorin::calculators
