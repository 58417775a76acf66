// The answer check as a pupil meets it: opened from the result field's menu
// and by Ctrl+Enter in every input field of every calculator, before any
// press; the question of its window; the verdicts of a right answer, a
// typical mistake, a text it does not understand and data the calculator
// cannot solve, each also the verdict's accessible name and description and
// focused for a screen reader; the staged answer of ice warmed through its
// melting point; the calculator's solution of the same data; nothing written
// into the calculator; the keyboard back in its field after Escape.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>

#include "calculator_fixture.h"
#include "calculators/answer_window.h"
#include "calculators/solution_window.h"
#include "shell_test_main.h"

using namespace calculator_test;

namespace {

// Every given value a window takes, for a task it solves (water, 2 kg,
// 20 → 100 °С, 672 000 J); the result field's own is not typed.
const QString kWater = "Q=672000; m=2; t1=20; t2=100";

// Fills the input fields of `form` from `values`, skipping its result.
void TypeGiven(TCalculatorForm* form, const QString& values) {
    for (const QString& pair : values.split(';', Qt::SkipEmptyParts)) {
        const QString quantity = pair.section('=', 0, 0).trimmed();
        TEdit* field = Field(form, quantity);
        if (!field->isReadOnly()) field->SetText(pair.section('=', 1).trimmed());
    }
}

// The window `name` with water picked in its list, if it has one, and the
// given values typed.
TCalculatorForm* WaterTask(const QString& name, const QString& given) {
    TCalculatorForm* form = Window(name);
    if (TSubstanceForm* substance = SubstanceWindow(name)) Pick(substance, "Вода");
    TypeGiven(form, given);
    return form;
}

// The calculator's window, open.
TAnswerWindow* OpenWindow(TCalculatorForm* form) {
    TAnswerWindow* window = TAnswerWindow::Of(form);
    return window && window->isVisible() ? window : nullptr;
}

// «Проверить свой ответ…» from the result field's menu.
void ChooseCheck(TCalculatorForm* form) {
    std::unique_ptr<QMenu> menu(form->ResultField()->CreateContextMenu());
    QAction* found = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text() == QStringLiteral("Проверить свой ответ…")) found = action;
    }
    QVERIFY2(found, "no item «Проверить свой ответ…» in the result field's menu");
    QVERIFY(found->isEnabled());
    QCOMPARE(menu->actions().last(), found);
    found->trigger();
}

// Types `answer` into «Ваш ответ» and presses Return there.
void Answer(TAnswerWindow* window, const QString& answer) {
    window->AnswerField()->clear();
    for (const QChar ch : answer) {
        QTest::sendKeyEvent(QTest::Click, window->AnswerField(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    QTest::keyClick(window->AnswerField(), Qt::Key_Return);
}

QString Question(const QString& window) {
    if (window == "Form3") return "Найти: m (в кг)";
    if (window == "Form4") return "Найти: Q (в Дж)";
    if (window == "Form5") return "Найти: t₁ (в °С)";
    if (window == "Form6") return "Найти: t₂ (в °С)";
    return "Найти: c (в Дж/(кг·°С))";
}

}  // namespace

// What a rich text draws, its scripts marked: «t<sub>2</sub>» -> «t_2»,
// «10<sup>5</sup>» -> «10^5».
QString Drawn(QString html) {
    html.replace("<sub>", "_").replace("<sup>", "^").replace("</sub>", "").replace("</sup>", "");
    QTextDocument document;
    document.setHtml(html);
    // The raw text keeps the no-break spaces that group digits.
    return document.toRawText();
}

// A plain text's script digits as Drawn marks them: «t₂» -> «t_2».
QString Lowered(const QString& plain) {
    QString out;
    QChar open;
    for (const QChar ch : plain) {
        const QString subscripts = QStringLiteral("₀₁₂₃₄₅₆₇₈₉");
        const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
        const int sub = subscripts.indexOf(ch);
        const int sup = ch == QChar(0x207B) ? 10 : superscripts.indexOf(ch);
        const QChar mark = sub >= 0 ? '_' : sup >= 0 ? '^' : QChar();
        if (!mark.isNull() && mark != open) out += mark;
        open = mark;
        out += sub >= 0 ? QChar('0' + sub) : sup == 10 ? QChar(0x2212) : sup >= 0 ? QChar('0' + sup) : ch;
    }
    return out;
}

class AnswerWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { ResetCalculators(); }
    void cleanup() {
        for (const QString& name : CalculatorNames()) {
            if (TAnswerWindow* window = TAnswerWindow::Of(Window(name))) window->hide();
        }
        if (TSolutionWindow* window = TSolutionWindow::Existing()) window->hide();
    }

    // First, while no calculator has its check yet: the solution window, a
    // dialog of the calculator as well, is not taken for it.
    void theCheckOpensOverAnOpenSolutionWindow() {
        TCalculatorForm* form = WaterTask("Form5", kWater);
        TEdit* t2 = Field(form, "t2");
        QVERIFY(ShowWithFocusIn(form, t2));
        Calculate(form);
        form->ShowSolution();
        TSolutionWindow* solution = TSolutionWindow::Existing();
        QVERIFY(solution && solution->isVisible());
        const QString shown = solution->PlainText();
        QTest::keyClick(t2, Qt::Key_Return, Qt::ControlModifier);
        TAnswerWindow* opened = OpenWindow(form);
        QVERIFY(opened);
        QVERIFY(opened != static_cast<QWidget*>(solution));
        QCOMPARE(opened->Question()->text(), Question("Form5"));
        QCOMPARE(solution->PlainText(), shown);
    }

    // A row for every input field of every calculator, with both Enter keys,
    // and one for the result field's menu in each.
    void theCheckOpensFromTheMenuAndByCtrlEnterBeforeAnyPress_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        for (const QString& window : CalculatorNames()) {
            QTest::addRow("%s, the result field's menu", qPrintable(window)) << window << QString() << 0;
            for (TEdit* edit : Edits(Window(window))) {
                if (edit->isReadOnly()) continue;
                const QString field = FieldSymbol(edit);
                QTest::addRow("%s, Ctrl+Return in %s", qPrintable(window), qPrintable(field))
                    << window << field << int(Qt::Key_Return);
                QTest::addRow("%s, Ctrl+keypad Enter in %s", qPrintable(window), qPrintable(field))
                    << window << field << int(Qt::Key_Enter);
            }
        }
    }
    void theCheckOpensFromTheMenuAndByCtrlEnterBeforeAnyPress() {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(int, key);
        ErrorBoxes boxes;
        TCalculatorForm* form = WaterTask(window, kWater);
        QWidget* had = field.isEmpty() ? static_cast<QWidget*>(form->ResultField()) : Field(form, field);
        QVERIFY(ShowWithFocusIn(form, had));
        const QStringList before = Shown(form);
        const QString solution = form->Solution();
        if (field.isEmpty()) {
            ChooseCheck(form);
            if (QTest::currentTestFailed()) return;
        } else {
            const Qt::KeyboardModifiers modifiers =
                key == Qt::Key_Enter ? Qt::ControlModifier | Qt::KeypadModifier : Qt::ControlModifier;
            QTest::keyClick(had, Qt::Key(key), modifiers);
        }
        TAnswerWindow* opened = OpenWindow(form);
        QVERIFY2(opened, "no answer check over the calculator");
        QCOMPARE(opened->windowTitle(), QString("Проверка ответа"));
        QCOMPARE(opened->parentWidget(), form);
        QVERIFY(opened->windowFlags().testFlag(Qt::Tool));
        QCOMPARE(opened->Question()->text(), Question(window));
        QCOMPARE(opened->AnswerField()->accessibleName(), QString("Ваш ответ"));
        QVERIFY(Within([opened] { return QApplication::focusWidget() == opened->AnswerField(); }));
        // No press ran: the key went to the check only.
        QCOMPARE(Shown(form), before);
        QCOMPARE(form->Solution(), solution);
        QCOMPARE(boxes.Texts(), QStringList());
    }

    // The check and «Показать решение» in every window, on data it solves
    // and on data it cannot.
    void checkingWritesNothingIntoTheCalculator_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("given");
        for (const QString& window : CalculatorNames()) {
            QTest::addRow("%s, water", qPrintable(window)) << window << kWater;
        }
        QTest::newRow("Form3, t2 = t1") << "Form3" << "Q=672000; t1=20; t2=20";
    }
    void checkingWritesNothingIntoTheCalculator() {
        QFETCH(QString, window);
        QFETCH(QString, given);
        ErrorBoxes boxes;
        TCalculatorForm* form = WaterTask(window, given);
        const QStringList before = Shown(form);
        const QString solution = form->Solution();
        const QString tip = TipShown(form->ResultField());
        TAnswerWindow& opened = TAnswerWindow::Open(form);
        Answer(&opened, "123");
        QVERIFY(!opened.Verdict()->text().isEmpty());
        if (opened.SolutionButton()->isVisible()) QTest::mouseClick(opened.SolutionButton(), Qt::LeftButton);
        Answer(&opened, "сорок");
        QCOMPARE(Shown(form), before);
        QCOMPARE(form->Solution(), solution);
        QCOMPARE(TipShown(form->ResultField()), tip);
        QCOMPARE(boxes.Texts(), QStringList());
    }

    void theVerdictIsShownNamedAndFocused_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("substance");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("solution");
        QTest::newRow("right") << "Form4" << "Вода" << kWater << "672 000 Дж" << "Верно." << "Верно." << true;
        QTest::newRow("right in the specific-heat window") << "Form7" << "" << kWater << "4,2 кДж/(кг·°С)"
                                                           << "Верно." << "Верно." << true;
        QTest::newRow("a typical mistake")
            << "Form4" << "Вода" << kWater << "840000"
            << "Неверно: похоже, вместо изменения температуры t₂ − t₁ взята одна t₂. Верный шаг: Q = 2 · 4200 · "
               "(100 − 20)."
            << "Неверно: похоже, вместо изменения температуры тэ два минус тэ один взята одна тэ два. Верный шаг: "
               "ку равно 2 умножить на 4200 умножить на скобка открывается 100 минус 20 скобка закрывается."
            << true;
        QTest::newRow("not understood") << "Form6" << "Вода" << kWater << "сорок"
                                        << "Не понял ответ: «сорок». Напишите число, например 672\u00a0000 или 6,72·10⁵."
                                        << "Не понял ответ: «сорок». Напишите число, например 672000 или шесть целых "
                                           "семьдесят две сотых умножить на десять в пятой степени."
                                        << true;
        QTest::newRow("unsolvable") << "Form3" << "Вода" << "Q=672000; t1=20; t2=20" << "2"
                                    << "С такими данными задача не решается: t₂ = t₁, а делить на t₂ − t₁ = 0 нельзя."
                                    << "С такими данными задача не решается: тэ два равно тэ один, а делить на "
                                       "тэ два минус тэ один равно 0 нельзя."
                                    << false;
        QTest::newRow("ice through its melting point, staged") << "Form4" << "Лёд" << "m=1; t1=-10; t2=10"
                                                               << "403 000" << "Верно с учётом плавления."
                                                               << "Верно с учётом плавления." << true;
    }
    void theVerdictIsShownNamedAndFocused() {
        QFETCH(QString, window);
        QFETCH(QString, substance);
        QFETCH(QString, given);
        QFETCH(QString, answer);
        QFETCH(QString, verdict);
        QFETCH(QString, said);
        QFETCH(bool, solution);
        TCalculatorForm* form = Window(window);
        if (!substance.isEmpty()) Pick(SubstanceWindow(window), substance);
        TypeGiven(form, given);
        QVERIFY(ShowWithFocusIn(form, Edits(form).front()));
        TAnswerWindow& opened = TAnswerWindow::Open(form);
        QVERIFY(!opened.SolutionButton()->isVisible());
        Answer(&opened, answer);
        // A verdict that differs is printed as text, not as escapes cut short.
        // It is drawn as rich text, its indices set lower (t₂ as t and a
        // lowered 2), and a screen reader is given it in words, the
        // notation said.
        QCOMPARE(opened.Verdict()->textFormat(), Qt::RichText);
        COMPARE_SOLUTION(Drawn(opened.Verdict()->text()), Lowered(verdict));
        COMPARE_SOLUTION(opened.Verdict()->accessibleName(), said);
        COMPARE_SOLUTION(opened.Verdict()->accessibleDescription(), said);
        QVERIFY(Within([&opened] { return QApplication::focusWidget() == opened.Verdict(); }));
        QCOMPARE(opened.SolutionButton()->isVisible(), solution);
        // The window holds its verdict inside the screen's free area.
        const QRect area = opened.screen()->availableGeometry();
        QVERIFY2(area.contains(opened.frameGeometry()), qPrintable(QString("%1,%2 %3×%4 outside the screen")
                                                                      .arg(opened.frameGeometry().x())
                                                                      .arg(opened.frameGeometry().y())
                                                                      .arg(opened.frameGeometry().width())
                                                                      .arg(opened.frameGeometry().height())));
        QVERIFY(opened.Verdict()->height() >= opened.Verdict()->heightForWidth(opened.Verdict()->width()));
    }

    // Opened again, the check shows nothing of the last one.
    void aReopenedCheckShowsNoOldVerdict() {
        WaterTask("Form4", kWater);
        TAnswerWindow& opened = TAnswerWindow::Open(Form4);
        Answer(&opened, "840000");
        QVERIFY(opened.Verdict()->accessibleName().startsWith("Неверно"));
        QTest::keyClick(opened.Verdict(), Qt::Key_Escape);
        QVERIFY(!opened.isVisible());
        TAnswerWindow& again = TAnswerWindow::Open(Form4);
        QCOMPARE(&again, &opened);
        QVERIFY(again.isVisible());
        QVERIFY(again.AnswerField()->text().isEmpty());
        QVERIFY(again.Verdict()->text().isEmpty());
        QVERIFY(!again.Verdict()->isVisible());
        QVERIFY(!again.SolutionButton()->isVisible());
    }

    // The check stands beside its calculator, so that the data stay in
    // sight: right where the screen has room, else left, else below, and
    // over it only where no side has room; always inside the screen.
    void theCheckStandsBesideItsCalculator_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("room on the right") << "right";
        QTest::newRow("room on the left only") << "left";
        QTest::newRow("room below only") << "below";
        QTest::newRow("no room beside") << "over";
    }
    void theCheckStandsBesideItsCalculator() {
        QFETCH(QString, where);
        TCalculatorForm* form = Form4;
        QVERIFY(ShowWithFocusIn(form, Edits(form).front()));
        const QRect area = form->screen()->availableGeometry();
        TAnswerWindow& opened = TAnswerWindow::Open(form);
        const QSize check = opened.frameGeometry().size();
        opened.hide();
        // The calculator's frame is made as wide and high as each case needs.
        QSize size = form->frameGeometry().size();
        const QMargins frame(form->geometry().left() - form->frameGeometry().left(),
                             form->geometry().top() - form->frameGeometry().top(),
                             form->frameGeometry().right() - form->geometry().right(),
                             form->frameGeometry().bottom() - form->geometry().bottom());
        QPoint corner = area.topLeft();
        if (where == "right") {
            size.setWidth(std::min(size.width(), area.width() - check.width() - 10));
        } else if (where == "left") {
            size.setWidth(std::min(size.width(), area.width() - check.width() - 10));
            corner.setX(area.right() + 1 - size.width());
        } else {
            // Too wide for the check beside it on either side.
            size.setWidth(area.width() - check.width() / 2);
            corner.setX(area.left() + check.width() / 4);
            if (where == "below") size.setHeight(std::min(size.height(), area.height() - check.height() - 10));
            if (where == "over") size.setHeight(area.height());
        }
        // The calculator as it was, for the tests after this one.
        struct Restore {
            TCalculatorForm* form;
            QSize minimum = form->minimumSize(), maximum = form->maximumSize(), size = form->size();
            QPoint position = form->pos();
            ~Restore() {
                form->setMinimumSize(minimum);
                form->setMaximumSize(maximum);
                form->resize(size);
                form->move(position);
            }
        } const restore{form};
        form->setMinimumSize(0, 0);
        form->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        form->resize(size.shrunkBy(frame));
        form->move(corner);
        QVERIFY(Within([&] { return form->frameGeometry().topLeft() == corner; }));
        TAnswerWindow::Open(form);
        const QRect calculator = form->frameGeometry();
        const QRect placed = opened.frameGeometry();
        const QString figures = QString("calculator %1,%2 %3×%4; check %5,%6 %7×%8; screen %9×%10")
                                    .arg(calculator.x()).arg(calculator.y()).arg(calculator.width()).arg(calculator.height())
                                    .arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())
                                    .arg(area.width()).arg(area.height());
        QVERIFY2(area.contains(placed), qPrintable("outside the screen: " + figures));
        if (where == "right") QVERIFY2(placed.left() > calculator.right(), qPrintable(figures));
        if (where == "left") QVERIFY2(placed.right() < calculator.left(), qPrintable(figures));
        if (where == "below") QVERIFY2(placed.top() > calculator.bottom(), qPrintable(figures));
        if (where == "over") QVERIFY2(calculator.contains(placed.center()), qPrintable(figures));
        if (where != "over") QVERIFY2(!placed.intersects(calculator), qPrintable(figures));
    }

    // «Показать решение» before any press shows what the press will write.
    void theSolutionShownIsThePresssOwn_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("substance");
        QTest::addColumn<QString>("given");
        QTest::newRow("ice through its melting point") << "Form4" << "Лёд" << "m=1; t1=-10; t2=10";
        QTest::newRow("specific heat, with its suggestion") << "Form7" << "" << kWater;
        QTest::newRow("final temperature") << "Form6" << "Медь" << "Q=3800; m=1; t1=";
    }
    void theSolutionShownIsThePresssOwn() {
        QFETCH(QString, window);
        QFETCH(QString, substance);
        QFETCH(QString, given);
        TCalculatorForm* form = Window(window);
        if (!substance.isEmpty()) Pick(SubstanceWindow(window), substance);
        TypeGiven(form, given);
        TAnswerWindow& opened = TAnswerWindow::Open(form);
        Answer(&opened, "1");
        QTest::mouseClick(opened.SolutionButton(), Qt::LeftButton);
        TSolutionWindow* solution = TSolutionWindow::Existing();
        QVERIFY(solution && solution->isVisible());
        QCOMPARE(solution->parentWidget(), form);
        const QString shown = solution->PlainText();
        Calculate(form);
        QCOMPARE(shown, form->Solution());
    }

    void anotherTryAfterShiftTabAndEscapeGivesTheKeyboardBackToTheFieldThatHadIt() {
        WaterTask("Form6", kWater);
        TEdit* t1 = Field(Form6, "t1");
        QVERIFY(ShowWithFocusIn(Form6, t1));
        QTest::keyClick(t1, Qt::Key_Return, Qt::ControlModifier);
        TAnswerWindow* opened = OpenWindow(Form6);
        QVERIFY(opened);
        QVERIFY(Within([opened] { return QApplication::focusWidget() == opened->AnswerField(); }));
        Answer(opened, "100");
        QVERIFY(Within([opened] { return QApplication::focusWidget() == opened->Verdict(); }));
        // Shift+Tab from the verdict goes back to the answer for another try.
        QTest::keyClick(opened->Verdict(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(Within([opened] { return QApplication::focusWidget() == opened->AnswerField(); }));
        Answer(opened, "-100");
        QVERIFY(Within([opened] { return QApplication::focusWidget() == opened->Verdict(); }));
        QVERIFY(opened->Verdict()->accessibleName().startsWith("Неверно"));
        QTest::keyClick(opened->Verdict(), Qt::Key_Escape);
        QVERIFY(!opened->isVisible());
        QVERIFY(Within([t1] { return QApplication::focusWidget() == t1; }));
    }
};

KALORIN_SHELL_TEST_MAIN(AnswerWindowTest)
#include "answer_window_test.moc"
