#include "toolkit/form.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

#include "toolkit/controls.h"

namespace kalorin::toolkit {
namespace {

// The frame margins last seen on a window of each kind: the best guess for a
// window that has not been framed yet.
QMargins& KnownMargins(FrameKind kind, bool main) {
    static QMargins margins[3];
    return margins[main ? 2 : static_cast<int>(kind)];
}

QMargins FrameMarginsOf(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

// The program's windows, the most recently activated (or asked to be
// activated) first: the window that takes over when the active one hides.
std::vector<TForm*>& ActivationOrder() {
    static std::vector<TForm*> order;
    return order;
}

QSize DesktopSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry().size() : QSize();
}

// The part of the same desktop that windows may take: without the panels and
// docks of the desktop session.
QRect AvailableDesktop() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableVirtualGeometry() : QRect();
}

// One side of PositionInside: the start of an extent wanted at `wanted` on
// the span [start, start + length).
int StartInside(int wanted, int extent, int start, int length) {
    if (extent >= length) return start;
    return std::clamp(wanted, start, start + length - extent);
}

// The program has one taskbar entry, its main window's. On X a taskbar lists
// every managed window that neither is transient for another (ICCCM
// WM_TRANSIENT_FOR) nor carries the EWMH state _NET_WM_STATE_SKIP_TASKBAR.
// Qt makes a window transient (for its transient parent, or else for the
// program as a whole) by its type: a tool window is, an ordinary window
// (Qt::Window) is not. Whether the window may be minimised and maximised
// also goes by its type, so an ordinary window other than the main one keeps
// its type and is given the skip-taskbar state instead.
bool KeptOffTheTaskbarByItsState(const TForm* form) {
    return !form->IsMainForm() && form->windowType() == Qt::Window;
}

xcb_atom_t InternedAtom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// Adds _NET_WM_STATE_SKIP_TASKBAR to the _NET_WM_STATE of a window that is
// about to be mapped. EWMH lets a client set the property itself while the
// window is withdrawn (the window manager removes it when the window is
// withdrawn again, so it is set on every showing); Qt, mapping the window
// next, merges its own states into the atoms it finds there. On other
// platforms than X this does nothing.
void AddSkipTaskbarState(QWidget* window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    static const xcb_atom_t state = InternedAtom(connection, "_NET_WM_STATE");
    static const xcb_atom_t skipTaskbar = InternedAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE) return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    std::vector<xcb_atom_t> atoms;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr);
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        atoms.assign(values, values + xcb_get_property_value_length(reply) / sizeof(xcb_atom_t));
    }
    std::free(reply);
    if (std::find(atoms.begin(), atoms.end(), skipTaskbar) != atoms.end()) return;
    atoms.push_back(skipTaskbar);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(atoms.size()), atoms.data());
}

}  // namespace

QPoint CentredPosition(QSize desktop, QSize frame) {
    const int left = (desktop.width() - frame.width()) / 2;
    const int top = (desktop.height() - frame.height()) / 2;
    return QPoint(std::max(left, 0), std::max(top, 0));
}

QPoint PositionInside(const QRect& area, QSize frame, QPoint wanted) {
    if (area.isEmpty()) return wanted;
    return QPoint(StartInside(wanted.x(), frame.width(), area.left(), area.width()),
                  StartInside(wanted.y(), frame.height(), area.top(), area.height()));
}

TColouredWidget::TColouredWidget(QWidget* parent, TColor colour) : QWidget(parent), colour_(colour) {}

void TColouredWidget::SetColour(TColor colour) {
    colour_ = colour;
    update();
}

QColor TColouredWidget::ResolvedColour() const { return colour_.Resolve(InheritedColour(parentWidget())); }

void TColouredWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ResolvedColour());
}

void TColouredWidget::changeEvent(QEvent* event) {
    // System colours are read when drawn: repaint when the palette changes.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) update();
    QWidget::changeEvent(event);
}

QColor InheritedColour(const QWidget* parent) {
    for (const QWidget* w = parent; w; w = w->parentWidget()) {
        if (const auto* coloured = dynamic_cast<const TColouredWidget*>(w)) return coloured->ResolvedColour();
    }
    return clSkyBlue.Resolve();
}

TForm::TForm(const WindowProperties& properties) : QWidget(nullptr), properties_(properties) {
    isMain_ = Application->MainForm() == nullptr;
    Application->AddForm(this);

    setWindowTitle(QString::fromUtf8(properties.caption));
    // Screen readers name the window by its caption, also while minimised.
    setAccessibleName(windowTitle());
    setFont(WindowFont());
    setAttribute(Qt::WA_QuitOnClose, false);

    box_ = new QVBoxLayout(this);
    box_->setContentsMargins(0, 0, 0, 0);
    box_->setSpacing(0);
    client_ = new TColouredWidget(nullptr, properties.colour);
    client_->setObjectName(QStringLiteral("ClientArea"));

    if (properties.frame == FrameKind::ToolWindow) {
        // Caption and close box only, fixed size. The main window carries the
        // program's taskbar entry and its icon, so it cannot be a Qt tool window.
        Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        flags |= isMain_ ? Qt::Window : Qt::Tool;
        setWindowFlags(flags);
        if (isMain_) setWindowIcon(ApplicationIcon());
        client_->setFixedSize(properties.clientSize);
        box_->addWidget(client_);
        box_->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        setWindowFlags(Qt::Window);
        setWindowIcon(ApplicationIcon());
        // The client area waits in the window for its scroll area, made at
        // the window's first showing (PrepareForShowing).
        box_->addWidget(client_);
        const QMargins m = KnownMargins(properties.frame, false);
        resize(properties.outerSize.width() - m.left() - m.right(), properties.outerSize.height() - m.top() - m.bottom());
    }
}

TForm::~TForm() {
    auto& order = ActivationOrder();
    order.erase(std::remove(order.begin(), order.end(), this), order.end());
}

void TForm::NoteActivation() {
    auto& order = ActivationOrder();
    order.erase(std::remove(order.begin(), order.end(), this), order.end());
    order.insert(order.begin(), this);
}

QSize TForm::ExpectedFrameSize() const {
    const QMargins m = windowHandle() && isVisible() ? FrameMarginsOf(this) : KnownMargins(properties_.frame, isMain_);
    QSize inner = size();
    if (properties_.frame == FrameKind::ToolWindow) inner = sizeHint().expandedTo(minimumSize());
    return QSize(inner.width() + m.left() + m.right(), inner.height() + m.top() + m.bottom());
}

void TForm::PlaceForFirstShowing() {
    if (properties_.frame == FrameKind::ToolWindow) adjustSize();
    requestedMargins_ = KnownMargins(properties_.frame, isMain_);
    requestedPosition_ = FirstPosition(ExpectedFrameSize());
    move(requestedPosition_);
    frameCheckPending_ = true;
}

QPoint TForm::FirstPosition(QSize frame) const {
    const QPoint wanted = properties_.placement == Placement::Centred ? CentredPosition(DesktopSize(), frame)
                                                                      : properties_.designedPosition;
    return PositionInside(AvailableDesktop(), frame, wanted);
}

void TForm::CheckFrame() {
    if (!frameCheckPending_ || !isVisible() || !windowHandle()) return;
    const QMargins margins = FrameMarginsOf(this);
    if (margins.isNull()) return;  // not framed yet
    frameCheckPending_ = false;
    KnownMargins(properties_.frame, isMain_) = margins;
    if (margins == requestedMargins_) return;
    // The frame turned out other than expected: place the window again with
    // its real frame, unless the user has moved it meanwhile. Not knowing the
    // frame yet, the platform may have put either the frame or the client
    // area at the requested point.
    if (frameGeometry().topLeft() != requestedPosition_ && geometry().topLeft() != requestedPosition_) return;
    if (properties_.frame == FrameKind::Sizeable) {
        resize(properties_.outerSize.width() - margins.left() - margins.right(),
               properties_.outerSize.height() - margins.top() - margins.bottom());
    }
    requestedPosition_ = FirstPosition(frameGeometry().size());
    move(requestedPosition_);
}

bool TForm::event(QEvent* event) {
    // Shown, sized or drawn for the first time, by whatever way (the
    // application holds back Qt's early request to polish a new window).
    if (event->type() == QEvent::Polish) PrepareForShowing();
    const bool result = QWidget::event(event);
    // A window is told that it shows before it is mapped, each time it is
    // shown from hidden (not when it comes back from being minimised).
    if (event->type() == QEvent::Show && !event->spontaneous() && KeptOffTheTaskbarByItsState(this)) {
        AddSkipTaskbarState(this);
    }
    if (event->type() == QEvent::WindowActivate) NoteActivation();
    if (frameCheckPending_) {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Expose:
            case QEvent::UpdateRequest:
            case QEvent::WindowActivate:
                CheckFrame();
                break;
            default:
                break;
        }
    }
    return result;
}

void TForm::PrepareForShowing() {
    if (prepared_) return;
    prepared_ = true;
    for (std::size_t i = 0; i < controls_.size(); ++i) PrepareControl(i);
    // A sizeable window's client area scrolls where it is smaller than its
    // controls as laid out; the controls keep their places. The scroll area
    // and its bars are made now, not at start-up.
    if (properties_.frame == FrameKind::Sizeable) {
        box_->removeWidget(client_);
        scroll_ = new QScrollArea;
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setWidgetResizable(true);
        scroll_->setWidget(client_);
        QPalette palette = scroll_->viewport()->palette();
        palette.setColor(QPalette::Window, properties_.colour.Resolve());
        scroll_->viewport()->setPalette(palette);
        box_->addWidget(scroll_);
        QRect extent;
        for (QWidget* control : controls_) {
            if (control->parentWidget() == client_) extent |= control->geometry();
        }
        client_->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
    }
    // A step may add steps: those run at once, the window being prepared.
    const std::vector<std::function<void()>> steps = std::move(layoutSteps_);
    layoutSteps_.clear();
    for (const auto& step : steps) step();
}

void TForm::PrepareControl(std::size_t index) {
    QWidget* control = controls_[index];
    const ControlDesc& row = layout_[index];
    if (row.kind == ControlKind::Label) {
        static_cast<TLabel*>(control)->LayOut();
    } else if (row.font.face != Face::Window) {
        control->setFont(LookFont(row.font));
    }
    // Shown within the window, unless the window has hidden it meanwhile.
    if (!control->testAttribute(Qt::WA_WState_ExplicitShowHide)) control->show();
}

void TForm::WhenLaidOut(std::function<void()> step) {
    if (prepared_) {
        step();
    } else {
        layoutSteps_.push_back(std::move(step));
    }
}

void TForm::Show() {
    PrepareForShowing();
    if (!isVisible() && !placedOnce_) {
        placedOnce_ = true;
        PlaceForFirstShowing();
    }
    // A minimised window comes back (a maximised one stays maximised): the
    // windows have no taskbar entries, so a window left minimised could not
    // be reached again. This holds also for a window hidden while minimised.
    if (windowState().testFlag(Qt::WindowMinimized)) setWindowState(windowState() & ~Qt::WindowMinimized);
    if (!isVisible()) QWidget::show();
    raise();
    activateWindow();
    NoteActivation();
}

void TForm::Close() {
    if (isMain_) {
        Application->Terminate();
        return;
    }
    // Activation is asked for, not granted at once: the window counts as the
    // active one while it is, or while it is the last one asked to be.
    const auto& order = ActivationOrder();
    const bool wasActive = isActiveWindow() || (!order.empty() && order.front() == this);
    hide();
    if (!wasActive) return;
    // Another visible window of the program takes over, the one that was
    // active most recently.
    const auto next = std::find_if(order.begin(), order.end(), [this](const TForm* form) {
        return form != this && form->isVisible() && !form->isMinimized();
    });
    if (next == order.end()) return;
    TForm* form = *next;
    form->activateWindow();
    form->NoteActivation();
}

void TForm::keyPressEvent(QKeyEvent* event) {
    if (menuBar_ && menuBar_->isVisible() && event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        // The desktop's key for the menu bar: the first menu opens, its first
        // item highlighted; Escape leaves the keyboard on the menu bar, as
        // after Alt.
        const QList<QAction*> menus = menuBar_->actions();
        if (!menus.isEmpty() && menus.front()->menu()) {
            QMenu* first = menus.front()->menu();
            menuBar_->setActiveAction(menus.front());
            if (!first->actions().isEmpty()) first->setActiveAction(first->actions().front());
        }
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm::closeEvent(QCloseEvent* event) {
    // The close box and the system's close command: the same Close.
    event->ignore();
    Close();
}

void TForm::RunCreateHandler() {
    if (createHandler_) createHandler_();
}

void TForm::ReserveControls(std::size_t count) {
    controls_.reserve(controls_.size() + count);
    layout_.reserve(layout_.size() + count);
}

QWidget* TForm::AddControl(const ControlDesc& desc) {
    QWidget* parent = client_;
    if (desc.settings.parent) {
        for (QWidget* control : controls_) {
            if (control->objectName() == QLatin1String(desc.settings.parent)) parent = control;
        }
    }
    const QString text = desc.text ? QString::fromUtf8(desc.text) : QString();
    const Box& b = desc.box;
    QWidget* widget = nullptr;
    switch (desc.kind) {
        case ControlKind::Label: {
            auto* label = new TLabel(parent);
            const TColor colour = desc.colour.IsDefault() ? clWindowText : desc.colour;
            label->SetupLater(text, desc.font, colour, desc.fill, desc.settings.centred, desc.settings.wordWrap, b,
                              desc.settings.fixedSize, desc.settings.spreadBlanks, desc.settings.hugsText);
            widget = label;
            break;
        }
        case ControlKind::Image:
            widget = new TImage(parent, desc.picture.value_or(Picture::FrameStrip), desc.settings.proportional);
            break;
        case ControlKind::SpeedButton:
            widget = new TSpeedButton(parent, desc.picture.value_or(Picture::Ok));
            break;
        case ControlKind::Edit: {
            auto* edit = new TEdit(parent);
            edit->SetText(text);
            edit->setReadOnly(desc.settings.readOnly);
            widget = edit;
            break;
        }
        case ControlKind::RadioButton:
            widget = new TRadioButton(parent);
            break;
        case ControlKind::Panel:
            widget = new TPanel(parent, desc.fill.IsDefault() ? clSkyBlue : desc.fill);
            break;
        case ControlKind::ComboBox:
            widget = new TComboBox(parent);
            break;
        case ControlKind::Button:
            widget = new TButton(parent, text);
            break;
        case ControlKind::CheckList:
            widget = new TCheckList(parent);
            break;
    }
    // A label has taken its stored box until it is fitted; every other control takes its stored box.
    if (desc.kind != ControlKind::Label) widget->setGeometry(b.left, b.top, b.width, b.height);
    widget->setObjectName(QString::fromLatin1(desc.name));
    if (desc.settings.accessibleName) widget->setAccessibleName(QString::fromUtf8(desc.settings.accessibleName));
    controls_.push_back(widget);
    layout_.push_back(desc);
    // The fonts, the labels' layouts and the showing within the window wait
    // for the window's first showing (PrepareForShowing).
    if (prepared_) PrepareControl(controls_.size() - 1);
    return widget;
}

void TForm::FinishControls() {
    // Windowed controls lie above every graphic control, among themselves in
    // creation order.
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (IsWindowed(layout_[i].kind)) controls_[i]->raise();
    }
    // The tab order follows the tab positions.
    std::vector<std::pair<int, QWidget*>> tabbed;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (layout_[i].settings.tab >= 0) tabbed.emplace_back(layout_[i].settings.tab, controls_[i]);
    }
    std::stable_sort(tabbed.begin(), tabbed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabbed.size(); ++i) QWidget::setTabOrder(tabbed[i - 1].second, tabbed[i].second);
}

QAction* TForm::AddMenuItem(const MenuDesc& desc) {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        menuBar_->setObjectName(QStringLiteral("MainMenu1"));
        box_->setMenuBar(menuBar_);
    }
    const QString caption = QString::fromUtf8(desc.caption);
    QAction* action = nullptr;
    if (!desc.parent) {
        QMenu* menu = menuBar_->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(desc.name));
        action = menu->menuAction();
    } else {
        QMenu* parent = menuBar_->findChild<QMenu*>(QString::fromLatin1(desc.parent));
        action = parent ? parent->addAction(caption) : menuBar_->addAction(caption);
    }
    action->setObjectName(QString::fromLatin1(desc.name));
    menu_.push_back(desc);
    return action;
}

namespace {

// A part of a label's text drawn on its own, at 1:1: `area` in the label's
// coordinates, the part of it outside the label blank.
struct DrawnPart {
    QImage image;
    QPoint origin;  // where the image's top-left stands in the label
};

DrawnPart DrawnAlone(TLabel* text, const QRect& area) {
    const QRect part = area & text->rect();
    DrawnPart drawn{QImage(part.size(), QImage::Format_RGB32), part.topLeft()};
    drawn.image.fill(text->ResolvedFill());
    if (!part.isEmpty()) text->render(&drawn.image, QPoint(), QRegion(part), QWidget::DrawChildren);
    return drawn;
}

// Whether a box (in the label's coordinates, inside the drawn part where it
// lies inside the label) covers only the fill colour.
bool CoversNoInk(const DrawnPart& drawn, QRgb fill, const QRect& box) {
    const QRect region = box.translated(-drawn.origin) & drawn.image.rect();
    for (int y = region.top(); y <= region.bottom(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(drawn.image.constScanLine(y));
        for (int x = region.left(); x <= region.right(); ++x) {
            if ((row[x] & 0xFFFFFF) != (fill & 0xFFFFFF)) return false;
        }
    }
    return true;
}

}  // namespace

void TForm::PlaceInBlankRuns(TLabel* text, int minBlanks, const std::vector<std::vector<TLabel*>>& groups) {
    placements_.push_back(BlankRunPlacement{text, minBlanks, groups});
    WhenLaidOut([this, placement = placements_.back()] { SetIntoBlankRuns(placement); });
}

void TForm::SetIntoBlankRuns(const BlankRunPlacement& placement) {
    TLabel* text = placement.text;
    const int minBlanks = placement.minBlanks;
    const std::vector<std::vector<TLabel*>>& groups = placement.groups;
    const std::vector<QRect> runs = text->BlankRuns(minBlanks);
    const QRgb fill = text->ResolvedFill().rgb();
    for (std::size_t i = 0; i < groups.size() && i < runs.size(); ++i) {
        const std::vector<TLabel*>& group = groups[i];
        if (group.empty()) continue;
        const QRect run = runs[i];
        QRect extent;
        for (const TLabel* symbol : group) extent |= symbol->geometry();
        TLabel* letter = group.front();
        const QPoint newTopLeft(run.left() + (run.width() - extent.width()) / 2 + (letter->x() - extent.left()),
                                run.top() + text->Ascent() - letter->Ascent());
        const int reach = text->LineHeight() / 2;
        // Only the text the group may cover is drawn: where it stands, and
        // where it may go, up to half a line up or down.
        const QRect mayGo = extent.translated(newTopLeft - letter->pos()).adjusted(0, -reach, 0, reach);
        const DrawnPart drawn = DrawnAlone(text, (extent | mayGo).translated(-text->pos()));
        const auto clear = [&](QPoint shift) {
            for (const TLabel* symbol : group) {
                if (!CoversNoInk(drawn, fill, symbol->geometry().translated(shift - text->pos()))) return false;
            }
            return true;
        };
        const bool fits = extent.left() >= run.left() && extent.right() <= run.right() &&
                          letter->geometry().top() < run.bottom() && letter->geometry().bottom() > run.top() &&
                          clear(QPoint());
        if (fits) continue;
        // The letter's baseline on the line's baseline, the group centred in
        // the run; then, since the opaque symbols are taller than a line of
        // the text, moved up or down by the least amount that keeps them off
        // the letters of the lines above and below.
        QPoint shift = newTopLeft - letter->pos();
        for (int step = 0; step <= reach; ++step) {
            if (clear(shift + QPoint(0, step))) {
                shift += QPoint(0, step);
                break;
            }
            if (clear(shift - QPoint(0, step))) {
                shift -= QPoint(0, step);
                break;
            }
        }
        for (TLabel* symbol : group) {
            symbol->move(symbol->pos() + shift);
            symbol->SetMovedToBlankRun();
        }
    }
}

}  // namespace kalorin::toolkit
