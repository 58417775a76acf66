/*
 * Lays out the window that finds the mass of a heated body from the heat Q, the specific heat c
 * and the temperatures t1 and t2. Nearly everything here is data: one table gives the place, look
 * and handler of the controls, and the constructor has Build make them from it. The steps after
 * Build work on the finished controls, so their order matters. The substance list and the
 * calculate button reach the code through the handlers named in the table.
 */
#include "calculators/unit3.h"

#include "toolkit/builder.h"

namespace kalorin::calculators {

// Null until something outside the constructor sets it; constructing a TForm3 does not fill it in,
// so check it before use.
TForm3* Form3 = nullptr;

namespace {

using namespace calculator;

// The client size and the four FrameStrip images in the table belong together. The right strip
// ends at 541 + 9 = 550 and the bottom one at 433 + 17 = 450, which are exactly the width and
// height here. Change one without the other and the border is cut off or leaves a gap.
const WindowProperties kWindow{
    .caption = "Определение массы",
    .frame = FrameKind::ToolWindow,
    .clientSize = {550, 450},
    .colour = clSkyBlue,
    .placement = Placement::Centred,
};

using F = TForm3;
// The formula is drawn from separate labels: m = Q / (c(t2 - t1)), with the first t at x = 290
// taking the subscript 2 and the second at x = 330 the 1. By it, Q = 42000 Дж, c = 4200, t1 = 20
// and t2 = 30 give 42000 / (4200 · 10) = 1 кг. Field numbers do not follow the symbols: Edit4 is
// t1, Edit5 is t2 and Edit3 is c. Edit1 (the result) and Edit3 are read-only. A degree sign is its
// own small "0" label one pixel left of its "C", so move the two together.
const Control<F> kControls[] = {
    {.name = "Label2", .field = &F::Label2, .box = {24, 16, 490, 58},
     .text = "Масса нагретого тела рассчитывается по формуле ", .font = kTitle, .colour = clRed,
     .settings = {.wordWrap = true}},
    {.name = "Label5", .field = &F::Label5, .box = {290, 99, 11, 37}, .text = "t", .font = kLetter, .colour = clBlue},
    {.name = "Label6", .field = &F::Label6, .box = {330, 98, 11, 37}, .text = "t", .font = kLetter, .colour = clBlue},
    {.name = "Label4", .field = &F::Label4, .box = {253, 97, 18, 37}, .text = "с", .font = kLetter, .colour = clBlue},
    {.name = "Label9", .field = &F::Label9, .box = {249, 62, 117, 37}, .text = "    Q     ", .font = kNumerator,
     .colour = clBlue, .settings = kFraction},
    {.name = "Label8", .field = &F::Label8, .box = {342, 111, 10, 24}, .text = "1", .font = kSubscript,
     .colour = clBlue},
    {.name = "Label7", .field = &F::Label7, .box = {304, 114, 10, 24}, .text = "2", .font = kSubscript,
     .colour = clBlue},
    {.name = "Label3", .field = &F::Label3, .box = {182, 74, 29, 37}, .text = "m", .font = kLetter, .colour = clBlue},
    {.name = "Label1", .field = &F::Label1, .box = {221, 79, 21, 37}, .text = "=", .font = kLetter, .colour = clBlue},
    {.name = "Label11", .field = &F::Label11, .box = {277, 97, 13, 37}, .text = "(", .font = kLetter,
     .colour = clBlue},
    {.name = "Label12", .field = &F::Label12, .box = {317, 97, 12, 37}, .text = "-", .font = kLetter,
     .colour = clBlue},
    {.name = "Label13", .field = &F::Label13, .box = {357, 97, 13, 37}, .text = ")", .font = kLetter,
     .colour = clBlue},
    {.name = "Label15", .field = &F::Label15, .box = {208, 152, 151, 24}, .text = "Введите данные", .font = kHeading,
     .colour = clWindowText},
    {.name = "Label16", .field = &F::Label16, .box = {152, 352, 58, 29}, .text = "m =", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label17", .field = &F::Label17, .box = {352, 352, 40, 29}, .text = "кг", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label18", .field = &F::Label18, .box = {224, 176, 51, 29}, .text = "Дж", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label19", .field = &F::Label19, .box = {31, 174, 57, 29}, .text = "Q =", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label22", .field = &F::Label22, .box = {224, 264, 33, 29}, .text = "C", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label24", .field = &F::Label24, .box = {232, 232, 33, 29}, .text = "C", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label26", .field = &F::Label26, .box = {37, 230, 51, 29}, .text = "t  =", .font = kRow,
     .colour = clFuchsia, .fill = clSkyBlue},
    {.name = "Label27", .field = &F::Label27, .box = {55, 253, 9, 20}, .text = "1", .font = kRowSubscript,
     .colour = clFuchsia},
    {.name = "Label23", .field = &F::Label23, .box = {231, 230, 6, 13}, .text = "0", .font = kDegree,
     .colour = clFuchsia},
    {.name = "Label21", .field = &F::Label21, .box = {37, 268, 51, 29}, .text = "t  =", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label25", .field = &F::Label25, .box = {55, 285, 9, 20}, .text = "2", .font = kRowSubscript,
     .colour = clFuchsia, .fill = clSkyBlue},
    {.name = "Label28", .field = &F::Label28, .box = {223, 262, 6, 13}, .text = "0", .font = kDegree,
     .colour = clFuchsia},
    {.name = "Label20", .field = &F::Label20, .box = {336, 184, 132, 16}, .text = "Название вещества",
     .font = kCaption, .colour = clWindowText},
    {.name = "Label10", .field = &F::Label10, .box = {453, 268, 40, 29}, .text = "кг", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label31", .field = &F::Label31, .box = {501, 268, 33, 29}, .text = "C", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label33", .field = &F::Label33, .box = {493, 244, 9, 48}, .text = ".", .font = kDot,
     .colour = clFuchsia},
    {.name = "Label34", .field = &F::Label34, .box = {453, 236, 86, 29}, .text = "   Дж  ", .font = kUnitNumerator,
     .colour = clFuchsia, .settings = kFraction},
    {.name = "Label30", .field = &F::Label30, .box = {500, 266, 6, 13}, .text = "0", .font = kDegree,
     .colour = clFuchsia},
    {.name = "Label14", .field = &F::Label14, .box = {310, 246, 50, 29}, .text = "c =", .font = kRow,
     .colour = clFuchsia},
    {.name = "Image1", .field = &F::Image1, .box = {-1, -7, 10, 457}, .picture = Picture::FrameStrip},
    {.name = "Image2", .field = &F::Image2, .box = {541, -23, 9, 473}, .picture = Picture::FrameStrip},
    {.name = "Image3", .field = &F::Image3, .box = {-169, 433, 719, 17}, .picture = Picture::FrameStrip},
    {.name = "SpeedButton1", .field = &F::SpeedButton1, .box = {240, 312, 89, 33}, .picture = Picture::Calculate,
     .handler = &F::SpeedButton1Click},
    {.name = "Image4", .field = &F::Image4, .box = {-20, -4, 570, 17}, .picture = Picture::FrameStrip},
    {.name = "SpeedButton2", .field = &F::SpeedButton2, .box = {243, 397, 81, 33}, .picture = Picture::Back,
     .handler = &F::SpeedButton2Click},
    {.name = "Edit1", .field = &F::Edit1, .box = {216, 360, 129, 21},
     .settings = {.readOnly = true, .tab = 0, .accessibleName = "m"}},
    {.name = "Edit2", .field = &F::Edit2, .box = {88, 184, 129, 21}, .settings = {.tab = 1, .accessibleName = "Q"}},
    {.name = "Edit4", .field = &F::Edit4, .box = {88, 232, 129, 21}, .settings = {.tab = 2, .accessibleName = "t1"}},
    {.name = "Edit5", .field = &F::Edit5, .box = {88, 272, 129, 21}, .settings = {.tab = 3, .accessibleName = "t2"}},
    {.name = "Edit3", .field = &F::Edit3, .box = {362, 252, 87, 21},
     .settings = {.readOnly = true, .tab = 4, .accessibleName = "c"}},
    {.name = "ComboBox1", .field = &F::ComboBox1, .box = {328, 208, 145, 21},
     .settings = {.tab = 5, .accessibleName = "Название вещества"}, .handler = &F::ComboBox1Select},
};

}  // namespace

// The base class receives the window's properties before any control exists; the body then adds
// the controls and prepares them.
TForm3::TForm3() : TSubstanceForm(kWindow) {
    // Fills the members named in the table's field column, which the two calls below rely on. A
    // control added to the class also needs its row in the table, or Build has nothing to make it
    // from.
    Build(this, kControls);
    // The row captions read "t  =" with a gap of two spaces, and their subscripts are separate
    // labels at x = 55, inside the caption's box from 37 to 88. A change to the row font or to
    // that gap therefore affects where the subscripts have to sit.
    PlaceRowSubscripts();
    // Edit1 is the read-only field for m, unlike the fields for Q, t1 and t2, which take input.
    // The pointer is passed here, after Build, because before it Edit1 has no control to point to.
    PrepareFields(Edit1);
}

}  // namespace kalorin::calculators
