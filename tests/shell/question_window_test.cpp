// The question window by keyboard: a fresh window gives no radio button the
// focus, so a key press chooses nothing; the tab key still reaches the
// choices in their tab order.
#include <QtTest>
#include <vector>

#include "calculators/unit3.h"
#include "calculators/unit4.h"
#include "calculators/unit5.h"
#include "calculators/unit6.h"
#include "calculators/unit7.h"
#include "shell/unit1.h"
#include "shell/unit2.h"
#include "shell_test_main.h"

using namespace kalorin::toolkit;

using namespace kalorin::calculators;

using namespace kalorin::shell;

namespace {

bool AnyCalculatorVisible() {
    const TForm* calculators[] = {Form3, Form4, Form5, Form6, Form7};
    return std::any_of(std::begin(calculators), std::end(calculators), [](const TForm* f) { return f->isVisible(); });
}

bool AnyChoiceMade() {
    const auto radios = Form2->findChildren<TRadioButton*>();
    return std::any_of(radios.begin(), radios.end(), [](const TRadioButton* r) { return r->isChecked(); });
}

// Clears the choice of the question window. An exclusive button cannot be
// unchecked, so each is made non-exclusive for the moment and then given its
// own setting back: the helper repairs nothing that a check should see.
void ClearChoice() {
    for (TRadioButton* radio : Form2->findChildren<TRadioButton*>()) {
        const bool exclusive = radio->autoExclusive();
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(exclusive);
    }
}

void ShowActive(TForm* form) {
    form->Show();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(form));
}

}  // namespace

class QuestionWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ShowActive(Form1); }

    // Runs first, on the window as start-up left it.
    void aKeyOnTheFreshQuestionWindowChoosesNothing_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("down arrow") << int(Qt::Key_Down);
        QTest::newRow("right arrow") << int(Qt::Key_Right);
        QTest::newRow("return") << int(Qt::Key_Return);
    }
    void aKeyOnTheFreshQuestionWindowChoosesNothing() {
        QFETCH(int, key);
        QVERIFY2(!AnyChoiceMade(), "the question window is fresh");
        Form1->SpeedButton2->click();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form2));
        QVERIFY2(!qobject_cast<QRadioButton*>(QApplication::focusWidget()),
                 qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "none"));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Form2, Qt::Key(key));
        QVERIFY(Form2->isVisible());
        QVERIFY(!AnyCalculatorVisible());
        QVERIFY(!AnyChoiceMade());
        Form2->Close();
    }

    void theTabKeyReachesTheFirstChoiceAndSpaceChoosesIt() {
        for (TForm* form : Application->Forms()) {
            if (!form->IsMainForm()) form->Close();
        }
        ShowActive(Form2);
        // Whatever a previous choice left: no choice made, the focus on the window.
        ClearChoice();
        Form2->setFocus();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form2));
        QTest::keyClick(Form2, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form2->RadioButton2));
        QTest::keyClick(Form2->RadioButton2, Qt::Key_Space);
        QVERIFY(Form4->isVisible());
        QVERIFY(!Form2->isVisible());
        QVERIFY(Form2->RadioButton2->isChecked());
        Form4->Close();
    }

    // The five choices are one group: selecting one clears the one selected
    // before, in either direction through the rows.
    void selectingAChoiceClearsTheOthers() {
        const std::vector<TRadioButton*> radios{Form2->RadioButton1, Form2->RadioButton2, Form2->RadioButton3,
                                                Form2->RadioButton4, Form2->RadioButton5};
        std::vector<TRadioButton*> order = radios;
        order.insert(order.end(), radios.rbegin() + 1, radios.rend());
        ClearChoice();
        for (TRadioButton* chosen : order) {
            Form2->Show();
            QTest::mouseClick(chosen, Qt::LeftButton);
            for (TRadioButton* radio : radios) {
                const QString what = QString("after a click on %1, %2 is %3")
                                         .arg(chosen->objectName(), radio->objectName(),
                                              radio->isChecked() ? "selected" : "clear");
                QVERIFY2(radio->isChecked() == (radio == chosen), qPrintable(what));
            }
            for (TForm* form : Application->Forms()) {
                if (!form->IsMainForm()) form->Close();
            }
        }
    }
};

KALORIN_SHELL_TEST_MAIN(QuestionWindow)
#include "question_window_test.moc"
