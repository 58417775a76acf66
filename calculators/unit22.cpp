/*
 * Runs the heat exchange calculator's window: four rows of bodies, a source of heat, and one
 * chosen unknown whose field becomes the read-only result. The list handlers keep the picks in
 * members; a press gathers them with the typed texts in TextsOfFields, has PressExchange solve
 * them and shows the outcome through WritePress. The shared state is resultField_, which is left
 * out of the input and has to be chosen by TakeResultField before the first press, and solution_,
 * from which the tool tip, the spoken description and the menu draw. The answer check does not use
 * the last press: it solves the fields as they stand.
 */
#include "calculators/unit22.h"

#include <QKeyEvent>
#include <QMenu>

#include "calculators/answer_window.h"
#include "calculators/solution_window.h"
#include "core/check/exchange_check.h"
#include "core/notebook/spoken_render.h"
#include "core/notebook/spoken_text.h"
#include "core/notebook/spoken_words.h"
#include "core/physics/fuels.h"
#include "core/physics/substances.h"
#include "toolkit/announcement.h"
#include "toolkit/builder.h"
#include "toolkit/explained_field.h"

namespace kalorin::calculators {

TForm22* Form22 = nullptr;

namespace {

using namespace calculator;

// The client size has to agree with the table below: the right-hand strip Image2 starts at 691 and
// is 9 wide, which ends at 700, and its height is the 470 given here.
const WindowProperties kWindow{
    .caption = "Теплообмен тел",
    .frame = FrameKind::ToolWindow,
    .clientSize = {700, 470},
    .colour = clSkyBlue,
    .placement = Placement::Centred,
};

// The symbols of the column heads and of the source's fields, in italics.
constexpr TextFont kHead{Face::Sans, 20, Bold | Italic};
// Units upright (an italic Cyrillic т reads as m), and the fuel's subscript.
constexpr TextFont kUnit{Face::Sans, 20, Bold};
constexpr TextFont kUnitSubscript{Face::Sans, 14, Bold};
// Greek letters, which the sans face lacks: from the serif face.
constexpr TextFont kGreek{Face::Serif, 20, Bold | Italic};
constexpr TextFont kMessage{Face::Sans, 13, Bold};

using F = TForm22;
// Each entry ties a control to the member named in .field, with its box as left, top, width and
// height. The bodies' rows stand 30 px apart (122, 152, 182, 212), and the tab numbers run from 0
// to 23 in reading order, so an inserted field shifts the numbers after it. The edits' accessible
// names are spelled as DescriptionOf compares them.
const Control<F> kControls[] = {
    {.name = "Label1", .field = &F::Label1, .box = {100, 14, 500, 29}, .text = "Уравнение теплового баланса",
     .font = kTitle, .colour = clRed, .settings = {.centred = true, .wordWrap = true}},
    {.name = "Label2", .field = &F::Label2, .box = {268, 42, 27, 37}, .text = "Q", .font = kLetter, .colour = clBlue},
    {.name = "Label3", .field = &F::Label3, .box = {296, 60, 28, 24}, .text = "отд", .font = kSubscript,
     .colour = clBlue},
    {.name = "Label4", .field = &F::Label4, .box = {334, 42, 21, 37}, .text = "=", .font = kLetter, .colour = clBlue},
    {.name = "Label5", .field = &F::Label5, .box = {364, 42, 27, 37}, .text = "Q", .font = kLetter, .colour = clBlue},
    {.name = "Label6", .field = &F::Label6, .box = {392, 60, 28, 24}, .text = "пол", .font = kSubscript,
     .colour = clBlue},
    {.name = "Label7", .field = &F::Label7, .box = {96, 90, 100, 24}, .text = "Вещество", .font = kHead,
     .colour = clFuchsia},
    {.name = "Label8", .field = &F::Label8, .box = {266, 90, 24, 24}, .text = "m,", .font = kHead,
     .colour = clFuchsia},
    {.name = "Label29", .field = &F::Label29, .box = {289, 90, 34, 24}, .text = "кг", .font = kUnit,
     .colour = clFuchsia},
    {.name = "Label9", .field = &F::Label9, .box = {372, 90, 16, 24}, .text = "t,", .font = kHead,
     .colour = clFuchsia},
    {.name = "Label30", .field = &F::Label30, .box = {386, 90, 40, 24}, .text = "°С", .font = kUnit,
     .colour = clFuchsia},
    {.name = "Label10", .field = &F::Label10, .box = {478, 90, 20, 24}, .text = "c,", .font = kHead,
     .colour = clFuchsia},
    {.name = "Label31", .field = &F::Label31, .box = {496, 90, 120, 24}, .text = "Дж/(кг·°С)", .font = kUnit,
     .colour = clFuchsia},
    {.name = "Label11", .field = &F::Label11, .box = {20, 120, 60, 24}, .text = "Тело 1", .font = kHeading,
     .colour = clWindowText},
    {.name = "Label12", .field = &F::Label12, .box = {20, 150, 60, 24}, .text = "Тело 2", .font = kHeading,
     .colour = clWindowText},
    {.name = "Label13", .field = &F::Label13, .box = {20, 180, 60, 24}, .text = "Тело 3", .font = kHeading,
     .colour = clWindowText},
    {.name = "Label14", .field = &F::Label14, .box = {20, 210, 60, 24}, .text = "Тело 4", .font = kHeading,
     .colour = clWindowText},
    {.name = "Label15", .field = &F::Label15, .box = {20, 250, 80, 24}, .text = "Источник:", .font = kHeading,
     .colour = clWindowText},
    {.name = "Label16", .field = &F::Label16, .box = {272, 250, 80, 24}, .text = "Топливо:", .font = kHeading,
     .colour = clWindowText},
    {.name = "Label17", .field = &F::Label17, .box = {20, 282, 18, 24}, .text = "m", .font = kHead,
     .colour = clFuchsia},
    {.name = "Label32", .field = &F::Label32, .box = {36, 292, 10, 18}, .text = "т", .font = kUnitSubscript,
     .colour = clFuchsia},
    {.name = "Label33", .field = &F::Label33, .box = {50, 282, 16, 24}, .text = "=", .font = kUnit,
     .colour = clFuchsia},
    {.name = "Label18", .field = &F::Label18, .box = {168, 282, 30, 24}, .text = "кг", .font = kUnit,
     .colour = clFuchsia},
    {.name = "Label19", .field = &F::Label19, .box = {210, 282, 40, 24}, .text = "P =", .font = kHead,
     .colour = clFuchsia},
    {.name = "Label20", .field = &F::Label20, .box = {344, 282, 30, 24}, .text = "Вт", .font = kUnit,
     .colour = clFuchsia},
    {.name = "Label21", .field = &F::Label21, .box = {390, 282, 34, 24}, .text = "τ =", .font = kGreek,
     .colour = clFuchsia},
    {.name = "Label22", .field = &F::Label22, .box = {510, 282, 20, 24}, .text = "с", .font = kUnit,
     .colour = clFuchsia},
    {.name = "Label23", .field = &F::Label23, .box = {540, 282, 34, 24}, .text = "η =", .font = kGreek,
     .colour = clFuchsia},
    {.name = "Label24", .field = &F::Label24, .box = {650, 282, 24, 24}, .text = "%", .font = kUnit,
     .colour = clFuchsia},
    {.name = "Label25", .field = &F::Label25, .box = {20, 322, 80, 24}, .text = "Найти:", .font = kHeading,
     .colour = clWindowText},
    {.name = "Label26", .field = &F::Label26, .box = {20, 358, 40, 24}, .text = "θ =", .font = kGreek,
     .colour = clFuchsia},
    {.name = "Label27", .field = &F::Label27, .box = {496, 358, 30, 24}, .text = "°С", .font = kUnit,
     .colour = clFuchsia},
    {.name = "Label28", .field = &F::Label28, .box = {20, 392, 560, 54}, .text = "", .font = kMessage,
     .colour = clRed, .settings = {.wordWrap = true, .fixedSize = true}},
    {.name = "Image1", .field = &F::Image1, .box = {-1, -5, 10, 480}, .picture = Picture::FrameStrip},
    {.name = "Image2", .field = &F::Image2, .box = {691, 0, 9, 470}, .picture = Picture::FrameStrip},
    {.name = "Image3", .field = &F::Image3, .box = {-33, 453, 733, 17}, .picture = Picture::FrameStrip},
    {.name = "Image4", .field = &F::Image4, .box = {-19, -4, 740, 13}, .picture = Picture::FrameStrip},
    {.name = "SpeedButton1", .field = &F::SpeedButton1, .box = {600, 318, 81, 33}, .picture = Picture::Calculate,
     .handler = &F::SpeedButton1Click},
    {.name = "SpeedButton2", .field = &F::SpeedButton2, .box = {600, 400, 81, 33}, .picture = Picture::Back,
     .handler = &F::SpeedButton2Click},
    // The bodies, a row each: the substance, m, t and c (c from the table).
    {.name = "ComboBox1", .field = &F::ComboBox1, .box = {96, 122, 160, 21},
     .settings = {.tab = 0, .accessibleName = "Тело 1"}, .handler = &F::BodySelect},
    {.name = "Edit1", .field = &F::Edit1, .box = {266, 122, 96, 21}, .settings = {.tab = 1, .accessibleName = "m1"}},
    {.name = "Edit2", .field = &F::Edit2, .box = {372, 122, 96, 21}, .settings = {.tab = 2, .accessibleName = "t1"}},
    {.name = "Edit3", .field = &F::Edit3, .box = {478, 122, 110, 21},
     .settings = {.readOnly = true, .tab = 3, .accessibleName = "c1"}},
    {.name = "ComboBox2", .field = &F::ComboBox2, .box = {96, 152, 160, 21},
     .settings = {.tab = 4, .accessibleName = "Тело 2"}, .handler = &F::BodySelect},
    {.name = "Edit4", .field = &F::Edit4, .box = {266, 152, 96, 21}, .settings = {.tab = 5, .accessibleName = "m2"}},
    {.name = "Edit5", .field = &F::Edit5, .box = {372, 152, 96, 21}, .settings = {.tab = 6, .accessibleName = "t2"}},
    {.name = "Edit6", .field = &F::Edit6, .box = {478, 152, 110, 21},
     .settings = {.readOnly = true, .tab = 7, .accessibleName = "c2"}},
    {.name = "ComboBox3", .field = &F::ComboBox3, .box = {96, 182, 160, 21},
     .settings = {.tab = 8, .accessibleName = "Тело 3"}, .handler = &F::BodySelect},
    {.name = "Edit7", .field = &F::Edit7, .box = {266, 182, 96, 21}, .settings = {.tab = 9, .accessibleName = "m3"}},
    {.name = "Edit8", .field = &F::Edit8, .box = {372, 182, 96, 21}, .settings = {.tab = 10, .accessibleName = "t3"}},
    {.name = "Edit9", .field = &F::Edit9, .box = {478, 182, 110, 21},
     .settings = {.readOnly = true, .tab = 11, .accessibleName = "c3"}},
    {.name = "ComboBox4", .field = &F::ComboBox4, .box = {96, 212, 160, 21},
     .settings = {.tab = 12, .accessibleName = "Тело 4"}, .handler = &F::BodySelect},
    {.name = "Edit10", .field = &F::Edit10, .box = {266, 212, 96, 21}, .settings = {.tab = 13, .accessibleName = "m4"}},
    {.name = "Edit11", .field = &F::Edit11, .box = {372, 212, 96, 21}, .settings = {.tab = 14, .accessibleName = "t4"}},
    {.name = "Edit12", .field = &F::Edit12, .box = {478, 212, 110, 21},
     .settings = {.readOnly = true, .tab = 15, .accessibleName = "c4"}},
    // The source of heat and its fields.
    {.name = "ComboBox5", .field = &F::ComboBox5, .box = {110, 252, 146, 21},
     .settings = {.tab = 16, .accessibleName = "Источник"}, .handler = &F::ComboBox5Select},
    {.name = "ComboBox6", .field = &F::ComboBox6, .box = {356, 252, 170, 21},
     .settings = {.tab = 17, .accessibleName = "Топливо"}, .handler = &F::ComboBox6Select},
    {.name = "Edit13", .field = &F::Edit13, .box = {74, 284, 90, 21}, .settings = {.tab = 18, .accessibleName = "mт"}},
    {.name = "Edit14", .field = &F::Edit14, .box = {250, 284, 90, 21}, .settings = {.tab = 19, .accessibleName = "P"}},
    {.name = "Edit15", .field = &F::Edit15, .box = {426, 284, 80, 21}, .settings = {.tab = 20, .accessibleName = "τ"}},
    {.name = "Edit16", .field = &F::Edit16, .box = {576, 284, 70, 21}, .settings = {.tab = 21, .accessibleName = "η"}},
    // The unknown, and θ.
    {.name = "ComboBox7", .field = &F::ComboBox7, .box = {110, 324, 320, 21},
     .settings = {.tab = 22, .accessibleName = "Найти"}, .handler = &F::ComboBox7Select},
    {.name = "Edit17", .field = &F::Edit17, .box = {66, 360, 424, 21}, .settings = {.tab = 23, .accessibleName = "θ"}},
};

// The length is passed along because a string_view need not end in a zero byte.
QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// The table's c of a row of the substance lists; none where the tables lack
// it (steam, molten metals).
std::optional<std::int32_t> CapacityOfRow(int row) {
    // The argument is a row of the substance lists, which FormCreate fills in this same order;
    // item.row is another index, into the substance tables. A negative row would turn into a huge
    // index in the cast, so callers rule it out first.
    const ExchangeSubstance& item = ExchangeSubstances()[static_cast<std::size_t>(row)];
    // An entry without a state of its own has its c read straight from the table; one with a state
    // is looked up by row and state, which may yield nothing.
    if (!item.state) return Substances[static_cast<std::size_t>(item.row)].HeatCapacity;
    return CapacityOf(item.row, *item.state);
}

// What each field holds, for a screen reader, its unit in words («масса
// тела 1, в килограммах»).
QString DescriptionOf(const QString& name) {
    // The name must not be empty. A body's symbol is split into its letter and its number: "t2"
    // gives the kind t and the body "2", hence the initial temperature of body 2, in degrees.
    const QChar kind = name.front();
    const std::string body = name.mid(1).toStdString();
    const auto in = [](const char* words, std::string_view unit) {
        return Text(std::string(words) + ", " + spoken::UnitIn(unit));
    };
    // The whole names come before the tests by first letter: "mт" also begins with m and would
    // otherwise be described as the mass of a body "т".
    if (name == QStringLiteral("mт")) return in("масса топлива", "кг");
    if (name == QStringLiteral("P")) return in("мощность нагревателя", "Вт");
    if (name == QStringLiteral("τ")) return in("время работы нагревателя", "с");
    if (name == QStringLiteral("η")) {
        // The description also tells that a field left empty stands for 100 %, which cannot be
        // heard from the empty field itself.
        return Text("КПД, " + spoken::UnitIn("%") + "; пустое поле — " + spoken::Quantity("100", "%"));
    }
    if (name == QStringLiteral("θ")) return in("общая температура после теплообмена", "°С");
    // The joined string is a temporary that lives until the call has returned, and the lambda
    // copies the words, so the pointer does not outlive its text.
    if (kind == u'm') return in(("масса тела " + body).c_str(), "кг");
    if (kind == u't') return in(("начальная температура тела " + body).c_str(), "°С");
    if (kind == u'c') return in(("удельная теплоёмкость тела " + body).c_str(), "Дж/(кг·°С)");
    return {};
}

}  // namespace

TForm22::TForm22() : TForm(kWindow) {
    // Everything below uses the member pointers that the table binds, so this has to come first.
    Build(this, kControls);
    // Created on first use, to be shown at once: laid out now, so that the
    // faces set below stay.
    PrepareForShowing();
    // The lists are filled and the first result field is chosen in FormCreate, not here; until it
    // has run, the window has nothing to solve.
    toolkit::SetCreateHandler(this, &TForm22::FormCreate);
    // The unknowns' words and the messages hold Greek letters (θ, τ, η),
    // which the serif face gives.
    ComboBox7->setFont(SansFontWithSerifFallback(ComboBox7->font().pixelSize()));
    // The font is made anew from the pixel size, so Bold has to be given again to keep the weight
    // of kMessage.
    Label28->setFont(SansFontWithSerifFallback(Label28->font().pixelSize(), Bold));
    for (TEdit* field : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12,
                         Edit13, Edit14, Edit15, Edit16, Edit17}) {
        SayFieldAs(field, DescriptionOf(FieldSymbol(field)));
        // Any field may become the result field, read by a screen reader
        // through the same interface from the start.
        toolkit::ExplainOnDemand(field, {});
        // Every field gets the menu extension, since each of them but c's siblings aside may be
        // the unknown later; the extension itself checks which one is the result when the menu
        // opens.
        AddSolutionMenu(field);
    }
    Label28->setAccessibleName(QStringLiteral("Сообщение"));
    // Each caption names its control for a screen reader as well (a list
    // on this platform reads as its text, the caption tells which it is).
    const std::pair<TLabel*, QWidget*> captions[] = {
        {Label11, ComboBox1}, {Label12, ComboBox2}, {Label13, ComboBox3}, {Label14, ComboBox4},
        {Label15, ComboBox5}, {Label16, ComboBox6}, {Label25, ComboBox7}, {Label17, Edit13},
        {Label19, Edit14},    {Label21, Edit15},    {Label23, Edit16},    {Label26, Edit17},
    };
    for (const auto& [caption, control] : captions) caption->setBuddy(control);
}

// The one place that tells which controls make up a body. The index 0 to 3 is the same as in
// pickedRow_, in the body of the chosen unknown and in the texts handed to the solver, so the
// order of the rows must not change alone.
std::array<TForm22::BodyRow, kExchangeRows> TForm22::Bodies() const {
    return {{{ComboBox1, Edit1, Edit2, Edit3},
             {ComboBox2, Edit4, Edit5, Edit6},
             {ComboBox3, Edit7, Edit8, Edit9},
             {ComboBox4, Edit10, Edit11, Edit12}}};
}

// Fills the lists, sets the opening example and chooses the first result field. The lists come
// first because the example picks rows from them, and the result field comes last because taking
// it empties the field.
void TForm22::FormCreate(TObject*) {
    const auto rows = Bodies();
    for (int body = 0; body < kExchangeRows; ++body) {
        TComboBox* list = rows[static_cast<std::size_t>(body)].substance;
        // The order of the entries matters: a row of the list is later used as an index into
        // ExchangeSubstances.
        for (const ExchangeSubstance& substance : ExchangeSubstances()) list->addItem(Text(substance.name));
        // Qt makes the first item current when items are added to an empty list; the reset leaves
        // the body without a substance.
        list->setCurrentIndex(-1);
        // A body's c stands only beside the substance its list names: an
        // emptied or retyped list clears it.
        QObject::connect(list, &QComboBox::editTextChanged, this,
                         [this, body](const QString&) { RunGuarded([this, body] { ShowCapacity(body); }); });
    }
    // The words have to stand in the order of SourceKind's values, because ComboBox5Select casts
    // the row to that type.
    for (const std::string_view words : SourceWords()) ComboBox5->addItem(Text(words));
    // A row here is the index into Fuels that pickedFuel_ keeps and TextsOfFields passes on.
    for (const Fuel& fuel : Fuels) ComboBox6->addItem(Text(fuel.Name));
    ComboBox6->setCurrentIndex(-1);
    for (const ExchangeChoiceItem& item : ExchangeChoices()) ComboBox7->addItem(Text(item.words));

    // The textbook's case: 0,2 kg of water at 100 °С poured into 0,8 kg of
    // water at 25 °С.
    for (int body : {0, 1}) {
        // Changing the index can change the list's text and so run ShowCapacity while pickedRow_
        // still holds the old row. The explicit call after the assignment is the one sure to show
        // water's c.
        Bodies()[body].substance->setCurrentIndex(row::kWater);
        pickedRow_[body] = row::kWater;
        ShowCapacity(body);
    }
    Edit1->SetText(QStringLiteral("0,2"));
    Edit2->SetText(QStringLiteral("100"));
    Edit4->SetText(QStringLiteral("0,8"));
    Edit5->SetText(QStringLiteral("25"));
    // Row 0 in this list and in the list of unknowns has to agree with source_ and unknown_, since
    // the two calls below go by those members and not by the lists.
    ComboBox5->setCurrentIndex(0);
    ComboBox7->setCurrentIndex(0);
    EnableSourceFields();
    // From here on resultField_ points to a field, which WritePress relies on without a test.
    TakeResultField();
}

// Serves all four substance lists and finds the body by comparing the sender with each row's list.
void TForm22::BodySelect(TObject* Sender) {
    const auto rows = Bodies();
    for (int body = 0; body < kExchangeRows; ++body) {
        if (rows[body].substance != Sender) continue;
        const int row = rows[body].substance->currentIndex();
        // With no row current the earlier pick is kept; ShowCapacity decides from the list's text
        // whether that pick still counts.
        if (row < 0) return;
        // The pick has to be stored before ShowCapacity runs: compared with the old row's name,
        // the new text would not match and c would be cleared.
        pickedRow_[body] = row;
        ShowCapacity(body);
        // The c a pick brings is said where the keyboard stays, as in the
        // calculators; not where this body's c is the result sought.
        if (rows[body].capacity != resultField_) {
            const std::optional<std::int32_t> c = CapacityOfRow(row);
            toolkit::AnnounceFrom(this, c ? Text(SpokenCapacity(*c)) : QStringLiteral("c: в таблицах нет"));
        }
    }
}

void TForm22::ComboBox5Select(TObject*) {
    const int row = ComboBox5->currentIndex();
    if (row < 0) return;
    // The cast holds only while the list's rows follow the order of SourceKind.
    source_ = static_cast<SourceKind>(row);
    EnableSourceFields();
}

void TForm22::ComboBox6Select(TObject*) {
    // An index of -1 leaves the last fuel in place, so pickedFuel_ does not fall back to "none"
    // when the list loses its current row.
    if (ComboBox6->currentIndex() >= 0) pickedFuel_ = ComboBox6->currentIndex();
}

void TForm22::ComboBox7Select(TObject*) {
    const int row = ComboBox7->currentIndex();
    const auto& choices = ExchangeChoices();
    if (row < 0 || row >= static_cast<int>(choices.size())) return;
    // The choice holds both the kind of unknown and the body it belongs to, so "t of body 2" and
    // "t of body 3" are separate rows of the list.
    unknown_ = choices[static_cast<std::size_t>(row)].choice;
    TakeResultField();
}

// Opens only the fields the source uses: for fuel its list, its mass and η; for a heater P, τ and
// η; for any other source none of the five. The result field is the exception and is enabled last,
// after the rules above may have disabled it.
void TForm22::EnableSourceFields() {
    const bool fuel = source_ == SourceKind::Fuel;
    const bool heater = source_ == SourceKind::Heater;
    for (QWidget* control : {static_cast<QWidget*>(ComboBox6), static_cast<QWidget*>(Edit13)}) {
        control->setEnabled(fuel);
    }
    Edit14->setEnabled(heater);
    Edit15->setEnabled(heater);
    // The efficiency applies to both kinds of source, so it is the one field that stays open when
    // the choice goes from fuel to heater.
    Edit16->setEnabled(fuel || heater);
    // The result field shows its answer whatever the source.
    if (resultField_) resultField_->setEnabled(true);
}

TEdit* TForm22::FieldOf(ExchangeUnknown unknown, int body) const {
    // The row is fetched before the kind is looked at, so the body must lie within 0 to 3 even for
    // unknowns that have no body, such as θ. For a body's temperature with body 2, counted from 0,
    // the answer is Edit8.
    const BodyRow row = Bodies()[static_cast<std::size_t>(body)];
    switch (unknown) {
        case ExchangeUnknown::FinalTemperature: return Edit17;
        case ExchangeUnknown::BodyMass: return row.mass;
        case ExchangeUnknown::BodyTemperature: return row.temperature;
        case ExchangeUnknown::BodyCapacity: return row.capacity;
        case ExchangeUnknown::FuelMass: return Edit13;
        case ExchangeUnknown::HeaterTime: return Edit15;
        case ExchangeUnknown::HeaterPower: return Edit14;
        case ExchangeUnknown::Efficiency: return Edit16;
    }
    return Edit17;
}

// Moves the role of result field from the old unknown's field to the new one's: first the old
// field gets its former content back, then the new one's text is saved, and only then is it locked
// and emptied.
void TForm22::TakeResultField() {
    TEdit* next = FieldOf(unknown_.unknown, unknown_.body);
    // Choosing the same unknown again changes nothing, so an answer already shown stays.
    if (next == resultField_) return;
    if (TEdit* before = resultField_) {
        // Cleared before the old field is restored, because ShowCapacity leaves the result field
        // alone and would otherwise return without writing the table's c.
        resultField_ = nullptr;
        toolkit::ExplainOnDemand(before, {});
        // A body's c shows the table's again; any other field what was
        // typed in it.
        const auto rows = Bodies();
        bool capacity = false;
        for (int body = 0; body < kExchangeRows; ++body) {
            if (rows[body].capacity != before) continue;
            capacity = true;
            before->SetText({});
            ShowCapacity(body);
        }
        // The c fields stay read-only, as they are filled from the tables. The others can be typed
        // in again and get their saved text back: with "25" in t2, seeking t2 empties the field,
        // and going on to seek θ brings "25" back.
        if (!capacity) {
            before->setReadOnly(false);
            before->SetText(typedInResultField_);
        }
    }
    // Has to stand between the restoring above, which still needs the previous field's text, and
    // the emptying below, which would lose this one's.
    typedInResultField_ = next->text();
    resultField_ = next;
    // The result field writes its unit: the unit beside it would repeat it.
    const std::pair<TEdit*, TLabel*> units[] = {
        {Edit13, Label18}, {Edit14, Label20}, {Edit15, Label22}, {Edit16, Label24}, {Edit17, Label27}};
    // Only these five fields have a unit label beside them; when the unknown is a body's quantity
    // none matches, and all five labels are shown.
    for (const auto& [field, unit] : units) unit->setVisible(field != next);
    next->setReadOnly(true);
    next->SetText({});
    // The solution belongs to the unknown it was found for, so it goes when the unknown changes.
    solution_ = {};
    message_.clear();
    spokenMessage_.clear();
    // Worked out again for both fields: the old one may have been enabled only because it was the
    // result, and the new one may be closed under the present source.
    EnableSourceFields();
}

// Shows one of three things: the table's number, a dash where the named substance has no c in the
// tables, or nothing where the list's text is no longer the picked name. The pick itself is kept,
// so deleting a letter clears c and typing it back shows c again.
void TForm22::ShowCapacity(int body) {
    const BodyRow row = Bodies()[static_cast<std::size_t>(body)];
    // While this c is the unknown its field holds the answer, which must not be overwritten by the
    // table's value.
    if (row.capacity == resultField_) return;
    const int picked = pickedRow_[static_cast<std::size_t>(body)];
    // The test for a negative row comes first and also guards the lookup below, which is made only
    // for a named substance.
    const bool named = picked >= 0 && row.substance->currentText() == row.substance->itemText(picked);
    const std::optional<std::int32_t> c = named ? CapacityOfRow(picked) : std::nullopt;
    row.capacity->SetText(c ? QString::number(*c) : named ? QStringLiteral("—") : QString());
}

// Takes a snapshot of the window for the solver, as UTF-8 texts not yet read as numbers. The
// result field goes in as an empty text, so that an answer from an earlier press is not taken for
// given data.
ExchangeTexts TForm22::TextsOfFields() const {
    ExchangeTexts texts;
    const auto rows = Bodies();
    for (int body = 0; body < kExchangeRows; ++body) {
        const BodyRow& row = rows[body];
        ExchangeBodyTexts& out = texts.bodies[static_cast<std::size_t>(body)];
        // Both the picked row and the list's text are passed, since they can differ once the list
        // has been retyped. The shown c is not passed at all.
        out.row = pickedRow_[static_cast<std::size_t>(body)];
        out.substance = row.substance->currentText().toStdString();
        out.mass = row.mass == resultField_ ? std::string() : row.mass->text().toStdString();
        out.temperature = row.temperature == resultField_ ? std::string() : row.temperature->text().toStdString();
    }
    texts.source = source_;
    texts.fuel = pickedFuel_;
    // Only the result field is blanked here. Texts in disabled fields are passed as they are,
    // together with the source that tells which of them apply.
    const auto input = [this](const TEdit* field) {
        return field == resultField_ ? std::string() : field->text().toStdString();
    };
    texts.fuelMass = input(Edit13);
    texts.power = input(Edit14);
    texts.time = input(Edit15);
    texts.efficiency = input(Edit16);
    texts.finalTemperature = input(Edit17);
    texts.unknown = unknown_;
    return texts;
}

void TForm22::SpeedButton1Click(TObject*) { WritePress(PressExchange(TextsOfFields())); }

// Shows the outcome of a press in the result field, the message and the announcement. The press is
// moved into the solution partway through, so whatever reads its texts or documents has to come
// before that.
void TForm22::WritePress(ExchangePress press) {
    message_ = Text(press.message);
    spokenMessage_ = Text(SpokenVerdict(press.messageDocument));
    resultField_->SetText(Text(press.resultText));
    Label28->SetText(message_);
    Label28->setAccessibleDescription(message_);
    // The answer, or why there is none, is heard where the keyboard stays.
    const QString heard =
        Text(SpokenResult(ExchangeSymbol(unknown_), press.resultText, press.messageDocument, press.document));
    // The plain text now; the HTML, the words and the curve when asked for.
    solution_ = ShownSolution::Of(std::move(press));
    // A second copy that TakeResultField does not clear, so it outlasts a change of the unknown
    // while solution_ does not.
    lastPress_ = solution_;
    ExplainResult();
    FollowWithGraph(this);
    toolkit::AnnounceFrom(this, heard);
    // An open solution window over this window follows its last press.
    if (TSolutionWindow* window = TSolutionWindow::Existing();
        window && window->isVisible() && window->parentWidget() == this && !solution_.Empty()) {
        // Reached only when the press gave a solution; after one that gave none, the open window
        // keeps the text it had.
        window->SetSolution(solution_);
    }
}

// Hands the result field callbacks instead of finished texts, so the HTML and the words are made
// when asked for and from the solution_ of that moment. Without a solution both fall back to the
// message of the press.
void TForm22::ExplainResult() {
    // A screen reader reads the solution, or the message, in words.
    toolkit::ExplainOnDemand(
        resultField_,
        {.toolTip = [this] { return solution_.Empty() ? message_ : "<qt>" + solution_.Html() + "</qt>"; },
         .description = [this] {
             return solution_.Empty() ? spokenMessage_ : solution_.Spoken();
         }});
}

void TForm22::SpeedButton2Click(TObject*) { Close(); }

void TForm22::ShowSolution() { ShowSolutionOver(this, solution_); }

// The namespace is spelled out because the method hides the free function of the same name;
// without it the call would look only at the member, which takes no argument.
void TForm22::CopySolution() const { calculators::CopySolution(solution_); }

void TForm22::CheckAnswer() { TAnswerWindow::Open(this); }

QString TForm22::AnswerQuestion() const { return Text(ExchangeQuestionText(unknown_)); }

QString TForm22::SpokenQuestion() const {
    // Qualified for the same reason: the plain name would find this method first.
    return Text(kalorin::SpokenQuestion(ExchangeSymbol(unknown_), ShownUnit(unknown_.unknown)));
}

AnswerSource::Verdict TForm22::CheckTypedAnswer(const QString& answer) {
    // Works from the fields as they are now, so no press is needed beforehand, and neither the
    // result field nor solution_ is touched.
    ExchangeVerdictDocument verdict = CheckTypedExchangeAnswer(TextsOfFields(), answer.toStdString());
    return Verdict::Of(std::move(verdict.verdict), verdict.solvable);
}

// Solves the fields afresh without writing anything to the window: the shown answer, the message
// and solution_ stay as they were. Where the fields give no solution, an empty one is returned.
ShownSolution TForm22::SolutionOfFields() {
    ExchangePress press = PressExchange(TextsOfFields());
    if (press.solutionText.empty()) return {};
    return ShownSolution(std::move(press.document), press.solutionText);
}

// Joins the boxes of all 24 lists and fields, in screen coordinates. The joining starts from a
// null rectangle, which Qt ignores in a union, so the screen's origin is not drawn in. By the
// table's boxes it spans 66 to 646 across and 122 to 381 down, which leaves 54 px of the client
// area to its right.
QRect TForm22::AnswerFieldsOnScreen() const {
    QRect fields;
    for (const BodyRow& row : Bodies()) {
        for (const QWidget* control : {static_cast<const QWidget*>(row.substance), static_cast<const QWidget*>(row.mass),
                                       static_cast<const QWidget*>(row.temperature),
                                       static_cast<const QWidget*>(row.capacity)}) {
            fields |= QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
        }
    }
    for (const QWidget* control : std::initializer_list<const QWidget*>{ComboBox5, ComboBox6, ComboBox7, Edit13, Edit14,
                                                                        Edit15, Edit16, Edit17}) {
        fields |= QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    }
    return fields;
}

void TForm22::AddSolutionMenu(TEdit* field) {
    // The extension runs when a menu is opened, so the test inside sees the result field of that
    // moment and not the one at construction.
    field->SetMenuExtension([this, field](QMenu& menu) {
        // Only the result field carries the solution.
        if (field != resultField_) return;
        // Whether there is a solution is passed along with the four actions, since the menu can be
        // opened before any press.
        AddSolutionItems(menu, this, !solution_.Empty(), {[this] { CopySolution(); }, [this] { ShowSolution(); },
                                                            [this] { CheckAnswer(); }, [this] { ShowGraphOver(this); }});
    });
}

void TForm22::keyPressEvent(QKeyEvent* event) {
    // The fields and lists leave Enter and Escape to the window.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Qt marks the Enter of the numeric keypad with a modifier of its own; left in, it would fail
    // the comparisons below and that key would do nothing here.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier) {
        // Remembered before the click, because what the press sets off may move the focus.
        QWidget* focus = focusWidget();
        // Goes through the button, so Enter takes the same path as a mouse click on it.
        SpeedButton1->click();
        // The keyboard stays where Enter was pressed.
        if (focus && focus->isVisible() && focus->isEnabled()) focus->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (enter && modifiers == Qt::ControlModifier) {
        RunGuarded([this] { CheckAnswer(); });
        return;
    }
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        Close();
        return;
    }
    if (IsGraphKey(event)) {
        RunGuarded([this] { ShowGraphOver(this); });
        return;
    }
    // Whatever was not handled above goes on to the base class, such as Escape held with Shift,
    // unless the graph key test has claimed it.
    TForm::keyPressEvent(event);
}

}  // namespace kalorin::calculators
