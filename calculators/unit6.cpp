/*
 * Lays out the window that finds a final temperature, t2 = Q / (m · c) + t1, for a substance
 * picked in a list. As the form is constructed, the window's properties go to the base class, the
 * table of controls goes to Build, and the fields are then prepared with t2 as the answer. The
 * form adds no members of its own, so the whole table points at inherited ones, handlers included.
 * The calculation lies behind those handlers; what is decided here is where things stand and which
 * fields take input.
 */
#include "calculators/unit6.h"

#include "toolkit/builder.h"

namespace kalorin::calculators {

// Null at the start of the program. Creating a TForm6 does not change it by itself, as the
// constructor makes no assignment to it.
TForm6* Form6 = nullptr;

namespace {

using namespace calculator;

// Sets the edges that the strips in the table end on: Image2 at 541 + 9 = 550 across and −22 + 473
// = 451 down, Image3 at −169 + 719 = 550 across and 434 + 17 = 451 down. The strips may begin
// outside the window, but their far ends have to agree with this size.
const WindowProperties kWindow{
    .caption = "Определение конечной температуры",
    .frame = FrameKind::ToolWindow,
    .clientSize = {550, 451},
    .colour = clSkyBlue,
    .placement = Placement::Centred,
};

using F = TForm6;
// The fraction is made of overlapping labels. Its numerator, Label9, spans 235 to 235 + 57 = 292,
// and the denominator below it runs from m at 238 to the right edge of с at 272 + 18 = 290; the
// spaces around Q are part of the text and take up width. The same label name can mean different
// things in different windows: Label11 is the dot of the capacity's unit here and a bracket in the
// heat-quantity window. The tab order puts m before Q, although Q stands higher, at 200 against
// 235.
const Control<F> kControls[] = {
    {.name = "Label2", .field = &F::Label2, .box = {24, 16, 497, 81},
     .text = "Конечная температура рассчитывается по формуле ", .font = kTitle, .colour = clRed,
     .settings = {.centred = true, .wordWrap = true}},
    {.name = "Label16", .field = &F::Label16, .box = {15, 227, 58, 29}, .text = "m =", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label17", .field = &F::Label17, .box = {223, 227, 40, 29}, .text = "кг", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label18", .field = &F::Label18, .box = {216, 192, 51, 29}, .text = "Дж", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label19", .field = &F::Label19, .box = {23, 190, 57, 29}, .text = "Q =", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label22", .field = &F::Label22, .box = {219, 264, 33, 29}, .text = "C", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label24", .field = &F::Label24, .box = {360, 360, 33, 29}, .text = "C", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label26", .field = &F::Label26, .box = {24, 268, 51, 29}, .text = "t  =", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label27", .field = &F::Label27, .box = {42, 285, 9, 20}, .text = "1", .font = kRowSubscript,
     .colour = clFuchsia},
    {.name = "Label23", .field = &F::Label23, .box = {359, 355, 6, 13}, .text = "0", .font = kDegree,
     .colour = clFuchsia},
    {.name = "Label21", .field = &F::Label21, .box = {173, 364, 51, 29}, .text = "t  =", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label25", .field = &F::Label25, .box = {191, 381, 9, 20}, .text = "2", .font = kRowSubscript,
     .colour = clFuchsia},
    {.name = "Label28", .field = &F::Label28, .box = {218, 262, 6, 13}, .text = "0", .font = kDegree,
     .colour = clFuchsia},
    {.name = "Label5", .field = &F::Label5, .box = {170, 94, 9, 37}, .text = "t", .font = kLetterT, .colour = clBlue},
    {.name = "Label6", .field = &F::Label6, .box = {314, 91, 9, 37}, .text = "t", .font = kLetterT, .colour = clBlue},
    {.name = "Label4", .field = &F::Label4, .box = {272, 111, 18, 37}, .text = "с", .font = kLetter, .colour = clBlue},
    {.name = "Label8", .field = &F::Label8, .box = {324, 100, 10, 24}, .text = "1", .font = kSubscript,
     .colour = clBlue},
    {.name = "Label7", .field = &F::Label7, .box = {184, 109, 10, 24}, .text = "2", .font = kSubscript,
     .colour = clBlue},
    {.name = "Label3", .field = &F::Label3, .box = {238, 111, 29, 37}, .text = "m", .font = kLetter, .colour = clBlue},
    {.name = "Label1", .field = &F::Label1, .box = {200, 94, 21, 37}, .text = "=", .font = kLetter, .colour = clBlue},
    {.name = "Label12", .field = &F::Label12, .box = {297, 93, 16, 29}, .text = "+", .font = kPlus, .colour = clBlue},
    {.name = "Label33", .field = &F::Label33, .box = {264, 96, 9, 48}, .text = ".", .font = kDot, .colour = clBlue},
    {.name = "Label9", .field = &F::Label9, .box = {235, 78, 57, 37}, .text = "  Q ", .font = kNumerator,
     .colour = clBlue, .settings = kFraction},
    {.name = "Label10", .field = &F::Label10, .box = {453, 284, 40, 29}, .text = "кг", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label31", .field = &F::Label31, .box = {501, 284, 33, 29}, .text = "C", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label11", .field = &F::Label11, .box = {493, 260, 9, 48}, .text = ".", .font = kDot,
     .colour = clFuchsia},
    {.name = "Label34", .field = &F::Label34, .box = {453, 252, 86, 29}, .text = "   Дж  ", .font = kUnitNumerator,
     .colour = clFuchsia, .settings = kFraction},
    {.name = "Label30", .field = &F::Label30, .box = {500, 282, 6, 13}, .text = "0", .font = kDegree,
     .colour = clFuchsia},
    {.name = "Label13", .field = &F::Label13, .box = {310, 262, 50, 29}, .text = "c =", .font = kRow,
     .colour = clFuchsia},
    {.name = "Image1", .field = &F::Image1, .box = {-1, -6, 10, 457}, .picture = Picture::FrameStrip},
    {.name = "Image2", .field = &F::Image2, .box = {541, -22, 9, 473}, .picture = Picture::FrameStrip},
    {.name = "Image3", .field = &F::Image3, .box = {-169, 434, 719, 17}, .picture = Picture::FrameStrip},
    {.name = "SpeedButton1", .field = &F::SpeedButton1, .box = {243, 320, 81, 33}, .picture = Picture::Calculate,
     .handler = &F::SpeedButton1Click},
    {.name = "SpeedButton2", .field = &F::SpeedButton2, .box = {243, 397, 81, 33}, .picture = Picture::Back,
     .handler = &F::SpeedButton2Click},
    {.name = "Image4", .field = &F::Image4, .box = {-177, -6, 719, 17}, .picture = Picture::FrameStrip},
    {.name = "Label15", .field = &F::Label15, .box = {200, 152, 151, 24}, .text = "Введите данные", .font = kHeading,
     .colour = clWindowText},
    {.name = "Label20", .field = &F::Label20, .box = {336, 192, 132, 16}, .text = "Название вещества",
     .font = kCaption, .colour = clWindowText},
    {.name = "Edit1", .field = &F::Edit1, .box = {79, 235, 129, 21}, .settings = {.tab = 0, .accessibleName = "m"}},
    {.name = "Edit2", .field = &F::Edit2, .box = {80, 200, 129, 21}, .settings = {.tab = 1, .accessibleName = "Q"}},
    {.name = "Edit4", .field = &F::Edit4, .box = {83, 272, 129, 21}, .settings = {.tab = 2, .accessibleName = "t1"}},
    {.name = "Edit5", .field = &F::Edit5, .box = {224, 368, 129, 21},
     .settings = {.readOnly = true, .tab = 3, .accessibleName = "t2"}},
    {.name = "Edit3", .field = &F::Edit3, .box = {362, 268, 87, 21},
     .settings = {.readOnly = true, .tab = 4, .accessibleName = "c"}},
    {.name = "ComboBox1", .field = &F::ComboBox1, .box = {328, 224, 145, 21},
     .settings = {.tab = 5, .accessibleName = "Название вещества"}, .handler = &F::ComboBox1Select},
};

}  // namespace

// The list of substances comes with TSubstanceForm, so this class needs neither a field nor a
// handler for it. The capacity appears in Edit3, which is read-only: to change c, another
// substance is picked.
TForm6::TForm6() : TSubstanceForm(kWindow) {
    // The table refers to members by pointer-to-member, which is why the form itself is passed
    // along with it. The two calls below depend on those members and cannot be moved above this
    // one.
    Build(this, kControls);
    // Both rows with an index have it at the same offset in the table: 42 − 24 = 18 across and 285
    // − 268 = 17 down for t1, 191 − 173 = 18 and 381 − 364 = 17 for t2. If a "t  =" label is moved
    // there, its index should move by the same amount.
    PlaceRowSubscripts();
    // Edit5 holds t2, which is typed in by the user in the heat-quantity window but is the answer
    // here. That is why the table makes it read-only while Q, in Edit2, accepts input.
    PrepareFields(Edit5);
}

}  // namespace kalorin::calculators
