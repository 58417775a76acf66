// The heating curve drawn with QPainter, one routine for every device: the
// graph window's chart, an image for the clipboard, a printed page. It
// draws the grid at the axes' round steps with their numbers (the
// horizontal numbers only as far as the heat is known), the axes' names
// («t, °С» above the vertical one, «Q, кДж» or «τ, мин» at the end of the
// horizontal one), the plateaus' temperatures marked in bold on the
// vertical axis with a dotted line to their plateau, each body's segments
// in its own colour (a missing part dashed), the letters at the break
// points, each segment's label («нагревание льда» over «21 кДж») where it
// has room beside its segment and overlaps no other label, and, for more
// than one body, the legend («тело 1: вода»). A curve without segments is
// its problem, written in the middle.
//
// Coordinates are the painter's logical ones: on a widget its pixels, on an
// image with a device pixel ratio of 2 the same numbers drawn twice as
// fine, on a page whatever window the caller sets.
//
//   CurveLayout layout(curve of 1 kg of ice from −10 to 10 °С, {0, 0, 640, 400});
//   layout.Plot()      -> the axes' box inside the margins the texts need
//   layout.At(0, −10)  -> its bottom-left corner (the scales start at 0 kJ
//                         and −10 °С)
//   layout.At(450, 10) -> its top-right corner
//   layout.At(21, 0)   -> the point Б: 21/450 of the width from the left,
//                         half way up
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

#include "core/notebook/heating_curve.h"

class QPainter;
class QPagedPaintDevice;

namespace kalorin::calculators {

// The colour of each body's curve, in the bodies' order: blue, red, green,
// violet.
QColor BodyColour(int body);

// Where the curve's axes and points fall in a rectangle of the painter.
class CurveLayout {
public:
    CurveLayout(const HeatingCurve& curve, const QRectF& area);

    // The box of the axes: the scales' ends at its edges.
    const QRectF& Plot() const { return plot_; }
    // A point of the curve (x in the horizontal axis's unit, t in °С).
    QPointF At(double x, double t) const;
    // The texts' fonts: numbers and labels, and the letters.
    const QFont& TextFont() const { return text_; }
    const QFont& LetterFont() const { return letter_; }
    // Where each body's name stands in the legend above the plot, in as
    // many lines as the width needs (none for one body); the stroke of its
    // colour goes before it.
    const std::vector<QRectF>& LegendBoxes() const { return legend_; }

private:
    const HeatingCurve& curve_;
    QRectF plot_;
    std::vector<QRectF> legend_;
    QFont text_;
    QFont letter_;
};

// A text the drawing writes, where, and what it names: for the drawing
// itself and for a look at what it wrote.
struct CurveText {
    enum class Kind { HorizontalNumber, VerticalNumber, PlateauNumber, AxisName, Letter, Label, Legend, Problem };
    Kind kind;
    QString text;
    QRectF box;
    int body = -1;     // Letter, Label, Legend
    int segment = -1;  // Label
};
// Every text of the curve drawn into `area`, as DrawCurve writes them: no
// two overlap but a number and the axis it stands under.
std::vector<CurveText> CurveTexts(const HeatingCurve& curve, const QRectF& area, int highlighted = -1);

// Draws the curve into `area`; the segment `highlighted` (an index of
// curve.segments, −1 for none) thicker and always labelled.
void DrawCurve(QPainter& painter, const QRectF& area, const HeatingCurve& curve, int highlighted = -1);

// The curve as an image of `size` logical pixels at `ratio` device pixels
// each (the screen's scale), on white.
QImage CurveImage(const HeatingCurve& curve, QSize size, qreal ratio);

// The curve on a page of its own: the whole page, within its margins.
void DrawCurveOnPage(QPagedPaintDevice& page, const HeatingCurve& curve);

}  // namespace kalorin::calculators
