/*
 * Lays out the window that finds a quantity of heat, Q = m · c (t2 − t1), from a mass, two
 * temperatures and a substance picked in a list. The constructor gives the window's properties to
 * the base class, hands one table of controls to Build and ends with two calls that work on the
 * finished form. No arithmetic is done here: the table binds the two buttons and the list to
 * handlers the form inherits. It also ties the controls to members of the form, so the layout and
 * the members must change together.
 */
#include "calculators/unit4.h"

#include "toolkit/builder.h"

namespace kalorin::calculators {

// Starts null, and the constructor does not set it: code that reaches the window through this
// pointer needs the window made and stored here first.
TForm4* Form4 = nullptr;

namespace {

using namespace calculator;

// The frame strips in the table below are fitted to this client size. Image2 starts at 542 and is
// 9 wide, which ends at 551; Image3 starts at 435 and is 17 high, which ends at 452. If the size
// changes, the strips must be moved with it, or they no longer meet the edges.
const WindowProperties kWindow{
    .caption = "Определение количества теплоты",
    .frame = FrameKind::ToolWindow,
    .clientSize = {551, 452},
    .colour = clSkyBlue,
    .placement = Placement::Centred,
};

using F = TForm4;
// Boxes are left, top, width, height. The formula is a row of separate labels: Q at 152, = at 185,
// m at 214, the dot at 244, с at 256, then the bracket. Label5 with the index Label7 reads t2, and
// Label6 with Label8 reads t1, so a letter and its index must move together. Q and c are
// read-only, which also makes EnterVariant pass over them when it looks for a field to fill.
// Label14 and Label29 are declared in TForm4 itself, the other members in its bases. Designators
// must keep the order in which the struct declares its fields.
const Control<F> kControls[] = {
    {.name = "Label2", .field = &F::Label2, .box = {88, 24, 365, 58},
     .text = "Количество теплоты рассчитывается по формуле ", .font = kTitle, .colour = clRed,
     .settings = {.centred = true, .wordWrap = true}},
    {.name = "Label5", .field = &F::Label5, .box = {292, 110, 11, 37}, .text = "t", .font = kLetter, .colour = clBlue},
    {.name = "Label6", .field = &F::Label6, .box = {332, 110, 11, 37}, .text = "t", .font = kLetter, .colour = clBlue},
    {.name = "Label4", .field = &F::Label4, .box = {256, 109, 18, 37}, .text = "с", .font = kLetter, .colour = clBlue},
    {.name = "Label9", .field = &F::Label9, .box = {152, 112, 27, 37}, .text = "Q", .font = kLetter, .colour = clBlue},
    {.name = "Label8", .field = &F::Label8, .box = {344, 122, 10, 24}, .text = "1", .font = kSubscript,
     .colour = clBlue},
    {.name = "Label7", .field = &F::Label7, .box = {306, 125, 10, 24}, .text = "2", .font = kSubscript,
     .colour = clBlue},
    {.name = "Label3", .field = &F::Label3, .box = {214, 108, 29, 37}, .text = "m", .font = kLetter, .colour = clBlue},
    {.name = "Label1", .field = &F::Label1, .box = {185, 113, 21, 37}, .text = "=", .font = kLetter, .colour = clBlue},
    {.name = "Label11", .field = &F::Label11, .box = {279, 108, 13, 37}, .text = "(", .font = kLetter,
     .colour = clBlue},
    {.name = "Label12", .field = &F::Label12, .box = {319, 108, 12, 37}, .text = "-", .font = kLetter,
     .colour = clBlue},
    {.name = "Label13", .field = &F::Label13, .box = {359, 108, 13, 37}, .text = ")", .font = kLetter,
     .colour = clBlue},
    {.name = "Label16", .field = &F::Label16, .box = {24, 208, 58, 29}, .text = "m =", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label17", .field = &F::Label17, .box = {232, 208, 40, 29}, .text = "кг", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label18", .field = &F::Label18, .box = {344, 360, 51, 29}, .text = "Дж", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label19", .field = &F::Label19, .box = {151, 358, 57, 29}, .text = "Q =", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label22", .field = &F::Label22, .box = {224, 248, 33, 29}, .text = "C", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label24", .field = &F::Label24, .box = {224, 288, 33, 29}, .text = "C", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label26", .field = &F::Label26, .box = {29, 252, 51, 29}, .text = "t  =", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label27", .field = &F::Label27, .box = {40, 270, 11, 20}, .text = "1", .font = kRowSubscriptBold,
     .colour = clFuchsia},
    {.name = "Label23", .field = &F::Label23, .box = {223, 286, 6, 13}, .text = "0", .font = kDegree,
     .colour = clFuchsia},
    {.name = "Label21", .field = &F::Label21, .box = {37, 292, 51, 29}, .text = "t  =", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label25", .field = &F::Label25, .box = {52, 312, 11, 20}, .text = "2", .font = kRowSubscriptBold,
     .colour = clFuchsia},
    {.name = "Label28", .field = &F::Label28, .box = {223, 246, 6, 13}, .text = "0", .font = kDegree,
     .colour = clFuchsia},
    {.name = "Label33", .field = &F::Label33, .box = {244, 93, 9, 48}, .text = ".", .font = kDot, .colour = clBlue},
    {.name = "Label10", .field = &F::Label10, .box = {453, 284, 40, 29}, .text = "кг", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label31", .field = &F::Label31, .box = {501, 284, 33, 29}, .text = "C", .font = kRow,
     .colour = clFuchsia},
    {.name = "Label14", .field = &F::Label14, .box = {493, 260, 9, 48}, .text = ".", .font = kDot,
     .colour = clFuchsia},
    {.name = "Label34", .field = &F::Label34, .box = {453, 252, 86, 29}, .text = "   Дж  ", .font = kUnitNumerator,
     .colour = clFuchsia, .settings = kFraction},
    {.name = "Label30", .field = &F::Label30, .box = {500, 282, 6, 13}, .text = "0", .font = kDegree,
     .colour = clFuchsia},
    {.name = "Label29", .field = &F::Label29, .box = {310, 262, 50, 29}, .text = "c =", .font = kRow,
     .colour = clFuchsia},
    {.name = "Image1", .field = &F::Image1, .box = {-1, -5, 10, 457}, .picture = Picture::FrameStrip},
    {.name = "Image2", .field = &F::Image2, .box = {542, 0, 9, 452}, .picture = Picture::FrameStrip},
    {.name = "Image3", .field = &F::Image3, .box = {-33, 435, 584, 17}, .picture = Picture::FrameStrip},
    {.name = "SpeedButton2", .field = &F::SpeedButton2, .box = {243, 397, 81, 33}, .picture = Picture::Back,
     .handler = &F::SpeedButton2Click},
    {.name = "SpeedButton1", .field = &F::SpeedButton1, .box = {243, 320, 81, 33}, .picture = Picture::Calculate,
     .handler = &F::SpeedButton1Click},
    {.name = "Image4", .field = &F::Image4, .box = {-19, -4, 570, 17}, .picture = Picture::FrameStrip},
    {.name = "Label15", .field = &F::Label15, .box = {200, 160, 151, 24}, .text = "Введите данные", .font = kHeading,
     .colour = clWindowText},
    {.name = "Label20", .field = &F::Label20, .box = {336, 200, 132, 16}, .text = "Название вещества",
     .font = kCaption, .colour = clWindowText},
    {.name = "Edit1", .field = &F::Edit1, .box = {88, 216, 129, 21}, .settings = {.tab = 0, .accessibleName = "m"}},
    {.name = "Edit2", .field = &F::Edit2, .box = {208, 368, 129, 21},
     .settings = {.readOnly = true, .tab = 1, .accessibleName = "Q"}},
    {.name = "Edit4", .field = &F::Edit4, .box = {88, 256, 129, 21}, .settings = {.tab = 2, .accessibleName = "t1"}},
    {.name = "Edit5", .field = &F::Edit5, .box = {88, 296, 129, 21}, .settings = {.tab = 3, .accessibleName = "t2"}},
    {.name = "Edit3", .field = &F::Edit3, .box = {362, 268, 87, 21},
     .settings = {.readOnly = true, .tab = 4, .accessibleName = "c"}},
    {.name = "ComboBox1", .field = &F::ComboBox1, .box = {328, 224, 145, 21},
     .settings = {.tab = 5, .accessibleName = "Название вещества"}, .handler = &F::ComboBox1Select},
};

}  // namespace

// Deriving from TSubstanceForm matters outside this window too: EnterVariant casts to that type to
// reach ComboBox1 and pick the substance.
TForm4::TForm4() : TSubstanceForm(kWindow) {
    // Has to come first, since the calls below work on the members named in the table, and Edit2
    // is read from the form as an argument.
    Build(this, kControls);
    // The indices of the input rows are labels apart from their "t  =", whose two spaces leave
    // room for them. The offsets in the table differ from row to row: 40 − 29 = 11 to the right
    // for t1, but 52 − 37 = 15 for t2.
    PlaceRowSubscripts();
    // Q is the answer of this window, so its field is the one passed. The table makes the same
    // field read-only; a change of the quantity to be found has to touch both places.
    PrepareFields(Edit2);
}

}  // namespace kalorin::calculators
