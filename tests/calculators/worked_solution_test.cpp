// The worked solution of every calculator window where the window shows it:
// the press of its fields as the core gives it (whose texts the core's tests
// hold), in the result field's tooltip, its description for screen readers,
// its context menu, the clipboard and the solution window; Enter in an input
// field as a second way to press calculate.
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
#include <map>
#include <memory>

#include "calculator_fixture.h"
#include "core/check/calculator_press.h"
#include "core/notebook/spoken_render.h"
#include "core/physics/substances.h"
#include "calculators/solution_window.h"
#include "shell_test_main.h"

using namespace calculator_test;

namespace {

// Fills the fields and the list as a pupil does, then presses calculate.
void Solve(const QString& window, const QString& substance, const QString& inputs) {
    // An empty substance leaves the list alone, so the same helper serves a window without a list,
    // for which SubstanceWindow gives null.
    TCalculatorForm* form = Window(window);
    if (!substance.isEmpty()) Pick(SubstanceWindow(window), substance);
    Type(form, inputs);
    Calculate(form);
}

// An expected solution: "~" stands for the no-break space that groups digits.
QString Notebook(const char* text) { return QString::fromUtf8(text).replace('~', QChar(0x00A0)); }

// The text of rich text, its no-break spaces kept.
QString PlainOfHtml(const QString& html) {
    // toRawText is used because toPlainText would turn U+00A0 into an ordinary space. The raw text
    // also keeps U+2029 and U+2028 as line breaks, which WithoutScripts later makes plain line
    // ends.
    QTextDocument document;
    document.setHtml(html);
    return document.toRawText();
}

// A solution with its sub- and superscripts as plain digits, and its line
// breaks as rich text keeps them made plain line ends.
QString WithoutScripts(QString text) {
    // A character's place in each string is the digit it stands for, so the order must stay 0 to
    // 9. Rich text holds a script as markup round a plain digit, so "t₁" must become "t1" before
    // the two forms can be compared.
    static const QString kSubscripts = "₀₁₂₃₄₅₆₇₈₉";
    static const QString kSuperscripts = "⁰¹²³⁴⁵⁶⁷⁸⁹";
    for (int i = 0; i < 10; ++i) {
        text.replace(kSubscripts[i], QString::number(i));
        text.replace(kSuperscripts[i], QString::number(i));
    }
    // The superscript minus has no digit to match and is mapped to the ordinary minus sign U+2212,
    // so "10⁻³" becomes "10−3". Trimming removes a line end at the close of the text that only one
    // of the two forms may have.
    return text.replace(QChar(0x207B), QChar(0x2212)).replace(QChar(0x2029), '\n').replace(QChar(0x2028), '\n').trimmed();
}

// Separators are left out, and a shortcut written after a tab is cut off, so the lists compare
// item names alone. The ampersand that marks a mnemonic stays in the text.
QStringList MenuTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) texts << action->text().section('\t', 0, 0);
    }
    return texts;
}

// The whole text must match, including any ampersand or any shortcut after a tab. Null means no
// such item, which FIND_MENU_ITEM turns into a failed test before the pointer is used.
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

// Qt tells the two keys apart by code and modifier: the main key is Key_Return, the keypad's is
// Key_Enter with KeypadModifier. Sending the modifier makes the simulated press look like a real
// one.
void PressEnter(QWidget* field, Qt::Key key = Qt::Key_Return) {
    QTest::keyClick(field, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows of the test it is named after. The calculator windows are shared by all the
// tests, so the ones that need an untouched solution must stay ahead of those that press
// calculate.
class WorkedSolutionTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and before each data row, so a row does not start from the fields the
    // one before it filled.
    void init() { ResetCalculators(); }
    // Runs even when a check has ended the test early. Existing gives null until the window has
    // been made, and hiding keeps the object, so later tests meet the same window, closed.
    void cleanup() {
        if (TSolutionWindow* window = TSolutionWindow::Existing()) window->hide();
    }

    // Before any press (these two run first, in a program just started).
    void theSolutionWindowIsNotCreatedAtStartUp() { QCOMPARE(TSolutionWindow::Existing(), nullptr); }
    void theSolutionsMenuItemsWaitForTheFirstPress() {
        for (const QString& name : CalculatorNames()) {
            TCalculatorForm* form = Window(name);
            QVERIFY(form->Solution().isEmpty());
            QVERIFY(TipShown(form->ResultField()).isEmpty());
            // A screen reader hears what the field holds until a solution
            // is there to read.
            QVERIFY(!form->ResultField()->accessibleDescription().isEmpty());
            QCOMPARE(DescriptionHeard(form->ResultField()), form->ResultField()->accessibleDescription());
            // The caller owns the menu it is given, so a unique_ptr frees it even when a check
            // below leaves the test early.
            std::unique_ptr<QMenu> menu(form->ResultField()->CreateContextMenu());
            FIND_MENU_ITEM(copy, menu.get(), "Копировать решение");
            FIND_MENU_ITEM(show, menu.get(), "Показать решение");
            // The items are present but disabled, so the menu has the same entries before and
            // after a solution exists.
            QVERIFY(!copy->isEnabled());
            QVERIFY(!show->isEnabled());
        }
    }

    // A screen reader that found the result field before the first press
    // finds the same object after it, now describing the solution.
    void theResultFieldIsTheSameObjectToAScreenReaderAcrossItsFirstPress() {
        for (const QString& name : CalculatorNames()) {
            TCalculatorForm* form = Window(name);
            QVERIFY2(form->Solution().isEmpty(), qPrintable(name + " was pressed before"));
            // The id belongs to the accessible object, not to the widget. Asking for it before the
            // press registers the object, and a replacement made during the press would answer
            // with a different id below.
            const QAccessible::Id before = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(form->ResultField()));
            // The four values agree with each other for water, 4200 · 2 · (100 − 20) = 672000, so
            // one string suits every calculator, whichever quantity it seeks.
            Solve(name, SubstanceWindow(name) ? "Вода" : "", "Q=672000; m=2; t1=20; t2=100");
            QVERIFY2(!form->Solution().isEmpty(), qPrintable(name));
            QCOMPARE(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(form->ResultField())), before);
            COMPARE_SAID(DescriptionHeard(form->ResultField()), form->Solution());
        }
    }

    // The window reads each field as the quantity it carries, and the list's
    // row, capacity and text, and shows what the core's press gives.
    void eachWindowShowsThePressOfItsFields_data() {
        // An empty listText means that the list shows the picked substance's own name; a filled
        // one is typed over it without changing which substance was picked.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("substance");
        QTest::addColumn<QString>("listText");
        QTest::addColumn<QString>("inputs");
        QTest::newRow("heat quantity") << "Form4" << "Вода" << "" << "m=2; t1=20; t2=100";
        // The row and the capacity must still come from copper, while the name handed to the core
        // is the typed one, lead. A window that looked the substance up again by its text would
        // fail here.
        QTest::newRow("heat quantity, another name in the list's text")
            << "Form4" << "Медь" << "Свинец" << "m=1; t1=0; t2=1";
        // The temperatures pass through the melting point at 0, so the ice is warmed, melted and
        // warmed again as water, which a single c · (t2 − t1) cannot describe.
        QTest::newRow("mass, in stages") << "Form3" << "Лёд" << "" << "Q=403000; t1=-10; t2=10";
        // Worked by hand: 672000 / (4200 · 2) = 80 degrees of warming, so the start is 100 − 80 =
        // 20.
        QTest::newRow("initial temperature") << "Form5" << "Вода" << "" << "Q=672000; m=2; t2=100";
        // The mass carries its own unit: 200 г is 0.2 kg, the warming is 4200 / (4200 · 0.2) = 5
        // degrees, and the end is 25.
        QTest::newRow("final temperature, grams") << "Form6" << "Вода" << "" << "Q=4200; m=200 г; t1=20";
        // 73600 / (2 · 80) = 460, the capacity for which the solution window's test expects iron.
        QTest::newRow("specific heat") << "Form7" << "" << "" << "Q=73600; m=2; t1=20; t2=100";
    }
    void eachWindowShowsThePressOfItsFields() {
        QFETCH(QString, window);
        QFETCH(QString, substance);
        QFETCH(QString, listText);
        QFETCH(QString, inputs);
        TCalculatorForm* form = Window(window);
        kalorin::CalculatorTexts texts;
        // A window without a list leaves row, capacity and shown at their defaults, as its own
        // press has no substance to pass on.
        if (TSubstanceForm* list = SubstanceWindow(window)) {
            Pick(list, substance);
            // The text is set after the pick, since picking a row writes that row's name into the
            // list.
            if (!listText.isEmpty()) list->ComboBox1->setEditText(listText);
            // The row is found by the picked name and then indexes Substances, so the name must be
            // in the list and the list must keep the order of that table.
            texts.row = list->ComboBox1->findText(substance);
            texts.capacity = kalorin::Substances[static_cast<std::size_t>(texts.row)].HeatCapacity;
            texts.shown = (listText.isEmpty() ? substance : listText).toStdString();
        }
        Type(form, inputs);
        // Each symbol leads to the member its text goes into. A misspelt symbol in a data row
        // makes at() throw, where operator[] would add a null pointer.
        const std::map<QString, std::string*> fields{{"Q", &texts.Q}, {"m", &texts.m}, {"t1", &texts.t1}, {"t2", &texts.t2}};
        // Splitting at ";" leaves a space before every pair but the first, hence the trimming.
        // Units stay in the text, so the core gets "200 г" just as it was typed.
        for (const QString& pair : inputs.split(';')) {
            *fields.at(pair.section('=', 0, 0).trimmed()) = pair.section('=', 1).trimmed().toStdString();
        }
        Calculate(form);
        // The expected press is worked out from the texts alone, apart from the window, so a field
        // read as the wrong quantity shows up as a difference.
        const kalorin::CalculatorPress press = kalorin::PressCalculator(form->Unknown(), texts);
        QCOMPARE(form->ResultField()->text(), QString::fromStdString(press.resultText));
        COMPARE_SOLUTION(form->Solution(), QString::fromStdString(press.solution));
        // The <qt> tags make Qt take the tooltip for rich text without having to guess from its
        // content.
        QCOMPARE(TipShown(form->ResultField()),
                 "<qt>" + QString::fromStdString(kalorin::SolutionHtml(press.document)) + "</qt>");
        // A screen reader reads the same solution, in words.
        COMPARE_SAID(DescriptionHeard(form->ResultField()), form->Solution());
        QCOMPARE(DescriptionHeard(form->ResultField()), QString::fromStdString(kalorin::SpokenSolution(press.document)));
        // Form7 seeks the capacity itself, and its label names the substance suggested for the
        // value found.
        if (form == Form7) QCOMPARE(Form7->Label9->text(), QString::fromStdString(press.suggestionText));
    }

    void theTooltipTheDescriptionAndTheClipboardHoldTheSameSolution() {
        Solve("Form4", "Вода", "m=2; t1=20; t2=100");
        TEdit* result = Form4->ResultField();
        const QString solution = Form4->Solution();
        QVERIFY(solution.startsWith("Дано:"));
        const QString tip = TipShown(result);
        // Both sides are reduced to plain digits, because the tooltip holds its scripts as markup
        // and the solution as Unicode characters.
        QCOMPARE(WithoutScripts(PlainOfHtml(tip)), WithoutScripts(solution));
        // The comparison above would also pass if the index had lost its markup, so the tag is
        // checked by itself.
        QVERIFY(tip.contains("t<sub>1</sub>"));
        COMPARE_SAID(DescriptionHeard(result), solution);

        // Emptied first, so that what is read below can only have come from the menu item.
        QGuiApplication::clipboard()->clear();
        std::unique_ptr<QMenu> menu(result->CreateContextMenu());
        FIND_MENU_ITEM(copy, menu.get(), "Копировать решение");
        QVERIFY(copy->isEnabled());
        copy->trigger();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        // The plain text must match exactly, Unicode scripts included. Only the HTML beside it
        // needs the reduction to plain digits.
        QCOMPARE(data->text(), solution);
        QVERIFY(data->hasHtml());
        QCOMPARE(WithoutScripts(PlainOfHtml(data->html())), WithoutScripts(solution));
    }

    void aFaultingPressKeepsTheLastSolution() {
        ErrorBoxes boxes;
        // A good press to start from: m = 672000 / (4200 · 80) = 2.
        Solve("Form3", "Вода", "Q=672000; t1=20; t2=100");
        const QString solution = Form3->Solution();
        const QString tooltip = TipShown(Form3->ResultField());
        QVERIFY(tooltip.startsWith("<qt>"));
        Type(Form3, "t2=20");  // t1 = t2: a division by zero
        Calculate(Form3);
        QCOMPARE(boxes.Texts(), QStringList{"Floating point division by zero."});
        COMPARE_SOLUTION(Form3->Solution(), solution);
        QCOMPARE(TipShown(Form3->ResultField()), tooltip);
        COMPARE_SAID(DescriptionHeard(Form3->ResultField()), solution);

        // The next good press gives what it read, and nothing the faulting
        // press had read before it stopped.
        Type(Form3, "Q=8400; t1=10; t2=12");
        Calculate(Form3);
        // Still the single message from before: the good press has added no box.
        QCOMPARE(boxes.Texts(), QStringList{"Floating point division by zero."});
        // Everything before "Найти:" is the list of given values, the part where a leftover
        // reading would appear.
        const QString given = Form3->Solution().section("Найти:", 0, 0);
        COMPARE_SOLUTION(given, Notebook("Дано:\nQ = 8400 Дж\nt₁ = 10 °С\nt₂ = 12 °С\nc = 4200 Дж/(кг·°С) (Вода)\n"));
        // The tooltip and the words are the new press's, not the last kept.
        const QString tip = TipShown(Form3->ResultField());
        // The search is for 672 and not 672000, because the written solution groups long numbers
        // with a no-break space. 8400 is written without a group and can be sought whole.
        QVERIFY2(tip.contains("8400") && !tip.contains("672"), qPrintable(tip));
        const QString heard = DescriptionHeard(Form3->ResultField());
        QVERIFY2(heard.contains("ку равно 8400 джоулей") && !heard.contains("672000"), qPrintable(heard));
        COMPARE_SAID(heard, Form3->Solution());
    }

    // For a screen reader the result field is the line edit it was, its
    // description the solution: it reads as Qt's own line edit reads.
    void theResultFieldReadsAsALineEditWithTheSolutionAsItsDescription() {
        Solve("Form4", "Вода", "m=2; t1=20; t2=100");
        TEdit* result = Form4->ResultField();
        // A plain edit that never receives a solution serves as the reference. It shares the
        // parent, geometry, font, alignment and text, since character boxes and screen positions
        // depend on all of these.
        TEdit own(result->parentWidget());
        own.setGeometry(result->geometry());
        own.setFont(result->font());
        own.setAlignment(result->alignment());
        own.setReadOnly(true);
        own.setAccessibleName(result->accessibleName());
        own.SetText(result->text());
        // Selects three characters from index 4, so the selection runs from 4 to 7 with the cursor
        // at its end. The start is not zero, so an interface that merely reported zeros would be
        // caught.
        for (QLineEdit* field : {static_cast<QLineEdit*>(result), static_cast<QLineEdit*>(&own)}) field->setSelection(4, 3);
        QAccessibleInterface* ours = QAccessible::queryAccessibleInterface(result);
        QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(&own);
        // Two distinct objects are required, or every comparison below would hold an interface
        // against itself.
        QVERIFY(ours && qts && ours != qts);
        QCOMPARE(ours->role(), qts->role());
        for (const QAccessible::Text t : {QAccessible::Name, QAccessible::Value, QAccessible::Help}) {
            QCOMPARE(ours->text(t), qts->text(t));
        }
        const QAccessible::State mine = ours->state();
        const QAccessible::State theirs = qts->state();
        QCOMPARE(mine.readOnly, theirs.readOnly);
        QCOMPARE(mine.editable, theirs.editable);
        QCOMPARE(mine.selectableText, theirs.selectableText);
        QCOMPARE(mine.focusable, theirs.focusable);
        QCOMPARE(mine.multiLine, theirs.multiLine);
        QAccessibleTextInterface* ourText = ours->textInterface();
        QAccessibleTextInterface* qtsText = qts->textInterface();
        QVERIFY(ourText && qtsText);
        // The editable interface is offered even though the field is read-only; the readOnly state
        // is what tells the reader that it cannot be changed.
        QVERIFY(ours->editableTextInterface());
        QCOMPARE(ourText->characterCount(), qtsText->characterCount());
        QCOMPARE(ourText->text(0, ourText->characterCount()), qtsText->text(0, qtsText->characterCount()));
        QCOMPARE(ourText->cursorPosition(), qtsText->cursorPosition());
        QCOMPARE(ourText->selectionCount(), qtsText->selectionCount());
        int ourStart = 0, ourEnd = 0, qtsStart = 0, qtsEnd = 0;
        ourText->selection(0, &ourStart, &ourEnd);
        qtsText->selection(0, &qtsStart, &qtsEnd);
        QCOMPARE(std::pair(ourStart, ourEnd), std::pair(qtsStart, qtsEnd));
        const int last = ourText->characterCount() - 1;
        // The call also writes the word's bounds through its pointers, and the next comparison
        // checks those. The last character is the case where the word ends with the text.
        QCOMPARE(ourText->textAtOffset(last, QAccessible::WordBoundary, &ourStart, &ourEnd),
                 qtsText->textAtOffset(last, QAccessible::WordBoundary, &qtsStart, &qtsEnd));
        QCOMPARE(std::pair(ourStart, ourEnd), std::pair(qtsStart, qtsEnd));
        // A character's box: where Qt puts it, whichever side the text
        // stands on.
        const Qt::Alignment shown = result->alignment();
        // Alignment moves the text inside the field, so a box computed from the left edge alone
        // would agree only for left-aligned text.
        for (const Qt::Alignment side : {shown, Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter),
                                         Qt::Alignment(Qt::AlignHCenter | Qt::AlignVCenter)}) {
            result->setAlignment(side);
            own.setAlignment(side);
            for (int at = 0; at <= last; ++at) {
                const QRect mineBox = ourText->characterRect(at);
                const QRect theirBox = qtsText->characterRect(at);
                QVERIFY2(mineBox == theirBox,
                         qPrintable(QString("aligned %10, character %1: (%2, %3) %4×%5, Qt's (%6, %7) %8×%9")
                                        .arg(at).arg(mineBox.x()).arg(mineBox.y()).arg(mineBox.width()).arg(mineBox.height())
                                        .arg(theirBox.x()).arg(theirBox.y()).arg(theirBox.width()).arg(theirBox.height())
                                        .arg(int(side))));
            }
        }
        // The result field belongs to a shared form, so it gets its own alignment back; the
        // reference follows so that the last comparison is between like fields.
        result->setAlignment(shown);
        own.setAlignment(shown);
        // The way back from point to character: the centre of the last character's box must give
        // the same offset in both.
        QCOMPARE(ourText->offsetAtPoint(ourText->characterRect(last).center()),
                 qtsText->offsetAtPoint(qtsText->characterRect(last).center()));
        // The description alone is the window's: the solution in words.
        COMPARE_SAID(ours->text(QAccessible::Description), Form4->Solution());
        // The reference has no description, which shows that the solution is added by the window
        // and does not come from Qt's line edit.
        QCOMPARE(qts->text(QAccessible::Description), QString());
    }

    // A row for every input field of every calculator, with both keys.
    void enterInAnInputFieldPressesCalculate_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        for (const QString& window : CalculatorNames()) {
            for (TEdit* edit : Edits(Window(window))) {
                // The read-only edit is the one that shows the result, so it takes no input and
                // gets no row.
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
            // Values are set directly, and the result field is skipped, so a result found after
            // Enter was put there by the press.
            if (!Field(form, quantity)->isReadOnly()) Field(form, quantity)->SetText(pair.section('=', 1));
        }
        PressEnter(Field(form, field), Qt::Key(key));
        QCOMPARE(boxes.Texts(), QStringList());
        const QString byEnter = form->ResultField()->text();
        const QString solutionByEnter = form->Solution();
        QVERIFY(!byEnter.isEmpty());
        VERIFY_SOLUTION_HOLDS(solutionByEnter, "Ответ:");
        // Emptied so that the button has to write the result again; otherwise the text left by
        // Enter would satisfy the comparison by itself.
        form->ResultField()->SetText(QString());
        Calculate(form);
        QCOMPARE(form->ResultField()->text(), byEnter);
        COMPARE_SOLUTION(form->Solution(), solutionByEnter);
        // 672000 / (2 · 80) = 4200, the capacity of water, so the label suggests water.
        if (form == Form7) QCOMPARE(Form7->Label9->text(), QString("Вода"));
    }

    void aFaultingEnterShowsTheErrorBox() {
        ErrorBoxes boxes;
        Pick(Form3, "Вода");
        // With t1 = t2 the divisor c · (t2 − t1) is zero whatever the heat, so the press stops
        // before there is a mass to show.
        Type(Form3, "Q=1; t1=5; t2=5");
        PressEnter(Field(Form3, "t2"));
        QCOMPARE(boxes.Texts(), QStringList{"Floating point division by zero."});
        QCOMPARE(Form3->ResultField()->text(), QString());
    }

    void enterInTheListPicksNoRowAndCalculatesNothing() {
        ErrorBoxes boxes;
        Type(Form4, "m=2; t1=20; t2=100");
        // An unfinished name, one letter short of "Вода". Enter must not complete it to that row.
        Form4->ComboBox1->setEditText("Вод");
        PressEnter(Form4->ComboBox1);
        // -1 is the combo box's index for no row. The capacity of 0 and the empty result below
        // show that neither a substance nor a calculation followed.
        QCOMPARE(Form4->ComboBox1->currentIndex(), -1);
        QCOMPARE(Form4->SelectedCapacity, 0);
        QCOMPARE(Form4->ResultField()->text(), QString());
    }

    void theContextMenusSpeakRussian() {
        Solve("Form4", "Вода", "m=2; t1=20; t2=100");
        // The result field is read-only, so its menu offers copying and selecting without the
        // editing items, followed by the entries about the solution.
        std::unique_ptr<QMenu> result(Form4->ResultField()->CreateContextMenu());
        QCOMPARE(MenuTexts(result.get()), (QStringList{"&Копировать", "Выделить &всё", "Копировать решение",
                                                        "Показать график", "Показать решение", "Проверить свой ответ…"}));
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
        // Key focus needs an active window, and the window system may grant it late, so the test
        // waits for the focus before sending the key.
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
        // The position is read while the menu is open, and the menu is closed before the check, so
        // a failure there leaves no popup holding the input.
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
        // The first request is what creates the solution window; afterwards Existing returns it.
        show->trigger();
        TSolutionWindow* window = TSolutionWindow::Existing();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), QString("Решение"));
        QVERIFY(window->windowFlags().testFlag(Qt::Tool));
        COMPARE_SOLUTION(window->PlainText(), Form7->Solution());
        QCOMPARE(WithoutScripts(window->TextView()->document()->toRawText()), WithoutScripts(Form7->Solution()));
        // pixelSize gives -1 for a font set in points, so this asks for a size in pixels as well
        // as for large text.
        QVERIFY(window->TextView()->font().pixelSize() >= 20);
        // Frames are compared, title bars included. Two pixels in all are allowed, because halving
        // an odd width or height rounds.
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
        // Closing has only hidden the window: the same object remains, so the pointer stays valid
        // and the next request can show it again.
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
        // No press comes first: these descriptions belong to the fields from the start and do not
        // depend on a solution.
        QCOMPARE(Field(Window(window), field)->accessibleDescription(), description);
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so moc's output has
// to be included after it; without that line its meta-object would be missing at link time.
KALORIN_SHELL_TEST_MAIN(WorkedSolutionTest)
#include "worked_solution_test.moc"
