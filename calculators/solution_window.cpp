#include "calculators/solution_window.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>

#include "toolkit/application.h"
#include "toolkit/fonts.h"

namespace kalorin::calculators {

namespace {

TSolutionWindow* instance = nullptr;

// The solution's character height: readable from the back of a classroom.
constexpr int kTextHeight = 24;

// The width of the frame the window manager has drawn around a window (none
// before its first showing).
QMargins FrameOf(const QWidget* window) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

int Ceil(qreal value) { return static_cast<int>(std::ceil(value)); }

}  // namespace

// The moment after the solution window has closed in which a window manager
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
        QTimer::singleShot(TSolutionWindow::kWindowManagerMoment, this, [this] { End(); });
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

TSolutionWindow* TSolutionWindow::Existing() { return instance; }

TSolutionWindow& TSolutionWindow::Open(QWidget* calculator, const QString& plain, const QString& html) {
    if (!instance) instance = new TSolutionWindow();
    instance->Show(calculator, plain, html);
    return *instance;
}

TSolutionWindow::TSolutionWindow() {
    setWindowFlags(Qt::Tool);
    setWindowTitle(QStringLiteral("Решение"));
    setObjectName(QStringLiteral("SolutionWindow"));
    text_ = new QTextEdit(this);
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setFont(toolkit::SansFontWithSerifFallback(kTextHeight));
    text_->setAccessibleName(QStringLiteral("Решение"));
    // Lines wrap only in a window the screen has made narrower than its text.
    text_->setLineWrapMode(QTextEdit::WidgetWidth);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    copy_ = new QPushButton(QStringLiteral("Копировать"), this);
    copy_->setFont(toolkit::SansFont(16));
    copy_->setAccessibleName(QStringLiteral("Копировать"));
    copy_->setAutoDefault(false);
    QObject::connect(copy_, &QPushButton::clicked, this,
                     [this] { toolkit::RunGuarded([this] { CopySolution(plain_, html_); }); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);
}

// The window goes with the calculator it stands over when the program ends.
TSolutionWindow::~TSolutionWindow() {
    if (instance == this) instance = nullptr;
}

void TSolutionWindow::SetSolution(const QString& plain, const QString& html) {
    Fill(plain, html);
    if (isVisible()) {
        const QPoint corner = frameGeometry().topLeft();
        FitToText();
        PlaceFrameAt(corner);
    }
}

void TSolutionWindow::Fill(const QString& plain, const QString& html) {
    plain_ = plain;
    html_ = html;
    text_->setHtml(html);
}

void TSolutionWindow::Show(QWidget* calculator, const QString& plain, const QString& html) {
    if (handBack_) handBack_->End();
    if (calculator && parentWidget() != calculator) {
        // A tool window of the calculator that asked: it stands over it
        // and has no taskbar entry of its own.
        setParent(calculator, Qt::Tool);
    }
    // The control of the calculator that had the keyboard (the result field,
    // whose menu asked for the window) has it back when the window closes.
    returnFocus_ = calculator ? calculator->focusWidget() : nullptr;
    Fill(plain, html);
    FitToText();
    if (calculator) {
        const QSize frame = size().grownBy(Frame());
        PlaceFrameAt(calculator->frameGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
    }
    show();
    raise();
    activateWindow();
    text_->setFocus();
}

void TSolutionWindow::done(int result) {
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

QScreen* TSolutionWindow::Screen() const {
    if (isVisible() || !parentWidget()) return screen();
    return parentWidget()->screen();
}

QMargins TSolutionWindow::Frame() const {
    const QMargins own = FrameOf(this);
    if (!own.isNull() || !parentWidget()) return own;
    return FrameOf(parentWidget()->window());
}

void TSolutionWindow::FitToText() {
    // The room for the text view: the screen's free area without the
    // window's frame, its margins and its button row.
    const QScreen* screen = Screen();
    if (!screen) return;
    const QMargins margins = layout()->contentsMargins();
    const QSize chrome(margins.left() + margins.right(),
                       layout()->totalSizeHint().height() - text_->sizeHint().height());
    const int border = 2 * text_->frameWidth();
    const QSize room = screen->availableGeometry().marginsRemoved(Frame()).size() - chrome - QSize(border, border);

    // The text's own size: its longest line unwrapped, all its lines. A
    // narrower room wraps the lines; a lower one scrolls them, and the scroll
    // bar takes its width from the text.
    const std::unique_ptr<QTextDocument> probe(text_->document()->clone());
    probe->setTextWidth(-1);
    const int natural = Ceil(probe->idealWidth());
    int width = std::min(natural, room.width());
    probe->setTextWidth(width);
    int height = Ceil(probe->size().height());
    if (height > room.height()) {
        width = std::min(natural + text_->verticalScrollBar()->sizeHint().width(), room.width());
        height = room.height();
    }
    resize(QSize(width + border, height + border) + chrome);
}

void TSolutionWindow::PlaceFrameAt(const QPoint& corner) {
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

void CopySolution(const QString& plain, const QString& html) {
    auto* data = new QMimeData;
    data->setText(plain);
    data->setHtml(QStringLiteral("<html><body>") + html + QStringLiteral("</body></html>"));
    QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace kalorin::calculators
