#include "calculators/tool_window.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "toolkit/application.h"

namespace kalorin::calculators {

namespace {

// The width of the frame the window manager has drawn around a window (none
// before its first showing).
QMargins FrameOf(const QWidget* window) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

}  // namespace

// The moment after a tool window has closed in which a window manager
// may still activate a window of its own choice: openbox, when the focused
// window goes, passes over tool windows such as the calculators and
// activates the main window, even when the calculator has asked first.
// Another of the program's windows activated then gives way to the window
// the keyboard went back to (the calculator, or its answer check). The moment ends after a second, or at once when the pupil
// presses a key or a mouse button or the program shows a window: an
// activation after those is theirs.
class HandBack : public QObject {
public:
    HandBack(QWidget* back, QWidget* closed) : QObject(closed), back_(back), closed_(closed) {
        qApp->installEventFilter(this);
        QTimer::singleShot(TToolWindow::kWindowManagerMoment, this, [this] { End(); });
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, this,
                         [this](QWindow* window) { toolkit::RunGuarded([&] { Activated(window); }); });
    }

    void End() {
        if (ended_) return;
        ended_ = true;
        qApp->removeEventFilter(this);
        QObject::disconnect(qApp, nullptr, this, nullptr);
        deleteLater();
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
            (type == QEvent::Show && object->isWidgetType() && static_cast<QWidget*>(object)->isWindow())) {
            End();
        }
        return false;
    }

private:
    void Activated(QWindow* window) {
        if (ended_ || !window || !back_ || window == back_->windowHandle() ||
            window == closed_->windowHandle() || window->type() == Qt::Popup) {
            return;
        }
        if (back_->isVisible() && back_->isEnabled()) back_->activateWindow();
    }

    QPointer<QWidget> back_;
    QWidget* closed_;
    bool ended_ = false;
};

TToolWindow::~TToolWindow() = default;

void TToolWindow::AttachTo(QWidget* calculator) {
    if (handBack_) handBack_->End();
    if (calculator && parentWidget() != calculator) {
        // A tool window of the calculator that asked: it stands over it
        // and has no taskbar entry of its own.
        setParent(calculator, Qt::Tool);
    }
    // The window that had the keyboard, and its control, have it back when
    // this one closes: the calculator, or another tool window of it.
    QWidget* from = QApplication::activeWindow();
    if (!from || from == this || !calculator || (from != calculator && from->parentWidget() != calculator)) {
        from = calculator;
    }
    returnWindow_ = from;
    returnFocus_ = from ? from->focusWidget() : nullptr;
}

bool TToolWindow::NarrowTo(int) { return false; }

bool TToolWindow::PlaceBeside(const QRect& beside, int top, bool narrow) {
    const QScreen* screen = Screen();
    if (!screen) return false;
    const QRect area = screen->availableGeometry();
    const auto fits = [&](int room) {
        if (size().grownBy(Frame()).width() > room && narrow) NarrowTo(room);
        const QSize frame = size().grownBy(Frame());
        return frame.height() <= area.height() && frame.width() <= room;
    };
    if (fits(area.right() - beside.right())) {
        PlaceFrameAt({beside.right() + 1, top});
        return true;
    }
    if (fits(beside.left() - area.left())) {
        PlaceFrameAt({beside.left() - size().grownBy(Frame()).width(), top});
        return true;
    }
    const QSize frame = size().grownBy(Frame());
    if (frame.width() <= area.width() && beside.bottom() + frame.height() <= area.bottom()) {
        PlaceFrameAt({beside.left(), beside.bottom() + 1});
        return true;
    }
    return false;
}

void TToolWindow::PlaceBesideCalculator(const QRect& keepClear) {
    const QWidget* calculator = parentWidget();
    if (!calculator) return;
    const QRect beside = calculator->frameGeometry();
    if (PlaceBeside(beside, beside.top(), false)) return;
    if (!keepClear.isNull() && PlaceBeside(keepClear, beside.top(), true)) return;
    const QSize frame = size().grownBy(Frame());
    PlaceFrameAt(beside.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

void TToolWindow::ShowActive() {
    show();
    raise();
    activateWindow();
}

void TToolWindow::done(int result) {
    QDialog::done(result);
    QWidget* back = returnWindow_ && returnWindow_->isVisible() && returnWindow_->isEnabled() ? returnWindow_.data()
                                                                                           : parentWidget();
    if (!back || !back->isVisible()) return;
    back->raise();
    back->activateWindow();
    // The window's focus comes back with it. Where it has none left (the
    // error box of a fault takes it from every window), the control that had
    // it when this window opened gets it again.
    const QWidget* kept = back->focusWidget();
    if (!(kept && kept->isVisible() && kept->isEnabled()) && returnFocus_ && returnFocus_->window() == back &&
        returnFocus_->isVisible() && returnFocus_->isEnabled()) {
        returnFocus_->setFocus(Qt::ActiveWindowFocusReason);
    }
    // The window manager's own choice right after the close is undone.
    if (handBack_) handBack_->End();
    handBack_ = new HandBack(back, this);
}

QScreen* TToolWindow::Screen() const {
    if (isVisible() || !parentWidget()) return screen();
    return parentWidget()->screen();
}

QMargins TToolWindow::Frame() const {
    const QMargins own = FrameOf(this);
    if (!own.isNull() || !parentWidget()) return own;
    return FrameOf(parentWidget()->window());
}

void TToolWindow::PlaceFrameAt(const QPoint& corner) {
    const QScreen* screen = Screen();
    if (!screen) {
        move(corner);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize frame = size().grownBy(Frame());
    // Left and top win where the frame is wider or higher than the area.
    move(std::max(area.left(), std::min(corner.x(), area.left() + area.width() - frame.width())),
         std::max(area.top(), std::min(corner.y(), area.top() + area.height() - frame.height())));
}

}  // namespace kalorin::calculators
