#include "reference/unit21.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include "toolkit/builder.h"

namespace kalorin::reference {

TForm21* Form21 = nullptr;

namespace {

const WindowProperties kWindow{
    .caption = "Магический треугольник",
    .frame = FrameKind::Sizeable,
    .outerSize = {750, 481},
    .colour = clSkyBlue,
    .placement = Placement::AsDesigned,
    .designedPosition = {153, 189},
};

constexpr TextFont kText{Face::Sans, 16, Bold};
constexpr TextFont kSymbol{Face::Sans, 35, Bold};
constexpr TextFont kSubscript{Face::Sans, 19, Regular};
constexpr TextFont kInsert{Face::Sans, 19, Bold};
constexpr Settings kWrapped{.wordWrap = true};

// Screen readers read the dot and the minus of a formula as the signs they stand for.
constexpr Settings kDot{.accessibleName = "·"};
constexpr Settings kMinus{.accessibleName = "−"};

using F = TForm21;
const Control<F> kControls[] = {
    {.name = "Image1", .field = &F::Image1, .box = {8, 48, 265, 161}, .picture = Picture::Triangle,
     .settings = {.proportional = true, .accessibleName = "Треугольник: Q сверху; m, с и (t2 - t1) снизу"}},
    {.name = "Label10", .field = &F::Label10, .box = {256, 8, 345, 33}, .text = "\"Магический треугольник\"",
     .font = {Face::Sans, 24, Bold}, .colour = clRed, .settings = {.centred = true, .wordWrap = true}},
    {.name = "Label1", .field = &F::Label1, .box = {280, 48, 377, 25}, .text = "Этот метод помогает виводить формулы.",
     .font = kText, .colour = clWindowText, .settings = kWrapped},
    {.name = "Label2", .field = &F::Label2, .box = {280, 72, 430, 60},
     .text = "В треугольнике горизонтальная черта считается черточкой дроби, а вертикальная служит для "
             "разделения умножителей. ",
     .font = kText, .colour = clWindowText, .settings = kWrapped},
    {.name = "Label3", .field = &F::Label3, .box = {280, 136, 441, 40},
     .text = "Например с даной формулы для      нужно вивести формулу для     .", .font = kText,
     .colour = clWindowText,
     .settings = {.wordWrap = true,
                  .accessibleName = "Например с даной формулы для Q нужно вивести формулу для m."}},
    {.name = "Label4", .field = &F::Label4, .box = {8, 232, 665, 41},
     .text = "После знака \"=\" находится действие умножения. Поэтому в верхней части треугольника ставять "
             "величину, что стоит слева в формуле (Q).",
     .font = kText, .colour = clWindowText, .settings = kWrapped},
    {.name = "Label5", .field = &F::Label5, .box = {444, 190, 11, 37}, .text = "t", .font = kSymbol, .colour = clBlue},
    {.name = "Label6", .field = &F::Label6, .box = {484, 190, 11, 37}, .text = "t", .font = kSymbol, .colour = clBlue},
    {.name = "Label7", .field = &F::Label7, .box = {408, 189, 18, 37}, .text = "с", .font = kSymbol, .colour = clBlue},
    {.name = "Label9", .field = &F::Label9, .box = {304, 192, 27, 37}, .text = "Q", .font = kSymbol, .colour = clBlue},
    {.name = "Label8", .field = &F::Label8, .box = {496, 202, 10, 24}, .text = "1", .font = kSubscript,
     .colour = clBlue},
    {.name = "Label11", .field = &F::Label11, .box = {458, 205, 10, 24}, .text = "2", .font = kSubscript,
     .colour = clBlue},
    {.name = "Label12", .field = &F::Label12, .box = {366, 188, 29, 37}, .text = "m", .font = kSymbol,
     .colour = clBlue},
    {.name = "Label13", .field = &F::Label13, .box = {337, 193, 21, 37}, .text = "=", .font = kSymbol,
     .colour = clBlue},
    {.name = "Label14", .field = &F::Label14, .box = {431, 188, 13, 37}, .text = "(", .font = kSymbol,
     .colour = clBlue},
    {.name = "Label15", .field = &F::Label15, .box = {471, 188, 12, 37}, .text = "-", .font = kSymbol,
     .colour = clBlue, .settings = kMinus},
    {.name = "Label16", .field = &F::Label16, .box = {511, 188, 13, 37}, .text = ")", .font = kSymbol,
     .colour = clBlue},
    {.name = "Label33", .field = &F::Label33, .box = {396, 173, 9, 48}, .text = ".", .font = {Face::Sans, 40, Regular},
     .colour = clBlue, .settings = kDot},
    {.name = "Label17", .field = &F::Label17, .box = {398, 154, 18, 24}, .text = "m", .font = kInsert,
     .colour = clRed},
    {.name = "Label18", .field = &F::Label18, .box = {568, 133, 17, 24}, .text = "Q", .font = kInsert,
     .colour = clRed},
    {.name = "Label19", .field = &F::Label19, .box = {8, 272, 727, 60},
     .text = "Нижнюю часть треугольника сначала разделяют вертикальными черточками на столько частей, сколько "
             "умножителей (в даному случае на три), а потом заполняют созданые ячейки умножителями (см. рисунок "
             "више).",
     .font = kText, .colour = clWindowText, .settings = kWrapped},
    {.name = "Label20", .field = &F::Label20, .box = {8, 336, 721, 41},
     .text = "Закрывая в треугольнике нужную величину, получают виражение, которому она равна в формуле. ",
     .font = kText, .colour = clWindowText, .settings = kWrapped},
    {.name = "Label21", .field = &F::Label21, .box = {8, 376, 313, 25}, .text = "Итак, для      будет такая формула:",
     .font = kText, .colour = clWindowText,
     .settings = {.wordWrap = true, .accessibleName = "Итак, для m будет такая формула:"}},
    {.name = "Label22", .field = &F::Label22, .box = {98, 372, 18, 24}, .text = "m", .font = kInsert,
     .colour = clRed},
    {.name = "Label23", .field = &F::Label23, .box = {434, 403, 11, 37}, .text = "t", .font = kSymbol,
     .colour = clBlue},
    {.name = "Label24", .field = &F::Label24, .box = {474, 402, 11, 37}, .text = "t", .font = kSymbol,
     .colour = clBlue},
    {.name = "Label25", .field = &F::Label25, .box = {397, 401, 18, 37}, .text = "с", .font = kSymbol,
     .colour = clBlue},
    {.name = "Label26", .field = &F::Label26, .box = {393, 366, 117, 37}, .text = "    Q     ",
     .font = {Face::Sans, 35, Bold | Underline}, .colour = clBlue, .settings = {.accessibleName = "Q /"}},
    {.name = "Label27", .field = &F::Label27, .box = {486, 415, 10, 24}, .text = "1", .font = kSubscript,
     .colour = clBlue},
    {.name = "Label28", .field = &F::Label28, .box = {326, 378, 29, 37}, .text = "m", .font = kSymbol,
     .colour = clBlue},
    {.name = "Label29", .field = &F::Label29, .box = {365, 383, 21, 37}, .text = "=", .font = kSymbol,
     .colour = clBlue},
    {.name = "Label30", .field = &F::Label30, .box = {421, 401, 13, 37}, .text = "(", .font = kSymbol,
     .colour = clBlue},
    {.name = "Label31", .field = &F::Label31, .box = {461, 401, 12, 37}, .text = "-", .font = kSymbol,
     .colour = clBlue, .settings = kMinus},
    {.name = "Label32", .field = &F::Label32, .box = {501, 401, 13, 37}, .text = ")", .font = kSymbol,
     .colour = clBlue},
    {.name = "Label34", .field = &F::Label34, .box = {448, 418, 10, 24}, .text = "2", .font = kSubscript,
     .colour = clBlue},
};

// Spaces out a one-line label so that it takes `width` pixels: the underline
// of a text padded with blanks is a fraction bar, and the bar keeps its
// stored length in a face whose blanks are narrower.
void SpaceOutTo(TLabel* label, int width) {
    const QString text = label->text();
    QFont font = label->font();
    const double natural = QFontMetricsF(font).horizontalAdvance(text);
    if (text.isEmpty() || natural >= width) return;
    font.setLetterSpacing(QFont::AbsoluteSpacing, (width - natural) / static_cast<double>(text.size()));
    label->Setup(text, font, label->Colour(), label->Fill(), false, false,
                 Box{label->x(), label->y(), width, label->height()});
}

// The vertical middle of a one-line label's ink, from its font's measures.
int InkMiddle(const TLabel* label) {
    const QRect ink = QFontMetrics(label->font()).tightBoundingRect(label->text());
    return label->y() + label->Ascent() + ink.center().y();
}

// Moves a label up or down so that the middle of its ink lies on row `y`.
void CentreInkOn(TLabel* label, int y) { label->MoveForText(QPoint(label->x(), label->y() + y - InkMiddle(label))); }

// Sets a subscript digit below its letter: its baseline a seventh of the
// letter's line height below the letter's, whatever the faces' ascents.
void LowerAsSubscript(TLabel* digit, const TLabel* letter) {
    digit->MoveForText(QPoint(digit->x(), letter->y() + letter->Ascent() + letter->LineHeight() / 7 - digit->Ascent()));
}

// Puts `labels` in this order directly before `next` among their siblings,
// so that screen readers meet them in reading order. Where they stand among
// their neighbours changes no pixel: none covers another's ink.
template <class Labels>
void ReadBefore(const Labels& labels, QWidget* next) {
    for (QWidget* label : labels) label->stackUnder(next);
}

// Puts `labels` in this order after all their siblings.
void ReadLast(const std::vector<TLabel*>& labels) {
    for (QWidget* label : labels) label->raise();
}

}  // namespace

TForm21::TForm21() : TForm(kWindow) {
    Build(this, kControls);
    // The formulas from the laid-out text, when the window is laid out:
    // subscripts below the baselines of their letters, the bar of the
    // fraction as long as the denominator, and m and = level with the bar.
    WhenLaidOut([this] {
        LowerAsSubscript(Label11, Label5);
        LowerAsSubscript(Label8, Label6);
        LowerAsSubscript(Label34, Label23);
        LowerAsSubscript(Label27, Label24);
        SpaceOutTo(Label26, 117);
        const int bar = Label26->y() + Label26->Ascent() + QFontMetrics(Label26->font()).underlinePos();
        CentreInkOn(Label28, bar);
        CentreInkOn(Label29, bar);
    });
    // The red letters stand in the blank runs of their sentences, wherever
    // the face lays the lines out.
    PlaceInBlankRuns(Label3, 5, {{Label18}, {Label17}});
    PlaceInBlankRuns(Label21, 6, {{Label22}});
    // Reading order: the sentence with its two letters, the heat equation,
    // then the texts below; at the bottom the derived formula.
    ReadBefore(std::vector<TLabel*>{Label18, Label17}, Label4);
    ReadBefore(HeatEquation(), Label4);
    ReadLast(MassFormula());
}

std::vector<TLabel*> TForm21::HeatEquation() const {
    return {Label9, Label13, Label12, Label33, Label7, Label14, Label5, Label11, Label15, Label6, Label8, Label16};
}

std::vector<TLabel*> TForm21::MassFormula() const {
    return {Label28, Label29, Label26, Label25, Label30, Label23, Label34, Label31, Label24, Label27, Label32};
}

}  // namespace kalorin::reference
