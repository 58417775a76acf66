/*
 * Builds the main window from a table of controls and a table of menu items, and leads from it to
 * the program's other windows. Build fills the members that the tables point to; only then can the
 * constructor set the symbols into the gaps of the problem sentence and compose the spoken
 * sentence from the same groups. From there on the window only reacts: a click shows another
 * window or closes this one. Handlers reach the windows through globals or accessor functions, so
 * the windows must be there before events arrive; main calls CreateWindowSet ahead of Run.
 */
#include "shell/unit1.h"

#include <string>
#include <vector>

#include "core/notebook/spoken_text.h"
#include "core/notebook/spoken_words.h"
#include "reference/unit10.h"
#include "reference/unit11.h"
#include "reference/unit12.h"
#include "reference/unit13.h"
#include "reference/unit14.h"
#include "reference/unit15.h"
#include "reference/unit16.h"
#include "reference/unit17.h"
#include "reference/unit18.h"
#include "reference/unit19.h"
#include "reference/unit20.h"
#include "reference/unit21.h"
#include "reference/unit8.h"
#include "reference/unit9.h"
#include "shell/unit2.h"
#include "shell/window_set.h"
#include "calculators/unit22.h"
#include "calculators/unit23.h"
#include "shell/unit24.h"
#include "toolkit/builder.h"

namespace kalorin::shell {

using namespace reference;

// The constructor does not set this pointer, so it stays null until the code that creates the
// window assigns it. The two exit handlers close the window through it, not through this.
TForm1* Form1 = nullptr;

namespace {

// The control boxes are measured against this client size: the right-hand strip ends at 514 + 9 =
// 523. Change the size and the strips no longer meet the edges.
const WindowProperties kWindow{
    .caption = "Калорин",
    .frame = FrameKind::ToolWindow,
    .clientSize = {523, 430},
    .colour = clSkyBlue,
    .placement = Placement::Centred,
};

constexpr TextFont kSymbol{Face::Sans, 35, Bold};
// Regular weight, unlike the other symbols; the stored boxes of both t labels are only 9 wide,
// against 29 for the bold m.
constexpr TextFont kLetterT{Face::Sans, 35, Regular};
constexpr TextFont kSubscript{Face::Sans, 19, Regular};

// The runs of blanks are places for symbols, not loose typing. Five runs have six or more blanks
// (6, 6, 9, 6, 6), one for each symbol group in the constructor; the nine leave more room for t
// with its subscript. The two blanks after the first comma stay below the limit of 6 and are not
// taken for a place.
const char kProblem[] =
    "Тело имеет массу      ,  изготовлено с некоторого материала, удельной теплоемкостью      , "
    "нагревается от температуры         до температуры      . "
    "Количество теплоты, нужное для нагревания тела равно      .";

using F = TForm1;
// Boxes are left, top, width, height. Image2, Image3 and Image4 frame the left, right and bottom
// edges and reach past the client area on purpose: Image4 runs from -172 to 529 across and from
// 415 to 432 down, in a client area of 523 by 430, and the overhang is cut off.
const Control<F> kControls[] = {
    {.name = "Label1", .field = &F::Label1, .box = {200, 0, 157, 54}, .text = "Задача ",
     .font = {Face::Serif, 48, Bold | Italic}, .colour = clRed},
    {.name = "Label2", .field = &F::Label2, .box = {17, 48, 480, 174}, .text = kProblem,
     .font = {Face::Sans, 24, Bold}, .colour = clWindowText,
     // Not a title: the symbols' stored boxes were set into the blanks of
     // the text as fitted to its lines, and it stays so.
     .settings = {.centred = true, .wordWrap = true, .hugsText = true}},
    {.name = "Label3", .field = &F::Label3, .box = {256, 43, 29, 37}, .text = "m", .font = kSymbol, .colour = clBlue},
    {.name = "Label4", .field = &F::Label4, .box = {248, 102, 18, 37}, .text = "с", .font = kSymbol, .colour = clBlue},
    {.name = "Label5", .field = &F::Label5, .box = {198, 133, 9, 37}, .text = "t", .font = kLetterT, .colour = clBlue},
    {.name = "Label6", .field = &F::Label6, .box = {453, 131, 9, 37}, .text = "t", .font = kLetterT, .colour = clBlue},
    {.name = "Label7", .field = &F::Label7, .box = {463, 148, 10, 24}, .text = "2", .font = kSubscript, .colour = clBlue},
    {.name = "Label8", .field = &F::Label8, .box = {206, 149, 10, 24}, .text = "1", .font = kSubscript, .colour = clBlue},
    {.name = "Label9", .field = &F::Label9, .box = {383, 192, 27, 37}, .text = "Q", .font = kSymbol, .colour = clBlue},
    {.name = "Image1", .field = &F::Image1, .box = {328, 224, 185, 209}, .picture = Picture::Scientist},
    {.name = "Image2", .field = &F::Image2, .box = {-1, -25, 10, 457}, .picture = Picture::FrameStrip},
    {.name = "Image3", .field = &F::Image3, .box = {514, -41, 9, 473}, .picture = Picture::FrameStrip},
    {.name = "Image4", .field = &F::Image4, .box = {-172, 415, 701, 17}, .picture = Picture::FrameStrip},
    {.name = "SpeedButton2", .field = &F::SpeedButton2, .box = {139, 261, 81, 33}, .picture = Picture::Continue,
     .handler = &F::SpeedButton2Click},
    {.name = "SpeedButton1", .field = &F::SpeedButton1, .box = {139, 360, 81, 33}, .picture = Picture::Exit,
     .handler = &F::SpeedButton1Click},
};

// The fourth value names the parent item by its string, so renaming an item means changing its
// children too. Entries without a parent are the menus of the bar. The order shown is that of the
// rows, not of the numbers in the names.
const MenuItem<F> kMenu[] = {
    {"N1", &F::N1, "Файл"},
    {"N21", &F::N21, "Запустить", "N1", &F::N21Click},
    {"N6", &F::N6, "Выход", "N1", &F::N6Click},
    {"N4", &F::N4, "Виды теплообмена"},
    {"N5", &F::N5, "Теплообмен", "N4", &F::N5Click},
    {"N14", &F::N14, "Теплопроводность", "N4", &F::N14Click},
    {"N15", &F::N15, "Конвекция", "N4", &F::N15Click},
    {"N16", &F::N16, "Лучистый теплообмен", "N4", &F::N16Click},
    {"N2", &F::N2, "Тепловые процессы"},
    {"N17", &F::N17, "Количество теплоты", "N2", &F::N17Click},
    {"N7", &F::N7, "Нагревание", "N2", &F::N7Click},
    {"N8", &F::N8, "Охлаждение", "N2", &F::N8Click},
    {"N10", &F::N10, "Плавление", "N2", &F::N10Click},
    {"N9", &F::N9, "Отвердевание", "N2", &F::N9Click},
    {"N11", &F::N11, "Парообразование", "N2", &F::N11Click},
    {"N12", &F::N12, "Конденсация", "N2", &F::N12Click},
    {"N13", &F::N13, "Горение", "N2", &F::N13Click},
    {"N22", &F::N22, "Задачи"},
    {"N23", &F::N23, "Теплообмен тел…", "N22", &F::N23Click},
    {"N24", &F::N24, "Варианты для класса…", "N22", &F::N24Click},
    {"N25", &F::N25, "Вариант по коду…", "N22", &F::N25Click},
    {"N3", &F::N3, "Справка"},
    {"N18", &F::N18, "\"Магический треугольник\"", "N3", &F::N18Click},
    {"N20", &F::N20, "О программе", "N3", &F::N20Click},
};

}  // namespace

TForm1::TForm1() : TForm(kWindow) {
    // Has to come first: the symbol groups below copy the label pointers, which are null until
    // Build has filled them.
    Build(this, kControls, kMenu);
    // The symbols stand in the blank runs of the problem text, wherever the
    // face lays its lines out.
    const std::vector<std::vector<TLabel*>> symbols = {{Label3}, {Label4}, {Label5, Label8}, {Label6, Label7}, {Label9}};
    // Groups go to the runs in text order, so the third run gets Label5 and Label8, read as t1,
    // and the fourth Label6 and Label7, t2. The limit of 6 must agree with the one given to
    // SentenceWithSymbols.
    PlaceInBlankRuns(Label2, 6, symbols);
    // A screen reader reads the problem with the symbols in their places,
    // by their names («тэ один»):
    // the whole sentence as the window's description, said with its title
    // when the window becomes active, and as the text's own name.
    std::vector<std::string> said;
    for (const std::vector<TLabel*>& group : symbols) {
        QString symbol;
        // Joins letter and subscript into one symbol, "t" + "1" giving "t1", so the order inside a
        // group matters.
        for (const TLabel* label : group) symbol += label->text();
        said.push_back(spoken::Symbol(symbol.toStdString()));
    }
    // Only the accessible texts get the words; the visible text keeps its blanks, since the
    // symbols stand over them. The std::string steps carry UTF-8, so the Cyrillic survives both
    // conversions.
    const QString problem = QString::fromStdString(SentenceWithSymbols(Label2->text().toStdString(), 6, said));
    Label2->setAccessibleName(problem);
    setAccessibleDescription(problem);
}

void TForm1::SpeedButton2Click(TObject*) { Form2->Show(); }
void TForm1::SpeedButton1Click(TObject*) { Form1->Close(); }
void TForm1::N21Click(TObject*) { Form2->Show(); }
void TForm1::N6Click(TObject*) { Form1->Close(); }
void TForm1::N5Click(TObject*) { Form17->Show(); }
void TForm1::N14Click(TObject*) { Form18->Show(); }
void TForm1::N15Click(TObject*) { Form19->Show(); }
void TForm1::N16Click(TObject*) { Form20->Show(); }
void TForm1::N17Click(TObject*) { Form9->Show(); }
void TForm1::N7Click(TObject*) { Form10->Show(); }
void TForm1::N8Click(TObject*) { Form11->Show(); }
void TForm1::N10Click(TObject*) { Form12->Show(); }
void TForm1::N9Click(TObject*) { Form13->Show(); }
void TForm1::N11Click(TObject*) { Form14->Show(); }
void TForm1::N12Click(TObject*) { Form15->Show(); }
void TForm1::N13Click(TObject*) { Form16->Show(); }
// This window and the next two are reached through functions, not global pointers.
void TForm1::N23Click(TObject*) { HeatExchangeWindow().Show(); }
void TForm1::N24Click(TObject*) { VariantsWindow().Show(); }
void TForm1::N25Click(TObject*) { VariantCodeWindow().Show(); }
void TForm1::N18Click(TObject*) { Form21->Show(); }
void TForm1::N20Click(TObject*) { Form8->Show(); }

}  // namespace kalorin::shell
