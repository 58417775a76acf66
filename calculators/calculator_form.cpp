#include "calculators/calculator_form.h"

#include "core/heat_balance.h"
#include "core/number_text.h"
#include "toolkit/builder.h"

namespace kalorin::calculators {

TCalculatorForm::TCalculatorForm(const WindowProperties& properties) : TForm(properties) {}

void TCalculatorForm::SpeedButton2Click(TObject*) { Close(); }

std::vector<std::pair<TLabel*, TLabel*>> TCalculatorForm::RowSubscripts() const {
    return {{Label26, Label27}, {Label21, Label25}};
}

void TCalculatorForm::PlaceRowSubscripts() {
    for (const auto& [name, subscript] : RowSubscripts()) {
        const std::vector<QRect> runs = name->BlankRuns(2);
        if (runs.empty()) continue;
        const QRect gap = runs.front();
        if (subscript->x() >= gap.left() && subscript->geometry().right() <= gap.right()) continue;
        subscript->move(gap.left() + (gap.width() - subscript->width()) / 2, subscript->y());
        subscript->SetMovedToBlankRun();
    }
}

double TCalculatorForm::ReadField(const TEdit* field) { return ReadNumber(field->text().toStdString()).value; }

void TCalculatorForm::WriteResult(TEdit* field, double value, calculator::ResultText format) {
    field->SetText(QString::fromStdString(FormatFixed(value, format.width, format.decimals, format.capacity)));
}

TSubstanceForm::TSubstanceForm(const WindowProperties& properties) : TCalculatorForm(properties) {
    toolkit::SetCreateHandler(static_cast<TSubstanceForm*>(this), &TSubstanceForm::FormCreate);
}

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
    Edit3->SetText(QString::fromStdString(FormatInteger(SelectedCapacity)));
}

}  // namespace kalorin::calculators
