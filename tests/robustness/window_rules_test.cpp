// The monkey's rules catch what they are there to catch: a sound press, a
// press that faults and a list pick pass; a result written without a press,
// a press that used another capacity than the picked row's, a capacity field
// that shows another number, an error box that no press raised, an error box
// left up, and a hidden main window are each reported.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "../shell/shell_test_main.h"
#include "calculators/unit3.h"
#include "calculators/unit4.h"
#include "shell/unit1.h"
#include "toolkit/form.h"
#include "window_rules.h"

using namespace kalorin::toolkit;
using namespace kalorin::calculators;
using namespace kalorin::shell;
using kalorin::robustness::WindowRules;
using kalorin::robustness::WriteField;

namespace {

QLineEdit* Field(TForm* form, const char* name) { return form->findChild<QLineEdit*>(QString::fromLatin1(name)); }

// A real click, so that clicked is emitted and both the window's handler and the rules' check run.
void Press(TForm* form) {
    QTest::mouseClick(form->findChild<QAbstractButton*>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
}

// Picks through the popup with the Return key, as a user would. Picking the row that is already
// current does not emit currentIndexChanged; the rules then keep the row they know.
void PickRow(TForm* form, int row) {
    auto* list = form->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    list->showPopup();
    list->view()->setCurrentIndex(list->model()->index(row, 0));
    QTest::keyClick(list->view(), Qt::Key_Return);
}

using Action = std::function<void()>;

}  // namespace

// One WindowRules object serves all the cases, so what a case leaves behind reaches the next
// unless it is mended or taken in by Remember.
class WindowRulesCatch : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowRules> rules_;
    // Held by the fixture because the box has to outlive the action that shows it and stay up
    // until the mending action.
    std::unique_ptr<QMessageBox> strayBox_;
    // Set to false to leave a box standing; the answer callback then does nothing.
    bool answerBoxes_ = true;

private slots:
    void initTestCase() {
        Form1->Show();
        Form3->Show();
        Form4->Show();
        // Boxes are answered at once, as the monkey does.
        rules_ = std::make_unique<WindowRules>([this](QWidget* box) {
            // The cast holds because the event filter hands over only objects it has found to be a
            // QMessageBox.
            if (answerBoxes_) static_cast<QMessageBox*>(box)->accept();
        });
    }

    void init() {
        // Every case starts from a state that keeps the rules.
        Form1->Show();
        // Hides a box that an earlier case may have left up.
        if (strayBox_) strayBox_->hide();
        QApplication::processEvents();
        // Comes after the pending events, so that their effects belong to the starting state and
        // not to the case.
        rules_->Remember();
    }

    void soundWorkKeepsTheRules_data() {
        QTest::addColumn<Action>("work");
        QTest::newRow("a pick of water, then a press with values")
            << Action([] {
                   PickRow(Form4, 3);
                   Field(Form4, "Edit1")->setText(QStringLiteral("2"));
                   Field(Form4, "Edit4")->setText(QStringLiteral("20"));
                   Field(Form4, "Edit5")->setText(QStringLiteral("100"));
                   Press(Form4);
               });
        // Edit2 is not set here. The rule asks only that the box carries the text of the fault the
        // core raises for the same three texts.
        QTest::newRow("a press that faults on equal temperatures")
            << Action([] {
                   PickRow(Form3, 3);
                   Field(Form3, "Edit4")->setText(QStringLiteral("20"));
                   Field(Form3, "Edit5")->setText(QStringLiteral("20"));
                   Press(Form3);
               });
        // 1e400 lies beyond the range of a double (about 1.8e308), but without a press the rules
        // expect neither a box nor a new result.
        QTest::newRow("typing into an input field") << Action([] {
            QTest::keyClicks(Field(Form4, "Edit1"), QStringLiteral("1e400"));
        });
    }
    void soundWorkKeepsTheRules() {
        QFETCH(Action, work);
        work();
        QApplication::processEvents();
        const auto broken = rules_->Check();
        QVERIFY2(!broken, broken ? broken->c_str() : "");
    }

    // Each row gives an action that breaks one rule, an action that restores the windows, and a
    // piece of text that the finding must contain.
    void aBrokenRuleIsReported_data() {
        QTest::addColumn<Action>("breakIt");
        QTest::addColumn<Action>("mend");
        QTest::addColumn<QString>("report");
        // Needs no mending: Remember takes the written text as the new baseline.
        QTest::newRow("a result written without a press")
            << Action([] { WriteField(Field(Form4, "Edit2"), QStringLiteral("    999.000000")); })
            << Action([] {}) << "Form4: the result changed without a press";
        QTest::newRow("a press with another capacity than the picked row's")
            << Action([] {
                   PickRow(Form4, 3);
                   // Changes the capacity the window holds while the list stays on row 3. The case
                   // depends on that row's capacity being other than 4199.
                   Form4->SelectedCapacity = 4199;
                   Field(Form4, "Edit1")->setText(QStringLiteral("1"));
                   Field(Form4, "Edit4")->setText(QStringLiteral("0"));
                   Field(Form4, "Edit5")->setText(QStringLiteral("1"));
                   Press(Form4);
               })
            << Action([] { PickRow(Form4, 0); }) << "Form4: the press gave";
        QTest::newRow("a capacity field that shows another number")
            << Action([] {
                   PickRow(Form3, 3);
                   // Written after the pick, since the pick itself fills the field. Remember does
                   // not absorb this breach, so the mending action picks another row.
                   WriteField(Field(Form3, "Edit3"), QStringLiteral("4201"));
               })
            << Action([] { PickRow(Form3, 0); }) << "Form3: the capacity field shows";
        // The box is recorded and answered, but no press has added an expected fault, so the two
        // lists differ by one entry.
        QTest::newRow("an error box that no press raised")
            << Action([] { QTimer::singleShot(0, [] { Application->ShowException(QStringLiteral("Floating point overflow")); }); })
            << Action([] {}) << "error boxes shown";
        QTest::newRow("an error box left up") << Action([this] {
            answerBoxes_ = false;
            // Carries the application's title, as a foreign caption would be the first rule broken
            // and hide the one meant here.
            strayBox_ = std::make_unique<QMessageBox>(QMessageBox::Critical, Application->Title(), QStringLiteral("x"));
            // Uses show and not exec, so the action returns with the box still up.
            strayBox_->show();
        }) << Action([this] {
            strayBox_->hide();
            answerBoxes_ = true;
        }) << "error boxes are still up";
        QTest::newRow("a hidden main window")
            << Action([] { Form1->hide(); }) << Action([] { Form1->Show(); }) << "the main window is not visible";
    }
    // Checks while the rule is broken and mends before the verdict, because a failing QVERIFY
    // returns at once and would leave the damage to the next case.
    void aBrokenRuleIsReported() {
        QFETCH(Action, breakIt);
        QFETCH(Action, mend);
        QFETCH(QString, report);
        breakIt();
        QApplication::processEvents();
        const auto broken = rules_->Check();
        mend();
        QApplication::processEvents();
        rules_->Remember();
        QVERIFY(broken);
        // Contains, not equals, since the findings also quote values and counts.
        QVERIFY2(QString::fromStdString(*broken).contains(report), broken->c_str());
    }
};

KALORIN_SHELL_TEST_MAIN(WindowRulesCatch)
#include "window_rules_test.moc"
