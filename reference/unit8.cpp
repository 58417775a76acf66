/*
 * Describes the program's about window as data and builds it in one step. The constructor gives
 * the window properties to the base form, and Build then creates the controls from the table: a
 * button, and a panel that is the parent of the picture and the texts. The button's click comes
 * back to this class and closes the window through the global pointer.
 */
#include "reference/unit8.h"

#include "toolkit/builder.h"

namespace kalorin::reference {

TForm8* Form8 = nullptr;

namespace {

// The client height of 291 leaves room for the button, which ends at 253 + 33 = 286, below the
// panel, which ends at 8 + 241 = 249.
const WindowProperties kWindow{
    .caption = "О программе",
    .frame = FrameKind::ToolWindow,
    .clientSize = {319, 291},
    .colour = clSkyBlue,
    .placement = Placement::Centred,
};

// The authors are named as a team; the addresses lie in a reserved domain.
constexpr Settings kInPanel{.parent = "Panel2"};
// The parent is given by name, so renaming Panel2 in the table means changing it here, in
// kInPanel, and in the Image1 and Label6 entries.
constexpr Settings kWrappedInPanel{.wordWrap = true, .parent = "Panel2"};
constexpr TextFont kName{Face::Sans, 16, Bold};
constexpr TextFont kPlace{Face::Sans, 11, Regular};

using F = TForm8;
// Table order is not screen order: Label9 at height 56 stands above Label8 at 77, and together
// they read as one phrase. Entries without a font or colour, such as Label7 and Comments, take the
// defaults.
const Control<F> kControls[] = {
    {.name = "SpeedButton1", .field = &F::SpeedButton1, .box = {120, 253, 89, 33}, .picture = Picture::Ok,
     .handler = &F::SpeedButton1Click},
    {.name = "Panel2", .field = &F::Panel2, .box = {8, 8, 305, 241}, .fill = clHighlightText},
    {.name = "Image1", .field = &F::Image1, .box = {8, 8, 81, 97}, .picture = Picture::Portrait,
     .settings = {.accessibleName = "Портрет", .parent = "Panel2"}},
    {.name = "Label6", .field = &F::Label6, .box = {111, 5, 158, 32}, .text = "Калорин",
     .font = {Face::Sans, 13, Bold}, .colour = clWindowText,
     .settings = {.centred = true, .wordWrap = true, .parent = "Panel2"}},
    {.name = "Label7", .field = &F::Label7, .box = {160, 40, 70, 13}, .text = "Version 3.0.rus",
     .settings = kInPanel},
    {.name = "Label8", .field = &F::Label8, .box = {95, 77, 178, 20}, .text = "разработчиков", .font = kName,
     .colour = clNavy, .settings = kWrappedInPanel},
    {.name = "Comments", .field = &F::Comments, .box = {72, 215, 177, 13},
     .text = "Разработка програми 23.12.2007г.", .settings = kInPanel},
    {.name = "Label9", .field = &F::Label9, .box = {128, 56, 92, 20}, .text = "Коллектив", .font = kName,
     .colour = clNavy, .settings = kWrappedInPanel},
    {.name = "Label10", .field = &F::Label10, .box = {12, 156, 288, 13}, .text = "Средняя общеобразовательная школа",
     .font = kPlace, .colour = clTeal, .settings = kInPanel},
    {.name = "Label11", .field = &F::Label11, .box = {47, 169, 219, 13}, .text = "Школьный кабинет физики",
     .font = kPlace, .colour = clTeal, .settings = kInPanel},
    {.name = "Label12", .field = &F::Label12, .box = {131, 96, 107, 16}, .text = "учитель физики",
     .font = {Face::Sans, 13, Regular}, .colour = clRed, .settings = kInPanel},
    {.name = "Label13", .field = &F::Label13, .box = {123, 113, 110, 16}, .text = "kalorin@example.org",
     .font = {Face::Sans, 13, Regular}, .colour = clBlue, .settings = kInPanel},
    {.name = "Label1", .field = &F::Label1, .box = {135, 185, 44, 13}, .text = "Россия", .font = kPlace,
     .colour = clTeal, .settings = kInPanel},
    {.name = "Label2", .field = &F::Label2, .box = {107, 129, 139, 16}, .text = "www.example.org",
     .font = {Face::Sans, 13, Bold}, .colour = clBlue, .settings = kInPanel},
};

}  // namespace

TForm8::TForm8() : TForm(kWindow) { Build(this, kControls); }

// Ignores the sender and goes through Form8, so that pointer must be set to the open window before
// the button can be clicked.
void TForm8::SpeedButton1Click(TObject*) { Form8->Close(); }

}  // namespace kalorin::reference
