/*
 * Turns a typed problem code into a filled and opened calculator window. The constructor builds
 * the controls from the kControls table, which ties each one to its member pointer and the button
 * to Button1Click. A click passes the field's text to ReadProblemCode: without a problem in the
 * reading the window stays open and shows the message; with one it closes, and EnterVariant fills
 * the window that is then shown. CalculatorOf hands out the calculators' global form pointers, so
 * those forms must be created before a code is accepted.
 */
#include "shell/unit24.h"

#include <QKeyEvent>

#include "calculators/unit3.h"
#include "calculators/unit4.h"
#include "calculators/unit5.h"
#include "calculators/unit6.h"
#include "calculators/unit7.h"
#include "calculators/variant_entry.h"
#include "core/check/variants.h"
#include "shell/window_set.h"
#include "toolkit/announcement.h"
#include "toolkit/builder.h"

namespace kalorin::shell {

TForm24* Form24 = nullptr;

namespace {

const WindowProperties kWindow{
    .caption = "Вариант по коду",
    .frame = FrameKind::ToolWindow,
    .clientSize = {420, 200},
    .colour = clSkyBlue,
    .placement = Placement::Centred,
};

constexpr TextFont kHeading{Face::Sans, 20, Regular};
constexpr TextFont kCaption{Face::Sans, 13, Regular};
constexpr TextFont kMessage{Face::Sans, 13, Bold};
constexpr TextFont kButton{Face::Sans, 14, Bold};

using F = TForm24;
// The strips frame the 420 by 200 client area and partly run past it: Image3 spans x from -33 to
// 427, so the bottom edge has no gap at the corners.
const Control<F> kControls[] = {
    {.name = "Label1", .field = &F::Label1, .box = {20, 16, 200, 24}, .text = "Код задачи:", .font = kHeading,
     .colour = clWindowText},
    {.name = "Label2", .field = &F::Label2, .box = {20, 80, 380, 16},
     .text = "Код стоит на листе у задачи, например 17-05-6.", .font = kCaption, .colour = clWindowText},
    {.name = "Label3", .field = &F::Label3, .box = {20, 140, 380, 44}, .text = "", .font = kMessage, .colour = clRed,
     .settings = {.wordWrap = true, .fixedSize = true}},
    {.name = "Image1", .field = &F::Image1, .box = {-1, -5, 10, 210}, .picture = Picture::FrameStrip},
    {.name = "Image2", .field = &F::Image2, .box = {411, 0, 9, 200}, .picture = Picture::FrameStrip},
    {.name = "Image3", .field = &F::Image3, .box = {-33, 183, 460, 17}, .picture = Picture::FrameStrip},
    {.name = "Image4", .field = &F::Image4, .box = {-19, -4, 460, 13}, .picture = Picture::FrameStrip},
    {.name = "Edit1", .field = &F::Edit1, .box = {20, 48, 240, 24},
     .settings = {.tab = 0, .accessibleName = "Код варианта"}},
    {.name = "Button1", .field = &F::Button1, .box = {276, 46, 124, 28}, .text = "Открыть", .font = kButton,
     .settings = {.tab = 1, .accessibleName = "Открыть"}, .handler = &F::Button1Click},
};

// The calculator that solves for the unknown.
calculators::TCalculatorForm* CalculatorOf(Quantity unknown) {
    switch (unknown) {
        case Quantity::Q: return calculators::Form4;
        case Quantity::m: return calculators::Form3;
        case Quantity::t1: return calculators::Form5;
        case Quantity::t2: return calculators::Form6;
        case Quantity::c: return calculators::Form7;
    }
    // Reached when the value matches none of the cases; the function then answers with the same
    // form as for Q.
    return calculators::Form4;
}

}  // namespace

TForm24::TForm24() : TForm(kWindow) {
    // The member pointers are null until Build has filled them, so the lines that use Edit1,
    // Label1 and Label3 must follow it.
    Build(this, kControls);
    Edit1->setAccessibleDescription(QStringLiteral("код задачи с листа вариантов, например 17-05-6"));
    Label3->setAccessibleName(QStringLiteral("Сообщение"));
    Label1->setBuddy(Edit1);
    // Enter goes through the button's click, so both ways of opening run the same handler.
    QObject::connect(Edit1, &QLineEdit::returnPressed, this, [this] { Button1->click(); });
}

void TForm24::Button1Click(TObject*) {
    const ProblemCodeReading reading = ReadProblemCode(Edit1->text().toStdString());
    if (!reading.problem) {
        const QString message = QString::fromStdString(reading.message);
        Label3->SetText(message);
        Label3->setAccessibleDescription(message);
        toolkit::AnnounceFrom(this, message);
        return;
    }
    Label3->SetText({});
    Close();
    const VariantProblem& problem = *reading.problem;
    // The calculator's data is looked at first; the exchange counts only when there is none.
    if (problem.calculator) {
        calculators::TCalculatorForm* calculator = CalculatorOf(problem.calculator->unknown);
        // The data goes in before Show, so the window appears already filled.
        calculators::EnterVariant(*calculator, *problem.calculator);
        calculator->Show();
    } else if (problem.exchange) {
        calculators::TForm22& exchange = HeatExchangeWindow();
        calculators::EnterVariant(exchange, *problem.exchange);
        exchange.Show();
    }
}

void TForm24::keyPressEvent(QKeyEvent* event) {
    // Escape together with a modifier goes on to the base class like any other key.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Close();
        return;
    }
    TForm::keyPressEvent(event);
}

}  // namespace kalorin::shell
