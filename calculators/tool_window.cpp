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
// Another of the program's windows activated then gives way to the
// calculator. The moment ends after a second, or at once when the pupil
// presses a key or a mouse button or the program shows a window: an
// activation after those is theirs.
class HandBack : public QObject {
public:
    HandBack(QWidget* calculator, QWidget* closed) : QObject(closed), calculator_(calculator), closed_(closed) {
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
        if (ended_ || !window || !calculator_ || window == calculator_->windowHandle() ||
            window == closed_->windowHandle() || window->type() == Qt::Popup) {
            return;
        }
        if (calculator_->isVisible() && calculator_->isEnabled()) calculator_->activateWindow();
    }

    QPointer<QWidget> calculator_;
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
    // The control of the calculator that had the keyboard has it back when
    // the window closes.
    returnFocus_ = calculator ? calculator->focusWidget() : nullptr;
}

void TToolWindow::PlaceBesideCalculator() {
    const QWidget* calculator = parentWidget();
    if (!calculator) return;
    const QSize frame = size().grownBy(Frame());
    const QRect beside = calculator->frameGeometry();
    const QScreen* screen = Screen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        const bool high = frame.height() <= area.height();
        const bool wide = frame.width() <= area.width();
        if (high && beside.right() + frame.width() <= area.right()) {
            PlaceFrameAt({beside.right() + 1, beside.top()});
            return;
        }
        if (high && beside.left() - frame.width() >= area.left()) {
            PlaceFrameAt({beside.left() - frame.width(), beside.top()});
            return;
        }
        if (wide && beside.bottom() + frame.height() <= area.bottom()) {
            PlaceFrameAt({beside.left(), beside.bottom() + 1});
            return;
        }
    }
    PlaceFrameAt(beside.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

void TToolWindow::ShowActive() {
    show();
    raise();
    activateWindow();
}

void TToolWindow::done(int result) {
    QDialog::done(result);
    QWidget* calculator = parentWidget();
    if (!calculator || !calculator->isVisible()) return;
    calculator->activateWindow();
    // The calculator's focus comes back with it. Where it has none left (the
    // error box of a fault takes it from every window), the control that had
    // it when this window opened gets it again.
    const QWidget* kept = calculator->focusWidget();
    if (!(kept && kept->isVisible() && kept->isEnabled()) && returnFocus_ && returnFocus_->window() == calculator &&
        returnFocus_->isVisible() && returnFocus_->isEnabled()) {
        returnFocus_->setFocus(Qt::ActiveWindowFocusReason);
    }
    // The window manager's own choice right after the close is undone.
    if (handBack_) handBack_->End();
    handBack_ = new HandBack(calculator, this);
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
