#include "calculators/solution_window.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "toolkit/fonts.h"

namespace kalorin::calculators {

namespace {

TSolutionWindow* instance = nullptr;

// The solution's character height: readable from the back of a classroom.
constexpr int kTextHeight = 24;
// The width its lines are laid out in.
constexpr int kTextWidth = 720;

}  // namespace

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
    text_->setFont(toolkit::SansFont(kTextHeight));
    text_->setAccessibleName(QStringLiteral("Решение"));
    copy_ = new QPushButton(QStringLiteral("Копировать"), this);
    copy_->setFont(toolkit::SansFont(16));
    copy_->setAccessibleName(QStringLiteral("Копировать"));
    copy_->setAutoDefault(false);
    QObject::connect(copy_, &QPushButton::clicked, this, [this] { CopySolution(plain_, html_); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);
    resize(760, 600);
}

// The window goes with the calculator it stands over when the program ends.
TSolutionWindow::~TSolutionWindow() {
    if (instance == this) instance = nullptr;
}

void TSolutionWindow::SetSolution(const QString& plain, const QString& html) {
    plain_ = plain;
    html_ = html;
    text_->setHtml(html);
}

void TSolutionWindow::Show(QWidget* calculator, const QString& plain, const QString& html) {
    SetSolution(plain, html);
    FitToText();
    if (calculator) {
        if (parentWidget() != calculator) {
            // A tool window of the calculator that asked: it stands over it
            // and has no taskbar entry of its own.
            const QSize size = this->size();
            setParent(calculator, Qt::Tool);
            resize(size);
        }
        const QRect over = calculator->frameGeometry();
        QRect frame = frameGeometry();
        if (!isVisible()) frame.setSize(size());
        move(over.center() - QPoint(frame.width() / 2, frame.height() / 2));
    }
    show();
    raise();
    activateWindow();
    text_->setFocus();
}

void TSolutionWindow::FitToText() {
    // The whole solution without scrolling where the screen has room for it.
    QTextDocument* document = text_->document();
    document->setTextWidth(kTextWidth);
    const int margins = 2 * text_->frameWidth() + 2 * static_cast<int>(document->documentMargin());
    const int textHeight = static_cast<int>(std::ceil(document->size().height())) + margins;
    const int chrome = height() - text_->height();
    int wanted = textHeight + (chrome > 0 ? chrome : 60);
    if (const QScreen* screen = this->screen()) wanted = std::min(wanted, screen->availableGeometry().height() * 4 / 5);
    resize(kTextWidth + margins + 2 * layout()->contentsMargins().left() + 24, wanted);
}

void CopySolution(const QString& plain, const QString& html) {
    auto* data = new QMimeData;
    data->setText(plain);
    data->setHtml(QStringLiteral("<html><body>") + html + QStringLiteral("</body></html>"));
    QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace kalorin::calculators
