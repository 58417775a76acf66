#include "calculators/curve_painter.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

#include "toolkit/fonts.h"

namespace kalorin::calculators {

namespace {

// The character heights of the texts, in the painter's logical pixels.
constexpr int kTextHeight = 13;
constexpr int kLetterHeight = 15;
// The curve's pen, and that of the highlighted segment.
constexpr qreal kCurveWidth = 2.5;
constexpr qreal kHighlightWidth = 5;
constexpr qreal kPointRadius = 3;
constexpr qreal kGap = 4;  // between a text and what it names
// The legend's stroke of a body's colour.
constexpr qreal kStroke = 20;
// The step of the search for a label's place where none beside it is free.
constexpr qreal kSearchStep = 8;

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The values of an axis's grid lines, from its start to its end.
std::vector<double> Steps(const CurveScale& scale) {
    std::vector<double> out;
    const long count = std::lround((scale.to - scale.from) / scale.step);
    for (long i = 0; i <= count && i <= 1000; ++i) out.push_back(scale.from + static_cast<double>(i) * scale.step);
    return out;
}

QString Number(double value) { return Text(CurveNumber(std::fabs(value) < 1e-12 ? 0 : value)); }

}  // namespace

QColor BodyColour(int body) {
    static const QColor colours[] = {QColor(0x1f, 0x4e, 0x9c), QColor(0xc0, 0x39, 0x2b), QColor(0x1e, 0x84, 0x49),
                                     QColor(0x7d, 0x3c, 0x98)};
    return colours[static_cast<std::size_t>(body) % std::size(colours)];
}

CurveLayout::CurveLayout(const HeatingCurve& curve, const QRectF& area)
    : curve_(curve), text_(toolkit::SansFont(kTextHeight)), letter_(toolkit::SansFont(kLetterHeight, toolkit::Bold)) {
    const QFontMetricsF metrics(text_);
    qreal widest = 0;
    for (const double t : Steps(curve.vertical)) widest = std::max(widest, metrics.horizontalAdvance(Number(t)));
    const QFontMetricsF bold(toolkit::SansFont(kTextHeight, toolkit::Bold));
    for (const double t : curve.plateaus) widest = std::max(widest, bold.horizontalAdvance(Number(t)));
    const qreal line = metrics.height();
    const qreal axisName = metrics.horizontalAdvance(Text(HorizontalAxisName(curve.axis)));
    // The legend's names, line after line as the width allows.
    qreal legendBottom = area.top();
    if (curve.bodies.size() > 1) {
        qreal x = area.left() + widest + 2 * kGap;
        qreal y = area.top();
        for (const CurveBody& body : curve.bodies) {
            const qreal w = metrics.horizontalAdvance(Text(body.legend)) + 2;
            if (x + kStroke + kGap + w > area.right() && x > area.left() + widest + 2 * kGap) {
                x = area.left() + widest + 2 * kGap;
                y += line * 1.2;
            }
            legend_.push_back(QRectF(x + kStroke + kGap, y, w, line * 1.2));
            x += kStroke + kGap + w + 3 * kGap;
        }
        legendBottom = y + line * 1.2;
    }
    const qreal top = legendBottom + line * 1.5;
    const QRectF plot(QPointF(area.left() + widest + 2 * kGap, top),
                      QPointF(area.right() - std::max(axisName / 2, metrics.horizontalAdvance(QStringLiteral("0000")) / 2) - kGap,
                              area.bottom() - 2.5 * line - 2 * kGap));
    plot_ = plot.isValid() ? plot : QRectF(area.center(), QSizeF(1, 1));
}

QPointF CurveLayout::At(double x, double t) const {
    const CurveScale& h = curve_.horizontal;
    const CurveScale& v = curve_.vertical;
    return {plot_.left() + (x - h.from) / (h.to - h.from) * plot_.width(),
            plot_.bottom() - (t - v.from) / (v.to - v.from) * plot_.height()};
}

namespace {

using Kind = CurveText::Kind;

QFont BoldOf(QFont font) {
    font.setBold(true);
    return font;
}

// The segments' ends on the painter.
std::vector<std::pair<QPointF, QPointF>> Lines(const CurveLayout& layout, const HeatingCurve& curve) {
    std::vector<std::pair<QPointF, QPointF>> lines;
    for (const CurveSegment& segment : curve.segments) {
        const CurveBody& body = curve.bodies[static_cast<std::size_t>(segment.body)];
        const CurvePoint& from = body.points[static_cast<std::size_t>(segment.from)];
        const CurvePoint& to = body.points[static_cast<std::size_t>(segment.to)];
        lines.push_back({layout.At(from.x, from.t), layout.At(to.x, to.t)});
    }
    return lines;
}

// Whether a rectangle lies over a segment's line.
bool Crosses(const QRectF& box, QPointF a, QPointF b) {
    constexpr int kSamples = 24;
    for (int i = 0; i <= kSamples; ++i) {
        if (box.contains(a + (b - a) * (static_cast<qreal>(i) / kSamples))) return true;
    }
    return false;
}

// How many grid steps one number takes: 1, 2 or 5 of them (then 10, 20 …),
// so that numbers `spacing` apart stand at least `room` apart.
int Every(qreal spacing, qreal room) {
    if (spacing >= room || spacing <= 0) return 1;
    for (int power = 1;; power *= 10) {
        for (const int factor : {1, 2, 5}) {
            if (spacing * factor * power >= room) return factor * power;
        }
        if (power > 100000) return power;
    }
}

// The numbers of the axes, their names and the plateaus' temperatures.
void AxisTexts(const CurveLayout& layout, const HeatingCurve& curve, std::vector<CurveText>& texts) {
    const QRectF& plot = layout.Plot();
    const QFontMetricsF metrics(layout.TextFont());
    const QFontMetricsF bold(BoldOf(layout.TextFont()));
    const qreal line = metrics.height();
    // Where the grid is too close for every number, every second (fifth …)
    // one is written.
    const std::vector<double> xs = Steps(curve.horizontal);
    qreal widest = 0;
    for (const double x : xs) widest = std::max(widest, metrics.horizontalAdvance(Number(x)));
    const int xEvery = Every(layout.At(curve.horizontal.step, 0).x() - layout.At(0, 0).x(), widest + 2 * kGap);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const double x = xs[i];
        // The numbers hold only as far as the heat is known.
        if (x > curve.knownUpTo + 1e-9 * curve.horizontal.step) break;
        if (i % static_cast<std::size_t>(xEvery) != 0) continue;
        const QString number = Number(x);
        const qreal w = metrics.horizontalAdvance(number) + 2;
        const qreal px = layout.At(x, curve.vertical.from).x();
        // Below the lowest vertical number, which reaches under the axis.
        texts.push_back({Kind::HorizontalNumber, number, QRectF(px - w / 2, plot.bottom() + line / 2 + kGap, w, line)});
    }
    const auto vertical = [&](double t, Kind kind) {
        const QString number = Number(t);
        const qreal w = (kind == Kind::PlateauNumber ? bold : metrics).horizontalAdvance(number) + 2;
        const qreal py = layout.At(curve.horizontal.from, t).y();
        texts.push_back({kind, number, QRectF(plot.left() - kGap - w, py - line / 2, w, line)});
    };
    const std::vector<double> ts = Steps(curve.vertical);
    const int tEvery = Every(layout.At(0, 0).y() - layout.At(0, curve.vertical.step).y(), line * 1.2);
    for (std::size_t i = 0; i < ts.size(); ++i) {
        const double t = ts[i];
        if (i % static_cast<std::size_t>(tEvery) != 0) continue;
        // A plateau's number stands in its place, in bold; a grid number
        // too near it gives way.
        const bool near = std::any_of(curve.plateaus.begin(), curve.plateaus.end(), [&](double p) {
            return std::fabs(layout.At(0, p).y() - layout.At(0, t).y()) < line;
        });
        if (!near) vertical(t, Kind::VerticalNumber);
    }
    for (const double t : curve.plateaus) vertical(t, Kind::PlateauNumber);
    // «t, °С» above the vertical axis, to its right, clear of its numbers.
    const QString up = Text(VerticalAxisName());
    const qreal upWidth = metrics.horizontalAdvance(up) + 2;
    texts.push_back({Kind::AxisName, up, QRectF(plot.left() + kGap, plot.top() - line - kGap, upWidth, line)});
    const QString along = Text(HorizontalAxisName(curve.axis));
    const qreal alongWidth = metrics.horizontalAdvance(along) + 2;
    texts.push_back({Kind::AxisName, along,
                     QRectF(plot.right() - alongWidth / 2, plot.bottom() + kGap + 1.5 * line, alongWidth, line)});
}

// The letters at the break points: above and to the left of each, or in
// the first other corner, then further out, where it covers no text written
// before it (two bodies meet at θ); a letter with no room left at all is
// left out (the table still names the segments).
void LetterTexts(const CurveLayout& layout, const HeatingCurve& curve, std::vector<CurveText>& texts) {
    const QFontMetricsF letters(layout.LetterFont());
    const QRectF& plot = layout.Plot();
    for (std::size_t b = 0; b < curve.bodies.size(); ++b) {
        for (const CurvePoint& point : curve.bodies[b].points) {
            const QPointF at = layout.At(point.x, point.t);
            const QString letter = Text(point.letter);
            const QSizeF size(letters.horizontalAdvance(letter) + 2, letters.height());
            const qreal w = size.width();
            const qreal h = size.height();
            const auto free = [&](const QRectF& box) {
                if (box.left() < plot.left() || box.right() > plot.right() + w || box.top() < plot.top() - h ||
                    box.bottom() > plot.bottom() + h / 2) {
                    return false;
                }
                return std::none_of(texts.begin(), texts.end(), [&](const CurveText& t) { return t.box.intersects(box); });
            };
            std::optional<QRectF> chosen;
            for (int far = 0; far < 3 && !chosen; ++far) {
                const qreal d = far * h * 0.8;
                const QRectF corners[] = {QRectF(QPointF(at.x() - w - 1 - d, at.y() - h - d), size),
                                          QRectF(QPointF(at.x() + 2 + d, at.y() - h - d), size),
                                          QRectF(QPointF(at.x() + 2 + d, at.y() + 1 + d), size),
                                          QRectF(QPointF(at.x() - w - 1 - d, at.y() + 1 + d), size)};
                for (const QRectF& corner : corners) {
                    if (free(corner)) {
                        chosen = corner;
                        break;
                    }
                }
            }
            if (chosen) texts.push_back({Kind::Letter, letter, *chosen, static_cast<int>(b)});
        }
    }
}

// Each segment's label, the process over its heat, beside the segment,
// inside the plot, over no other text or segment; none where it has no such
// place (the table and the keyboard walk still give it). The highlighted one
// is placed first and always.
void LabelTexts(const CurveLayout& layout, const HeatingCurve& curve, int highlighted, std::vector<CurveText>& texts) {
    const QFontMetricsF metrics(layout.TextFont());
    const std::vector<std::pair<QPointF, QPointF>> lines = Lines(layout, curve);
    std::vector<QRectF> taken;
    for (const CurveText& text : texts) taken.push_back(text.box);
    std::vector<int> order;
    if (highlighted >= 0 && highlighted < static_cast<int>(curve.segments.size())) order.push_back(highlighted);
    for (int i = 0; i < static_cast<int>(curve.segments.size()); ++i) {
        if (i != highlighted) order.push_back(i);
    }
    const QRectF room = layout.Plot().adjusted(1, 1, -1, -1);
    const auto inside = [&room](QRectF box) {
        box.moveLeft(std::clamp(box.left(), room.left(), std::max(room.left(), room.right() - box.width())));
        box.moveTop(std::clamp(box.top(), room.top(), std::max(room.top(), room.bottom() - box.height())));
        return box;
    };
    const auto free = [&](const QRectF& box) {
        if (!room.contains(box)) return false;
        for (const QRectF& other : taken) {
            if (other.intersects(box)) return false;
        }
        for (const auto& [from, to] : lines) {
            if (Crosses(box, from, to)) return false;
        }
        return true;
    };
    for (const int i : order) {
        const CurveSegment& segment = curve.segments[static_cast<std::size_t>(i)];
        const QStringList label = segment.missing ? QStringList{Text(segment.process)}
                                                  : QStringList{Text(segment.process), Text(SegmentHeat(segment))};
        qreal w = 0;
        for (const QString& part : label) w = std::max(w, metrics.horizontalAdvance(part));
        const QSizeF size(w + 2, metrics.height() * static_cast<qreal>(label.size()));
        const auto [a, b] = lines[static_cast<std::size_t>(i)];
        const QPointF mid = (a + b) / 2;
        const qreal d = kGap * 1.5;
        std::vector<QRectF> candidates;
        if (std::fabs(a.y() - b.y()) < 1) {
            candidates = {QRectF(QPointF(mid.x() - size.width() / 2, mid.y() - size.height() - d), size),
                          QRectF(QPointF(mid.x() - size.width() / 2, mid.y() + d), size)};
        } else if (b.y() < a.y()) {
            // Rising: free above to the left of its middle and below to the right.
            candidates = {QRectF(QPointF(mid.x() - size.width() - d, mid.y() - size.height() - d), size),
                          QRectF(QPointF(mid.x() + d, mid.y() + d), size)};
        } else {
            // Falling: free above to the right and below to the left.
            candidates = {QRectF(QPointF(mid.x() + d, mid.y() - size.height() - d), size),
                          QRectF(QPointF(mid.x() - size.width() - d, mid.y() + d), size)};
        }
        std::optional<QRectF> placed;
        for (const QRectF& candidate : candidates) {
            if (const QRectF box = inside(candidate); free(box)) {
                placed = box;
                break;
            }
        }
        // Else the free place nearest the segment's middle, not further from
        // it than a third of the plot's diagonal.
        if (!placed) {
            const qreal reach = std::hypot(room.width(), room.height()) / 3;
            qreal best = reach;
            for (qreal y = room.top(); y + size.height() <= room.bottom(); y += kSearchStep) {
                for (qreal x = room.left(); x + size.width() <= room.right(); x += kSearchStep) {
                    const QRectF box(QPointF(x, y), size);
                    const QPointF centre = box.center();
                    const qreal distance = std::hypot(centre.x() - mid.x(), centre.y() - mid.y());
                    if (distance < best && free(box)) {
                        best = distance;
                        placed = box;
                    }
                }
            }
        }
        if (!placed && i == highlighted) placed = inside(candidates.front());
        if (!placed) continue;
        taken.push_back(*placed);
        texts.push_back({Kind::Label, label.join(QLatin1Char('\n')), *placed, segment.body, i});
    }
}

// The legend: each body's name after a stroke of its colour.
void LegendTexts(const CurveLayout& layout, const HeatingCurve& curve, std::vector<CurveText>& texts) {
    for (std::size_t b = 0; b < layout.LegendBoxes().size(); ++b) {
        texts.push_back({Kind::Legend, Text(curve.bodies[b].legend), layout.LegendBoxes()[b], static_cast<int>(b)});
    }
}

}  // namespace

std::vector<CurveText> CurveTexts(const HeatingCurve& curve, const QRectF& area, int highlighted) {
    std::vector<CurveText> texts;
    if (curve.segments.empty()) {
        const QString problem = curve.problem.empty() ? QStringLiteral("Графика пока нет.") : Text(curve.problem);
        texts.push_back({Kind::Problem, problem, area.adjusted(2 * kGap, 2 * kGap, -2 * kGap, -2 * kGap)});
        return texts;
    }
    const CurveLayout layout(curve, area);
    AxisTexts(layout, curve, texts);
    LetterTexts(layout, curve, texts);
    LegendTexts(layout, curve, texts);
    LabelTexts(layout, curve, highlighted, texts);
    return texts;
}

void DrawCurve(QPainter& painter, const QRectF& area, const HeatingCurve& curve, int highlighted) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(area, Qt::white);
    painter.setClipRect(area);
    const CurveLayout layout(curve, area);
    const std::vector<CurveText> texts = CurveTexts(curve, area, highlighted);
    if (!curve.segments.empty()) {
        const QRectF& plot = layout.Plot();
        // The grid at the axes' steps, then the axes.
        painter.setPen(QPen(QColor(0xd8, 0xd8, 0xd8), 1));
        for (const double x : Steps(curve.horizontal)) {
            const qreal px = layout.At(x, curve.vertical.from).x();
            painter.drawLine(QPointF(px, plot.top()), QPointF(px, plot.bottom()));
        }
        for (const double t : Steps(curve.vertical)) {
            const qreal py = layout.At(curve.horizontal.from, t).y();
            painter.drawLine(QPointF(plot.left(), py), QPointF(plot.right(), py));
        }
        // A dotted line from the axis to where each plateau begins.
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        const std::vector<std::pair<QPointF, QPointF>> lines = Lines(layout, curve);
        for (const double t : curve.plateaus) {
            qreal start = plot.right();
            for (std::size_t i = 0; i < curve.segments.size(); ++i) {
                if (curve.segments[i].plateau && curve.segments[i].tTo == t) start = std::min(start, lines[i].first.x());
            }
            const qreal py = layout.At(curve.horizontal.from, t).y();
            painter.drawLine(QPointF(plot.left(), py), QPointF(start, py));
        }
        painter.setPen(QPen(Qt::black, 1.5));
        painter.drawLine(plot.bottomLeft(), plot.topLeft());
        painter.drawLine(plot.bottomLeft(), plot.bottomRight());
        // The segments, each body in its colour, a missing part dashed.
        for (std::size_t i = 0; i < curve.segments.size(); ++i) {
            const CurveSegment& segment = curve.segments[i];
            QPen pen(BodyColour(segment.body), static_cast<int>(i) == highlighted ? kHighlightWidth : kCurveWidth);
            pen.setCapStyle(Qt::RoundCap);
            if (segment.missing) pen.setStyle(Qt::DashLine);
            painter.setPen(pen);
            painter.drawLine(lines[i].first, lines[i].second);
        }
        // The break points.
        painter.setPen(Qt::NoPen);
        for (std::size_t b = 0; b < curve.bodies.size(); ++b) {
            painter.setBrush(BodyColour(static_cast<int>(b)));
            for (const CurvePoint& point : curve.bodies[b].points) {
                painter.drawEllipse(layout.At(point.x, point.t), kPointRadius, kPointRadius);
            }
        }
        painter.setBrush(Qt::NoBrush);
    }
    for (const CurveText& text : texts) {
        switch (text.kind) {
            case Kind::Letter:
                painter.setFont(layout.LetterFont());
                painter.setPen(BodyColour(text.body));
                break;
            case Kind::PlateauNumber:
                painter.setFont(BoldOf(layout.TextFont()));
                painter.setPen(Qt::black);
                break;
            case Kind::Label:
                painter.setFont(layout.TextFont());
                if (text.segment == highlighted) painter.fillRect(text.box, QColor(255, 255, 255, 230));
                painter.setPen(BodyColour(text.body).darker(130));
                break;
            case Kind::Legend: {
                painter.setFont(layout.TextFont());
                const qreal y = text.box.center().y();
                painter.setPen(QPen(BodyColour(text.body), kCurveWidth));
                painter.drawLine(QPointF(text.box.left() - kGap - kStroke, y), QPointF(text.box.left() - kGap, y));
                painter.setPen(Qt::black);
                break;
            }
            default:
                painter.setFont(layout.TextFont());
                painter.setPen(Qt::black);
                break;
        }
        const int flags = text.kind == Kind::Problem ? Qt::AlignCenter | Qt::TextWordWrap : Qt::AlignCenter;
        painter.drawText(text.box, flags, text.text);
    }
    painter.restore();
}

QImage CurveImage(const HeatingCurve& curve, QSize size, qreal ratio) {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawCurve(painter, QRectF(QPointF(0, 0), QSizeF(size)), curve);
    return image;
}

void DrawCurveOnPage(QPagedPaintDevice& page, const HeatingCurve& curve) {
    QPainter painter(&page);
    // The page in the screen's logical pixels (96 per inch), so that the
    // texts keep their sizes against the curve.
    const QRect device = painter.viewport();
    const qreal scale = page.logicalDpiX() / 96.0;
    painter.setWindow(0, 0, static_cast<int>(device.width() / scale), static_cast<int>(device.height() / scale));
    DrawCurve(painter, QRectF(painter.window()), curve);
}

}  // namespace kalorin::calculators
