// The heat-exchange window: opened from the main window's menu on first
// use, built from its table, inside the screen, used from the keyboard; a
// table of presses comparing the result field, the message and the worked
// solution, and what a press says to a screen reader; the answer check over
// it.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "calculator_fixture.h"
#include "calculators/answer_window.h"
#include "calculators/solution_window.h"
#include "calculators/unit22.h"
#include "core/notebook/spoken_words.h"
#include "said_line_for_line.h"
#include "shell/unit1.h"
#include "shell/window_set.h"
#include "shell_test_main.h"
#include "tests/assets/faces_of.h"
#include "toolkit/announcement.h"

using namespace kalorin::toolkit;
using namespace kalorin::calculators;
using namespace kalorin::shell;
using calculator_test::FirstDifference;

namespace {

// Every field by its symbol and list by its accessible name.
QWidget* Named(const QString& name) {
    for (QWidget* widget : Form22->findChildren<QWidget*>()) {
        if (FieldSymbol(widget) == name && (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget))) {
            return widget;
        }
    }
    qFatal("no control named %s", qPrintable(name));
}
TEdit* Field(const QString& name) { return dynamic_cast<TEdit*>(Named(name)); }
TComboBox* List(const QString& name) { return dynamic_cast<TComboBox*>(Named(name)); }

// A pick in a list, as a click in the opened list gives it.
void Pick(const QString& list, QString row) {
    TComboBox* combo = List(list);
    // The unknowns are written with subscript digits: «m₂ — масса тела 2».
    if (list == "Найти" && !row.isEmpty() && row.back().isDigit()) {
        row.back() = QChar(0x2080 + row.back().digitValue());
    }
    const int index = combo->findText(row, Qt::MatchStartsWith);
    if (index < 0) qFatal("no row %s in %s", qPrintable(row), qPrintable(list));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Types a text into a field character by character, as the keyboard does.
void TypeInto(QWidget* field, const QString& text) {
    field->setFocus();
    for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// The window as it first opens: the textbook's two bodies of water, no
// source, θ sought.
void Reset() {
    // θ as an input emptied first, so that nothing typed in it comes back.
    Pick("Найти", "t1");
    Field("θ")->SetText({});
    Pick("Найти", "θ");
    Pick("Источник", "нет");
    for (const char* body : {"Тело 3", "Тело 4"}) List(body)->setCurrentText({});
    for (const char* name : {"m3", "t3", "m4", "t4", "mт", "P", "τ", "η", "θ"}) Field(name)->SetText({});
    Pick("Тело 1", "Вода");
    Pick("Тело 2", "Вода");
    Field("m1")->SetText("0,2");
    Field("t1")->SetText("100");
    Field("m2")->SetText("0,8");
    Field("t2")->SetText("25");
}

// The window filled step by step: "m1=0,2" types into a field, "Тело 1=Лёд"
// picks a row, "Тело 2=" empties a body's list.
void Fill(const QStringList& setup) {
    for (const QString& step : setup) {
        const QString name = step.section('=', 0, 0);
        const QString value = step.section('=', 1);
        if (name.startsWith("Тело") && value.isEmpty()) {
            List(name)->setCurrentText({});
        } else if (qobject_cast<QComboBox*>(Named(name))) {
            Pick(name, value);
        } else {
            Field(name)->SetText(value);
        }
    }
}

}  // namespace

class HeatExchangeWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Nothing of the window exists before the menu asks for it; then one
    // window, a tool window of the main window, shown and hidden like the
    // others, that keeps what was typed.
    void theMenuCreatesTheWindowOnFirstUseAndShowsTheSameOneAfter() {
        QVERIFY(Form22 == nullptr);
        QCOMPARE(Application->Forms().size(), std::size_t(21));
        Form1->Show();
        COMPARE_TEXT(Form1->N22->text(), "Задачи");
        Form1->N23->trigger();
        QVERIFY(Form22 != nullptr);
        TForm22* first = Form22;
        QVERIFY(Form22->isVisible());
        COMPARE_TEXT(Form22->windowTitle(), "Теплообмен тел");
        QCOMPARE(Form22->parentWidget(), static_cast<QWidget*>(Form1));
        QCOMPARE(Form22->windowType(), Qt::Tool);
        Field("m2")->SetText("0,7");
        QTest::keyClick(Field("m1"), Qt::Key_Escape);
        QVERIFY(!Form22->isVisible());
        Form1->N23->trigger();
        QCOMPARE(Form22, first);
        QVERIFY(Form22->isVisible());
        COMPARE_TEXT(Field("m2")->text(), "0,7");
        Reset();
    }

    // A field that stops being the result field reads and shows its own
    // texts again: nothing of the solution it held is left with it.
    void aFieldNoLongerTheResultIsDescribedAsItsOwnAgain() {
        HeatExchangeWindow();
        Reset();
        TEdit* theta = Field("θ");
        const QString own = theta->accessibleDescription();
        QVERIFY(!own.isEmpty());
        Form22->SpeedButton1->click();
        QVERIFY(!Form22->Solution().isEmpty());
        COMPARE_SAID(calculator_test::DescriptionHeard(theta), Form22->Solution());
        QVERIFY(calculator_test::TipShown(theta).contains("Решение"));
        Pick("Найти", "m2");
        COMPARE_TEXT(calculator_test::DescriptionHeard(theta), own);
        COMPARE_TEXT(calculator_test::TipShown(theta), QString());
        // The new result field, before its first press, is read as its own;
        // after it, the solution is the new result field's alone.
        COMPARE_TEXT(calculator_test::DescriptionHeard(Field("m2")), Field("m2")->accessibleDescription());
        Field("θ")->SetText("40");
        Form22->SpeedButton1->click();
        QVERIFY(!Form22->Solution().isEmpty());
        COMPARE_SAID(calculator_test::DescriptionHeard(Field("m2")), Form22->Solution());
        COMPARE_TEXT(calculator_test::DescriptionHeard(theta), own);
        COMPARE_TEXT(calculator_test::TipShown(theta), QString());
        Reset();
    }

    // The defaults, the lists' rows and every control's accessible name.
    void theWindowHoldsItsFieldsNamedAndFilledByDefault() {
        HeatExchangeWindow();
        Reset();
        for (const char* name : {"Тело 1", "Тело 2", "Тело 3", "Тело 4", "Источник", "Топливо", "Найти"}) {
            QVERIFY2(List(name), qPrintable(name));
        }
        for (const char* name : {"m1", "t1", "c1", "m2", "t2", "c2", "m3", "t3", "c3", "m4", "t4", "c4", "θ", "mт", "P",
                                    "τ", "η"}) {
            QVERIFY2(!Field(name)->accessibleDescription().isEmpty(), qPrintable(name));
        }
        COMPARE_TEXT(Form22->SpeedButton1->accessibleName(), "Обчислити");
        // The 28 rows of the table in its order, then the states no row
        // names, for a body at a transition temperature.
        QCOMPARE(List("Тело 1")->count(), static_cast<int>(kalorin::ExchangeSubstances().size()));
        COMPARE_TEXT(List("Тело 1")->itemText(27), "Чугун");
        for (const char* state : {"Водяной пар", "Жидкий свинец", "Жидкое олово"}) {
            QVERIFY2(List("Тело 1")->findText(state) > 27, state);
        }
        QCOMPARE(List("Топливо")->count(), 13);
        COMPARE_TEXT(List("Источник")->itemText(0), "нет");
        COMPARE_TEXT(Field("c1")->text(), "4200");
        QVERIFY(Field("c1")->isReadOnly());
        QVERIFY(Field("θ")->isReadOnly());
        QCOMPARE(Form22->ResultField(), Field("θ"));
        // Without a source its fields take no input.
        for (const char* name : {"mт", "P", "τ", "η"}) QVERIFY2(!Field(name)->isEnabled(), qPrintable(name));
        QVERIFY(!List("Топливо")->isEnabled());
        Pick("Источник", "нагреватель");
        QVERIFY(Field("P")->isEnabled() && Field("τ")->isEnabled() && Field("η")->isEnabled());
        QVERIFY(!Field("mт")->isEnabled());
        Reset();
    }

    // Units stand upright beside the italic symbols (an italic Cyrillic т
    // reads as m); the unit beside a field is hidden while that field is
    // the result, which writes its unit itself; the fields' text is the
    // calculators'.
    void theUnitsStandUprightAndTheResultFieldAloneWritesItsUnit() {
        TForm22& window = HeatExchangeWindow();
        window.Show();
        Reset();
        for (TLabel* symbol : {window.Label8, window.Label9, window.Label10, window.Label17}) {
            QVERIFY2(symbol->font().italic(), qPrintable(symbol->text()));
        }
        for (TLabel* unit : {window.Label18, window.Label20, window.Label22, window.Label24, window.Label27,
                             window.Label29, window.Label30, window.Label31, window.Label32}) {
            QVERIFY2(!unit->font().italic(), qPrintable(unit->text()));
        }
        COMPARE_TEXT(window.Label17->text() + window.Label32->text(), "mт");
        Pick("Источник", "топливо");
        const std::pair<const char*, TLabel*> units[] = {{"θ", window.Label27}, {"mт", window.Label18}};
        for (const auto& [unknown, unit] : units) {
            Pick("Найти", unknown);
            for (const auto& [other, beside] : units) {
                QVERIFY2(beside->isVisible() == (beside != unit),
                         qPrintable(QString("%1 sought, the unit beside %2 %3").arg(unknown, other,
                                                                                    beside->isVisible() ? "shown" : "hidden")));
            }
        }
        Pick("Найти", "θ");
        Pick("Источник", "нагреватель");
        Pick("Найти", "τ");
        QVERIFY(!window.Label22->isVisible() && window.Label20->isVisible() && window.Label27->isVisible());
        Pick("Найти", "θ");
        QCOMPARE(Field("m1")->font().pixelSize(), Form4->Edit1->font().pixelSize());
        Reset();
    }

    // A body's c field shows the c of the substance its list names: none
    // once the list is emptied or names nothing, a dash for a state whose
    // c the tables lack.
    void aBodysCapacityFollowsItsList() {
        HeatExchangeWindow().Show();
        Reset();
        COMPARE_TEXT(Field("c1")->text(), "4200");
        List("Тело 1")->setCurrentText({});
        COMPARE_TEXT(Field("c1")->text(), "");
        Pick("Тело 1", "Лёд");
        COMPARE_TEXT(Field("c1")->text(), "2100");
        List("Тело 1")->setCurrentText("Лё");
        COMPARE_TEXT(Field("c1")->text(), "");
        Pick("Тело 1", "Водяной пар");
        COMPARE_TEXT(Field("c1")->text(), "—");
        Reset();
    }

    // Tab runs the rows in order: each body's list, m, t, c; the source;
    // the unknown and θ.
    void tabRunsThroughTheRowsInOrder() {
        HeatExchangeWindow().Show();
        Reset();
        Pick("Источник", "топливо");
        const QStringList expected{"Тело 1", "m1", "t1", "c1", "Тело 2", "m2", "t2", "c2", "Тело 3", "m3", "t3", "c3",
                                   "Тело 4", "m4", "t4", "c4", "Источник", "Топливо", "mт", "η", "Найти", "θ"};
        QWidget* at = List("Тело 1");
        QStringList order;
        for (int i = 0; i < expected.size(); ++i) {
            QWidget* owner = at;
            while (owner && owner->accessibleName().isEmpty()) owner = owner->parentWidget();
            order << (owner ? FieldSymbol(owner) : QString());
            do {
                at = at->nextInFocusChain();
            } while (!(at->focusPolicy() & Qt::TabFocus) || !at->isEnabled() || at->focusProxy() ||
                     (qobject_cast<QLineEdit*>(at) && qobject_cast<QComboBox*>(at->parentWidget())));
        }
        COMPARE_TEXT(order.join(", "), expected.join(", "));
        Reset();
    }

    // The window and everything in it stand inside the screen, at every
    // scale the tests run at.
    void theWindowStandsInsideTheScreen() {
        TForm22& window = HeatExchangeWindow();
        window.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect screen = window.screen()->availableGeometry();
        QVERIFY2(screen.contains(window.frameGeometry()),
                 qPrintable(QString("%1x%2 in %3x%4")
                                .arg(window.frameGeometry().width())
                                .arg(window.frameGeometry().height())
                                .arg(screen.width())
                                .arg(screen.height())));
        for (QWidget* control : window.Client()->findChildren<QWidget*>()) {
            if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control)) {
                QVERIFY2(window.Client()->rect().contains(control->geometry()), qPrintable(control->objectName()));
            }
        }
    }

    // A press by Enter in each field reads, solves and writes: the result
    // field, the message and the solution come from one press.
    void aPressWritesTheResultTheMessageAndTheSolution_data() {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("answer");  // the solution's answer line
        QTest::newRow("water into water") << QStringList{} << "40 °С" << "" << "Ответ: θ = 40 °С.";
        QTest::newRow("ice thrown into hot water")
            << QStringList{"Тело 1=Лёд", "m1=8,36", "t1=0", "m2=3,1", "t2=90"}
            << "0 °С: льда ≈ 8,36 − 3,45 = 4,91 кг, воды ≈ 6,55 кг" << ""
            << "Ответ: θ = 0 °С; растает ≈ 3,45 кг льда из 8,36 кг.";
        QTest::newRow("a spirit lamp's efficiency")
            << QStringList{"m1=290 г", "t1=20", "Тело 2=", "m2=", "t2=", "Источник=топливо", "Топливо=Спирт", "mт=8 г",
                           "Найти=η", "θ=80"}
            << "≈ 33,8 %" << "" << "Ответ: η ≈ 33,8 %.";
        QTest::newRow("the alcohol needed")
            << QStringList{"m1=3,5", "t1=25", "Тело 2=", "m2=", "t2=", "Источник=топливо", "Топливо=Спирт", "η=40",
                           "Найти=mт", "θ=60"}
            << "≈ 0,0476 кг" << "" << "Ответ: mт ≈ 0,0476 кг.";
        QTest::newRow("a kettle's time in minutes of power")
            << QStringList{"m1=2", "t1=20", "Тело 2=", "m2=", "t2=", "Источник=нагреватель", "P=1 кВт", "Найти=τ",
                           "θ=100"}
            << "672 с" << "" << "Ответ: τ = 672 с.";
        QTest::newRow("a second body's mass")
            << QStringList{"Найти=m2", "θ=40"} << "0,8 кг" << "" << "Ответ: m₂ = 0,8 кг.";
        QTest::newRow("a first body's temperature")
            << QStringList{"Найти=t1", "θ=40"} << "100 °С" << "" << "Ответ: t₁ = 100 °С.";
        QTest::newRow("an unknown metal's c")
            << QStringList{"Тело 1=", "m1=0,2", "t1=100", "m2=0,3", "t2=20", "Найти=c1", "θ=25,5"}
            << "≈ 465 Дж/(кг·°С)" << "" << "Ответ: c₁ ≈ 465 Дж/(кг·°С).";
        QTest::newRow("a value the tables lack")
            << QStringList{"Тело 1=Жидкое железо", "m1=1", "t1=1600", "m2=1", "t2=20"} << ""
            << "В таблицах нет удельной теплоёмкости жидкого железа (тело 1)."
            << "Ответ: θ по этим данным не найти.";
        QTest::newRow("20 g of steam at 100 °С into 0,4 kg of water at 15 °С")
            << QStringList{"Тело 1=Водяной пар", "m1=20 г", "t1=100", "m2=0,4", "t2=15"} << "≈ 45,1 °С" << ""
            << "Ответ: θ ≈ 45,1 °С.";
        QTest::newRow("boiling water instead of the steam")
            << QStringList{"m1=20 г", "t1=100", "m2=0,4", "t2=15"} << "≈ 19 °С" << "" << "Ответ: θ ≈ 19 °С.";
        QTest::newRow("molten lead at its melting point into water")
            << QStringList{"Тело 1=Жидкий свинец", "m1=0,1", "t1=327", "m2=0,2", "t2=20"} << "≈ 27,5 °С" << ""
            << "Ответ: θ ≈ 27,5 °С.";
        QTest::newRow("alcohol at 30 % to bring water to the boil")
            << QStringList{"m1=2", "t1=15", "Тело 2=", "m2=", "t2=", "Источник=топливо", "Топливо=Спирт", "η=30 %",
                           "Найти=mт", "θ=100"}
            << "≈ 0,0881 кг" << "" << "Ответ: mт ≈ 0,0881 кг.";
        QTest::newRow("the most water 50 g of ice at 0 °С cools to 0 °С")
            << QStringList{"Тело 1=Лёд", "m1=50 г", "t1=0", "t2=20", "Найти=m2", "θ=0"} << "не больше 0,202 кг" << ""
            << "Ответ: m₂ не больше 0,202 кг.";
        QTest::newRow("ice at +20 °С")
            << QStringList{"Тело 2=Лёд", "m2=0,5", "t2=20"} << ""
            << "Тело 2: лёд при t₂ = 20 °С быть не может — при 0 °С лёд плавится. Выберите в списке «Вода» или "
               "исправьте t₂."
            << "";
        QTest::newRow("an unreadable field")
            << QStringList{"m2=0,8 кгг"} << "" << "Не понял значение m₂: «0,8 кгг». Напишите число, например 0,2 или 200 г."
            << "";
        QTest::newRow("θ missing") << QStringList{"Найти=m1"} << ""
                                   << "Не указана общая температура θ, а без неё m₁ не найти." << "";
        QTest::newRow("a source that cannot give")
            << QStringList{"m1=1", "t1=20", "m2=1", "t2=30", "Источник=нагреватель", "P=1000", "Найти=τ", "θ=10"} << ""
            << "Тела, приходя к θ, в сумме отдают теплоту, а не получают её: источнику нечего им передать."
            << "Ответ: τ по этим данным не найти.";
    }

    void aPressWritesTheResultTheMessageAndTheSolution() {
        QFETCH(QStringList, setup);
        QFETCH(QString, result);
        QFETCH(QString, message);
        QFETCH(QString, answer);
        TForm22& window = HeatExchangeWindow();
        window.Show();
        Reset();
        Fill(setup);
        QMap<QString, QString> typed;
        for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
            if (dynamic_cast<TEdit*>(edit)) typed[edit->accessibleName()] = edit->text();
        }
        QWidget* from = Field("t1")->isReadOnly() ? Field("m1") : Field("t1");
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Return);
        COMPARE_TEXT(window.ResultField()->text(), result);
        COMPARE_TEXT(window.Message()->text(), message);
        // The keyboard stays in the field Enter was pressed in.
        QCOMPARE(QApplication::focusWidget(), from);
        const QString solution = window.Solution();
        if (answer.isEmpty()) {
            QVERIFY(solution.isEmpty());
            COMPARE_TEXT(calculator_test::DescriptionHeard(window.ResultField()),
                         QString::fromStdString(kalorin::spoken::Prose(message.toStdString())));
        } else {
            QVERIFY2(solution.contains("\n" + answer + "\n"), qPrintable(solution));
            QVERIFY(solution.startsWith("Дано:\n"));
            // One source: the field's description is the whole solution, in
            // words.
            COMPARE_SAID(calculator_test::DescriptionHeard(window.ResultField()), solution);
            QVERIFY(calculator_test::TipShown(window.ResultField()).contains("Решение"));
        }
        // Nothing typed is changed by a press.
        for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
            if (edit == window.ResultField() || !typed.contains(edit->accessibleName())) continue;
            if (dynamic_cast<TEdit*>(edit) && dynamic_cast<TEdit*>(edit)->isReadOnly()) continue;
            COMPARE_TEXT(edit->text(), typed[edit->accessibleName()]);
        }
        Reset();
    }

    // What a press gives is said to a screen reader from the window while
    // the keyboard stays in the field, in words: the solution's answer, or
    // the window's message when there is no answer.
    void aPressIsHeardWhereTheKeyboardStays_data() {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("said");
        QTest::newRow("water into water") << QStringList{} << "тэта равно 40 градусов Цельсия.";
        QTest::newRow("ice thrown into hot water, stopping part way")
            << QStringList{"Тело 1=Лёд", "m1=8,36", "t1=0", "m2=3,1", "t2=90"}
            << "тэта равно 0 градусов Цельсия; растает примерно три целых сорок пять сотых килограмма льда из восьми "
               "целых тридцати шести сотых килограмма. Замечаний: 2, они в решении.";
        // Both masses in grams: a remark for each unit typed.
        QTest::newRow("an efficiency sought") << QStringList{"m1=290 г", "t1=20", "Тело 2=", "m2=", "t2=",
                                                             "Источник=топливо", "Топливо=Спирт", "mт=8 г", "Найти=η",
                                                             "θ=80"}
                                              << "эта примерно 33,8 процента. Замечаний: 2, они в решении.";
        QTest::newRow("a bound where part of the ice melts")
            << QStringList{"Тело 1=Лёд", "m1=50 г", "t1=0", "t2=20", "Найти=m2", "θ=0"}
            << "эм два не больше нуля целых двухсот двух тысячных килограмма. Замечаний: 1, оно в решении.";
        QTest::newRow("an unreadable field")
            << QStringList{"m2=0,8 кгг"}
            << "Не понял значение эм два: «0,8 кгг». Напишите число, например 0,2 или 200 граммов.";
        QTest::newRow("a value the tables lack")
            << QStringList{"Тело 1=Жидкое железо", "m1=1", "t1=1600", "m2=1", "t2=20"}
            << "В таблицах нет удельной теплоёмкости жидкого железа (тело 1).";
    }

    void aPressIsHeardWhereTheKeyboardStays() {
        QFETCH(QStringList, setup);
        QFETCH(QString, said);
        TForm22& window = HeatExchangeWindow();
        window.Show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Reset();
        Fill(setup);
        TEdit* m1 = Field("m1");
        m1->setFocus();
        QTest::keyClick(m1, Qt::Key_Return);
        COMPARE_TEXT(LastAnnouncement(&window), said);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(m1));
        Reset();
    }

    // A body's substance picked says the c it brings, as a calculator's
    // list does; a body whose c is sought says nothing of a c.
    void aPickedSubstanceSaysItsCapacity() {
        TForm22& window = HeatExchangeWindow();
        window.Show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Reset();
        Pick("Тело 2", "Лёд");
        COMPARE_TEXT(LastAnnouncement(&window), QString("це равно 2100 джоулей на килограмм-градус Цельсия"));
        COMPARE_TEXT(Field("c2")->text(), "2100");
        Pick("Тело 1", "Медь");
        COMPARE_TEXT(LastAnnouncement(&window), QString("це равно 380 джоулей на килограмм-градус Цельсия"));
        Pick("Найти", "c2");
        Pick("Тело 2", "Вода");
        COMPARE_TEXT(LastAnnouncement(&window), QString("це равно 380 джоулей на килограмм-градус Цельсия"));
        Reset();
    }

    // Typed character by character, the Cyrillic units read as the pupil
    // meant; the field that stops being the result gets back what was
    // typed in it.
    void theResultFieldMovesWithTheUnknownAndGivesBackWhatWasTyped() {
        HeatExchangeWindow().Show();
        Reset();
        Field("m2")->clear();
        TypeInto(Field("m2"), "800 г");
        Pick("Найти", "m2");
        QVERIFY(Field("m2")->isReadOnly());
        QVERIFY(!Field("θ")->isReadOnly());
        TypeInto(Field("θ"), "40");
        QTest::keyClick(Field("θ"), Qt::Key_Enter);
        COMPARE_TEXT(Form22->Message()->text(), "");
        COMPARE_TEXT(Field("m2")->text(), "0,8 кг");
        Pick("Найти", "θ");
        COMPARE_TEXT(Field("m2")->text(), "800 г");
        QVERIFY(!Field("m2")->isReadOnly());
        QTest::keyClick(Field("m2"), Qt::Key_Return);
        COMPARE_TEXT(Field("θ")->text(), "40 °С");
        QVERIFY(Form22->Solution().contains("m₂ = 800 г = 0,8 кг"));
        Reset();
    }

    // The check's face draws θ, η, τ and ′ (from the serif face behind the
    // sans one) at every scale; on a screen with room beside the fields it
    // reads, it stands clear of them, narrowed to the room.
    void theCheckDrawsGreekAndStandsClearOfTheFieldsItReads() {
        TForm22& window = HeatExchangeWindow();
        window.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Reset();
        TAnswerWindow& check = TAnswerWindow::Open(&window);
        for (QWidget* text : {static_cast<QWidget*>(check.Question()), static_cast<QWidget*>(check.Verdict()),
                              static_cast<QWidget*>(check.AnswerField())}) {
            const QStringList faces = FacesOf("θ η τ Q′ Qист", text->font());
            QVERIFY2(!faces.contains("missing"), qPrintable(text->objectName() + " draws from " + faces.join(", ")));
        }
        // A sign flipped: the right step's «cводы» is drawn with its
        // subscript, not as «своды».
        check.AnswerField()->setText("0");
        check.Check();
        QVERIFY2(check.Verdict()->text().contains("c<sub>воды</sub>"), qPrintable(check.Verdict()->text()));
        const QRect area = check.screen()->availableGeometry();
        const QRect fields = window.AnswerFieldsOnScreen();
        const QRect placed = check.frameGeometry();
        const QString figures = QString("fields %1,%2 %3×%4; check %5,%6 %7×%8; screen %9×%10")
                                    .arg(fields.x()).arg(fields.y()).arg(fields.width()).arg(fields.height())
                                    .arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())
                                    .arg(area.width()).arg(area.height());
        QVERIFY2(area.contains(placed), qPrintable("outside the screen: " + figures));
        // 1024×600 leaves the room of a narrowed check left of the fields.
        if (area.width() >= 1000) QVERIFY2(!placed.intersects(fields), qPrintable(figures));
        check.hide();
        Reset();
    }

    // The result field's menu offers the solution and the check; Ctrl+Enter
    // in a field opens the check, which reads the window's fields.
    void theAnswerCheckJudgesAnAnswerAgainstTheFields() {
        TForm22& window = HeatExchangeWindow();
        window.Show();
        Reset();
        Pick("Тело 1", "Лёд");
        Field("m1")->SetText("8,36");
        Field("t1")->SetText("0");
        Field("m2")->SetText("3,1");
        Field("t2")->SetText("90");
        QTest::keyClick(Field("t2"), Qt::Key_Return);
        std::unique_ptr<QMenu> menu(window.ResultField()->CreateContextMenu());
        QStringList items;
        for (QAction* action : menu->actions()) items << action->objectName();
        QVERIFY(items.contains("copy-solution") && items.contains("show-solution") && items.contains("check-answer"));
        Field("t2")->setFocus();
        QTest::keyClick(Field("t2"), Qt::Key_Return, Qt::ControlModifier);
        TAnswerWindow* check = TAnswerWindow::Of(&window);
        QVERIFY(check && check->isVisible());
        COMPARE_TEXT(check->Question()->text(), "Найти: θ (в °С)");
        // Each answer's verdict begins so; a failure prints both.
        const std::pair<const char*, QString> verdicts[] = {
            {"38,3", "Неверно: похоже, не учтено плавление"},
            {"0 °С", "Верно."},
        };
        for (const auto& [answer, verdict] : verdicts) {
            check->AnswerField()->setText(answer);
            check->Check();
            const QString said = check->Verdict()->accessibleName();
            COMPARE_TEXT(said.left(verdict.size()), verdict);
        }
        check->ShowSolution();
        TSolutionWindow* solution = TSolutionWindow::Existing();
        QVERIFY(solution && solution->isVisible());
        QVERIFY(solution->PlainText().contains("растает ≈ 3,45 кг льда"));
        solution->hide();
        check->hide();
        Reset();
    }
};

KALORIN_SHELL_TEST_MAIN(HeatExchangeWindowTest)
#include "heat_exchange_window_test.moc"
