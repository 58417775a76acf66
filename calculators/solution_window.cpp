#include "calculators/solution_window.h"

#include <QApplication>
#include <QWindow>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QMoveEvent>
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

#include "calculators/graph_window.h"
#include "toolkit/application.h"
#include "toolkit/fonts.h"
#include "toolkit/spoken_view.h"

namespace kalorin::calculators {

namespace {

TSolutionWindow* instance = nullptr;

// The solution's character height: readable from the back of a classroom.
constexpr int kTextHeight = 24;

// The narrowest the window is made to stand beside the fields: lines of
// this many average characters of its text, so that «Q = c·m·(t₂ − t₁)»
// keeps to one line.
constexpr int kNarrowestCharacters = 20;

int Ceil(qreal value) { return static_cast<int>(std::ceil(value)); }

// The fields a calculator's solution explains, on the screen: the visible
// text fields and lists of its own window (not of the tool windows it
// holds); none where it has none.
QRect FieldsOnScreen(const QWidget* calculator) {
    QRect fields;
    if (!calculator) return fields;
    for (const QWidget* field : calculator->findChildren<QWidget*>()) {
        if ((qobject_cast<const QLineEdit*>(field) || qobject_cast<const QComboBox*>(field)) &&
            field->window() == calculator && field->isVisibleTo(calculator)) {
            fields |= QRect(field->mapToGlobal(QPoint(0, 0)), field->size());
        }
    }
    return fields;
}

}  // namespace

TSolutionWindow* TSolutionWindow::Existing() { return instance; }

TSolutionWindow& TSolutionWindow::Open(QWidget* calculator, const ShownSolution& solution) {
    if (!instance) instance = new TSolutionWindow();
    instance->Show(calculator, solution);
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
    // A screen reader reads it line by line in words, the eye sees the
    // notation.
    toolkit::SetSpokenLines(text_, [this] { return solution_.SpokenLines(); });
    // Lines wrap only in a window the screen has made narrower than its text.
    text_->setLineWrapMode(QTextEdit::WidgetWidth);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    copy_ = new QPushButton(QStringLiteral("Копировать"), this);
    copy_->setFont(toolkit::SansFont(16));
    copy_->setAccessibleName(QStringLiteral("Копировать"));
    copy_->setAutoDefault(false);
    QObject::connect(copy_, &QPushButton::clicked, this,
                     [this] { toolkit::RunGuarded([this] { CopySolution(solution_); }); });
    graph_ = new QPushButton(QStringLiteral("График"), this);
    graph_->setFont(toolkit::SansFont(16));
    graph_->setAccessibleName(QStringLiteral("График"));
    graph_->setAutoDefault(false);
    QObject::connect(graph_, &QPushButton::clicked, this,
                     [this] { toolkit::RunGuarded([this] { ShowGraph(); }); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(graph_);
    buttons->addWidget(copy_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);
}

// The window goes with the calculator it stands over when the program ends.
TSolutionWindow::~TSolutionWindow() {
    if (instance == this) instance = nullptr;
}

void TSolutionWindow::SetSolution(const ShownSolution& solution) {
    Fill(solution);
    if (isVisible()) {
        // Moved by the pupil, it stays the pupil's place.
        if (MovedByPupil()) pupilsPlace_ = true;
        const QPoint corner = frameGeometry().topLeft();
        FitToText();
        PlaceFrameAt(corner);
        Placed();
        settled_.start();
        framedWith_ = FrameNow();
    }
}

void TSolutionWindow::Fill(const ShownSolution& solution) {
    solution_ = solution;
    text_->setHtml(solution_.Html());
}

void TSolutionWindow::Show(QWidget* calculator, const ShownSolution& solution) {
    // Where the pupil has put the window, over the same calculator, it stays.
    const bool keepPlace = placedFor_ == calculator && MovedByPupil();
    AttachTo(calculator);
    Fill(solution);
    if (keepPlace) {
        pupilsPlace_ = true;
        narrowedTo_ = 0;
        FitToText();
        PlaceFrameAt(pos());
        Placed();
    } else {
        PlaceAnew();
    }
    settled_.start();
    replaced_ = false;
    framedWith_ = FrameNow();
    ShowActive();
    text_->setFocus();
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
    QSize room = screen->availableGeometry().marginsRemoved(Frame()).size() - chrome - QSize(border, border);
    if (narrowedTo_ > 0) {
        room.setWidth(std::min(room.width(), narrowedTo_ - Frame().left() - Frame().right() - chrome.width() - border));
    }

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

void TSolutionWindow::ShowGraph() {
    // The curve of the solution shown: the answer check shows the fields'
    // solution as they are now, which may not be the calculator's last press.
    if (const HeatingCurve* curve = solution_.Curve()) TGraphWindow::Open(parentWidget(), *curve);
}

bool TSolutionWindow::NarrowTo(int frameWidth) {
    const QMargins margins = layout()->contentsMargins();
    const int textWidth = frameWidth - Frame().left() - Frame().right() - margins.left() - margins.right() -
                          2 * text_->frameWidth() - text_->verticalScrollBar()->sizeHint().width();
    if (textWidth >= text_->fontMetrics().averageCharWidth() * kNarrowestCharacters) {
        narrowedTo_ = frameWidth;
        FitToText();
        if (size().grownBy(Frame()).width() <= frameWidth) return true;
    }
    // Too narrow: the window keeps the size of its text.
    if (narrowedTo_ > 0) {
        narrowedTo_ = 0;
        FitToText();
    }
    return false;
}

QMargins TSolutionWindow::FrameNow() const {
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

bool TSolutionWindow::MovedByPupil() const { return placedFor_ && (pupilsPlace_ || pos() != placedAt_); }

void TSolutionWindow::Placed() { placedAt_ = pos(); }

void TSolutionWindow::PlaceAnew() {
    narrowedTo_ = 0;
    FitToText();
    PlaceBesideCalculator(FieldsOnScreen(parentWidget()));
    placedFor_ = parentWidget();
    pupilsPlace_ = false;
    Placed();
}

void TSolutionWindow::moveEvent(QMoveEvent* event) {
    TToolWindow::moveEvent(event);
    toolkit::RunGuarded([this] { Settle(); });
}

void TSolutionWindow::Settle() {
    // Only in the moment after the program has placed the window, once the
    // window manager has framed it (before, its frame is a guess).
    if (settling_ || !isVisible() || !settled_.isValid() || settled_.elapsed() > kWindowManagerMoment ||
        frameGeometry() == geometry()) {
        return;
    }
    // The window manager moves the window before it shows it, and when it
    // frames it anew; a move of the window shown and active that keeps its
    // frame is the pupil's.
    const QMargins frame = FrameNow();
    const bool shown = windowHandle() && windowHandle()->isExposed() && isActiveWindow();
    if (shown && frame == framedWith_) return;
    framedWith_ = frame;
    const QScreen* screen = Screen();
    if (!screen) return;
    settling_ = true;
    if (!replaced_ && pos() != placedAt_) {
        // The window manager has put the frame elsewhere than asked (it took
        // the corner for the text's, the frame still unknown): placed once
        // more, with the frame as it is now, where the pupil had put it or
        // anew.
        replaced_ = true;
        if (pupilsPlace_) {
            PlaceFrameAt(placedAt_);
        } else {
            PlaceAnew();
        }
    } else if (!screen->availableGeometry().contains(frameGeometry())) {
        const QPoint corner = frameGeometry().topLeft();
        FitToText();
        PlaceFrameAt(corner);
    }
    // Where the window manager has put it is the program's place, not the
    // pupil's.
    if (!pupilsPlace_) placedAt_ = pos();
    settling_ = false;
}

void CopySolution(const ShownSolution& solution) {
    if (solution.Empty()) return;
    auto* data = new QMimeData;
    data->setText(solution.Plain());
    data->setHtml(QStringLiteral("<html><body>") + solution.Html() + QStringLiteral("</body></html>"));
    QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace kalorin::calculators
