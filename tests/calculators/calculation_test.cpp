// The calculate button of every calculator window: the texts it writes, the
// cuts to the result's capacity, the faults that end a press with every field
// as it was, the suggested substance, and what a window keeps between
// showings.
#include "calculator_fixture.h"
#include "core/number/faults.h"
#include "shell_test_main.h"

using namespace calculator_test;

namespace {

// Box texts are compared whole. Overflow covers a typed number outside the double range as well as
// a product that leaves it.
const QString kOverflow = "Floating point overflow.";
// A non-zero value divided by zero, as in 672000 / (0 · 80) while the capacity is still 0.
const QString kZeroDivide = "Floating point division by zero.";
// Zero divided by zero ends here rather than in the zero-divide text, and so does a specific heat
// too large for the substance search.
const QString kInvalidOp = "Invalid floating point operation.";

}  // namespace

// Each test follows one pattern: pick a substance, type the inputs, take a snapshot with Shown
// where the untouched fields matter, press, then compare the error boxes before the texts, so that
// an unexpected fault is reported by its message.
class Calculation : public QObject {
    Q_OBJECT

private slots:
    // Qt runs this before each data row too, not just each test function. The windows outlive a
    // row, so without the reset a pick or text from one row would reach the next, and the rows
    // that rely on capacity 0 or empty fields would calculate something else.
    void init() { ResetCalculators(); }

    // One task solved for each of its quantities: 672000 = 2 · 4200 · (100 − 20). The leading
    // spaces in the expected texts count: results are right-aligned to 17 characters, and the
    // specific heat to 9.
    void eachWindowSolvesTheWaterExample_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("substance");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("result");
        QTest::newRow("heat quantity") << "Form4" << "Вода" << "m=2; t1=20; t2=100" << "Q" << "    672000.000000";
        QTest::newRow("mass") << "Form3" << "Вода" << "Q=672000; t1=20; t2=100" << "m" << "         2.000000";
        QTest::newRow("initial temperature")
            << "Form5" << "Вода" << "Q=672000; m=2; t2=100" << "t1" << "            20.00";
        QTest::newRow("final temperature") << "Form6" << "Вода" << "Q=672000; m=2; t1=20" << "t2" << "           100.00";
        QTest::newRow("specific heat") << "Form7" << "" << "Q=672000; m=2; t1=20; t2=100" << "c" << "  4200.00";
    }
    void eachWindowSolvesTheWaterExample() {
        QFETCH(QString, window);
        QFETCH(QString, substance);
        QFETCH(QString, inputs);
        QFETCH(QString, quantity);
        QFETCH(QString, result);
        ErrorBoxes boxes;
        TCalculatorForm* form = Window(window);
        if (!substance.isEmpty()) {
            Pick(SubstanceWindow(window), substance);
            // The pick alone must write the capacity into c; the inputs of these rows never give
            // it.
            QCOMPARE(Field(form, "c")->text(), QString("4200"));
        }
        Type(form, inputs);
        // Taken after typing and before the press, so a difference found later comes from the
        // press.
        const QStringList before = Shown(form);
        Calculate(form);
        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(Field(form, quantity)->text(), result);
        if (form == Form7) QCOMPARE(Form7->Label9->text(), QString("Вода"));
        // Only the result changed.
        QStringList after = Shown(form);
        // An entry of Shown starts with the field's object name and a colon, which is how the
        // result is recognised and skipped. The entry "name:" is skipped as well, because the
        // specific-heat press also writes the suggested substance there.
        for (int i = 0; i < after.size(); ++i) {
            if (after[i].startsWith(Field(form, quantity)->objectName() + ":") || after[i].startsWith("name:")) continue;
            QCOMPARE(after[i], before[i]);
        }
    }

    // A result whose text needs more characters than the field's capacity
    // keeps its first ones: decimals go first, then integer digits.
    void longResultsKeepTheirFirstCharacters_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("substance");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("result");
        // 4200 · 10000 · 1000 = 4.2e10, which with six decimals takes 11 + 1 + 6 = 18 characters;
        // the field holds 17, so the last zero goes.
        QTest::newRow("Q from 1e10 loses a decimal")
            << "Form4" << "Вода" << "m=10000; t1=0; t2=1000" << "Q" << "42000000000.00000";
        // The minus sign takes a place too, so a negative result is cut from one digit fewer: 1 +
        // 10 + 1 + 6 = 18 characters.
        QTest::newRow("negative Q from 1e9 loses a decimal")
            << "Form4" << "Вода" << "m=-1000; t1=0; t2=1000" << "Q" << "-4200000000.00000";
        // 4.2e17 has 18 digits before the point. The first 17 fill the field, leaving no room for
        // the point or the decimals.
        QTest::newRow("Q from 1e17 loses integer digits")
            << "Form4" << "Вода" << "m=1e12; t1=0; t2=100" << "Q" << "42000000000000000";
        QTest::newRow("m from 1e10 loses a decimal")
            << "Form3" << "Вода" << "Q=4.2e13; t1=0; t2=1" << "m" << "10000000000.00000";
        // The temperature windows write two decimals, so the cut starts later: 0 + 4.2e17 / 4200 =
        // 1e14 takes 15 + 1 + 2 = 18 characters.
        QTest::newRow("t1 from 1e14 loses a decimal")
            << "Form5" << "Вода" << "Q=-4.2e17; m=1; t2=0" << "t1" << "100000000000000.0";
        QTest::newRow("t2 from 1e14 loses a decimal")
            << "Form6" << "Вода" << "Q=4.2e17; m=1; t1=0" << "t2" << "100000000000000.0";
        // The text is cut, not rounded: 2469135.78 needs 10 characters and keeps 9, giving .7
        // where rounding would give .8.
        QTest::newRow("c from 1e6 loses its last decimal")
            << "Form7" << "" << "Q=2469135.78; m=1; t1=0; t2=1" << "c" << "2469135.7";
        QTest::newRow("negative c from 1e5 loses its last decimal")
            << "Form7" << "" << "Q=-123456.78; m=1; t1=0; t2=1" << "c" << "-123456.7";
        QTest::newRow("c from 1e9 loses integer digits")
            << "Form7" << "" << "Q=1.5e9; m=1; t1=0; t2=1" << "c" << "150000000";
    }
    void longResultsKeepTheirFirstCharacters() {
        QFETCH(QString, window);
        QFETCH(QString, substance);
        QFETCH(QString, inputs);
        QFETCH(QString, quantity);
        QFETCH(QString, result);
        ErrorBoxes boxes;
        TCalculatorForm* form = Window(window);
        if (!substance.isEmpty()) Pick(SubstanceWindow(window), substance);
        Type(form, inputs);
        Calculate(form);
        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(Field(form, quantity)->text(), result);
    }

    // With nothing picked the capacity is 0 and the heat quantity is a zero
    // that takes its sign from (t2 − t1) times m.
    void aZeroHeatQuantityKeepsItsSign_data() {
        // The expected texts tell 0 from −0, which compare equal as numbers. For a negative mass,
        // 10 · −1 · 0 gives −0; with both factors negative the product is positive again and the
        // sign is gone.
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("result");
        QTest::newRow("all fields empty") << "" << "         0.000000";
        QTest::newRow("negative mass") << "m=-1; t1=0; t2=10" << "        -0.000000";
        QTest::newRow("falling temperature") << "m=1; t1=10; t2=0" << "        -0.000000";
        QTest::newRow("both negative") << "m=-1; t1=10; t2=0" << "         0.000000";
        // The minus of a typed "-0" has to survive the reading of the text, since the sign of the
        // result comes from it alone.
        QTest::newRow("negative zero typed") << "m=-0; t1=0; t2=10" << "        -0.000000";
    }
    void aZeroHeatQuantityKeepsItsSign() {
        QFETCH(QString, inputs);
        QFETCH(QString, result);
        ErrorBoxes boxes;
        Type(Form4, inputs);
        Calculate(Form4);
        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(Form4->Edit2->text(), result);
        // The missing capacity is used as 0 but not written into the c field.
        QCOMPARE(Form4->Edit3->text(), QString());
    }

    // A fault ends the press with the error box; every field, the list and
    // the suggestion keep what they showed, the earlier result included.
    void aFaultLeavesEveryFieldAsItWas_data() {
        // The "earlier" inputs are calculated first and must succeed; "inputs" is then typed over
        // them and changes just the fields it names. So "t1=100" alone makes equal temperatures,
        // because t2=100 is still there.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("substance");
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("box");
        QTest::newRow("heat quantity, a value beyond the double range")
            << "Form4" << "Вода" << "m=2; t1=20; t2=100" << "m=1e400" << kOverflow;
        // Each input is within the double range, but 1e305 · 4200 = 4.2e308 is above its limit of
        // about 1.8e308, so the fault arises in the multiplication and not in the reading.
        QTest::newRow("heat quantity, the product overflows")
            << "Form4" << "Вода" << "m=2; t1=20; t2=100" << "m=1e305; t1=0; t2=1" << kOverflow;
        QTest::newRow("mass before any pick") << "Form3" << "" << "" << "Q=672000; t1=20; t2=100" << kZeroDivide;
        QTest::newRow("mass with all fields empty and no pick") << "Form3" << "" << "" << "" << kInvalidOp;
        QTest::newRow("mass, equal temperatures")
            << "Form3" << "Вода" << "Q=672000; t1=20; t2=100" << "t1=100" << kZeroDivide;
        // With Q=0 the numerator is zero too, and 0 / (4200 · 0) gives the invalid-operation text
        // instead of the zero-divide one.
        QTest::newRow("mass, equal temperatures and no heat")
            << "Form3" << "Вода" << "Q=672000; t1=20; t2=100" << "Q=0; t1=100" << kInvalidOp;
        QTest::newRow("initial temperature before any pick")
            << "Form5" << "" << "" << "Q=672000; m=2; t2=100" << kZeroDivide;
        // An empty field reads as 0, so this is 672000 / (4200 · 0).
        QTest::newRow("initial temperature, empty mass")
            << "Form5" << "Вода" << "Q=672000; m=2; t2=100" << "m=" << kZeroDivide;
        QTest::newRow("initial temperature, a value beyond the double range")
            << "Form5" << "Вода" << "Q=672000; m=2; t2=100" << "t2=-1e400" << kOverflow;
        QTest::newRow("final temperature, zero mass")
            << "Form6" << "Вода" << "Q=672000; m=2; t1=20" << "m=0" << kZeroDivide;
        QTest::newRow("final temperature, all fields empty")
            << "Form6" << "Вода" << "Q=672000; m=2; t1=20" << "Q=; m=; t1=" << kInvalidOp;
        QTest::newRow("specific heat, all fields empty")
            << "Form7" << "" << "Q=672000; m=2; t1=20; t2=100" << "Q=; m=; t1=; t2=" << kInvalidOp;
        QTest::newRow("specific heat, equal temperatures")
            << "Form7" << "" << "Q=672000; m=2; t1=20; t2=100" << "t2=20" << kZeroDivide;
        QTest::newRow("specific heat, zero mass")
            << "Form7" << "" << "Q=672000; m=2; t1=20; t2=100" << "m=0" << kZeroDivide;
        QTest::newRow("specific heat, a value beyond the double range")
            << "Form7" << "" << "Q=672000; m=2; t1=20; t2=100" << "Q=1e400" << kOverflow;
        // The search fails before anything is written.
        QTest::newRow("specific heat too large to search for a substance")
            << "Form7" << "" << "Q=672000; m=2; t1=20; t2=100" << "Q=1e300; m=1; t1=0; t2=1" << kInvalidOp;
    }
    void aFaultLeavesEveryFieldAsItWas() {
        QFETCH(QString, window);
        QFETCH(QString, substance);
        QFETCH(QString, earlier);
        QFETCH(QString, inputs);
        QFETCH(QString, box);
        ErrorBoxes boxes;
        TCalculatorForm* form = Window(window);
        if (!substance.isEmpty()) Pick(SubstanceWindow(window), substance);
        if (!earlier.isEmpty()) {
            Type(form, earlier);
            Calculate(form);
            QCOMPARE(boxes.Texts(), QStringList());
        }
        Type(form, inputs);
        // The snapshot includes the faulty inputs just typed, so they must stay in their fields as
        // well as the earlier result.
        const QStringList before = Shown(form);
        Calculate(form);
        QCOMPARE(boxes.Texts(), QStringList{box});
        QCOMPARE(Shown(form), before);
        // The window stays usable: the earlier inputs calculate again.
        if (!earlier.isEmpty()) {
            // The box list keeps growing over the test, so a size still equal to 1 means that this
            // press raised no new fault.
            Type(form, earlier);
            Calculate(form);
            QCOMPARE(boxes.Texts().size(), qsizetype(1));
        }
    }

    // Each calculation names the nearest substance or none; a name never
    // stays beside a value it does not belong to.
    void theSpecificHeatWindowNamesTheNearestSubstance_data() {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("name");
        QTest::newRow("4200 is water") << "Q=672000; m=2; t1=20; t2=100" << "  4200.00" << "Вода";
        QTest::newRow("460 names the first of three rows") << "Q=460; m=1; t1=0; t2=1" << "   460.00" << "Железо";
        QTest::newRow("1350 lies halfway and names the earlier row")
            << "Q=1350; m=1; t1=0; t2=1" << "  1350.00" << "Бензин";
        // 126 / (1 · (0 − 1)) = −126. The distance is measured from the signed value, so the
        // lowest capacity in the table is the nearest.
        QTest::newRow("a negative c names the smallest capacity")
            << "Q=126; m=1; t1=1; t2=0" << "  -126.00" << "Свинец";
        // The limit is on the distance to the nearest capacity: 14199 − 4200 = 9999 still names
        // water, while 14200 − 4200 = 10000 does not.
        QTest::newRow("just within the limit") << "Q=14199; m=1; t1=0; t2=1" << " 14199.00" << "Вода";
        QTest::newRow("beyond the limit names nothing") << "Q=14200; m=1; t1=0; t2=1" << " 14200.00" << "";
        QTest::newRow("far beyond the limit names nothing") << "Q=-20000; m=1; t1=0; t2=1" << "-20000.00" << "";
    }
    void theSpecificHeatWindowNamesTheNearestSubstance() {
        QFETCH(QString, inputs);
        QFETCH(QString, result);
        QFETCH(QString, name);
        ErrorBoxes boxes;
        QCOMPARE(Form7->Label9->text(), QString());
        // An earlier suggestion stands first.
        Type(Form7, "Q=672000; m=2; t1=20; t2=100");
        // Leaves water in the label, so the rows that expect no name prove that the press clears
        // it.
        Calculate(Form7);
        QCOMPARE(Form7->Label9->text(), QString("Вода"));
        Type(Form7, inputs);
        Calculate(Form7);
        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(Form7->Edit1->text(), result);
        QCOMPARE(Form7->Label9->text(), name);
        // The name grows to the right from its left edge, on one line.
        QCOMPARE(Form7->Label9->pos(), QPoint(40, 360));
        QCOMPARE(Form7->Label9->LineCount(), 1);
        if (!name.isEmpty()) {
            // The label must be as wide as its new text, so a longer name is not clipped to the
            // width of the previous one.
            QCOMPARE(Form7->Label9->width(), QFontMetrics(Form7->Label9->font()).horizontalAdvance(name));
        }
    }

    void aWindowKeepsEverythingWhenHiddenAndShownAgain_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("result");
        QTest::newRow("heat quantity") << "Form4" << "Q";
        QTest::newRow("mass") << "Form3" << "m";
        QTest::newRow("initial temperature") << "Form5" << "t1";
        QTest::newRow("final temperature") << "Form6" << "t2";
        QTest::newRow("specific heat") << "Form7" << "c";
    }
    void aWindowKeepsEverythingWhenHiddenAndShownAgain() {
        QFETCH(QString, window);
        QFETCH(QString, result);
        TCalculatorForm* form = Window(window);
        // The specific-heat window has no substance list, so the lookup gives null there and the
        // pick is skipped.
        if (TSubstanceForm* substance = SubstanceWindow(window)) Pick(substance, "Вода");
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        for (const QString& pair : QString("Q=672000; m=2; t1=20; t2=100").split(';')) {
            const QString quantity = pair.section('=', 0, 0).trimmed();
            // The quantity being solved for is not typed, so the text found in its field later can
            // come only from the press.
            if (quantity != result) Type(form, pair);
        }
        Calculate(form);
        const QStringList before = Shown(form);
        // Guards the comparison below, which would also pass if the press had written nothing.
        QVERIFY(!Field(form, result)->text().trimmed().isEmpty());
        QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);
        QVERIFY(!form->isVisible());
        form->Show();
        QVERIFY(form->isVisible());
        QCOMPARE(Shown(form), before);
        form->Close();
    }

    // A pick in one window changes no other window's capacity.
    void eachWindowHasItsOwnCapacity() {
        ErrorBoxes boxes;
        Pick(Form4, "Вода");
        Pick(Form3, "Железо");
        QCOMPARE(Form4->SelectedCapacity, 4200);
        QCOMPARE(Form3->SelectedCapacity, 460);
        QCOMPARE(Form5->SelectedCapacity, 0);
        QCOMPARE(Form6->SelectedCapacity, 0);
        QCOMPARE(Form5->Edit3->text(), QString());
        // The windows without a pick still calculate with 0.
        Type(Form6, "Q=672000; m=2; t1=20");
        Calculate(Form6);
        // Form6 still divides by its own 0, 672000 / (0 · 2), although two other windows already
        // hold a capacity.
        QCOMPARE(boxes.Texts(), QStringList{kZeroDivide});
        Type(Form3, "Q=460; t1=0; t2=1");
        Calculate(Form3);
        QCOMPARE(Form3->Edit1->text(), QString("         1.000000"));
    }

    void aSelectEventWithNoCurrentRowChangesNothing() {
        Pick(Form4, "Бетон");
        Form4->ComboBox1->setCurrentIndex(-1);
        // The handler is called directly, so the test does not depend on whether changing the
        // index from code raises the event.
        Form4->ComboBox1Select(Form4->ComboBox1);
        QCOMPARE(Form4->SelectedCapacity, 880);
        QCOMPARE(Form4->Edit3->text(), QString("880"));
    }

    // Field texts are read as numbers whatever they hold; nothing is refused.
    void anyFieldTextIsReadAsANumber_data() {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("result");
        // The mass is read as 2, not 2.5, which would give 840000.
        QTest::newRow("comma stops the number") << "m=2,5; t1=20; t2=100" << "    672000.000000";
        QTest::newRow("letters after the number") << "m=2kg; t1=20 C; t2=100" << "    672000.000000";
        // A text that does not begin with a number gives mass 0, so the result is a plain zero and
        // no fault is raised.
        QTest::newRow("words alone read as zero") << "m=two; t1=20; t2=100" << "         0.000000";
        QTest::newRow("exponent") << "m=2e0; t1=2E1; t2=1e2" << "    672000.000000";
    }
    void anyFieldTextIsReadAsANumber() {
        QFETCH(QString, inputs);
        QFETCH(QString, result);
        ErrorBoxes boxes;
        Pick(Form4, "Вода");
        Type(Form4, inputs);
        Calculate(Form4);
        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(Form4->Edit2->text(), result);
    }
};

// The include of the .moc file has to stay below the class: Q_OBJECT is used in a source file, and
// the generated code needs the full class definition.
KALORIN_SHELL_TEST_MAIN(Calculation)
#include "calculation_test.moc"
