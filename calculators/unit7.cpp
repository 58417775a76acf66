/*
 * Lays out the window that finds a specific heat, c = Q / (m (t2 − t1)), and has a place to name a
 * substance that may match it. Unlike the windows that start from a picked substance, it has no
 * list, and it derives from TCalculatorForm directly. Construction follows one path: properties to
 * the base class, the table to Build, then the indices and the fields. The last call receives both
 * outputs, the field for c and the label for the suggested substance.
 */
#include "calculators/unit7.h"

#include "toolkit/builder.h"

namespace kalorin::calculators {

// Holds no window until one is stored here from outside the constructor, so it must not be
// followed before that.
TForm7* Form7 = nullptr;

namespace {

using namespace calculator;

// The right and bottom strips are placed to end on this size: Image2 at 541 + 9 = 550, Image3 at
// 433 + 17 = 450. The top strip, Image4, reaches −19 + 570 = 551, one pixel past the right edge,
// and so still covers the corner.
const WindowProperties kWindow{
    .caption = "Определение удельной теплоемкости",
    .frame = FrameKind::ToolWindow,
    .clientSize = {550, 450},
    .colour = clSkyBlue,
    .placement = Placement::Centred,
};

using F = TForm7;
// Label10, the numerator, spans 201 to 201 + 127 = 328 and so covers the whole denominator, from m
// at 203 to the closing bracket, which ends at 312 + 13 = 325. The denominator reads m, bracket, t
// with index 2, minus, t with index 1, bracket. Fields change their roles from window to window:
// Edit1 is the computed c here but the mass in the heat-quantity window, and the mass is in Edit3.
// Code shared by the windows therefore cannot take a quantity from a field's name; FieldOf, for
// one, asks FieldQuantity.
const Control<F> kControls[] = {
    {.name = "Label2", .field = &F::Label2, .box = {32, 8, 489, 57},
     .text = "Удельная теплоемкость рассчитывается по формуле", .font = kTitle, .colour = clRed,
     .settings = {.centred = true, .wordWrap = true, .fixedSize = true}},
    {.name = "Label5", .field = &F::Label5, .box = {245, 103, 9, 37}, .text = "t", .font = kLetterT, .colour = clBlue},
    {.name = "Label6", .field = &F::Label6, .box = {287, 102, 9, 37}, .text = "t", .font = kLetterT, .colour = clBlue},
    {.name = "Label4", .field = &F::Label4, .box = {144, 85, 18, 37}, .text = "с", .font = kLetter, .colour = clBlue},
    {.name = "Label8", .field = &F::Label8, .box = {297, 115, 10, 24}, .text = "1", .font = kSubscript,
     .colour = clBlue},
    {.name = "Label7", .field = &F::Label7, .box = {259, 118, 10, 24}, .text = "2", .font = kSubscript,
     .colour = clBlue},
    {.name = "Label3", .field = &F::Label3, .box = {203, 104, 29, 37}, .text = "m", .font = kLetter, .colour = clBlue},
    {.name = "Label1", .field = &F::Label1, .box = {171, 88, 21, 37}, .text = "=", .font = kLetter, .colour = clBlue},
    {.name = "Label11", .field = &F::Label11, .box = {232, 101, 13, 37}, .text = "(", .font = kLetter,
     .colour = clBlue},
    {.name = "Label12", .field = &F::Label12, .box = {272, 101, 12, 37}, .text = "-", .font = kLetter,
     .colour = clBlue},
    {.name = "Label13", .field = &F::Label13, .box = {312, 101, 13, 37}, .text = ")", .font = kLetter,
     .colour = clBlue},
    {.name = "Label16", .field = &F::Label16, .box = {185, 354, 50, 29}, .text = "c =", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label17", .field = &F::Label17, .box = {376, 368, 40, 29}, .text = "кг", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label18", .field = &F::Label18, .box = {216, 192, 51, 29}, .text = "Дж", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label19", .field = &F::Label19, .box = {23, 190, 57, 29}, .text = "Q =", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label22", .field = &F::Label22, .box = {224, 264, 33, 29}, .text = "C", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label24", .field = &F::Label24, .box = {480, 256, 33, 29}, .text = "C", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label26", .field = &F::Label26, .box = {29, 268, 51, 29}, .text = "t  =", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label27", .field = &F::Label27, .box = {47, 285, 9, 20}, .text = "1", .font = kRowSubscript,
     .colour = clFuchsia},
    {.name = "Label23", .field = &F::Label23, .box = {479, 254, 6, 13}, .text = "0", .font = kDegree,
     .colour = clFuchsia},
    {.name = "Label21", .field = &F::Label21, .box = {293, 260, 51, 29}, .text = "t  =", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label25", .field = &F::Label25, .box = {311, 277, 9, 20}, .text = "2", .font = kRowSubscript,
     .colour = clFuchsia},
    {.name = "Label28", .field = &F::Label28, .box = {223, 262, 6, 13}, .text = "0", .font = kDegree,
     .colour = clFuchsia},
    {.name = "Label20", .field = &F::Label20, .box = {280, 192, 58, 29}, .text = "m =", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label29", .field = &F::Label29, .box = {488, 192, 40, 29}, .text = "кг", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label31", .field = &F::Label31, .box = {424, 368, 33, 29}, .text = "C", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label33", .field = &F::Label33, .box = {416, 344, 9, 48}, .text = ".", .font = kDot,
     .colour = clFuchsia},
    {.name = "Label34", .field = &F::Label34, .box = {376, 336, 86, 29}, .text = "   Дж  ", .font = kUnitNumerator,
     .colour = clFuchsia, .settings = kFraction},
    {.name = "Label30", .field = &F::Label30, .box = {423, 366, 6, 13}, .text = "0", .font = kDegree,
     .colour = clFuchsia},
    {.name = "Label10", .field = &F::Label10, .box = {201, 68, 127, 37}, .text = "    Q      ", .font = kNumerator,
     .colour = clBlue, .settings = kFraction},
    {.name = "Label9", .field = &F::Label9, .box = {40, 360, 6, 20}, .text = "", .font = kSuggestion,
     .colour = clRed},
    {.name = "Label32", .field = &F::Label32, .box = {16, 336, 181, 16}, .text = "Возможно это вещество",
     .font = kSuggestionCaption, .colour = clGreen},
    {.name = "Image1", .field = &F::Image1, .box = {-1, -7, 10, 457}, .picture = Picture::FrameStrip},
    {.name = "Image3", .field = &F::Image3, .box = {-169, 433, 719, 17}, .picture = Picture::FrameStrip},
    {.name = "Image2", .field = &F::Image2, .box = {541, -23, 9, 473}, .picture = Picture::FrameStrip},
    {.name = "SpeedButton1", .field = &F::SpeedButton1, .box = {240, 312, 89, 33}, .picture = Picture::Calculate,
     .handler = &F::SpeedButton1Click},
    {.name = "Image4", .field = &F::Image4, .box = {-19, -4, 570, 13}, .picture = Picture::FrameStrip},
    {.name = "SpeedButton2", .field = &F::SpeedButton2, .box = {243, 397, 81, 33}, .picture = Picture::Back,
     .handler = &F::SpeedButton2Click},
    {.name = "Label15", .field = &F::Label15, .box = {200, 160, 151, 24}, .text = "Введите данные", .font = kHeading,
     .colour = clWindowText},
    {.name = "Edit1", .field = &F::Edit1, .box = {240, 360, 129, 21},
     .settings = {.readOnly = true, .tab = 0, .accessibleName = "c"}},
    {.name = "Edit2", .field = &F::Edit2, .box = {80, 200, 129, 21}, .settings = {.tab = 1, .accessibleName = "Q"}},
    {.name = "Edit4", .field = &F::Edit4, .box = {88, 272, 129, 21}, .settings = {.tab = 2, .accessibleName = "t1"}},
    {.name = "Edit5", .field = &F::Edit5, .box = {344, 264, 129, 21}, .settings = {.tab = 3, .accessibleName = "t2"}},
    {.name = "Edit3", .field = &F::Edit3, .box = {344, 200, 129, 21}, .settings = {.tab = 4, .accessibleName = "m"}},
};

}  // namespace

// With TCalculatorForm as the base, the cast to TSubstanceForm in EnterVariant gives null for this
// window, so a variant's substance row is ignored and the given values alone are entered.
TForm7::TForm7() : TCalculatorForm(kWindow) {
    // Edit1 and Label9 are read from the form two calls further down, so the table has to be
    // handed over before them.
    Build(this, kControls);
    // The two temperature rows stand at different heights, t1 at 268 and t2 at 260, yet each index
    // is 18 to the right of its "t  =" and 17 below its top: 47 − 29 and 285 − 268, 311 − 293 and
    // 277 − 260.
    PlaceRowSubscripts();
    // Two outputs are passed: Edit1 for the value of c, and Label9, the label below the caption
    // «Возможно это вещество», for the substance. Edit1 is also the one read-only field in the
    // table, so the four given quantities stay open to typing.
    PrepareFields(Edit1, Label9);
}

}  // namespace kalorin::calculators
