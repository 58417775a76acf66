// A calculator by ear: the answer of a press by Enter or by the button, and
// the capacity of a picked substance, said to a screen reader as a
// notification of the window while the keyboard stays where it was; nothing
// said by a press that fails; Escape hides the window as the back button
// does; the solution opened from the answer check gives the keyboard back to
// the check, and the check to the calculator.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "calculator_fixture.h"
#include "calculators/answer_window.h"
#include "calculators/solution_window.h"
#include "shell_test_main.h"
#include "toolkit/announcement.h"

using namespace calculator_test;

namespace {

// "~" stands for the no-break space that groups digits.
QString Nb(QString text) { return text.replace('~', QChar(0x00A0)); }

// The window's notification, the control that says its announcements.
QWidget* Notification(TCalculatorForm* form) {
    for (QWidget* child : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(child);
            face && face->role() == QAccessible::Notification) {
            return child;
        }
    }
    return nullptr;
}

// Water picked in `form`, the given values typed, the window shown and the
// keyboard in `field`; the field, or nullptr where the keyboard did not get
// there.
TEdit* WaterTaskWithFocusIn(TSubstanceForm* form, const QString& given, const QString& field) {
    Pick(form, "Вода");
    Type(form, given);
    TEdit* where = Field(form, field);
    return ShowWithFocusIn(form, where) ? where : nullptr;
}

// The answer check opened by Ctrl+Enter in `field`, once it is the active
// window; nullptr otherwise.
TAnswerWindow* CheckByCtrlEnter(TCalculatorForm* form, TEdit* field) {
    QTest::keyClick(field, Qt::Key_Return, Qt::ControlModifier);
    TAnswerWindow* check = TAnswerWindow::Of(form);
    if (!check || !Within([check] { return QApplication::activeWindow() == check; })) return nullptr;
    return check;
}

}  // namespace

class HeardTest : public QObject {
    Q_OBJECT

private slots:
    void init() { ResetCalculators(); }
    // The answer checks and the solution window closed again.
    void cleanup() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (dynamic_cast<TToolWindow*>(window)) window->hide();
        }
    }

    void theAnswerIsSaidWhereTheKeyboardStays_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("substance");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<QString>("said");
        QTest::newRow("heat by Enter in t2") << "Form4" << "Вода" << "m=2; t1=20; t2=50" << "t2" << true
                                             << "ку равно 252000 джоулей.";
        QTest::newRow("heat by the button") << "Form4" << "Вода" << "m=2; t1=20; t2=50" << "m" << false
                                            << "ку равно 252000 джоулей.";
        QTest::newRow("cooling, with its remark") << "Form4" << "Вода" << "m=2; t1=50; t2=20" << "t1" << true
                                                  << "ку равно минус 252000 джоулей. Замечаний: 1, оно в решении.";
        QTest::newRow("capacity with the substance the table suggests")
            << "Form7" << "" << "Q=252000; m=2; t1=20; t2=50" << "Q" << true
            << "це равно 4200 джоулей на килограмм-градус Цельсия. По таблице ближе всего: Вода (4200 джоулей на "
               "килограмм-градус Цельсия).";
    }

    void theAnswerIsSaidWhereTheKeyboardStays() {
        QFETCH(QString, window);
        QFETCH(QString, substance);
        QFETCH(QString, given);
        QFETCH(QString, field);
        QFETCH(bool, byEnter);
        QFETCH(QString, said);
        TCalculatorForm* form = Window(window);
        if (!substance.isEmpty()) Pick(SubstanceWindow(window), substance);
        Type(form, given);
        TEdit* where = Field(form, field);
        QVERIFY(ShowWithFocusIn(form, where));
        if (byEnter) {
            const ErrorBoxes none;
            QTest::keyClick(where, Qt::Key_Return);
            QVERIFY2(none.Texts().isEmpty(), qPrintable(none.Texts().join("; ")));
        } else {
            Calculate(form);
        }
        QCOMPARE(LastAnnouncement(form), said);
        QCOMPARE(QApplication::focusWidget(), where);
        // Said by a control that is never drawn and never takes the keyboard.
        QWidget* notification = Notification(form);
        QVERIFY(notification);
        QVERIFY(notification->size().isEmpty());
        QCOMPARE(notification->focusPolicy(), Qt::NoFocus);
        QCOMPARE(notification->accessibleName(), said);
    }

    void aPressThatFailsSaysNothingNew() {
        TSubstanceForm* form = Form3;
        TEdit* t2 = WaterTaskWithFocusIn(form, "Q=1000; t1=20; t2=50", "t2");
        QVERIFY(t2);
        QTest::keyClick(t2, Qt::Key_Return);
        const QString before = LastAnnouncement(form);
        QVERIFY(!before.isEmpty());
        Type(form, "t1=50");  // t2 − t1 = 0: the division by zero
        const ErrorBoxes boxes;
        QTest::keyClick(t2, Qt::Key_Return);
        QCOMPARE(boxes.Texts(), QStringList{"Floating point division by zero."});
        QCOMPARE(LastAnnouncement(form), before);
    }

    void pickingASubstanceSaysItsCapacity() {
        TSubstanceForm* form = Form6;
        QVERIFY(ShowWithFocusIn(form, form->ComboBox1));
        Pick(form, "Медь");
        QCOMPARE(LastAnnouncement(form), "це равно 380 джоулей на килограмм-градус Цельсия");
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->ComboBox1));
    }

    void nothingIsSaidFromAWindowThatIsNotActive() {
        TSubstanceForm* form = Form5;
        Pick(form, "Вода");
        QCOMPARE(LastAnnouncement(form), QString());
    }

    void escapeHidesTheCalculatorKeepingWhatWasTyped() {
        TSubstanceForm* form = Form4;
        TEdit* t1 = WaterTaskWithFocusIn(form, "m=2; t1=20; t2=50", "t1");
        QVERIFY(t1);
        const QStringList shown = Shown(form);
        QTest::keyClick(t1, Qt::Key_Escape);
        QVERIFY(!form->isVisible());
        form->Show();
        QCOMPARE(Shown(form), shown);
    }

    void theSolutionFromTheCheckGivesTheKeyboardBackToTheCheckAndTheCheckToTheCalculator() {
        TSubstanceForm* form = Form4;
        TEdit* t2 = WaterTaskWithFocusIn(form, "m=2; t1=20; t2=50", "t2");
        QVERIFY(t2);
        TAnswerWindow* check = CheckByCtrlEnter(form, t2);
        QVERIFY(check);
        QVERIFY(Within([check] { return QApplication::focusWidget() == check->AnswerField(); }));
        check->AnswerField()->setText("25200");
        QTest::keyClick(check->AnswerField(), Qt::Key_Return);
        QVERIFY(check->SolutionButton()->isVisible());
        check->SolutionButton()->setFocus();
        QVERIFY(Within([check] { return QApplication::focusWidget() == check->SolutionButton(); }));
        QTest::keyClick(check->SolutionButton(), Qt::Key_Space);
        TSolutionWindow* solution = TSolutionWindow::Existing();
        QVERIFY(solution && solution->isVisible());
        QVERIFY(Within([solution] { return QApplication::activeWindow() == solution; }));

        QTest::keyClick(solution->TextView(), Qt::Key_Escape);
        QVERIFY(!solution->isVisible());
        QVERIFY(check->isVisible());
        QVERIFY(Within([check] { return QApplication::activeWindow() == check; }));
        QVERIFY(Within([check] { return QApplication::focusWidget() == check->SolutionButton(); }));

        QTest::keyClick(check->SolutionButton(), Qt::Key_Escape);
        QVERIFY(!check->isVisible());
        QVERIFY(Within([form] { return QApplication::activeWindow() == form; }));
        QVERIFY(Within([t2] { return QApplication::focusWidget() == t2; }));
        QVERIFY(form->isVisible());
    }

    void theSolutionClosedAfterTheCheckGivesTheKeyboardToTheCalculator() {
        TSubstanceForm* form = Form3;
        TEdit* t1 = WaterTaskWithFocusIn(form, "Q=252000; t1=20; t2=50", "t1");
        QVERIFY(t1);
        TAnswerWindow* check = CheckByCtrlEnter(form, t1);
        QVERIFY(check);
        check->ShowSolution();
        TSolutionWindow* solution = TSolutionWindow::Existing();
        QVERIFY(solution && solution->isVisible());
        check->hide();
        solution->reject();
        QVERIFY(Within([form] { return QApplication::activeWindow() == form; }));
        QVERIFY(Within([t1] { return QApplication::focusWidget() == t1; }));
    }
};

KALORIN_SHELL_TEST_MAIN(HeardTest)
#include "heard_test.moc"
