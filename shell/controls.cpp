/*
 * Sizes, lays out and paints the controls on top of Qt widgets. A label's text is laid out once,
 * in Setup; painting, the line queries and the search for blank runs then all read that one
 * layout, and find nothing before it exists. The picture controls keep only a Picture value and
 * take the shared pixmap from LoadPicture at each paint. Label and bevel colours are looked up
 * while painting, so a change of palette needs a repaint and no new layout.
 */
#include "shell/controls.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>
#include <cmath>

namespace kalorin::shell {

// Fits the longer side first and falls back to the other side when the result is still too large.
// A 589 × 349 picture in a 300 × 100 box first gets 300 × 177; 177 exceeds 100, so the height
// becomes 100 and the width 168. A square picture takes the height-first branch.
QSize ProportionalSize(QSize picture, QSize box) {
    const int pw = picture.width(), ph = picture.height();
    const int bw = box.width(), bh = box.height();
    // An empty picture has no ratio; leaving here also keeps the divisions below from dividing by
    // zero.
    if (pw <= 0 || ph <= 0) return QSize(0, 0);
    if (pw <= bw && ph <= bh) return picture;
    int w, h;
    if (pw > ph) {
        w = bw;
        h = static_cast<int>(static_cast<double>(bw) / (static_cast<double>(pw) / ph));
        if (h > bh) {
            h = bh;
            w = static_cast<int>(static_cast<double>(bh) * pw / ph);
        }
    } else {
        h = bh;
        w = static_cast<int>(static_cast<double>(bh) / (static_cast<double>(ph) / pw));
        if (w > bw) {
            w = bw;
            h = static_cast<int>(static_cast<double>(bw) * ph / pw);
        }
    }
    return QSize(w, h);
}

// ---- TLabel ----

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    // Plain text that reacts to nothing: no links, no selection.
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
}

// Lays the text out in two passes: the first breaks it into lines and measures them, the second
// places them once the final width is known. Colours, text and font are also stored in the widget,
// but painting uses layout_. A later setText or setFont alone would leave layout_ with the old
// content, so change them through Setup.
void TLabel::Setup(const QString& text, const QFont& font, TColor colour, TColor fill, bool centred, bool wordWrap,
                   const shell::Box& stored, bool keepWidth) {
    colour_ = colour;
    fill_ = fill;
    setFont(font);
    setText(text);
    setWordWrap(wordWrap);
    setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);

    const QFontMetrics metrics(font);
    lineHeight_ = metrics.height();
    ascent_ = metrics.ascent();

    layout_ = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setWrapMode(wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    option.setAlignment(Qt::AlignLeft);
    layout_->setTextOption(option);
    // Keeps the shaped text after endLayout, because drawing and cursorToX need it later.
    layout_->setCacheEnabled(true);

    // One entry for each line, in the order of creation; the placing loop below reads it by line
    // index.
    std::vector<double> widths;
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        if (wordWrap) {
            line.setLineWidth(stored.width);
            widths.push_back(line.naturalTextWidth());
        } else {
            // As many columns as the text has characters, so the whole text stays on one line.
            line.setNumColumns(text.size());
            widths.push_back(metrics.horizontalAdvance(text));
        }
    }
    layout_->endLayout();

    double longest = 0;
    for (double w : widths) longest = std::max(longest, w);
    // Rounded up so that the last pixel column of the longest line is not cut: 120.3 becomes 121.
    // With keepWidth the stored width is a lower bound, not a limit.
    const int width = std::max(static_cast<int>(std::ceil(longest)), keepWidth ? stored.width : 0);
    for (int i = 0; i < layout_->lineCount(); ++i) {
        QTextLine line = layout_->lineAt(i);
        const double x = centred ? std::floor((width - widths[i]) / 2) : 0.0;
        line.setPosition(QPointF(x, i * lineHeight_));
    }
    // At least one line, so the label keeps a height even if the layout has none.
    const int lines = std::max(layout_->lineCount(), 1);
    setGeometry(stored.left, stored.top, width, lines * lineHeight_);
}

int TLabel::LineCount() const { return layout_ ? layout_->lineCount() : 0; }

QStringList TLabel::Lines() const {
    QStringList lines;
    if (!layout_) return lines;
    for (int i = 0; i < layout_->lineCount(); ++i) {
        const QTextLine line = layout_->lineAt(i);
        lines << text().mid(line.textStart(), line.textLength());
    }
    return lines;
}

// Scans text() and looks each run up in layout_, so both must hold the same string. The boxes
// include the label's present position and go stale when it moves.
std::vector<QRect> TLabel::BlankRuns(int minBlanks) const {
    std::vector<QRect> runs;
    if (!layout_) return runs;
    const QString t = text();
    for (qsizetype i = 0; i < t.size();) {
        if (t.at(i) != u' ') {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < t.size() && t.at(end) == u' ') ++end;
        if (end - i >= minBlanks) {
            // A run that wraps is given only on the line holding its first blank; its end is cut
            // to that line's end below.
            const QTextLine line = layout_->lineForTextPosition(static_cast<int>(i));
            if (line.isValid()) {
                const int lineEnd = line.textStart() + line.textLength();
                // cursorToX counts from the left of the layout, the line's offset included.
                const double x0 = line.cursorToX(static_cast<int>(i));
                const double x1 = line.cursorToX(static_cast<int>(std::min<qsizetype>(end, lineEnd)));
                // The left edge rounds up and the right edge down, so the box stays inside the
                // blanks: 40.2 to 75.8 becomes 41 to 75. If the cut leaves nothing, the width is
                // 0, not negative.
                const int left = static_cast<int>(std::ceil(x0));
                const int right = std::min(static_cast<int>(std::floor(x1)), width());
                runs.emplace_back(x() + left, y() + static_cast<int>(line.position().y()), std::max(right - left, 0),
                                  lineHeight_);
            }
        }
        // Continues after the whole run, so a run that is too short is not tested again from its
        // second blank.
        i = end;
    }
    return runs;
}

QColor TLabel::ResolvedFill() const { return fill_.Resolve(InheritedColour(parentWidget())); }

// Replaces QLabel's own painting; calling the base here as well would draw the text a second time.
void TLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ResolvedFill());
    if (!layout_) return;
    painter.setPen(colour_.Resolve(QColor(Qt::black)));
    painter.setFont(font());
    layout_->draw(&painter, QPointF(0, 0));
}

void TLabel::changeEvent(QEvent* event) {
    // The fill can come from the parent and is resolved at each paint, so a new palette shows
    // after a repaint.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) update();
    QLabel::changeEvent(event);
}

// ---- TImage ----

TImage::TImage(QWidget* parent, Picture picture, bool proportional)
    : QWidget(parent), picture_(picture), proportional_(proportional) {
    setFocusPolicy(Qt::NoFocus);
}

// In proportional mode the part of the box right of and below the picture is left unpainted.
void TImage::paintEvent(QPaintEvent*) {
    const QPixmap& pixmap = LoadPicture(picture_);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (proportional_) {
        painter.drawPixmap(QRect(QPoint(0, 0), ProportionalSize(pixmap.size(), size())), pixmap);
    } else {
        painter.drawPixmap(rect(), pixmap);
    }
}

// ---- TSpeedButton ----

TSpeedButton::TSpeedButton(QWidget* parent, Picture picture) : QAbstractButton(parent), picture_(picture) {
    setFocusPolicy(Qt::NoFocus);
    // The face carries only a picture, so its words are given to screen readers as the name.
    setAccessibleName(PictureWords(picture));
}

void TSpeedButton::paintEvent(QPaintEvent*) {
    const QPixmap& pixmap = LoadPicture(picture_);
    QPainter painter(this);
    const bool down = isDown();
    if (down) {
        // The pressed face: a sunken edge around the moved picture.
        painter.fillRect(rect(), palette().color(QPalette::Button));
    }
    const int offset = down ? 1 : 0;
    // The offset turns negative when the picture is larger than the button: a picture 85 wide on a
    // button 81 wide starts at -2 and loses two pixels on either side, or starts at -1 when
    // pressed.
    const QPoint at((width() - pixmap.width()) / 2 + offset, (height() - pixmap.height()) / 2 + offset);
    painter.drawPixmap(at, pixmap);
    // Drawn after the picture, which would otherwise cover the edge.
    if (down) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(0, 0, width() - 1, 0);
        painter.drawLine(0, 0, 0, height() - 1);
    }
}

// ---- TEdit, TRadioButton ----

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(true); }

bool TRadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

// ---- TPanel ----

TPanel::TPanel(QWidget* parent, TColor colour) : TColouredWidget(parent, colour) {}

void TPanel::paintEvent(QPaintEvent* event) {
    TColouredWidget::paintEvent(event);
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    // The last pixel column and row; a line drawn at width() or height() would fall outside the
    // panel.
    const int r = width() - 1, b = height() - 1;
    // Outer bevel lowered, inner bevel raised.
    painter.setPen(shadow);
    painter.drawLine(0, 0, r, 0);
    painter.drawLine(0, 0, 0, b);
    // The order of the lines decides the shared corners: here light overwrites shadow at the top
    // right and bottom left, and in the inner bevel shadow overwrites light there.
    painter.setPen(light);
    painter.drawLine(r, 0, r, b);
    painter.drawLine(0, b, r, b);
    painter.setPen(light);
    painter.drawLine(1, 1, r - 1, 1);
    painter.drawLine(1, 1, 1, b - 1);
    painter.setPen(shadow);
    painter.drawLine(r - 1, 1, r - 1, b - 1);
    painter.drawLine(1, b - 1, r - 1, b - 1);
}

// ---- TComboBox ----

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // Pressing Enter on a typed text must not add it to the list as a new row.
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    // activated comes from a choice by the user and not from setCurrentIndex, so filling the list
    // in code calls no handler. OnSelect may be left empty and is tested first, since calling an
    // empty std::function throws.
    QObject::connect(this, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && OnSelect) OnSelect();
    });
}

}  // namespace kalorin::shell
