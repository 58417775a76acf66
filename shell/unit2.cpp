/*
 * Offers five radio buttons, each of which leads on to one calculator window. A constant table
 * describes every control, and the constructor passes it to Build together with the new form; each
 * row ties a control to a member pointer and, for a radio button, to its click handler. A click
 * shows the target form and then closes this one. Both are reached through global pointers, so
 * CreateWindowSet must have created the forms before a button can be clicked.
 */
#include "shell/unit2.h"

#include "calculators/unit3.h"
#include "calculators/unit4.h"
#include "calculators/unit5.h"
#include "calculators/unit6.h"
#include "calculators/unit7.h"
#include "toolkit/builder.h"

namespace kalorin::shell {

using namespace calculators;

// Starts null and is handed to CreateForm by CreateWindowSet. The click handlers close the window
// through this global, not through `this`, so it has to point at the form that was clicked.
TForm2* Form2 = nullptr;

namespace {

// The frame strips in kControls are placed against this client size: Image4 ends at 536 + 9 = 545
// and Image5 at 433 + 17 = 450. A change of size means moving them too.
const WindowProperties kWindow{
    .caption = "Вопрос",
    .frame = FrameKind::ToolWindow,
    .clientSize = {545, 450},
    .colour = clSkyBlue,
    .placement = Placement::Centred,
};

constexpr TextFont kSymbol{Face::Sans, 35, Bold};
constexpr TextFont kLetterT{Face::Sans, 35, Regular};
// An index is a label of its own next to its letter: the "1" of Label8 starts at x 71, just past
// the "t" that ends at 59 + 9 = 68, and sits 12 lower.
constexpr TextFont kSubscript{Face::Sans, 19, Regular};
constexpr TextFont kName{Face::Sans, 24, Regular};
// For names too long for one line; their boxes are 66 or 87 high, against 29 for the one-line
// Label10.
constexpr Settings kWrapped{.wordWrap = true};

using F = TForm2;
// Each box is left, top, width and height. The radio buttons carry no text: the visible name is a
// separate label, so accessibleName repeats that label's text and must change with it. Tab numbers
// differ from the order on screen: RadioButton1 sits second from the top, at y 184, but has the
// last number, 4.
const Control<F> kControls[] = {
    {.name = "Label1", .field = &F::Label1, .box = {96, 33, 324, 37}, .text = "Что вам нужно найти? ",
     .font = {Face::Sans, 33, Regular}, .colour = clRed},
    {.name = "Label5", .field = &F::Label5, .box = {59, 225, 9, 37}, .text = "t", .font = kLetterT, .colour = clBlue},
    {.name = "Label6", .field = &F::Label6, .box = {61, 284, 9, 37}, .text = "t", .font = kLetterT, .colour = clBlue},
    {.name = "Label4", .field = &F::Label4, .box = {62, 343, 18, 37}, .text = "с", .font = kSymbol, .colour = clBlue},
    {.name = "Label9", .field = &F::Label9, .box = {55, 102, 27, 37}, .text = "Q", .font = kSymbol, .colour = clBlue},
    {.name = "Label8", .field = &F::Label8, .box = {71, 237, 10, 24}, .text = "1", .font = kSubscript, .colour = clBlue},
    {.name = "Label7", .field = &F::Label7, .box = {73, 296, 10, 24}, .text = "2", .font = kSubscript, .colour = clBlue},
    {.name = "Label3", .field = &F::Label3, .box = {49, 170, 29, 37}, .text = "m", .font = kSymbol, .colour = clBlue},
    {.name = "Label10", .field = &F::Label10, .box = {104, 176, 128, 29}, .text = "Массу тела", .font = kName,
     .colour = clWindowText},
    {.name = "Label12", .field = &F::Label12, .box = {100, 79, 256, 87},
     .text = "Количество теплоты, необходимое для нагревания", .font = kName, .colour = clWindowText,
     .settings = kWrapped},
    {.name = "Label2", .field = &F::Label2, .box = {92, 223, 277, 66}, .text = "Начальную температуру тела",
     .font = kName, .colour = clWindowText, .settings = kWrapped},
    {.name = "Label11", .field = &F::Label11, .box = {92, 287, 261, 66}, .text = "Конечную температуру тела",
     .font = kName, .colour = clWindowText, .settings = kWrapped},
    {.name = "Label13", .field = &F::Label13, .box = {100, 351, 237, 66}, .text = "Удельную теплоемкость тела",
     .font = kName, .colour = clWindowText, .settings = kWrapped},
    {.name = "Image1", .field = &F::Image1, .box = {376, 72, 161, 193}, .picture = Picture::Baby},
    {.name = "Image3", .field = &F::Image3, .box = {-1, -7, 10, 457}, .picture = Picture::FrameStrip},
    {.name = "Image4", .field = &F::Image4, .box = {536, -23, 9, 473}, .picture = Picture::FrameStrip},
    {.name = "Image5", .field = &F::Image5, .box = {-174, 433, 719, 17}, .picture = Picture::FrameStrip},
    {.name = "Image6", .field = &F::Image6, .box = {-25, -4, 570, 21}, .picture = Picture::FrameStrip},
    {.name = "RadioButton2", .field = &F::RadioButton2, .box = {35, 111, 17, 17},
     .settings = {.tab = 0, .accessibleName = "Количество теплоты, необходимое для нагревания"},
     .handler = &F::RadioButton2Click},
    {.name = "RadioButton3", .field = &F::RadioButton3, .box = {35, 239, 17, 18},
     .settings = {.tab = 1, .accessibleName = "Начальную температуру тела"}, .handler = &F::RadioButton3Click},
    {.name = "RadioButton4", .field = &F::RadioButton4, .box = {35, 303, 17, 17},
     .settings = {.tab = 2, .accessibleName = "Конечную температуру тела"}, .handler = &F::RadioButton4Click},
    {.name = "RadioButton5", .field = &F::RadioButton5, .box = {35, 360, 17, 16},
     .settings = {.tab = 3, .accessibleName = "Удельную теплоемкость тела"}, .handler = &F::RadioButton5Click},
    {.name = "RadioButton1", .field = &F::RadioButton1, .box = {32, 184, 17, 17},
     .settings = {.tab = 4, .accessibleName = "Массу тела"}, .handler = &F::RadioButton1Click},
};

}  // namespace

// Build has to come before the last line, because Label1 is null until its table row has been
// processed. The table's question text ends in a space, which trimmed() removes from the spoken
// description.
TForm2::TForm2() : TForm(kWindow) {
    Build(this, kControls);
    // The window itself, not a radio button, holds the focus when it first
    // shows, so that a key press on a fresh window chooses nothing (and a
    // screen reader names the window); the tab key reaches the radio buttons.
    setFocus();
    // The question is said with the window's title when it becomes active.
    setAccessibleDescription(Label1->text().trimmed());
}

// RadioButton N opens the form numbered N + 2, here the mass window, Form3. Show comes before
// Close in each of the five handlers, so there is no moment between the calls when neither window
// is open.
void TForm2::RadioButton1Click(TObject*) {
    Form3->Show();
    Form2->Close();
}

void TForm2::RadioButton2Click(TObject*) {
    Form4->Show();
    Form2->Close();
}

void TForm2::RadioButton3Click(TObject*) {
    Form5->Show();
    Form2->Close();
}

void TForm2::RadioButton4Click(TObject*) {
    Form6->Show();
    Form2->Close();
}

void TForm2::RadioButton5Click(TObject*) {
    Form7->Show();
    Form2->Close();
}

}  // namespace kalorin::shell
