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

#include "calculators/graph_window.h"
#include "toolkit/application.h"
#include "toolkit/fonts.h"
#include "toolkit/spoken_view.h"

namespace kalorin::calculators {

namespace {

TSolutionWindow* instance = nullptr;

// The solution's character height: readable from the back of a classroom.
constexpr int kTextHeight = 24;

int Ceil(qreal value) { return static_cast<int>(std::ceil(value)); }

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
                     [this] { toolkit::RunGuarded([this] { ShowGraphOver(parentWidget()); }); });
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
        const QPoint corner = frameGeometry().topLeft();
        FitToText();
        PlaceFrameAt(corner);
    }
}

void TSolutionWindow::Fill(const ShownSolution& solution) {
    solution_ = solution;
    text_->setHtml(solution_.Html());
}

void TSolutionWindow::Show(QWidget* calculator, const ShownSolution& solution) {
    AttachTo(calculator);
    Fill(solution);
    FitToText();
    PlaceBesideCalculator();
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

void CopySolution(const ShownSolution& solution) {
    if (solution.Empty()) return;
    auto* data = new QMimeData;
    data->setText(solution.Plain());
    data->setHtml(QStringLiteral("<html><body>") + solution.Html() + QStringLiteral("</body></html>"));
    QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace kalorin::calculators
