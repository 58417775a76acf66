#include "calculators/answer_window.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "calculators/solution_window.h"
#include "toolkit/application.h"
#include "toolkit/fonts.h"

namespace kalorin::calculators {

namespace {

// The character height of the window's texts.
constexpr int kTextHeight = 16;
// The verdict wraps at about this many characters; narrowed beside the
// fields it reads, at this many at least.
constexpr int kVerdictCharacters = 48;
constexpr int kNarrowestCharacters = 22;

}  // namespace

TAnswerWindow* TAnswerWindow::Of(AnswerSource* source) {
    if (!source) return nullptr;
    const QWidget* calculator = source->AnswerWindowParent();
    // The class has no meta-object of its own: findChild would take any
    // dialog of the calculator (the solution window) for it.
    for (QObject* child : calculator->children()) {
        if (auto* window = dynamic_cast<TAnswerWindow*>(child)) return window;
    }
    return nullptr;
}

TAnswerWindow& TAnswerWindow::Open(AnswerSource* calculator) {
    TAnswerWindow* window = Of(calculator);
    if (!window) window = new TAnswerWindow(calculator);
    window->Show();
    return *window;
}

AnswerSource::Verdict AnswerSource::Verdict::Of(VerdictDocument document, bool solvable) {
    const QString text = QString::fromStdString(PlainVerdict(document));
    const QString html = QString::fromStdString(VerdictHtml(document));
    return {std::move(document), solvable, text, html};
}

QString AnswerSource::Verdict::Spoken() const { return QString::fromStdString(SpokenVerdict(document)); }

TAnswerWindow::TAnswerWindow(AnswerSource* calculator) : calculator_(calculator) {
    setParent(calculator->AnswerWindowParent(), Qt::Tool);
    setWindowTitle(QStringLiteral("Проверка ответа"));
    setObjectName(QStringLiteral("AnswerWindow"));
    // θ, η, τ and ′ come from the serif face.
    setFont(toolkit::SansFontWithSerifFallback(kTextHeight));

    question_ = new QLabel(this);
    auto* caption = new QLabel(QStringLiteral("Ваш ответ:"), this);
    answer_ = new QLineEdit(this);
    answer_->setAccessibleName(QStringLiteral("Ваш ответ"));
    caption->setBuddy(answer_);
    check_ = new QPushButton(QStringLiteral("Проверить"), this);
    check_->setAccessibleName(QStringLiteral("Проверить"));
    solution_ = new QPushButton(QStringLiteral("Показать решение"), this);
    solution_->setAccessibleName(QStringLiteral("Показать решение"));
    for (QPushButton* button : {check_, solution_}) {
        // Enter in the field checks once, through its own signal.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("verdict"));
    verdict_->setWordWrap(true);
    verdict_->setTextFormat(Qt::RichText);
    // The verdict takes the keyboard when it comes, so that a screen reader
    // reads it at once (Qt 6.4 has no announcement event).
    verdict_->setFocusPolicy(Qt::StrongFocus);
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    QObject::connect(answer_, &QLineEdit::returnPressed, this, [this] { toolkit::RunGuarded([this] { Check(); }); });
    QObject::connect(check_, &QPushButton::clicked, this, [this] { toolkit::RunGuarded([this] { Check(); }); });
    QObject::connect(solution_, &QPushButton::clicked, this,
                     [this] { toolkit::RunGuarded([this] { ShowSolution(); }); });

    auto* field = new QHBoxLayout;
    field->addWidget(caption);
    field->addWidget(answer_, 1);
    auto* buttons = new QHBoxLayout;
    buttons_ = buttons;
    buttons->addStretch();
    buttons->addWidget(check_);
    buttons->addWidget(solution_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question_);
    layout->addLayout(field);
    layout->addWidget(verdict_);
    layout->addLayout(buttons);
    // Shift+Tab from the verdict goes straight back to the answer, for the
    // next try.
    setTabOrder(answer_, verdict_);
    setTabOrder(verdict_, check_);
    setTabOrder(check_, solution_);
}

void TAnswerWindow::Show() {
    AttachTo(calculator_->AnswerWindowParent());
    // What is sought, as the window that asks seeks it now.
    question_->setText(calculator_->AnswerQuestion());
    question_->setAccessibleName(calculator_->SpokenQuestion());
    // Nothing is kept from an earlier check.
    answer_->clear();
    verdict_->clear();
    verdict_->hide();
    solution_->hide();
    narrowed_ = 0;
    buttons_->setDirection(QBoxLayout::LeftToRight);
    FitToContent();
    PlaceBesideCalculator(calculator_->AnswerFieldsOnScreen());
    ShowActive();
    answer_->setFocus(Qt::ActiveWindowFocusReason);
}

void TAnswerWindow::FitToContent() {
    int width = verdict_->fontMetrics().averageCharWidth() * kVerdictCharacters;
    if (const QScreen* screen = Screen()) {
        const QMargins margins = layout()->contentsMargins();
        const int room = screen->availableGeometry().marginsRemoved(Frame()).width() - margins.left() - margins.right();
        width = std::min(width, room);
    }
    if (narrowed_ > 0) width = std::min(width, narrowed_);
    verdict_->setFixedWidth(std::max(width, 1));
    adjustSize();
    // Narrowed, the answer field gives up the width its hint asks for.
    if (narrowed_ > 0) {
        const QMargins margins = layout()->contentsMargins();
        resize(std::max(minimumSizeHint().width(), width + margins.left() + margins.right()), height());
    }
}

bool TAnswerWindow::NarrowTo(int frameWidth) {
    const QMargins margins = layout()->contentsMargins();
    const int width = frameWidth - Frame().left() - Frame().right() - margins.left() - margins.right();
    if (width < verdict_->fontMetrics().averageCharWidth() * kNarrowestCharacters) return false;
    narrowed_ = width;
    // The buttons one under the other, so that they hold the window no wider.
    buttons_->setDirection(QBoxLayout::TopToBottom);
    FitToContent();
    // The question and the buttons may hold the window wider than its verdict.
    return size().grownBy(Frame()).width() <= frameWidth;
}

void TAnswerWindow::Check() {
    const AnswerSource::Verdict verdict = calculator_->CheckTypedAnswer(answer_->text());
    verdict_->setText(verdict.html);
    const QString spoken = verdict.Spoken();
    verdict_->setAccessibleName(spoken);
    verdict_->setAccessibleDescription(spoken);
    verdict_->show();
    // The solution is offered where there is one.
    solution_->setVisible(verdict.solvable);
    const QPoint corner = frameGeometry().topLeft();
    FitToContent();
    PlaceFrameAt(corner);
    // A verdict that has made the window reach over the fields it reads
    // moves it beside them again.
    const QRect fields = calculator_->AnswerFieldsOnScreen();
    if (!fields.isNull() && frameGeometry().intersects(fields)) PlaceBesideCalculator(fields);
    verdict_->setFocus(Qt::OtherFocusReason);
    QAccessibleEvent named(verdict_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent described(verdict_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

void TAnswerWindow::ShowSolution() {
    const ShownSolution solution = calculator_->SolutionOfFields();
    if (solution.Empty()) return;
    TSolutionWindow::Open(calculator_->AnswerWindowParent(), solution);
}

}  // namespace kalorin::calculators
