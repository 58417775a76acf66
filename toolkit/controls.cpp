#include "toolkit/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QFontMetrics>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <limits>

namespace kalorin::toolkit {

QSize ProportionalSize(QSize picture, QSize box) {
    const int pw = picture.width(), ph = picture.height();
    const int bw = box.width(), bh = box.height();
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

namespace {

// What a screen reader is handed for a label asked for before it is laid out
// (its window not yet shown), when Qt's label holds no text yet: read as Qt
// reads a plain text label, a static text named by its text, also once the
// label is laid out.
class WaitingLabelAccessible : public QAccessibleWidget {
public:
    explicit WaitingLabelAccessible(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? static_cast<const TLabel*>(widget())->text() : name;
    }
};

QAccessibleInterface* WaitingLabelFor(const QString&, QObject* object) {
    auto* label = dynamic_cast<TLabel*>(object);
    if (label && !label->LaidOut()) return new WaitingLabelAccessible(label);
    return nullptr;
}

}  // namespace

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&WaitingLabelFor);
        return true;
    }();
    (void)factoryInstalled;
    // Plain text that reacts to nothing: no links, no selection.
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
}

void TLabel::Setup(const QString& text, const QFont& font, TColor colour, TColor fill, bool centred, bool wordWrap,
                   const toolkit::Box& stored, bool fixedSize, bool spreadBlanks, bool hugsText) {
    pending_.reset();
    colour_ = colour;
    fill_ = fill;
    centred_ = centred;
    wordWrap_ = wordWrap;
    fixedSize_ = fixedSize;
    hugsText_ = hugsText;
    wrapWidth_ = stored.width;
    storedHeight_ = stored.height;
    // A padded underlined text narrower than its stored box keeps the box's
    // width: the text is centred in it and the underline drawn across it.
    QFont shown = font;
    double spreadWidth = 0;
    double spreadOffset = 0;
    rule_ = QRect();
    if (spreadBlanks && !wordWrap && font.underline()) {
        const double natural = QFontMetricsF(font).horizontalAdvance(text);
        if (natural < stored.width) {
            spreadWidth = stored.width;
            spreadOffset = std::floor((stored.width - natural) / 2);
            const QFontMetrics underlined(font);
            rule_ = QRect(0, underlined.ascent() + underlined.underlinePos(), stored.width,
                          std::max(underlined.lineWidth(), 1));
            shown.setUnderline(false);
        }
    }
    setFont(shown);
    setText(text);
    setWordWrap(wordWrap);
    setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);

    const QFontMetrics metrics(shown);
    lineHeight_ = metrics.height();
    ascent_ = metrics.ascent();

    layout_ = std::make_unique<QTextLayout>(text, shown);
    QTextOption option;
    option.setWrapMode(wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    option.setAlignment(Qt::AlignLeft);
    layout_->setTextOption(option);
    // The layout keeps only its lines once they are laid out: their shaped
    // glyphs are let go and shaped again when the label paints (most
    // windows are hidden, and a shown label paints seldom).
    layout_->setCacheEnabled(false);

    std::vector<double> widths;
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        if (wordWrap) {
            line.setLineWidth(stored.width);
            widths.push_back(line.naturalTextWidth());
        } else {
            line.setNumColumns(text.size());
            // The advance of the whole line, trailing blanks included, in
            // whole pixels: the text is shaped once, here, not again to measure it.
            widths.push_back(spreadWidth > 0 ? spreadWidth : qRound(line.horizontalAdvance()));
        }
    }
    layout_->endLayout();

    // An empty text keeps the box of one blank, so the label stays a line high.
    double longest = text.isEmpty() ? metrics.horizontalAdvance(QLatin1Char(' ')) : 0.0;
    for (double w : widths) longest = std::max(longest, w);
    const int fitted = static_cast<int>(std::ceil(longest));
    // A centred, word-wrapped label keeps its design width, so that its lines
    // stand centred where the design centred them whatever the face's widths.
    const bool keepsWidth = centred && wordWrap && !hugsText;
    const int width = fixedSize ? stored.width : std::max(fitted, keepsWidth ? stored.width : 0);
    for (int i = 0; i < layout_->lineCount(); ++i) {
        QTextLine line = layout_->lineAt(i);
        double x = spreadOffset;
        if (centred) {
            // A wrapped line is centred by its text without the blanks that
            // end it (a title's last line ends in one), so that its letters
            // stand centred.
            double shown = widths[i];
            if (wordWrap) {
                int end = line.textStart() + line.textLength();
                while (end > line.textStart() && text.at(end - 1).isSpace()) --end;
                shown = line.cursorToX(end) - line.cursorToX(line.textStart());
            }
            x = std::floor((width - shown) / 2);
        }
        line.setPosition(QPointF(x, i * lineHeight_));
    }
    const int lines = std::max(layout_->lineCount(), 1);
    setGeometry(stored.left, stored.top, width, fixedSize ? stored.height : lines * lineHeight_);
}

void TLabel::SetupLater(const QString& text, const TextFont& look, TColor colour, TColor fill, bool centred,
                        bool wordWrap, const toolkit::Box& stored, bool fixedSize, bool spreadBlanks,
                        bool hugsText) {
    // The colours are known at once (what a label is painted in); the rest
    // waits for the layout.
    colour_ = colour;
    fill_ = fill;
    pending_ = std::make_unique<Pending>(
        Pending{text, look, stored, centred, wordWrap, fixedSize, spreadBlanks, hugsText});
    layout_.reset();
    setGeometry(stored.left, stored.top, stored.width, stored.height);
}

void TLabel::LayOut() {
    if (!pending_) return;
    const Pending pending = *pending_;
    Setup(pending.text, LookFont(pending.look), colour_, fill_, pending.centred, pending.wordWrap, pending.stored,
          pending.fixedSize, pending.spreadBlanks, pending.hugsText);
}

void TLabel::SetText(const QString& text) {
    if (pending_) {
        pending_->text = text;
        return;
    }
    Setup(text, font(), colour_, fill_, centred_, wordWrap_, toolkit::Box{x(), y(), wrapWidth_, storedHeight_},
          fixedSize_, false, hugsText_);
    update();
}

int TLabel::LineHeight() const {
    EnsureLaidOut();
    return lineHeight_;
}

int TLabel::Ascent() const {
    EnsureLaidOut();
    return ascent_;
}

int TLabel::LineCount() const {
    EnsureLaidOut();
    return layout_ ? layout_->lineCount() : 0;
}

QStringList TLabel::Lines() const {
    EnsureLaidOut();
    QStringList lines;
    if (!layout_) return lines;
    for (int i = 0; i < layout_->lineCount(); ++i) {
        const QTextLine line = layout_->lineAt(i);
        lines << text().mid(line.textStart(), line.textLength());
    }
    return lines;
}

std::vector<QRect> TLabel::BlankRuns(int minBlanks) const {
    EnsureLaidOut();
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
            const QTextLine line = layout_->lineForTextPosition(static_cast<int>(i));
            if (line.isValid()) {
                const int lineEnd = line.textStart() + line.textLength();
                // cursorToX counts from the left of the layout, the line's offset included.
                const double x0 = line.cursorToX(static_cast<int>(i));
                const double x1 = line.cursorToX(static_cast<int>(std::min<qsizetype>(end, lineEnd)));
                const int left = static_cast<int>(std::ceil(x0));
                const int right = std::min(static_cast<int>(std::floor(x1)), width());
                runs.emplace_back(x() + left, y() + static_cast<int>(line.position().y()), std::max(right - left, 0),
                                  lineHeight_);
            }
        }
        i = end;
    }
    return runs;
}

QColor TLabel::ResolvedFill() const { return fill_.Resolve(InheritedColour(parentWidget())); }

void TLabel::paintEvent(QPaintEvent*) {
    // Drawn before its window was shown (a picture of a hidden window): the
    // window is laid out first, as its first showing would.
    if (!LaidOut()) {
        if (auto* form = dynamic_cast<TForm*>(window())) form->PrepareForShowing();
        LayOut();
    }
    QPainter painter(this);
    painter.fillRect(rect(), ResolvedFill());
    if (!layout_) return;
    painter.setPen(colour_.Resolve(QColor(Qt::black)));
    painter.setFont(font());
    layout_->draw(&painter, QPointF(0, 0));
    if (!rule_.isNull()) painter.fillRect(rule_, painter.pen().color());
}

void TLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) update();
    QLabel::changeEvent(event);
}

// ---- TImage ----

TImage::TImage(QWidget* parent, Picture picture, bool proportional)
    : QWidget(parent), picture_(picture), proportional_(proportional) {
    setFocusPolicy(Qt::NoFocus);
}

namespace {
// The rows of a picture drawn at another size in one go. Qt's raster engine
// hands a scaled drawing of more rows to its pool of threads, which starts
// them (four threads, each with its stack and its heap) to stretch a frame
// strip a few pixels wide; a band of this many rows it draws on the calling
// thread.
constexpr int kScaledBandRows = 64;
}  // namespace

void TImage::paintEvent(QPaintEvent*) {
    const QPixmap& pixmap = LoadPicture(picture_);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRect target = proportional_ ? QRect(QPoint(0, 0), ProportionalSize(pixmap.size(), size())) : rect();
    if (target.size() == pixmap.size()) {
        painter.drawPixmap(target.topLeft(), pixmap);
        return;
    }
    // Each band clipped from the one drawing of the whole picture: the pixels
    // are those of drawing it at once.
    for (int top = target.top(); top <= target.bottom(); top += kScaledBandRows) {
        painter.setClipRect(QRect(target.left(), top, target.width(), kScaledBandRows));
        painter.drawPixmap(target, pixmap);
    }
}

// ---- TSpeedButton ----

namespace {
// The columns of a button picture's raised edge, kept at the button's edges.
constexpr int kPlateEdge = 2;
}  // namespace

TSpeedButton::TSpeedButton(QWidget* parent, Picture picture) : QAbstractButton(parent), picture_(picture) {
    setFocusPolicy(Qt::NoFocus);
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
    const int pw = pixmap.width(), ph = pixmap.height();
    const int top = (height() - ph) / 2 + offset;
    const int spare = width() - pw;
    if (spare <= 0) {
        painter.drawPixmap(QPoint(spare / 2 + offset, top), pixmap);
    } else {
        // The plate widened: the edge columns at the button's edges, the
        // column just inside each edge repeated across the spare width, the
        // middle with the lettering unscaled and centred.
        const int edge = std::min(kPlateEdge, pw / 2);
        const int left = spare / 2, right = spare - left;
        const int x = offset;
        painter.drawPixmap(QRect(x, top, edge, ph), pixmap, QRect(0, 0, edge, ph));
        painter.drawPixmap(QRect(x + edge, top, left, ph), pixmap, QRect(edge, 0, 1, ph));
        painter.drawPixmap(QRect(x + left + edge, top, pw - 2 * edge, ph), pixmap, QRect(edge, 0, pw - 2 * edge, ph));
        painter.drawPixmap(QRect(x + left + pw - edge, top, right, ph), pixmap, QRect(pw - edge - 1, 0, 1, ph));
        painter.drawPixmap(QRect(x + width() - edge, top, edge, ph), pixmap, QRect(pw - edge, 0, edge, ph));
    }
    if (down) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(0, 0, width() - 1, 0);
        painter.drawLine(0, 0, 0, height() - 1);
    }
}

// ---- TEdit, TRadioButton ----

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
    // Qt's accessible editing of a line asks neither whether it is read-only
    // nor whether it is enabled: in a read-only field any change that did not
    // come through SetText is taken back, in a disabled one any change.
    QObject::connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if ((isReadOnly() || !isEnabled()) && text != shown_) {
            setText(shown_);
        } else {
            shown_ = text;
        }
    });
}

void TEdit::SetText(const QString& text) {
    shown_ = text;
    setText(text);
}

QMenu* TEdit::CreateContextMenu() {
    QMenu* menu = createStandardContextMenu();
    if (menuExtension_) {
        menu->addSeparator();
        menuExtension_(*menu);
    }
    return menu;
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = CreateContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    // Shift+F10 opens the context menu, as the menu key does, at the caret.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, cursorRect().center(),
                                    mapToGlobal(cursorRect().center()));
        contextMenuEvent(&menuEvent);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(true); }

bool TRadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

// ---- TPanel ----

TPanel::TPanel(QWidget* parent, TColor colour) : TColouredWidget(parent, colour) {}

void TPanel::paintEvent(QPaintEvent* event) {
    TColouredWidget::paintEvent(event);
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    const int r = width() - 1, b = height() - 1;
    // Outer bevel lowered, inner bevel raised.
    painter.setPen(shadow);
    painter.drawLine(0, 0, r, 0);
    painter.drawLine(0, 0, 0, b);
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
    // Qt's own completer and its picks on Enter and on leaving the field
    // follow other rules than this list's: they are switched off. The field
    // comes with a stand-in completer, so that Qt does not build its own over
    // the list's rows, and the stand-in goes once the field is in place.
    auto* edit = new QLineEdit(this);
    auto* standIn = new QCompleter(edit);
    edit->setCompleter(standIn);
    setLineEdit(edit);
    delete standIn;  // the field lets go of a completer that is destroyed
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    edit->setMaxLength(std::numeric_limits<int>::max());
    QObject::disconnect(edit, &QLineEdit::editingFinished, this, nullptr);
    QObject::disconnect(edit, &QLineEdit::returnPressed, this, nullptr);
    QObject::connect(this, &QComboBox::activated, this, [this](int index) {
        if (index >= 0) RaiseSelect();
    });
}

void TComboBox::RaiseSelect() {
    if (OnSelect) OnSelect();
}

int TComboBox::CompletionRow(const QString& character, QString* candidate) const {
    const QLineEdit* edit = lineEdit();
    const QString before = edit->hasSelectedText() ? edit->text().left(edit->selectionStart()) : edit->text();
    const QString typed = before + character;
    if (candidate) *candidate = typed;
    for (int row = 0; row < count(); ++row) {
        if (itemText(row).startsWith(typed, Qt::CaseInsensitive)) return row;
    }
    return -1;
}

bool TComboBox::Complete(const QString& character) {
    QString candidate;
    const int row = CompletionRow(character, &candidate);
    if (row < 0) return false;
    const int before = currentIndex();
    setCurrentIndex(row);
    const QString name = itemText(row);
    QLineEdit* edit = lineEdit();
    edit->setText(candidate + name.mid(candidate.size()));
    // The completed rest selected, the caret after the typed part.
    edit->setSelection(edit->text().size(), candidate.size() - edit->text().size());
    if (row != before) RaiseSelect();
    return true;
}

void TComboBox::LeaveNoCurrentRow() {
    if (currentIndex() < 0) return;
    QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    const int start = edit->hasSelectedText() ? edit->selectionStart() : -1;
    const int length = edit->selectedText().size();
    {
        // Giving up the row would empty the text part; the text stays.
        const QSignalBlocker quiet(edit);
        setCurrentIndex(-1);
        edit->setText(text);
    }
    if (start < 0) {
        edit->setCursorPosition(cursor);
    } else if (cursor == start) {
        edit->setSelection(start + length, -length);
    } else {
        edit->setSelection(start, length);
    }
}

void TComboBox::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QString text = event->text();
    if (event->key() == Qt::Key_Backspace && !(event->modifiers() & commands)) {
        LeaveNoCurrentRow();
        QComboBox::keyPressEvent(event);
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !view()->isVisible()) {
        event->ignore();
        return;
    }
    if (text.size() == 1 && text.at(0).isPrint() && !(event->modifiers() & commands)) {
        if (Complete(text)) {
            event->accept();
            return;
        }
    }
    QComboBox::keyPressEvent(event);
}

TButton::TButton(QWidget* parent, const QString& text) : QPushButton(text, parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
}

TCheckList::TCheckList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem*) {
        if (OnCheck) OnCheck();
    });
}

void TCheckList::SetRows(const QStringList& rows) {
    const QSignalBlocker quiet(this);
    clear();
    for (const QString& text : rows) {
        auto* item = new QListWidgetItem(text, this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    if (count() > 0) setCurrentRow(0);
}

std::vector<int> TCheckList::CheckedRows() const {
    std::vector<int> rows;
    for (int row = 0; row < count(); ++row) {
        if (item(row)->checkState() == Qt::Checked) rows.push_back(row);
    }
    return rows;
}

void TCheckList::SetChecked(int row, bool checked) {
    if (QListWidgetItem* at = item(row)) at->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

}  // namespace kalorin::toolkit
