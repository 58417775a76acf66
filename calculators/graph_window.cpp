/*
 * Puts a heating curve on the screen as a chart and a table of its segments, and lets the keyboard
 * and a screen reader walk the chart one segment at a time. Open keeps to one shared window, which
 * it attaches to the caller, fills, sizes, places and then shows. The chart holds its own copy of
 * the curve; Select moves the current segment in it, and painting, speech and the accessible
 * children all read from that state. The functions at the end tie a calculator's key and presses
 * to the window through CurveSource.
 */
#include "calculators/graph_window.h"
#include "calculators/shown_solution.h"

#include <QAccessibleWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "calculators/curve_painter.h"
#include "toolkit/announcement.h"
#include "toolkit/application.h"
#include "toolkit/fonts.h"

namespace kalorin::calculators {

namespace {

// Open creates the window and the destructor clears this pointer, so once the window is destroyed
// the next Open builds a new one.
TGraphWindow* instance = nullptr;

// What the chart wishes to be: the window is that over the table's rows.
constexpr QSize kChartWish(700, 420);
// Through the layout this becomes part of the window's minimum, which FitToScreen undercuts only
// where the screen's room is smaller still.
constexpr QSize kChartLeast(160, 110);
constexpr int kTableText = 14;

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// A segment of the chart, for a screen reader: named by what is said for it.
class SegmentAccessible : public QAccessibleInterface {
public:
    SegmentAccessible(TCurveView* view, int index) : view_(view), index_(index) {}

    // The index is tested against the curve as it is now: segment 4 is not valid for a curve of
    // three segments.
    bool isValid() const override {
        return view_ && index_ < static_cast<int>(view_->Curve().segments.size());
    }
    // A segment has no QObject behind it, so Qt cannot make or drop this interface by itself; the
    // view registers and deletes it by hand.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return {};
        return Text(SpokenSegment(view_->Curve(), view_->Curve().segments[static_cast<std::size_t>(index_)]));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return isValid() ? view_->SegmentRect(index_) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    // The current segment stays selected when the keyboard goes elsewhere, but counts as focused
    // only while the chart has the focus.
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        state.readOnly = true;
        if (isValid() && view_->Current() == index_) {
            state.selected = true;
            state.focused = view_->hasFocus();
        }
        return state;
    }

private:
    // It turns null when the chart is destroyed, so an interface still held by a screen reader
    // reports itself invalid.
    QPointer<TCurveView> view_;
    int index_;
};

// The chart: a chart whose children are its segments.
class ChartAccessible : public QAccessibleWidget {
public:
    explicit ChartAccessible(TCurveView* view) : QAccessibleWidget(view, QAccessible::Chart) {}

    // The cast holds because the constructor takes nothing but a TCurveView.
    TCurveView* View() const { return static_cast<TCurveView*>(widget()); }
    int childCount() const override { return static_cast<int>(View()->Curve().segments.size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        return View()->SegmentInterface(index);
    }
    // Comparing pointers works because SegmentInterface returns the same registered object for an
    // index until the curve is replaced.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (View()->SegmentInterface(i) == child) return i;
        }
        return -1;
    }
    // Takes screen coordinates, as SegmentRect gives them. Neighbouring boxes overlap at their
    // common break point, and there the earlier segment wins.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (View()->SegmentRect(i).contains(x, y)) return View()->SegmentInterface(i);
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const int current = View()->Current();
        return View()->hasFocus() && current >= 0 ? child(current) : nullptr;
    }
};

// The class is told by a cast: TCurveView has no Q_OBJECT macro, so the class name Qt passes would
// be a base's. Returning null leaves every other object to Qt's other factories.
QAccessibleInterface* ChartFor(const QString&, QObject* object) {
    if (auto* view = dynamic_cast<TCurveView*>(object)) return new ChartAccessible(view);
    return nullptr;
}

}  // namespace

// Of makes a press's solution in both of its branches, so Curve is not null here. The curve is
// returned by value because the temporary that holds it dies with this statement.
HeatingCurve ExchangeGraph(const ExchangePress& press) { return *ShownSolution::Of(press).Curve(); }

TCurveView::TCurveView(QWidget* parent) : QWidget(parent) {
    // The static initialiser runs once, with the first chart, so further charts do not install the
    // factory again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&ChartFor);
        return true;
    }();
    (void)factoryInstalled;
    setObjectName(QStringLiteral("GraphView"));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("График"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

TCurveView::~TCurveView() { ForgetSegmentInterfaces(); }

// Must run before the curve changes and before the view goes, since the interfaces are numbered by
// the old curve and point at this view. An id of 0 marks a segment no one has asked for.
void TCurveView::ForgetSegmentInterfaces() {
    for (const QAccessible::Id id : segmentIds_) {
        if (id) QAccessible::deleteAccessibleInterface(id);
    }
    segmentIds_.clear();
}

// With five segments, a first call for segment 2 grows the list to five zeros and registers that
// one alone; later calls find its id and return the same object. Qt's registry owns it until
// ForgetSegmentInterfaces deletes it.
QAccessibleInterface* TCurveView::SegmentInterface(int segment) {
    if (segment < 0 || segment >= static_cast<int>(curve_.segments.size())) return nullptr;
    if (segmentIds_.size() < curve_.segments.size()) segmentIds_.resize(curve_.segments.size(), 0);
    QAccessible::Id& id = segmentIds_[static_cast<std::size_t>(segment)];
    if (!id) id = QAccessible::registerAccessibleInterface(new SegmentAccessible(this, segment));
    return QAccessible::accessibleInterface(id);
}

void TCurveView::SetCurve(const HeatingCurve& curve) {
    ForgetSegmentInterfaces();
    curve_ = curve;
    // The old index may not exist in the new curve, so the walk starts over.
    current_ = -1;
    setAccessibleDescription(curve_.segments.empty()
                                 ? Text(curve_.problem)
                                 : QStringLiteral("Участков: %1. Стрелки переходят от участка к участку.")
                                       .arg(curve_.segments.size()));
    // Tells a screen reader that the children it knew are gone and must be read again.
    QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
    update();
}

// Clamping makes the walk stop at its ends: with five segments, Right on segment 4 asks for 5 and
// gets 4, which is said again. From −1, Right asks for 0 and gets the first.
void TCurveView::Select(int segment) {
    if (curve_.segments.empty()) return;
    current_ = std::clamp(segment, 0, static_cast<int>(curve_.segments.size()) - 1);
    update();
    if (hasFocus()) {
        // Called for its effect: the child is registered before the focus event names it by its
        // index.
        SegmentInterface(current_);
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(current_);
        QAccessible::updateAccessibility(&focus);
    }
    toolkit::AnnounceFrom(this, Text(SpokenSegment(curve_, curve_.segments[static_cast<std::size_t>(current_)])));
}

// Lays the curve out over the same rectangle that paintEvent draws in, so the box follows the
// widget's present size.
QRect TCurveView::SegmentRect(int segment) const {
    if (segment < 0 || segment >= static_cast<int>(curve_.segments.size())) return {};
    const CurveLayout layout(curve_, QRectF(rect()));
    const CurveSegment& s = curve_.segments[static_cast<std::size_t>(segment)];
    const CurveBody& body = curve_.bodies[static_cast<std::size_t>(s.body)];
    const QPointF a = layout.At(body.points[static_cast<std::size_t>(s.from)].x, body.points[static_cast<std::size_t>(s.from)].t);
    const QPointF b = layout.At(body.points[static_cast<std::size_t>(s.to)].x, body.points[static_cast<std::size_t>(s.to)].t);
    // A rising segment gives a rectangle of negative height, because y grows downwards, hence
    // normalized(). A plateau has no height at all; the 3 pixels on each side make its box at
    // least 6 high.
    const QRect local = QRectF(a, b).normalized().toAlignedRect().adjusted(-3, -3, 3, 3);
    return QRect(mapToGlobal(local.topLeft()), local.size());
}

QSize TCurveView::sizeHint() const { return kChartWish; }

QSize TCurveView::minimumSizeHint() const { return kChartLeast; }

void TCurveView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawCurve(painter, QRectF(rect()), curve_, current_);
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 2));
        // A 2-pixel stroke is centred on its line, so the inset of 1 keeps all of it inside the
        // widget.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void TCurveView::keyPressEvent(QKeyEvent* event) {
    const int last = static_cast<int>(curve_.segments.size()) - 1;
    // The keypad modifier is masked out so that arrows on the keypad work too. With another
    // modifier, or with no segments, the base class gets the key and passes it on to the parent.
    if (event->modifiers() & ~Qt::KeypadModifier || last < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up: toolkit::RunGuarded([&] { Select(current_ < 0 ? 0 : current_ - 1); }); break;
        case Qt::Key_Right:
        case Qt::Key_Down: toolkit::RunGuarded([&] { Select(current_ + 1); }); break;
        case Qt::Key_Home: toolkit::RunGuarded([&] { Select(0); }); break;
        case Qt::Key_End: toolkit::RunGuarded([&] { Select(last); }); break;
        // Returns before accept(), so keys the chart does not use still reach the window.
        default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void TCurveView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

TGraphWindow* TGraphWindow::Existing() { return instance; }

TGraphWindow& TGraphWindow::Open(QWidget* window, const HeatingCurve& curve) {
    if (!instance) instance = new TGraphWindow();
    instance->AttachTo(window);
    // Comes before FitToScreen, which reads the table's height and visibility that Fill sets.
    instance->Fill(curve);
    instance->FitToScreen();
    instance->PlaceBesideCalculator();
    instance->ShowActive();
    instance->view_->setFocus(Qt::ActiveWindowFocusReason);
    return *instance;
}

TGraphWindow::TGraphWindow() {
    setWindowFlags(Qt::Tool);
    setWindowTitle(QStringLiteral("График"));
    setObjectName(QStringLiteral("GraphWindow"));
    view_ = new TCurveView(this);
    table_ = new QTableWidget(0, 5, this);
    table_->setObjectName(QStringLiteral("GraphTable"));
    table_->setAccessibleName(QStringLiteral("Участки графика"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Участок"), QStringLiteral("Процесс"), QStringLiteral("t от, °С"),
                                       QStringLiteral("t до, °С"), QStringLiteral("Q")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table_->setFont(toolkit::SansFont(kTableText));
    // Tab then leaves the table for the next widget instead of moving from cell to cell.
    table_->setTabKeyNavigation(false);
    table_->setMinimumHeight(48);
    copy_ = new QPushButton(QStringLiteral("Копировать график"), this);
    copy_->setFont(toolkit::SansFont(16));
    copy_->setAccessibleName(QStringLiteral("Копировать график"));
    copy_->setAutoDefault(false);
    QObject::connect(copy_, &QPushButton::clicked, this, [this] { toolkit::RunGuarded([this] { CopyGraph(); }); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    // The stretch of 1 against the table's 0 gives the chart the spare height.
    layout->addWidget(view_, 1);
    layout->addWidget(table_, 0);
    layout->addLayout(buttons);
}

TGraphWindow::~TGraphWindow() {
    if (instance == this) instance = nullptr;
}

// Leaves size, place and focus alone, so an update after a press does not disturb the user.
void TGraphWindow::SetCurve(const HeatingCurve& curve) { Fill(curve); }

// The row count is set first, because setItem needs its row to exist. Both the window's first
// showing and later updates come through here.
void TGraphWindow::Fill(const HeatingCurve& curve) {
    view_->SetCurve(curve);
    table_->setRowCount(static_cast<int>(curve.segments.size()));
    const bool bodies = curve.bodies.size() > 1;
    for (int row = 0; row < static_cast<int>(curve.segments.size()); ++row) {
        const CurveSegment& segment = curve.segments[static_cast<std::size_t>(row)];
        std::array<std::string, 5> cells = SegmentCells(segment);
        // With a single body the name would repeat in each row, so it is put before the process
        // only when there are several.
        if (bodies) cells[1] = curve.bodies[static_cast<std::size_t>(segment.body)].legend + " — " + cells[1];
        for (int column = 0; column < 5; ++column) {
            auto* item = new QTableWidgetItem(Text(cells[static_cast<std::size_t>(column)]));
            if (column != 1) item->setTextAlignment(Qt::AlignCenter);
            // The table takes ownership of the item and deletes the one it replaces.
            table_->setItem(row, column, item);
        }
    }
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // The table is as high as its rows; the chart takes the rest.
    int rows = table_->horizontalHeader()->sizeHint().height() + 2 * table_->frameWidth();
    // A header and frame of 30 pixels with three rows of 24 give 102, which becomes the maximum
    // height; a sum of 30 alone would be raised to the minimum of 48.
    for (int row = 0; row < table_->rowCount(); ++row) rows += table_->rowHeight(row);
    table_->setMaximumHeight(std::max(table_->minimumHeight(), rows));
    table_->setVisible(!curve.segments.empty());
}

void TGraphWindow::FitToScreen() {
    const QScreen* screen = Screen();
    if (!screen) return;
    // The frame is measured in whole layout pixels: at a fractional number
    // of them (a frame of 21 device pixels at the scale of 2) it is half a
    // unit larger, which a unit on each side keeps inside the screen.
    const QSize room = screen->availableGeometry().marginsRemoved(Frame() + QMargins(1, 1, 1, 1)).size();
    const QMargins margins = layout()->contentsMargins();
    const int spacing = layout()->spacing();
    // isVisibleTo asks whether the table would show with its window; isVisible would be false
    // while the window itself is still hidden. A hidden table takes neither height nor spacing.
    const int table = table_->isVisibleTo(this) ? table_->maximumHeight() + spacing : 0;
    // With margins of 6 the width is 700 + 12 = 712. For a table part of 108, a spacing of 6 and a
    // button 30 high, the height is 420 + 108 + 6 + 30 + 12 = 576.
    const QSize wish(kChartWish.width() + margins.left() + margins.right(),
                     kChartWish.height() + table + spacing + copy_->sizeHint().height() + margins.top() + margins.bottom());
    // The minimum is itself cut to the room, so the result never exceeds it: a wish of 712 × 576
    // in a room of 600 × 500 gives 600 × 500.
    resize(wish.boundedTo(room).expandedTo(minimumSizeHint().boundedTo(room)));
}

// Uses the chart's present size, so the image has its proportions; the current segment is not
// passed on and gets no emphasis.
void TGraphWindow::CopyGraph() const {
    const qreal ratio = view_->devicePixelRatioF();
    QGuiApplication::clipboard()->setImage(CurveImage(view_->Curve(), view_->size(), ratio));
}

// Control must be the only modifier besides the keypad's, so Ctrl+Shift+G does not count.
bool IsGraphKey(const QKeyEvent* event) {
    constexpr int kCyrillicPe = 0x041F;  // «П», where the Russian layout has G
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier &&
           (event->key() == Qt::Key_G || event->key() == kCyrillicPe);
}

void ShowGraphOver(QWidget* window) {
    // A cast sideways from the widget to its other base; a null window or one that is no
    // CurveSource gives null, and nothing opens.
    const auto* source = dynamic_cast<const CurveSource*>(window);
    if (const HeatingCurve* curve = source ? source->LastCurve() : nullptr) TGraphWindow::Open(window, *curve);
}

void FollowWithGraph(QWidget* window) {
    TGraphWindow* graph = TGraphWindow::Existing();
    // These tests stand before LastCurve because asking for the curve may be what renders it, and
    // that work is wasted when no graph of this window is showing.
    if (!graph || !graph->isVisible() || graph->parentWidget() != window) return;
    const auto* source = dynamic_cast<const CurveSource*>(window);
    if (const HeatingCurve* curve = source ? source->LastCurve() : nullptr) graph->SetCurve(*curve);
}

}  // namespace kalorin::calculators
