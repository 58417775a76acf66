// The worked solution of every calculator window: its whole text for the
// cases a pupil meets, and the places it is read from: the result field's
// tooltip, its description for screen readers, its context menu, the
// clipboard and the solution window; Enter in an input field as a second way
// to press calculate.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "calculator_fixture.h"
#include "calculators/solution_window.h"
#include "shell_test_main.h"

using namespace calculator_test;

namespace {

// Fills the fields and the list as a pupil does, then presses calculate.
void Solve(const QString& window, const QString& substance, const QString& inputs) {
    TCalculatorForm* form = Window(window);
    if (!substance.isEmpty()) Pick(SubstanceWindow(window), substance);
    Type(form, inputs);
    Calculate(form);
}

// An expected solution: "~" stands for the no-break space that groups digits.
QString Notebook(const char* text) { return QString::fromUtf8(text).replace('~', QChar(0x00A0)); }

// The text of rich text, its no-break spaces kept.
QString PlainOfHtml(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toRawText();
}

// A solution with its sub- and superscripts as plain digits, and its line
// breaks as rich text keeps them made plain line ends.
QString WithoutScripts(QString text) {
    static const QString kSubscripts = "₀₁₂₃₄₅₆₇₈₉";
    static const QString kSuperscripts = "⁰¹²³⁴⁵⁶⁷⁸⁹";
    for (int i = 0; i < 10; ++i) {
        text.replace(kSubscripts[i], QString::number(i));
        text.replace(kSuperscripts[i], QString::number(i));
    }
    return text.replace(QChar(0x207B), QChar(0x2212)).replace(QChar(0x2029), '\n').replace(QChar(0x2028), '\n').trimmed();
}

QStringList MenuTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) texts << action->text().section('\t', 0, 0);
    }
    return texts;
}

QAction* MenuAction(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text) return action;
    }
    return nullptr;
}

// Declares `action` as the item `text` of `menu`; a menu without it fails the
// test with the items it has, instead of crashing the test program.
#define FIND_MENU_ITEM(action, menu, text)                                                                    \
    QAction* action = MenuAction(menu, text);                                                               \
    QVERIFY2(action, qPrintable(QString("no item «%1» in the menu: %2").arg(text, MenuTexts(menu).join(" | "))))

// Checks that a solution holds a text, printing the solution when it does not.
#define VERIFY_SOLUTION_HOLDS(solution, part)                                                               \
    do {                                                                                                    \
        if (!(solution).contains(part)) {                                                                   \
            std::fprintf(stderr, "the whole solution:\n%s\n", qPrintable(Readable(solution)));               \
        }                                                                                                   \
        QVERIFY2((solution).contains(part), qPrintable(QString("«%1» is not in the solution").arg(Readable(part)))); \
    } while (false)

void PressEnter(QWidget* field, Qt::Key key = Qt::Key_Return) {
    QTest::keyClick(field, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
}

}  // namespace

class WorkedSolutionTest : public QObject {
    Q_OBJECT

private slots:
    void init() { ResetCalculators(); }
    void cleanup() {
        if (TSolutionWindow* window = TSolutionWindow::Existing()) window->hide();
    }

    // Before any press (these two run first, in a program just started).
    void theSolutionWindowIsNotCreatedAtStartUp() { QCOMPARE(TSolutionWindow::Existing(), nullptr); }
    void theSolutionsMenuItemsWaitForTheFirstPress() {
        for (const QString& name : CalculatorNames()) {
            TCalculatorForm* form = Window(name);
            QVERIFY(form->Solution().isEmpty());
            QVERIFY(form->ResultField()->toolTip().isEmpty());
            std::unique_ptr<QMenu> menu(form->ResultField()->CreateContextMenu());
            FIND_MENU_ITEM(copy, menu.get(), "Копировать решение");
            FIND_MENU_ITEM(show, menu.get(), "Показать решение");
            QVERIFY(!copy->isEnabled());
            QVERIFY(!show->isEnabled());
        }
    }

    void theSolutionReadsAsInTheNotebook_data();
    void theSolutionReadsAsInTheNotebook() {
        QFETCH(QString, window);
        QFETCH(QString, substance);
        QFETCH(QString, inputs);
        QFETCH(QString, expected);
        ErrorBoxes boxes;
        Solve(window, substance, inputs);
        QCOMPARE(boxes.Texts(), QStringList());
        COMPARE_SOLUTION(Window(window)->Solution(), expected);
    }

    void theTooltipTheDescriptionAndTheClipboardHoldTheSameSolution() {
        Solve("Form4", "Вода", "m=2; t1=20; t2=100");
        TEdit* result = Form4->ResultField();
        const QString solution = Form4->Solution();
        QVERIFY(solution.startsWith("Дано:"));
        QCOMPARE(WithoutScripts(PlainOfHtml(result->toolTip())), WithoutScripts(solution));
        QVERIFY(result->toolTip().contains("t<sub>1</sub>"));
        QCOMPARE(result->accessibleDescription(), solution);
        QCOMPARE(QAccessible::queryAccessibleInterface(result)->text(QAccessible::Description), solution);

        QGuiApplication::clipboard()->clear();
        std::unique_ptr<QMenu> menu(result->CreateContextMenu());
        FIND_MENU_ITEM(copy, menu.get(), "Копировать решение");
        QVERIFY(copy->isEnabled());
        copy->trigger();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), solution);
        QVERIFY(data->hasHtml());
        QCOMPARE(WithoutScripts(PlainOfHtml(data->html())), WithoutScripts(solution));
    }

    void aFaultingPressKeepsTheLastSolution() {
        ErrorBoxes boxes;
        Solve("Form3", "Вода", "Q=672000; t1=20; t2=100");
        const QString solution = Form3->Solution();
        const QString tooltip = Form3->ResultField()->toolTip();
        Type(Form3, "t2=20");  // t1 = t2: a division by zero
        Calculate(Form3);
        QCOMPARE(boxes.Texts(), QStringList{"Floating point division by zero."});
        COMPARE_SOLUTION(Form3->Solution(), solution);
        QCOMPARE(Form3->ResultField()->toolTip(), tooltip);
        QCOMPARE(Form3->ResultField()->accessibleDescription(), solution);

        // The next good press gives what it read, and nothing the faulting
        // press had read before it stopped.
        Type(Form3, "Q=8400; t1=10; t2=12");
        Calculate(Form3);
        QCOMPARE(boxes.Texts(), QStringList{"Floating point division by zero."});
        const QString given = Form3->Solution().section("Найти:", 0, 0);
        COMPARE_SOLUTION(given, Notebook("Дано:\nQ = 8400 Дж\nt₁ = 10 °С\nt₂ = 12 °С\nc = 4200 Дж/(кг·°С) (Вода)\n"));
    }

    // A row for every input field of every calculator, with both keys.
    void enterInAnInputFieldPressesCalculate_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        for (const QString& window : CalculatorNames()) {
            for (TEdit* edit : Edits(Window(window))) {
                if (edit->isReadOnly()) continue;
                const QString field = FieldSymbol(edit);
                QTest::addRow("%s, Return in %s", qPrintable(window), qPrintable(field))
                    << window << field << int(Qt::Key_Return);
                QTest::addRow("%s, keypad Enter in %s", qPrintable(window), qPrintable(field))
                    << window << field << int(Qt::Key_Enter);
            }
        }
    }
    void enterInAnInputFieldPressesCalculate() {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(int, key);
        ErrorBoxes boxes;
        TCalculatorForm* form = Window(window);
        const QString inputs = "Q=672000; m=2; t1=20; t2=100";
        if (TSubstanceForm* substance = SubstanceWindow(window)) Pick(substance, "Вода");
        for (const QString& pair : inputs.split(';')) {
            const QString quantity = pair.section('=', 0, 0).trimmed();
            if (!Field(form, quantity)->isReadOnly()) Field(form, quantity)->SetText(pair.section('=', 1));
        }
        PressEnter(Field(form, field), Qt::Key(key));
        QCOMPARE(boxes.Texts(), QStringList());
        const QString byEnter = form->ResultField()->text();
        const QString solutionByEnter = form->Solution();
        QVERIFY(!byEnter.isEmpty());
        VERIFY_SOLUTION_HOLDS(solutionByEnter, "Ответ:");
        form->ResultField()->SetText(QString());
        Calculate(form);
        QCOMPARE(form->ResultField()->text(), byEnter);
        COMPARE_SOLUTION(form->Solution(), solutionByEnter);
        if (form == Form7) QCOMPARE(Form7->Label9->text(), QString("Вода"));
    }

    void aFaultingEnterShowsTheErrorBox() {
        ErrorBoxes boxes;
        Pick(Form3, "Вода");
        Type(Form3, "Q=1; t1=5; t2=5");
        PressEnter(Field(Form3, "t2"));
        QCOMPARE(boxes.Texts(), QStringList{"Floating point division by zero."});
        QCOMPARE(Form3->ResultField()->text(), QString());
    }

    void enterInTheListPicksNoRowAndCalculatesNothing() {
        ErrorBoxes boxes;
        Type(Form4, "m=2; t1=20; t2=100");
        Form4->ComboBox1->setEditText("Вод");
        PressEnter(Form4->ComboBox1);
        QCOMPARE(Form4->ComboBox1->currentIndex(), -1);
        QCOMPARE(Form4->SelectedCapacity, 0);
        QCOMPARE(Form4->ResultField()->text(), QString());
    }

    void theContextMenusSpeakRussian() {
        Solve("Form4", "Вода", "m=2; t1=20; t2=100");
        std::unique_ptr<QMenu> result(Form4->ResultField()->CreateContextMenu());
        QCOMPARE(MenuTexts(result.get()), (QStringList{"&Копировать", "Выделить &всё", "Копировать решение",
                                                        "Показать решение", "Проверить свой ответ…"}));
        std::unique_ptr<QMenu> input(Field(Form4, "m")->CreateContextMenu());
        QCOMPARE(MenuTexts(input.get()), (QStringList{"&Отменить", "&Повторить", "&Вырезать", "&Копировать",
                                                       "Вст&авить", "&Удалить", "Выделить &всё"}));
    }

    // (The menu key is the platform's: on X it opens the menu as a right
    // click does; the desktop walkthrough presses it.)
    void shiftF10OpensTheFieldsContextMenu() {
        Form4->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Form4));
        TEdit* field = Field(Form4, "m");
        Form4->activateWindow();
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), field);
        // Through the window, as the platform delivers a key.
        QTest::keyClick(Form4->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QVERIFY2(MenuTexts(menu).contains("Вст&авить"), qPrintable(MenuTexts(menu).join(" | ")));
        // On the screen at the field, not at the field's own coordinates
        // taken as the screen's.
        const QRect fieldOnScreen(field->mapToGlobal(QPoint(0, 0)), field->size());
        const QPoint at = menu->pos();
        menu->close();
        QVERIFY2(fieldOnScreen.contains(at),
                 qPrintable(QString("the menu opened at (%1, %2), the field stands at (%3, %4) %5×%6")
                                .arg(at.x()).arg(at.y()).arg(fieldOnScreen.x()).arg(fieldOnScreen.y())
                                .arg(fieldOnScreen.width()).arg(fieldOnScreen.height())));
    }

    void theSolutionWindowShowsTheSolutionOverItsCalculator() {
        Solve("Form7", "", "Q=672000; m=2; t1=20; t2=100");
        Form7->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Form7));
        std::unique_ptr<QMenu> menu(Form7->ResultField()->CreateContextMenu());
        FIND_MENU_ITEM(show, menu.get(), "Показать решение");
        show->trigger();
        TSolutionWindow* window = TSolutionWindow::Existing();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), QString("Решение"));
        QVERIFY(window->windowFlags().testFlag(Qt::Tool));
        COMPARE_SOLUTION(window->PlainText(), Form7->Solution());
        QCOMPARE(WithoutScripts(window->TextView()->document()->toRawText()), WithoutScripts(Form7->Solution()));
        QVERIFY(window->TextView()->font().pixelSize() >= 20);
        const QPoint offset = window->frameGeometry().center() - Form7->frameGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QString("off centre by %1, %2").arg(offset.x()).arg(offset.y())));

        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(window->CopyButton(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), Form7->Solution());

        // A new press shows in the open window; closing hides it.
        Type(Form7, "Q=73600");  // c = 460
        Calculate(Form7);
        COMPARE_SOLUTION(window->PlainText(), Form7->Solution());
        VERIFY_SOLUTION_HOLDS(window->PlainText(), "Железо");
        window->close();
        QVERIFY(window->isHidden());
        QCOMPARE(TSolutionWindow::Existing(), window);
    }

    void eachFieldDescribesItsQuantityAndUnit_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("description");
        QTest::newRow("mass") << "Form4" << "m" << "масса тела, в килограммах";
        QTest::newRow("heat") << "Form3" << "Q" << "количество теплоты, в джоулях";
        QTest::newRow("initial temperature") << "Form6" << "t1" << "начальная температура, в градусах Цельсия";
        QTest::newRow("final temperature") << "Form5" << "t2" << "конечная температура, в градусах Цельсия";
        QTest::newRow("capacity of the list")
            << "Form4" << "c"
            << "удельная теплоёмкость выбранного вещества, в джоулях на килограмм-градус Цельсия";
    }
    void eachFieldDescribesItsQuantityAndUnit() {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, description);
        QCOMPARE(Field(Window(window), field)->accessibleDescription(), description);
    }
};

void WorkedSolutionTest::theSolutionReadsAsInTheNotebook_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("substance");
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("expected");
    QTest::newRow("heat quantity, water") << "Form4" << "Вода" << "m=2; t1=20; t2=100" << Notebook(R"(Дано:
m = 2 кг
t₁ = 20 °С
t₂ = 100 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 2 · 4200 · (100 − 20) = 672~000 Дж

Ответ: Q = 672~000 Дж.
)");
    QTest::newRow("mass, water") << "Form3" << "Вода" << "Q=672000; t1=20; t2=100" << Notebook(R"(Дано:
Q = 672~000 Дж
t₁ = 20 °С
t₂ = 100 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: m

Решение:
m = Q / (c·(t₂ − t₁))
m = 672~000 / (4200 · (100 − 20)) = 2 кг

Ответ: m = 2 кг.
)");
    QTest::newRow("initial temperature, water") << "Form5" << "Вода" << "Q=672000; m=2; t2=100" << Notebook(R"(Дано:
Q = 672~000 Дж
m = 2 кг
t₂ = 100 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: t₁

Решение:
t₁ = t₂ − Q / (m·c)
t₁ = 100 − 672~000 / (2 · 4200) = 20 °С

Ответ: t₁ = 20 °С.
)");
    QTest::newRow("final temperature, water") << "Form6" << "Вода" << "Q=672000; m=2; t1=20" << Notebook(R"(Дано:
Q = 672~000 Дж
m = 2 кг
t₁ = 20 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: t₂

Решение:
t₂ = Q / (m·c) + t₁
t₂ = 672~000 / (2 · 4200) + 20 = 100 °С

Ответ: t₂ = 100 °С.
)");
    QTest::newRow("specific heat, water, with its suggestion") << "Form7" << "" << "Q=672000; m=2; t1=20; t2=100" << Notebook(R"(Дано:
Q = 672~000 Дж
m = 2 кг
t₁ = 20 °С
t₂ = 100 °С
Найти: c

Решение:
c = Q / (m·(t₂ − t₁))
c = 672~000 / (2 · (100 − 20)) = 4200 Дж/(кг·°С)

Ответ: c = 4200 Дж/(кг·°С).
По таблице ближе всего: Вода (4200 Дж/(кг·°С)).
)");
    QTest::newRow("negative temperature in brackets") << "Form4" << "Железо" << "m=1.5; t1=-10.5; t2=32" << Notebook(R"(Дано:
m = 1,5 кг
t₁ = −10,5 °С
t₂ = 32 °С
c = 460 Дж/(кг·°С) (Железо)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1,5 · 460 · (32 − (−10,5)) = 29~325 Дж

Ответ: Q = 29~325 Дж.
)");
    QTest::newRow("a decimal comma read as a whole number") << "Form4" << "Вода" << "m=0,5; t1=20; t2=30" << Notebook(R"(Дано:
m = 0 кг
t₁ = 20 °С
t₂ = 30 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 0 · 4200 · (30 − 20) = 0 Дж

Ответ: Q = 0 Дж.

Замечания:
• В поле m записано «0,5»: программа отделяет дробную часть только точкой и прочитала 0. Введите 0.5.
)");
    QTest::newRow("an empty field read as zero") << "Form6" << "Медь" << "Q=3800; m=1; t1=" << Notebook(R"(Дано:
Q = 3800 Дж
m = 1 кг
t₁ = 0 °С
c = 380 Дж/(кг·°С) (Медь)
Найти: t₂

Решение:
t₂ = Q / (m·c) + t₁
t₂ = 3800 / (1 · 380) + 0 = 10 °С

Ответ: t₂ = 10 °С.

Замечания:
• Поле t₁ пустое — прочитано 0.
)");
    QTest::newRow("an exponent input") << "Form3" << "Алюминий" << "Q=1.8e4; t1=10; t2=30" << Notebook(R"(Дано:
Q = 18~000 Дж
t₁ = 10 °С
t₂ = 30 °С
c = 900 Дж/(кг·°С) (Алюминий)
Найти: m

Решение:
m = Q / (c·(t₂ − t₁))
m = 18~000 / (900 · (30 − 10)) = 1 кг

Ответ: m = 1 кг.
)");
    QTest::newRow("a result the field rounds is approximate") << "Form3" << "Вода" << "Q=1400; t1=0; t2=1" << Notebook(R"(Дано:
Q = 1400 Дж
t₁ = 0 °С
t₂ = 1 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: m

Решение:
m = Q / (c·(t₂ − t₁))
m = 1400 / (4200 · (1 − 0)) ≈ 0,333333 кг

Ответ: m ≈ 0,333333 кг.
)");
    QTest::newRow("no substance picked") << "Form4" << "" << "m=2; t1=20; t2=100" << Notebook(R"(Дано:
m = 2 кг
t₁ = 20 °С
t₂ = 100 °С
c = 0 Дж/(кг·°С) (вещество не выбрано)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 2 · 0 · (100 − 20) = 0 Дж

Ответ: Q = 0 Дж.

Замечания:
• Вещество в списке не выбрано, поэтому c = 0.
)");
    QTest::newRow("specific heat with no substance near it") << "Form7" << "" << "Q=20000; m=1; t1=0; t2=1" << Notebook(R"(Дано:
Q = 20~000 Дж
m = 1 кг
t₁ = 0 °С
t₂ = 1 °С
Найти: c

Решение:
c = Q / (m·(t₂ − t₁))
c = 20~000 / (1 · (1 − 0)) = 20~000 Дж/(кг·°С)

Ответ: c = 20~000 Дж/(кг·°С).
В таблице нет вещества с удельной теплоёмкостью, близкой к этому значению.
)");
    QTest::newRow("a result whose integer digits the field cuts") << "Form7" << "" << "Q=1e9; m=1; t1=0; t2=1" << Notebook(R"(Дано:
Q = 1~000~000~000 Дж
m = 1 кг
t₁ = 0 °С
t₂ = 1 °С
Найти: c

Решение:
c = Q / (m·(t₂ − t₁))
c = 1~000~000~000 / (1 · (1 − 0)) = 1~000~000~000 Дж/(кг·°С)

Ответ: c = 1~000~000~000 Дж/(кг·°С).
В таблице нет вещества с удельной теплоёмкостью, близкой к этому значению.

Замечания:
• Поле результата показывает только первые знаки этого числа: «100000000». Полное значение дано в ответе.
)");
    QTest::newRow("water heated past its boiling point") << "Form4" << "Вода" << "m=2; t1=20; t2=120" << Notebook(R"(Дано:
m = 2 кг
t₁ = 20 °С
t₂ = 120 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 2 · 4200 · (120 − 20) = 840~000 Дж

Ответ: Q = 840~000 Дж.

Замечания:
• При 100 °С вода кипит, а формула Q = m·c·(t₂ − t₁) этого не учитывает. Решение с учётом парообразования — ниже.

С учётом парообразования:
Дано из таблиц: tкип = 100 °С; L = 2,3·10⁶ Дж/кг; cводы = 4200 Дж/(кг·°С)
Q₁ = cводы·m·(tкип − t₁) = 4200 · 2 · (100 − 20) = 672~000 Дж (нагревание воды)
Q₂ = L·m = 2,3·10⁶ · 2 = 4~600~000 Дж (парообразование)
Дальше идёт нагревание водяного пара, но удельной теплоёмкости водяного пара в таблице нет.
Значит, Q не меньше Q₁ + Q₂ = 672~000 + 4~600~000 = 5~272~000 Дж.
Ответ с учётом парообразования: Q не меньше 5~272~000 Дж.
)");
    QTest::newRow("ice warmed above its melting point") << "Form4" << "Лёд" << "m=1; t1=-10; t2=10" << Notebook(R"(Дано:
m = 1 кг
t₁ = −10 °С
t₂ = 10 °С
c = 2100 Дж/(кг·°С) (Лёд)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 2100 · (10 − (−10)) = 42~000 Дж

Ответ: Q = 42~000 Дж.

Замечания:
• При 0 °С лёд плавится, а формула Q = m·c·(t₂ − t₁) этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cльда = 2100 Дж/(кг·°С); cводы = 4200 Дж/(кг·°С)
Q₁ = cльда·m·(tпл − t₁) = 2100 · 1 · (0 − (−10)) = 21~000 Дж (нагревание льда)
Q₂ = λ·m = 3,4·10⁵ · 1 = 340~000 Дж (плавление)
Q₃ = cводы·m·(t₂ − tпл) = 4200 · 1 · (10 − 0) = 42~000 Дж (нагревание воды)
Q = Q₁ + Q₂ + Q₃ = 21~000 + 340~000 + 42~000 = 403~000 Дж
Ответ с учётом плавления: Q = 403~000 Дж.
)");
    QTest::newRow("a negative mass from heat given off") << "Form3" << "Вода" << "Q=-8400; t1=20; t2=21" << Notebook(R"(Дано:
Q = −8400 Дж
t₁ = 20 °С
t₂ = 21 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: m

Решение:
m = Q / (c·(t₂ − t₁))
m = −8400 / (4200 · (21 − 20)) = −2 кг

Ответ: m = −2 кг.

Замечания:
• Q < 0: тело отдаёт теплоту, то есть охлаждается.
• Масса получилась нулевой или отрицательной, а так не бывает: проверьте знаки Q и t₂ − t₁.
)");
    QTest::newRow("a temperature below absolute zero") << "Form5" << "Вода" << "Q=4200000; m=1; t2=20" << Notebook(R"(Дано:
Q = 4~200~000 Дж
m = 1 кг
t₂ = 20 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: t₁

Решение:
t₁ = t₂ − Q / (m·c)
t₁ = 20 − 4~200~000 / (1 · 4200) = −980 °С

Ответ: t₁ = −980 °С.

Замечания:
• Температура t₁ = −980 °С ниже абсолютного нуля (−273,15 °С): такой температуры не бывает.
• При 0 °С лёд плавится, а формула t₁ = t₂ − Q / (m·c) этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cльда = 2100 Дж/(кг·°С); cводы = 4200 Дж/(кг·°С)
Q₂ = λ·m = 3,4·10⁵ · 1 = 340~000 Дж (плавление)
Q₃ = cводы·m·(t₂ − tпл) = 4200 · 1 · (20 − 0) = 84~000 Дж (нагревание воды)
Q₁ = Q − (Q₂ + Q₃) = 4~200~000 − (340~000 + 84~000) = 3~776~000 Дж (нагревание льда)
t₁ = tпл − Q₁ / (cльда·m) = 0 − 3~776~000 / (2100 · 1) ≈ −1800 °С
Но температуры ниже −273,15 °С не бывает: таких данных быть не может.
)");
    // The remarks' boundaries, from both sides.
    QTest::newRow("ice warmed just to its melting point") << "Form4" << "Лёд" << "m=1; t1=-10; t2=0" << Notebook(R"(Дано:
m = 1 кг
t₁ = −10 °С
t₂ = 0 °С
c = 2100 Дж/(кг·°С) (Лёд)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 2100 · (0 − (−10)) = 21~000 Дж

Ответ: Q = 21~000 Дж.
)");
    QTest::newRow("ice warmed just past its melting point") << "Form4" << "Лёд" << "m=1; t1=-10; t2=0.1" << Notebook(R"(Дано:
m = 1 кг
t₁ = −10 °С
t₂ = 0,1 °С
c = 2100 Дж/(кг·°С) (Лёд)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 2100 · (0,1 − (−10)) = 21~210 Дж

Ответ: Q = 21~210 Дж.

Замечания:
• При 0 °С лёд плавится, а формула Q = m·c·(t₂ − t₁) этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cльда = 2100 Дж/(кг·°С); cводы = 4200 Дж/(кг·°С)
Q₁ = cльда·m·(tпл − t₁) = 2100 · 1 · (0 − (−10)) = 21~000 Дж (нагревание льда)
Q₂ = λ·m = 3,4·10⁵ · 1 = 340~000 Дж (плавление)
Q₃ = cводы·m·(t₂ − tпл) = 4200 · 1 · (0,1 − 0) = 420 Дж (нагревание воды)
Q = Q₁ + Q₂ + Q₃ = 21~000 + 340~000 + 420 = 361~420 Дж
Ответ с учётом плавления: Q = 361~420 Дж.
)");
    QTest::newRow("water over its whole liquid range") << "Form4" << "Вода" << "m=1; t1=0; t2=100" << Notebook(R"(Дано:
m = 1 кг
t₁ = 0 °С
t₂ = 100 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 4200 · (100 − 0) = 420~000 Дж

Ответ: Q = 420~000 Дж.
)");
    QTest::newRow("a temperature at absolute zero") << "Form4" << "Медь" << "m=1; t1=-273.15; t2=0" << Notebook(R"(Дано:
m = 1 кг
t₁ = −273,15 °С
t₂ = 0 °С
c = 380 Дж/(кг·°С) (Медь)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 380 · (0 − (−273,15)) ≈ 103~797 Дж

Ответ: Q ≈ 103~797 Дж.
)");
    QTest::newRow("a temperature just below absolute zero") << "Form4" << "Медь" << "m=1; t1=-273.16; t2=0" << Notebook(R"(Дано:
m = 1 кг
t₁ = −273,16 °С
t₂ = 0 °С
c = 380 Дж/(кг·°С) (Медь)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 380 · (0 − (−273,16)) = 103~800,8 Дж

Ответ: Q = 103~800,8 Дж.

Замечания:
• Температура t₁ = −273,16 °С ниже абсолютного нуля (−273,15 °С): такой температуры не бывает.
)");
    QTest::newRow("a computed mass of zero") << "Form3" << "Вода" << "Q=0; t1=10; t2=20" << Notebook(R"(Дано:
Q = 0 Дж
t₁ = 10 °С
t₂ = 20 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: m

Решение:
m = Q / (c·(t₂ − t₁))
m = 0 / (4200 · (20 − 10)) = 0 кг

Ответ: m = 0 кг.

Замечания:
• Масса получилась нулевой или отрицательной, а так не бывает: проверьте знаки Q и t₂ − t₁.
)");
    QTest::newRow("a computed capacity of zero") << "Form7" << "" << "Q=0; m=1; t1=10; t2=20" << Notebook(R"(Дано:
Q = 0 Дж
m = 1 кг
t₁ = 10 °С
t₂ = 20 °С
Найти: c

Решение:
c = Q / (m·(t₂ − t₁))
c = 0 / (1 · (20 − 10)) = 0 Дж/(кг·°С)

Ответ: c = 0 Дж/(кг·°С).
Такого вещества в таблице нет: ближе всего Свинец (126 Дж/(кг·°С)).

Замечания:
• Удельная теплоёмкость получилась нулевой или отрицательной, а так не бывает: проверьте знаки Q и t₂ − t₁.
)");
    QTest::newRow("no heat given or taken") << "Form6" << "Медь" << "Q=0; m=1; t1=20" << Notebook(R"(Дано:
Q = 0 Дж
m = 1 кг
t₁ = 20 °С
c = 380 Дж/(кг·°С) (Медь)
Найти: t₂

Решение:
t₂ = Q / (m·c) + t₁
t₂ = 0 / (1 · 380) + 20 = 20 °С

Ответ: t₂ = 20 °С.
)");
    // Units typed after the number: the remark converts them.
    QTest::newRow("grams in the mass field") << "Form4" << "Вода" << "m=200 г; t1=20; t2=30" << Notebook(R"(Дано:
m = 200 кг
t₁ = 20 °С
t₂ = 30 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 200 · 4200 · (30 − 20) = 8~400~000 Дж

Ответ: Q = 8~400~000 Дж.

Замечания:
• В поле m записано «200 г»: программа считает массу в килограммах и прочитала 200. 200 г = 0,2 кг — введите 0.2.
)");
    QTest::newRow("milligrams in the mass field") << "Form4" << "Вода" << "m=5мг; t1=20; t2=30" << Notebook(R"(Дано:
m = 5 кг
t₁ = 20 °С
t₂ = 30 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 5 · 4200 · (30 − 20) = 210~000 Дж

Ответ: Q = 210~000 Дж.

Замечания:
• В поле m записано «5мг»: программа считает массу в килограммах и прочитала 5. 5 мг = 5·10⁻⁶ кг — введите 5e-6.
)");
    QTest::newRow("tonnes in the mass field") << "Form6" << "Вода" << "Q=4200; m=2 т; t1=20" << Notebook(R"(Дано:
Q = 4200 Дж
m = 2 кг
t₁ = 20 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: t₂

Решение:
t₂ = Q / (m·c) + t₁
t₂ = 4200 / (2 · 4200) + 20 = 20,5 °С

Ответ: t₂ = 20,5 °С.

Замечания:
• В поле m записано «2 т»: программа считает массу в килограммах и прочитала 2. 2 т = 2000 кг — введите 2000.
)");
    QTest::newRow("kilojoules with a decimal comma") << "Form3" << "Вода" << "Q=1,5 кДж; t1=20; t2=30" << Notebook(R"(Дано:
Q = 1 Дж
t₁ = 20 °С
t₂ = 30 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: m

Решение:
m = Q / (c·(t₂ − t₁))
m = 1 / (4200 · (30 − 20)) ≈ 2,4·10⁻⁵ кг

Ответ: m ≈ 2,4·10⁻⁵ кг.

Замечания:
• В поле Q записано «1,5 кДж»: программа считает количество теплоты в джоулях и прочитала 1. 1,5 кДж = 1500 Дж — введите 1500.
)");
    QTest::newRow("megajoules in the heat field") << "Form5" << "Медь" << "Q=2 МДж; m=10; t2=600" << Notebook(R"(Дано:
Q = 2 Дж
m = 10 кг
t₂ = 600 °С
c = 380 Дж/(кг·°С) (Медь)
Найти: t₁

Решение:
t₁ = t₂ − Q / (m·c)
t₁ = 600 − 2 / (10 · 380) ≈ 600 °С

Ответ: t₁ ≈ 600 °С.

Замечания:
• В поле Q записано «2 МДж»: программа считает количество теплоты в джоулях и прочитала 2. 2 МДж = 2~000~000 Дж — введите 2000000.
)");
    QTest::newRow("kelvins in Latin and Cyrillic") << "Form4" << "Медь" << "m=1; t1=300K; t2=373 К" << Notebook(R"(Дано:
m = 1 кг
t₁ = 300 °С
t₂ = 373 °С
c = 380 Дж/(кг·°С) (Медь)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 380 · (373 − 300) = 27~740 Дж

Ответ: Q = 27~740 Дж.

Замечания:
• В поле t₁ записано «300K»: программа считает температуру в градусах Цельсия и прочитала 300. 300 К = 26,85 °С — введите 26.85.
• В поле t₂ записано «373 К»: программа считает температуру в градусах Цельсия и прочитала 373. 373 К = 99,85 °С — введите 99.85.
)");
    QTest::newRow("a unit of another quantity is not converted") << "Form4" << "Вода" << "m=200 кДж; t1=20; t2=30" << Notebook(R"(Дано:
m = 200 кг
t₁ = 20 °С
t₂ = 30 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 200 · 4200 · (30 − 20) = 8~400~000 Дж

Ответ: Q = 8~400~000 Дж.

Замечания:
• В поле m записано «200 кДж» — это не число; прочитано 200.
)");
    // Remarks on what was read and computed.
    QTest::newRow("a minus lost with the decimal comma") << "Form4" << "Медь" << "m=1; t1=-273,15; t2=0" << Notebook(R"(Дано:
m = 1 кг
t₁ = 273 °С
t₂ = 0 °С
c = 380 Дж/(кг·°С) (Медь)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 380 · (0 − 273) = −103~740 Дж

Ответ: Q = −103~740 Дж.

Замечания:
• В поле t₁ записано «-273,15»: программа отделяет дробную часть только точкой и прочитала 273 — без знака минус. Введите -273.15.
• Q < 0: тело отдаёт теплоту, то есть охлаждается.
)");
    QTest::newRow("a computed temperature below absolute zero as the answer writes it") << "Form5" << "Вода" << "Q=10084000; m=1; t2=20" << Notebook(R"(Дано:
Q = 10~084~000 Дж
m = 1 кг
t₂ = 20 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: t₁

Решение:
t₁ = t₂ − Q / (m·c)
t₁ = 20 − 10~084~000 / (1 · 4200) ≈ −2380,95 °С

Ответ: t₁ ≈ −2380,95 °С.

Замечания:
• Температура t₁ ≈ −2380,95 °С ниже абсолютного нуля (−273,15 °С): такой температуры не бывает.
• При 0 °С лёд плавится, а формула t₁ = t₂ − Q / (m·c) этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cльда = 2100 Дж/(кг·°С); cводы = 4200 Дж/(кг·°С)
Q₂ = λ·m = 3,4·10⁵ · 1 = 340~000 Дж (плавление)
Q₃ = cводы·m·(t₂ − tпл) = 4200 · 1 · (20 − 0) = 84~000 Дж (нагревание воды)
Q₁ = Q − (Q₂ + Q₃) = 10~084~000 − (340~000 + 84~000) = 9~660~000 Дж (нагревание льда)
t₁ = tпл − Q₁ / (cльда·m) = 0 − 9~660~000 / (2100 · 1) = −4600 °С
Но температуры ниже −273,15 °С не бывает: таких данных быть не может.
)");
    QTest::newRow("negative values bracketed only after an operator") << "Form4" << "Медь" << "m=1; t1=-30; t2=-10" << Notebook(R"(Дано:
m = 1 кг
t₁ = −30 °С
t₂ = −10 °С
c = 380 Дж/(кг·°С) (Медь)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 380 · (−10 − (−30)) = 7600 Дж

Ответ: Q = 7600 Дж.
)");
    QTest::newRow("a negative value opening the substitution") << "Form7" << "" << "Q=-8400; m=1; t1=20; t2=10" << Notebook(R"(Дано:
Q = −8400 Дж
m = 1 кг
t₁ = 20 °С
t₂ = 10 °С
Найти: c

Решение:
c = Q / (m·(t₂ − t₁))
c = −8400 / (1 · (10 − 20)) = 840 Дж/(кг·°С)

Ответ: c = 840 Дж/(кг·°С).
По таблице ближе всего: Стекло (840 Дж/(кг·°С)).

Замечания:
• Q < 0: тело отдаёт теплоту, то есть охлаждается.
)");
    QTest::newRow("a nearest substance hundreds of times off") << "Form7" << "" << "Q=1; m=3; t1=0; t2=1" << Notebook(R"(Дано:
Q = 1 Дж
m = 3 кг
t₁ = 0 °С
t₂ = 1 °С
Найти: c

Решение:
c = Q / (m·(t₂ − t₁))
c = 1 / (3 · (1 − 0)) ≈ 0,33 Дж/(кг·°С)

Ответ: c ≈ 0,33 Дж/(кг·°С).
Такого вещества в таблице нет: ближе всего Свинец (126 Дж/(кг·°С)), но у него c больше в 380 раз.
)");
    QTest::newRow("a nearest substance a quarter off") << "Form7" << "" << "Q=100; m=1; t1=0; t2=1" << Notebook(R"(Дано:
Q = 100 Дж
m = 1 кг
t₁ = 0 °С
t₂ = 1 °С
Найти: c

Решение:
c = Q / (m·(t₂ − t₁))
c = 100 / (1 · (1 − 0)) = 100 Дж/(кг·°С)

Ответ: c = 100 Дж/(кг·°С).
Такого вещества в таблице нет: ближе всего Свинец (126 Дж/(кг·°С)), но у него c больше на 26 %.
)");
    QTest::newRow("a nearest substance with a smaller capacity") << "Form7" << "" << "Q=10000; m=1; t1=0; t2=1" << Notebook(R"(Дано:
Q = 10~000 Дж
m = 1 кг
t₁ = 0 °С
t₂ = 1 °С
Найти: c

Решение:
c = Q / (m·(t₂ − t₁))
c = 10~000 / (1 · (1 − 0)) = 10~000 Дж/(кг·°С)

Ответ: c = 10~000 Дж/(кг·°С).
Такого вещества в таблице нет: ближе всего Вода (4200 Дж/(кг·°С)), но у него c меньше в 2,4 раза.
)");
    QTest::newRow("a nearest substance within a tenth") << "Form7" << "" << "Q=4000; m=1; t1=0; t2=1" << Notebook(R"(Дано:
Q = 4000 Дж
m = 1 кг
t₁ = 0 °С
t₂ = 1 °С
Найти: c

Решение:
c = Q / (m·(t₂ − t₁))
c = 4000 / (1 · (1 − 0)) = 4000 Дж/(кг·°С)

Ответ: c = 4000 Дж/(кг·°С).
По таблице ближе всего: Вода (4200 Дж/(кг·°С)).
)");
    // Changes of state on the way: the staged solution after the remarks.
    QTest::newRow("water cooled below freezing, heat quantity") << "Form4" << "Вода" << "m=1; t1=20; t2=-10" << Notebook(R"(Дано:
m = 1 кг
t₁ = 20 °С
t₂ = −10 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 4200 · (−10 − 20) = −126~000 Дж

Ответ: Q = −126~000 Дж.

Замечания:
• Q < 0: тело отдаёт теплоту, то есть охлаждается.
• При 0 °С вода замерзает, а формула Q = m·c·(t₂ − t₁) этого не учитывает. Решение с учётом отвердевания — ниже.

С учётом отвердевания:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cводы = 4200 Дж/(кг·°С); cльда = 2100 Дж/(кг·°С)
Q₁ = cводы·m·(tпл − t₁) = 4200 · 1 · (0 − 20) = −84~000 Дж (охлаждение воды)
Q₂ = −λ·m = −3,4·10⁵ · 1 = −340~000 Дж (отвердевание)
Q₃ = cльда·m·(t₂ − tпл) = 2100 · 1 · (−10 − 0) = −21~000 Дж (охлаждение льда)
Q = Q₁ + Q₂ + Q₃ = −84~000 + (−340~000) + (−21~000) = −445~000 Дж
Ответ с учётом отвердевания: Q = −445~000 Дж.
)");
    QTest::newRow("ice melted and warmed, mass") << "Form3" << "Лёд" << "Q=403000; t1=-10; t2=10" << Notebook(R"(Дано:
Q = 403~000 Дж
t₁ = −10 °С
t₂ = 10 °С
c = 2100 Дж/(кг·°С) (Лёд)
Найти: m

Решение:
m = Q / (c·(t₂ − t₁))
m = 403~000 / (2100 · (10 − (−10))) ≈ 9,595238 кг

Ответ: m ≈ 9,595238 кг.

Замечания:
• При 0 °С лёд плавится, а формула m = Q / (c·(t₂ − t₁)) этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cльда = 2100 Дж/(кг·°С); cводы = 4200 Дж/(кг·°С)
q₁ = cльда·(tпл − t₁) = 2100 · (0 − (−10)) = 21~000 Дж/кг (нагревание 1 кг льда)
q₂ = λ = 3,4·10⁵ = 340~000 Дж/кг (плавление 1 кг)
q₃ = cводы·(t₂ − tпл) = 4200 · (10 − 0) = 42~000 Дж/кг (нагревание 1 кг воды)
m = Q / (q₁ + q₂ + q₃) = 403~000 / (21~000 + 340~000 + 42~000) = 1 кг
Ответ с учётом плавления: m = 1 кг.
)");
    QTest::newRow("water frozen and cooled, mass") << "Form3" << "Вода" << "Q=-445000; t1=20; t2=-10" << Notebook(R"(Дано:
Q = −445~000 Дж
t₁ = 20 °С
t₂ = −10 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: m

Решение:
m = Q / (c·(t₂ − t₁))
m = −445~000 / (4200 · (−10 − 20)) ≈ 3,531746 кг

Ответ: m ≈ 3,531746 кг.

Замечания:
• Q < 0: тело отдаёт теплоту, то есть охлаждается.
• При 0 °С вода замерзает, а формула m = Q / (c·(t₂ − t₁)) этого не учитывает. Решение с учётом отвердевания — ниже.

С учётом отвердевания:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cводы = 4200 Дж/(кг·°С); cльда = 2100 Дж/(кг·°С)
q₁ = cводы·(tпл − t₁) = 4200 · (0 − 20) = −84~000 Дж/кг (охлаждение 1 кг воды)
q₂ = −λ = −3,4·10⁵ = −340~000 Дж/кг (отвердевание 1 кг)
q₃ = cльда·(t₂ − tпл) = 2100 · (−10 − 0) = −21~000 Дж/кг (охлаждение 1 кг льда)
m = Q / (q₁ + q₂ + q₃) = −445~000 / (−84~000 + (−340~000) + (−21~000)) = 1 кг
Ответ с учётом отвердевания: m = 1 кг.
)");
    QTest::newRow("ice melted and warmed, final temperature") << "Form6" << "Лёд" << "Q=403000; m=1; t1=-10" << Notebook(R"(Дано:
Q = 403~000 Дж
m = 1 кг
t₁ = −10 °С
c = 2100 Дж/(кг·°С) (Лёд)
Найти: t₂

Решение:
t₂ = Q / (m·c) + t₁
t₂ = 403~000 / (1 · 2100) + (−10) ≈ 181,9 °С

Ответ: t₂ ≈ 181,9 °С.

Замечания:
• При 0 °С лёд плавится, а формула t₂ = Q / (m·c) + t₁ этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cльда = 2100 Дж/(кг·°С); cводы = 4200 Дж/(кг·°С)
Q₁ = cльда·m·(tпл − t₁) = 2100 · 1 · (0 − (−10)) = 21~000 Дж (нагревание льда)
Q₂ = λ·m = 3,4·10⁵ · 1 = 340~000 Дж (плавление)
Q₃ = Q − (Q₁ + Q₂) = 403~000 − (21~000 + 340~000) = 42~000 Дж (нагревание воды)
t₂ = tпл + Q₃ / (cводы·m) = 0 + 42~000 / (4200 · 1) = 10 °С
Ответ с учётом плавления: t₂ = 10 °С.
)");
    QTest::newRow("water frozen and cooled, final temperature") << "Form6" << "Вода" << "Q=-445000; m=1; t1=20" << Notebook(R"(Дано:
Q = −445~000 Дж
m = 1 кг
t₁ = 20 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: t₂

Решение:
t₂ = Q / (m·c) + t₁
t₂ = −445~000 / (1 · 4200) + 20 ≈ −85,95 °С

Ответ: t₂ ≈ −85,95 °С.

Замечания:
• Q < 0: тело отдаёт теплоту, то есть охлаждается.
• При 0 °С вода замерзает, а формула t₂ = Q / (m·c) + t₁ этого не учитывает. Решение с учётом отвердевания — ниже.

С учётом отвердевания:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cводы = 4200 Дж/(кг·°С); cльда = 2100 Дж/(кг·°С)
Q₁ = cводы·m·(tпл − t₁) = 4200 · 1 · (0 − 20) = −84~000 Дж (охлаждение воды)
Q₂ = −λ·m = −3,4·10⁵ · 1 = −340~000 Дж (отвердевание)
Q₃ = Q − (Q₁ + Q₂) = −445~000 − (−84~000 + (−340~000)) = −21~000 Дж (охлаждение льда)
t₂ = tпл + Q₃ / (cльда·m) = 0 + (−21~000) / (2100 · 1) = −10 °С
Ответ с учётом отвердевания: t₂ = −10 °С.
)");
    QTest::newRow("ice melted and warmed, initial temperature") << "Form5" << "Лёд" << "Q=403000; m=1; t2=10" << Notebook(R"(Дано:
Q = 403~000 Дж
m = 1 кг
t₂ = 10 °С
c = 2100 Дж/(кг·°С) (Лёд)
Найти: t₁

Решение:
t₁ = t₂ − Q / (m·c)
t₁ = 10 − 403~000 / (1 · 2100) ≈ −181,9 °С

Ответ: t₁ ≈ −181,9 °С.

Замечания:
• При 0 °С лёд плавится, а формула t₁ = t₂ − Q / (m·c) этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cльда = 2100 Дж/(кг·°С); cводы = 4200 Дж/(кг·°С)
Q₂ = λ·m = 3,4·10⁵ · 1 = 340~000 Дж (плавление)
Q₃ = cводы·m·(t₂ − tпл) = 4200 · 1 · (10 − 0) = 42~000 Дж (нагревание воды)
Q₁ = Q − (Q₂ + Q₃) = 403~000 − (340~000 + 42~000) = 21~000 Дж (нагревание льда)
t₁ = tпл − Q₁ / (cльда·m) = 0 − 21~000 / (2100 · 1) = −10 °С
Ответ с учётом плавления: t₁ = −10 °С.
)");
    QTest::newRow("water frozen and cooled, initial temperature") << "Form5" << "Вода" << "Q=-445000; m=1; t2=-10" << Notebook(R"(Дано:
Q = −445~000 Дж
m = 1 кг
t₂ = −10 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: t₁

Решение:
t₁ = t₂ − Q / (m·c)
t₁ = −10 − (−445~000) / (1 · 4200) ≈ 95,95 °С

Ответ: t₁ ≈ 95,95 °С.

Замечания:
• Q < 0: тело отдаёт теплоту, то есть охлаждается.
• При 0 °С вода замерзает, а формула t₁ = t₂ − Q / (m·c) этого не учитывает. Решение с учётом отвердевания — ниже.

С учётом отвердевания:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cводы = 4200 Дж/(кг·°С); cльда = 2100 Дж/(кг·°С)
Q₂ = −λ·m = −3,4·10⁵ · 1 = −340~000 Дж (отвердевание)
Q₃ = cльда·m·(t₂ − tпл) = 2100 · 1 · (−10 − 0) = −21~000 Дж (охлаждение льда)
Q₁ = Q − (Q₂ + Q₃) = −445~000 − (−340~000 + (−21~000)) = −84~000 Дж (охлаждение воды)
t₁ = tпл − Q₁ / (cводы·m) = 0 − (−84~000) / (4200 · 1) = 20 °С
Ответ с учётом отвердевания: t₁ = 20 °С.
)");
    QTest::newRow("ice boiled away exactly") << "Form6" << "Лёд" << "Q=1572000; m=0.5; t1=-40" << Notebook(R"(Дано:
Q = 1~572~000 Дж
m = 0,5 кг
t₁ = −40 °С
c = 2100 Дж/(кг·°С) (Лёд)
Найти: t₂

Решение:
t₂ = Q / (m·c) + t₁
t₂ = 1~572~000 / (0,5 · 2100) + (−40) ≈ 1457,14 °С

Ответ: t₂ ≈ 1457,14 °С.

Замечания:
• При 0 °С лёд плавится, при 100 °С вода кипит, а формула t₂ = Q / (m·c) + t₁ этого не учитывает. Решение с учётом плавления и парообразования — ниже.

С учётом плавления и парообразования:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; tкип = 100 °С; L = 2,3·10⁶ Дж/кг; cльда = 2100 Дж/(кг·°С); cводы = 4200 Дж/(кг·°С)
Q₁ = cльда·m·(tпл − t₁) = 2100 · 0,5 · (0 − (−40)) = 42~000 Дж (нагревание льда)
Q₂ = λ·m = 3,4·10⁵ · 0,5 = 170~000 Дж (плавление)
Q₃ = cводы·m·(tкип − tпл) = 4200 · 0,5 · (100 − 0) = 210~000 Дж (нагревание воды)
Q₄ = L·m = 2,3·10⁶ · 0,5 = 1~150~000 Дж (парообразование)
Q = Q₁ + Q₂ + Q₃ + Q₄ = 42~000 + 170~000 + 210~000 + 1~150~000 = 1~572~000 Дж: теплоты хватает ровно на парообразование всего тела.
t₂ = 100 °С
Ответ с учётом плавления и парообразования: t₂ = 100 °С.
)");
    QTest::newRow("ice boiled away but for a joule") << "Form6" << "Лёд" << "Q=1571999; m=0.5; t1=-40" << Notebook(R"(Дано:
Q = 1~571~999 Дж
m = 0,5 кг
t₁ = −40 °С
c = 2100 Дж/(кг·°С) (Лёд)
Найти: t₂

Решение:
t₂ = Q / (m·c) + t₁
t₂ = 1~571~999 / (0,5 · 2100) + (−40) ≈ 1457,14 °С

Ответ: t₂ ≈ 1457,14 °С.

Замечания:
• При 0 °С лёд плавится, при 100 °С вода кипит, а формула t₂ = Q / (m·c) + t₁ этого не учитывает. Решение с учётом плавления и парообразования — ниже.

С учётом плавления и парообразования:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; tкип = 100 °С; L = 2,3·10⁶ Дж/кг; cльда = 2100 Дж/(кг·°С); cводы = 4200 Дж/(кг·°С)
Q₁ = cльда·m·(tпл − t₁) = 2100 · 0,5 · (0 − (−40)) = 42~000 Дж (нагревание льда)
Q₂ = λ·m = 3,4·10⁵ · 0,5 = 170~000 Дж (плавление)
Q₃ = cводы·m·(tкип − tпл) = 4200 · 0,5 · (100 − 0) = 210~000 Дж (нагревание воды)
Q₄ = Q − (Q₁ + Q₂ + Q₃) = 1~571~999 − (42~000 + 170~000 + 210~000) = 1~149~999 Дж (парообразование части воды)
m′ = Q₄ / L = 1~149~999 / 2,3·10⁶ ≈ 0,5 кг
t₂ = 100 °С
Ответ с учётом плавления и парообразования: t₂ = 100 °С: выкипит ≈ 0,5 кг воды из 0,5 кг.
)");
    QTest::newRow("ice boiled away with a joule to spare") << "Form6" << "Лёд" << "Q=1572001; m=0.5; t1=-40" << Notebook(R"(Дано:
Q = 1~572~001 Дж
m = 0,5 кг
t₁ = −40 °С
c = 2100 Дж/(кг·°С) (Лёд)
Найти: t₂

Решение:
t₂ = Q / (m·c) + t₁
t₂ = 1~572~001 / (0,5 · 2100) + (−40) ≈ 1457,14 °С

Ответ: t₂ ≈ 1457,14 °С.

Замечания:
• При 0 °С лёд плавится, при 100 °С вода кипит, а формула t₂ = Q / (m·c) + t₁ этого не учитывает. Решение с учётом плавления и парообразования — ниже.

С учётом плавления и парообразования:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; tкип = 100 °С; L = 2,3·10⁶ Дж/кг; cльда = 2100 Дж/(кг·°С); cводы = 4200 Дж/(кг·°С)
Q₁ = cльда·m·(tпл − t₁) = 2100 · 0,5 · (0 − (−40)) = 42~000 Дж (нагревание льда)
Q₂ = λ·m = 3,4·10⁵ · 0,5 = 170~000 Дж (плавление)
Q₃ = cводы·m·(tкип − tпл) = 4200 · 0,5 · (100 − 0) = 210~000 Дж (нагревание воды)
Q₄ = L·m = 2,3·10⁶ · 0,5 = 1~150~000 Дж (парообразование)
Дальше идёт нагревание водяного пара, но удельной теплоёмкости водяного пара в таблице нет.
Значит, t₂ выше 100 °С, а насколько — по таблицам учебника не найти.
Ответ с учётом плавления и парообразования: t₂ выше 100 °С.
)");
    QTest::newRow("a final temperature inside melting") << "Form6" << "Лёд" << "Q=78880; m=1; t1=0" << Notebook(R"(Дано:
Q = 78~880 Дж
m = 1 кг
t₁ = 0 °С
c = 2100 Дж/(кг·°С) (Лёд)
Найти: t₂

Решение:
t₂ = Q / (m·c) + t₁
t₂ = 78~880 / (1 · 2100) + 0 ≈ 37,56 °С

Ответ: t₂ ≈ 37,56 °С.

Замечания:
• При 0 °С лёд плавится, а формула t₂ = Q / (m·c) + t₁ этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг
Q₁ = Q = 78~880 Дж (плавление части льда)
m′ = Q₁ / λ = 78~880 / 3,4·10⁵ ≈ 0,232 кг
t₂ = 0 °С
Ответ с учётом плавления: t₂ = 0 °С: растает ≈ 0,232 кг льда из 1 кг.
)");
    QTest::newRow("a final temperature inside boiling") << "Form6" << "Вода" << "Q=1486000; m=1; t1=20" << Notebook(R"(Дано:
Q = 1~486~000 Дж
m = 1 кг
t₁ = 20 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: t₂

Решение:
t₂ = Q / (m·c) + t₁
t₂ = 1~486~000 / (1 · 4200) + 20 ≈ 373,81 °С

Ответ: t₂ ≈ 373,81 °С.

Замечания:
• При 100 °С вода кипит, а формула t₂ = Q / (m·c) + t₁ этого не учитывает. Решение с учётом парообразования — ниже.

С учётом парообразования:
Дано из таблиц: tкип = 100 °С; L = 2,3·10⁶ Дж/кг; cводы = 4200 Дж/(кг·°С)
Q₁ = cводы·m·(tкип − t₁) = 4200 · 1 · (100 − 20) = 336~000 Дж (нагревание воды)
Q₂ = Q − Q₁ = 1~486~000 − 336~000 = 1~150~000 Дж (парообразование части воды)
m′ = Q₂ / L = 1~150~000 / 2,3·10⁶ ≈ 0,5 кг
t₂ = 100 °С
Ответ с учётом парообразования: t₂ = 100 °С: выкипит ≈ 0,5 кг воды из 1 кг.
)");
    QTest::newRow("an initial temperature inside melting") << "Form5" << "Вода" << "Q=184000; m=1; t2=20" << Notebook(R"(Дано:
Q = 184~000 Дж
m = 1 кг
t₂ = 20 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: t₁

Решение:
t₁ = t₂ − Q / (m·c)
t₁ = 20 − 184~000 / (1 · 4200) ≈ −23,81 °С

Ответ: t₁ ≈ −23,81 °С.

Замечания:
• При 0 °С лёд плавится, а формула t₁ = t₂ − Q / (m·c) этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cводы = 4200 Дж/(кг·°С)
Q₂ = cводы·m·(t₂ − tпл) = 4200 · 1 · (20 − 0) = 84~000 Дж (нагревание воды)
Q₁ = Q − Q₂ = 184~000 − 84~000 = 100~000 Дж (плавление части льда)
m′ = Q₁ / λ = 100~000 / 3,4·10⁵ ≈ 0,294 кг
t₁ = 0 °С
Ответ с учётом плавления: t₁ = 0 °С: сначала растаяло ≈ 0,294 кг льда из 1 кг.
)");
    QTest::newRow("alcohol heated past its boiling point") << "Form4" << "Спирт" << "m=1; t1=20; t2=100" << Notebook(R"(Дано:
m = 1 кг
t₁ = 20 °С
t₂ = 100 °С
c = 2425 Дж/(кг·°С) (Спирт)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 2425 · (100 − 20) = 194~000 Дж

Ответ: Q = 194~000 Дж.

Замечания:
• При 78 °С спирт кипит, а формула Q = m·c·(t₂ − t₁) этого не учитывает. Решение с учётом парообразования — ниже.

С учётом парообразования:
Дано из таблиц: tкип = 78 °С; L = 0,9·10⁶ Дж/кг; cспирта = 2425 Дж/(кг·°С)
Q₁ = cспирта·m·(tкип − t₁) = 2425 · 1 · (78 − 20) = 140~650 Дж (нагревание спирта)
Q₂ = L·m = 0,9·10⁶ · 1 = 900~000 Дж (парообразование)
Дальше идёт нагревание пара спирта, но удельной теплоёмкости пара спирта в таблице нет.
Значит, Q не меньше Q₁ + Q₂ = 140~650 + 900~000 = 1~040~650 Дж.
Ответ с учётом парообразования: Q не меньше 1~040~650 Дж.
)");
    QTest::newRow("lead heated past its melting point") << "Form4" << "Свинец" << "m=1; t1=27; t2=400" << Notebook(R"(Дано:
m = 1 кг
t₁ = 27 °С
t₂ = 400 °С
c = 126 Дж/(кг·°С) (Свинец)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 126 · (400 − 27) = 46~998 Дж

Ответ: Q = 46~998 Дж.

Замечания:
• При 327 °С свинец плавится, а формула Q = m·c·(t₂ − t₁) этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 327 °С; λ = 0,25·10⁵ Дж/кг; cсвинца = 126 Дж/(кг·°С)
Q₁ = cсвинца·m·(tпл − t₁) = 126 · 1 · (327 − 27) = 37~800 Дж (нагревание свинца)
Q₂ = λ·m = 0,25·10⁵ · 1 = 25~000 Дж (плавление)
Дальше идёт нагревание жидкого свинца, но удельной теплоёмкости жидкого свинца в таблице нет.
Значит, Q не меньше Q₁ + Q₂ = 37~800 + 25~000 = 62~800 Дж.
Ответ с учётом плавления: Q не меньше 62~800 Дж.
)");
    QTest::newRow("lead from its melting point up") << "Form4" << "Свинец" << "m=1; t1=327; t2=330" << Notebook(R"(Дано:
m = 1 кг
t₁ = 327 °С
t₂ = 330 °С
c = 126 Дж/(кг·°С) (Свинец)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 126 · (330 − 327) = 378 Дж

Ответ: Q = 378 Дж.

Замечания:
• При 327 °С свинец плавится, а формула Q = m·c·(t₂ − t₁) этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 327 °С; λ = 0,25·10⁵ Дж/кг
Q₁ = λ·m = 0,25·10⁵ · 1 = 25~000 Дж (плавление)
Дальше идёт нагревание жидкого свинца, но удельной теплоёмкости жидкого свинца в таблице нет.
Значит, Q не меньше Q₁ = 25~000 Дж.
Ответ с учётом плавления: Q не меньше 25~000 Дж.
)");
    QTest::newRow("lead up to its melting point") << "Form4" << "Свинец" << "m=1; t1=27; t2=327" << Notebook(R"(Дано:
m = 1 кг
t₁ = 27 °С
t₂ = 327 °С
c = 126 Дж/(кг·°С) (Свинец)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 126 · (327 − 27) = 37~800 Дж

Ответ: Q = 37~800 Дж.
)");
    QTest::newRow("iron's mass past its melting point") << "Form3" << "Железо" << "Q=1937480; t1=20; t2=1600" << Notebook(R"(Дано:
Q = 1~937~480 Дж
t₁ = 20 °С
t₂ = 1600 °С
c = 460 Дж/(кг·°С) (Железо)
Найти: m

Решение:
m = Q / (c·(t₂ − t₁))
m = 1~937~480 / (460 · (1600 − 20)) ≈ 2,665768 кг

Ответ: m ≈ 2,665768 кг.

Замечания:
• При 1539 °С железо плавится, а формула m = Q / (c·(t₂ − t₁)) этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 1539 °С; λ = 2,7·10⁵ Дж/кг; cжелеза = 460 Дж/(кг·°С)
q₁ = cжелеза·(tпл − t₁) = 460 · (1539 − 20) = 698~740 Дж/кг (нагревание 1 кг железа)
q₂ = λ = 2,7·10⁵ = 270~000 Дж/кг (плавление 1 кг)
Дальше идёт нагревание жидкого железа, но удельной теплоёмкости жидкого железа в таблице нет.
Значит, m не больше Q / (q₁ + q₂) = 1~937~480 / (698~740 + 270~000) = 2 кг.
Ответ с учётом плавления: m не больше 2 кг.
)");
    QTest::newRow("naphthalene past its melting point, no heat of melting") << "Form4" << "Нафталин" << "m=1; t1=20; t2=90" << Notebook(R"(Дано:
m = 1 кг
t₁ = 20 °С
t₂ = 90 °С
c = 1300 Дж/(кг·°С) (Нафталин)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 1300 · (90 − 20) = 91~000 Дж

Ответ: Q = 91~000 Дж.

Замечания:
• При 80 °С нафталин плавится, а формула Q = m·c·(t₂ − t₁) этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 80 °С; cнафталина = 1300 Дж/(кг·°С)
Q₁ = cнафталина·m·(tпл − t₁) = 1300 · 1 · (80 − 20) = 78~000 Дж (нагревание нафталина)
Дальше идёт плавление, но удельной теплоты плавления нафталина в таблице нет.
Значит, Q не меньше Q₁ = 78~000 Дж.
Ответ с учётом плавления: Q не меньше 78~000 Дж.
)");
    QTest::newRow("mercury from below its melting point") << "Form4" << "Ртуть" << "m=1; t1=-50; t2=20" << Notebook(R"(Дано:
m = 1 кг
t₁ = −50 °С
t₂ = 20 °С
c = 140 Дж/(кг·°С) (Ртуть)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 140 · (20 − (−50)) = 9800 Дж

Ответ: Q = 9800 Дж.

Замечания:
• При −39 °С твёрдая ртуть плавится, а формула Q = m·c·(t₂ − t₁) этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = −39 °С; λ = 0,12·10⁵ Дж/кг; cртути = 140 Дж/(кг·°С)
Сразу с −50 °С идёт нагревание твёрдой ртути, но удельной теплоёмкости твёрдой ртути в таблице нет.
Q₁ = λ·m = 0,12·10⁵ · 1 = 12~000 Дж (плавление)
Q₂ = cртути·m·(t₂ − tпл) = 140 · 1 · (20 − (−39)) = 8260 Дж (нагревание ртути)
Значит, Q не меньше Q₁ + Q₂ = 12~000 + 8260 = 20~260 Дж.
Ответ с учётом плавления: Q не меньше 20~260 Дж.
)");
    QTest::newRow("water from ice at its own freezing point") << "Form4" << "Вода" << "m=1; t1=-10; t2=0" << Notebook(R"(Дано:
m = 1 кг
t₁ = −10 °С
t₂ = 0 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 4200 · (0 − (−10)) = 42~000 Дж

Ответ: Q = 42~000 Дж.

Замечания:
• При 0 °С лёд плавится, а формула Q = m·c·(t₂ − t₁) этого не учитывает. Решение с учётом плавления — ниже.

С учётом плавления:
Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cльда = 2100 Дж/(кг·°С)
Q₁ = cльда·m·(tпл − t₁) = 2100 · 1 · (0 − (−10)) = 21~000 Дж (нагревание льда)
Q₂ = λ·m = 3,4·10⁵ · 1 = 340~000 Дж (плавление)
Q = Q₁ + Q₂ = 21~000 + 340~000 = 361~000 Дж
Ответ с учётом плавления: Q = 361~000 Дж.
)");
    QTest::newRow("ice row above its melting point is water") << "Form4" << "Лёд" << "m=1; t1=10; t2=20" << Notebook(R"(Дано:
m = 1 кг
t₁ = 10 °С
t₂ = 20 °С
c = 2100 Дж/(кг·°С) (Лёд)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 2100 · (20 − 10) = 21~000 Дж

Ответ: Q = 21~000 Дж.

Замечания:
• При 10 °С это вода, а формула Q = m·c·(t₂ − t₁) берёт удельную теплоёмкость льда. Решение с учётом состояния вещества — ниже.

С учётом состояния вещества:
Дано из таблиц: cводы = 4200 Дж/(кг·°С)
Q₁ = cводы·m·(t₂ − t₁) = 4200 · 1 · (20 − 10) = 42~000 Дж (нагревание воды)
Q = Q₁ = 42~000 Дж
Ответ с учётом состояния вещества: Q = 42~000 Дж.
)");
    QTest::newRow("a row with no phase data") << "Form4" << "Бензин" << "m=1; t1=20; t2=200" << Notebook(R"(Дано:
m = 1 кг
t₁ = 20 °С
t₂ = 200 °С
c = 1400 Дж/(кг·°С) (Бензин)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = 1 · 1400 · (200 − 20) = 252~000 Дж

Ответ: Q = 252~000 Дж.
)");
    QTest::newRow("an infinite result") << "Form4" << "Вода" << "m=1e9999; t1=0; t2=1" << Notebook(R"(Дано:
m = ∞ кг
t₁ = 0 °С
t₂ = 1 °С
c = 4200 Дж/(кг·°С) (Вода)
Найти: Q

Решение:
Q = m·c·(t₂ − t₁)
Q = ∞ · 4200 · (1 − 0) = +Inf Дж

Ответ: Q = +Inf Дж.
Такие данные лежат за пределами того, что программа может вычислить.
)");
}

KALORIN_SHELL_TEST_MAIN(WorkedSolutionTest)
#include "worked_solution_test.moc"
