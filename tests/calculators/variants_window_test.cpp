// Variants for a class in the program: the window «Варианты для класса»
// created on first use and used from the keyboard; the sheet it writes (the
// PDF's text read back by pdftotext, its pages A4; the ODF's content.xml
// parsed); a file that cannot be written; and a problem's code typed into
// «Вариант по коду…», which opens the right window with the problem's data.
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>
#include <unistd.h>

#include "calculators/unit22.h"
#include "calculators/unit23.h"
#include "calculators/unit4.h"
#include "calculators/unit6.h"
#include "calculators/curve_painter.h"
#include "calculators/variant_sheet.h"
#include "shell/unit1.h"
#include "shell/unit24.h"
#include "shell/window_set.h"
#include "shell_test_main.h"
#include "toolkit/announcement.h"

using namespace kalorin;
using namespace kalorin::toolkit;
using namespace kalorin::calculators;
using namespace kalorin::shell;

namespace {

// Types at the caret and keeps what the field already holds. Each character travels as the text of
// a key event with no key code of its own, so Cyrillic letters and signs such as «−» go in the
// same way as digits. The events are sent straight to the field, whichever window is active.
void TypeInto(QWidget* field, const QString& text) {
    field->setFocus();
    for (const QChar ch : text) QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Replaces the field's content through key events rather than by setting the text. The old text is
// deleted as a step of its own, so an empty `text` leaves the field empty, where typing over a
// selection would have left it untouched.
void Retype(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    TypeInto(field, text);
}

// A program's output, or a failure naming it.
QString Run(const QString& program, const QStringList& arguments) {
    const QString path = QStandardPaths::findExecutable(program);
    // Run returns a value, so QVERIFY, which returns without one, cannot be used here. qFatal ends
    // the whole test program instead, and the tests after it do not run.
    if (path.isEmpty()) qFatal("%s is missing: install poppler-utils (tools/debian-packages.txt)", qPrintable(program));
    QProcess process;
    process.start(path, arguments);
    // The order matters: the exit code means something only once the process has finished. A
    // program that fails to start, or is still running after 60 seconds, fails here as well, and
    // so does a Python script stopped by its own assert.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qFatal("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Blanks of any kind (no-break spaces, line ends) as one space.
QString Plain(QString text) {
    // Must come before the pattern: without Unicode properties `\s` does not match a no-break
    // space. «1 839» with a no-break space and then a line end before «000» comes out as «1 839
    // 000» with single plain spaces.
    text.replace(QChar(0x00A0), u' ');
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// Reads the calculators' strings as UTF-8, so their Cyrillic, «₁» and «°» compare equal to the
// literals here.
QString Text(const std::string& text) { return QString::fromStdString(text); }

// A PDF's text in the order it is written, without the pages' numbers, so
// that a sentence a page's end cuts reads on whole.
QString PdfText(const QString& path) {
    // pdftotext ends a page with a form feed, so the split leaves an empty piece after the last
    // page; the check for no lines below lets it through.
    QStringList pages = Run("pdftotext", {"-raw", path, "-"}).split(u'\f');
    for (QString& page : pages) {
        QStringList lines = page.split(u'\n', Qt::SkipEmptyParts);
        // A line is taken for the page's number only when it stands last and is digits alone: «17»
        // higher up on the page stays, and so does a last line such as «17 кг».
        if (!lines.isEmpty() && QRegularExpression(QStringLiteral("^\\d+$")).match(lines.back()).hasMatch()) {
            lines.removeLast();
        }
        page = lines.join(u'\n');
    }
    // The line end put between two pages becomes a space in Plain, so a sentence cut by the page's
    // end matches its unbroken original.
    return pages.join(u'\n');
}

// Where each part stands in `text`, in order; a part missing or out of order
// fails with its name.
void ExpectInOrder(const QString& text, const QStringList& parts) {
    // `text` must have been through Plain already, since only the parts are put through it here. A
    // failure returns from this helper alone: the test is marked failed, but its caller goes on
    // with the next statement.
    qsizetype from = 0;
    for (const QString& part : parts) {
        const qsizetype at = text.indexOf(Plain(part), from);
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("missing or out of order: «") + part + QStringLiteral("»")));
        // Goes one character on, not past the whole part, so the next part may lie inside the one
        // just found, as a code may inside its heading. The same part listed twice must still
        // occur twice.
        from = at + 1;
    }
}

// Texts compared, a failure showing both as they read.
#define COMPARE_TEXT(actual, expected)                                                                         \
    do {                                                                                                      \
        const QString shown = (actual), wanted = (expected);                                                  \
        QVERIFY2(shown == wanted, qPrintable(QStringLiteral("«") + shown + QStringLiteral("» instead of «") + \
                                             wanted + QStringLiteral("»")));                                  \
    } while (false)

// Shows a window and makes it the active one, as the desktop does.
void ShowActive(TForm& window) {
    // Qt reports a focus widget only within the active window, so the tests that read
    // QApplication::focusWidget() depend on this. A failed wait returns from the helper, not from
    // the test that called it.
    window.Show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// The save dialog the window asks by default, Qt's: kept before a test
// puts its own in place.
TForm23::SaveDialog kQtsDialog;

// Used both as the first set of the PDF test and by the test of failing writes, where the content
// of the sheet does not matter.
const std::vector<VariantKind> kTwoKinds{VariantKind::IceMelting, VariantKind::Heater};

}  // namespace

// The tests run in the order they are declared, in one process, and share the program's global
// windows, so marks and texts left by one are still there in the next. TForm23::ChooseFile is
// shared too: tests put in lambdas that capture their own locals by reference, and set kQtsDialog
// back at the end so that no later save calls into a finished test.
class VariantsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before the first test, so the copy is taken before a test has set its own dialog.
    void initTestCase() { kQtsDialog = TForm23::ChooseFile; }

    // Has to stay ahead of every test that calls VariantsWindow() or VariantCodeWindow(): those
    // calls create the windows, and the first check here needs both pointers still null.
    void theWindowsAreCreatedOnFirstUseFromTheMenu() {
        QVERIFY2(!Form23 && !Form24, "neither window is created at start-up");
        Form1->Show();
        COMPARE_TEXT(Form1->N24->text(), QString("Варианты для класса…"));
        COMPARE_TEXT(Form1->N25->text(), QString("Вариант по коду…"));
        Form1->N24->trigger();
        QVERIFY(Form23 && Form23->isVisible());
        COMPARE_TEXT(Form23->windowTitle(), QString("Варианты для класса"));
        QCOMPARE(Form23->parentWidget(), static_cast<QWidget*>(Form1));
        // Kept to compare after the window has been closed and asked for again: closing must only
        // hide it, and the menu must bring back the same object with its fields as they were, not
        // build a second one.
        TForm23* first = Form23;
        Form23->Close();
        Form1->N24->trigger();
        QCOMPARE(Form23, first);
        Form23->Close();
        Form1->N25->trigger();
        QVERIFY(Form24 && Form24->isVisible());
        COMPARE_TEXT(Form24->windowTitle(), QString("Вариант по коду"));
        Form24->Close();
    }

    void everyControlHasItsAccessibleName() {
        // Called for their effect alone: Form23 and Form24 must point at windows before the table
        // below reads their controls, even when this test is run by itself.
        VariantsWindow();
        VariantCodeWindow();
        const std::pair<QWidget*, const char*> named[] = {
            {Form23->CheckListBox1, "Вид задачи"}, {Form23->Edit1, "Число вариантов"},
            {Form23->Edit2, "Номер листа"},      {Form23->Button1, "Сохранить PDF…"},
            {Form23->Button2, "Сохранить для правки…"}, {Form24->Edit1, "Код варианта"},
            {Form24->Button1, "Открыть"},
        };
        for (const auto& [control, name] : named) COMPARE_TEXT(control->accessibleName(), QString(name));
        // The list needs one row for each kind, because a row's index stands for the kind. The row
        // is counted from 0 and its label from 1, so item(5) reads «6.», the number that also ends
        // a problem's code.
        QCOMPARE(Form23->CheckListBox1->count(), kVariantKinds);
        COMPARE_TEXT(Form23->CheckListBox1->item(5)->text(), QString("6. Q — лёд нагревается и плавится"));
    }

    // Walks the window with keys alone, from the list to the second save button, then compares the
    // written file with a sheet made directly from the same number, count and kinds.
    void theTeacherMakesASheetByKeyboard() {
        QTemporaryDir folder;
        QString offered;
        // Stands in for the save dialog: it notes the name the window proposes and answers with a
        // path in the temporary folder, so nothing is written to the home folder.
        TForm23::ChooseFile = [&](QWidget*, const QString& name, const QString&) {
            offered = name;
            return folder.filePath("лист.pdf");
        };
        TForm23& window = VariantsWindow();
        ShowActive(window);
        TCheckList* list = window.CheckListBox1;
        list->setFocus();
        // Space checks the current row; Down moves to the next.
        QTest::keyClick(list, Qt::Key_Space);
        // The first Down goes from row 0 to row 1, which stays unchecked, and the second to row 2.
        // That gives the rows 0 and 2, the kinds HeatQuantity and InitialTemperature of the sheet
        // built further down.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(list->CheckedRows(), (std::vector<int>{0, 2}));
        // Tab goes round the list, the two fields and the two buttons.
        QTest::keyClick(list, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window.Edit1));
        // Retype is needed because the field may already hold a number; typing alone would add the
        // 4 to it.
        Retype(window.Edit1, "4");
        QTest::keyClick(window.Edit1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window.Edit2));
        Retype(window.Edit2, "17");
        QTest::keyClick(window.Edit2, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window.Button1));
        QTest::keyClick(window.Button1, Qt::Key_Space);
        // The proposed name carries the sheet's number, so this also shows that the 17 typed into
        // the second field was read before the dialog was asked.
        COMPARE_TEXT(offered, QDir(QDir::homePath()).filePath("лист-17.pdf"));
        QVERIFY2(QFile::exists(folder.filePath("лист.pdf")), qPrintable(window.Message()->text()));
        COMPARE_TEXT(window.Message()->text(),
                 QString("Лист 17 (вариантов: 4) записан в файл «") + folder.filePath("лист.pdf") + "».");
        // The busy pointer of the write is gone once it is written.
        QVERIFY2(!QApplication::overrideCursor(), "the pointer still shows the wait");
        const QString text = Plain(Run("pdftotext", {folder.filePath("лист.pdf"), "-"}));
        // The comparison rests on a sheet being fixed by its number, count and kinds: made again
        // here, it must have the sentences of the one the window wrote. The first problem of
        // variant 1 and the second of variant 4 are the two ends of the four variants.
        const VariantSheet sheet = MakeSheet(17, 4, {VariantKind::HeatQuantity, VariantKind::InitialTemperature});
        ExpectInOrder(text, {Text(sheet.variants[0].problems[0].sentence), Text(sheet.variants[3].problems[1].sentence)});
        QTest::keyClick(window.Button1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window.Button2));
        // Escape is pressed on a button, not in a field, so the window itself must answer it
        // wherever the focus is.
        QTest::keyClick(window.Button2, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        // The lambda refers to `folder` and `offered`, which end with this test.
        TForm23::ChooseFile = kQtsDialog;
    }

    void theFieldsThatMakeNoSheetSayWhy() {
        TForm23& window = VariantsWindow();
        bool asked = false;
        // Only notes that it was called. The flag is never reset between the cases, so one call in
        // any of them fails the check from that case on.
        TForm23::ChooseFile = [&](QWidget*, const QString&, const QString&) {
            asked = true;
            return QString();
        };
        // Each case spoils a single input and keeps the others valid, so the message can come from
        // that input alone: 41 is one above the limit, «3,5» is not whole, the sheet's number is
        // empty or negative (with a true minus sign, not a hyphen), and last no kind is checked.
        const struct {
            const char* count;
            const char* sheet;
            bool anyKind;
            const char* message;
        } kCases[] = {
            {"41", "17", true, "Число вариантов — целое число от 1 до 40."},
            {"3,5", "17", true, "Число вариантов — целое число от 1 до 40."},
            {"30", "", true, "Номер листа — целое число от 1 до 999 999."},
            {"30", "−2", true, "Номер листа — целое число от 1 до 999 999."},
            {"30", "17", false, "Отметьте в списке «Вид задачи» хотя бы один вид (пробелом)."},
        };
        for (const auto& c : kCases) {
            // Sets every row, not just row 3, because the window is shared and may still have rows
            // checked by an earlier test; one such row would make the last case a valid sheet.
            for (int row = 0; row < kVariantKinds; ++row) window.CheckListBox1->SetChecked(row, c.anyKind && row == 3);
            window.Edit1->SetText(c.count);
            window.Edit2->SetText(c.sheet);
            window.Button1->click();
            COMPARE_TEXT(window.Message()->text(), QString(c.message));
            QVERIFY2(!asked, "no save dialog for fields that make no sheet");
        }
        TForm23::ChooseFile = kQtsDialog;
    }

    void theSaveDialogSpeaksRussianAndTheFieldsMenusKeepTheirWords() {
        // Qt's own translation is built in and taken up when the save dialog
        // first opens: its buttons and captions in Russian, while the text
        // fields' menus keep the words the program gives them.
        QStringList buttons, labels;
        QString title;
        // Must be set before ChooseFile is called: that call blocks in the dialog's own event
        // loop, and the timer fires inside it.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            title = dialog->windowTitle();
            for (const QPushButton* button : dialog->findChildren<QPushButton*>()) buttons << button->text();
            for (const QLabel* label : dialog->findChildren<QLabel*>()) labels << label->text();
            // Lets the blocked ChooseFile return, with an empty name as for a cancelled dialog.
            // The texts are gathered first, while the dialog is still up.
            dialog->reject();
        });
        const QString chosen = TForm23::ChooseFile(&VariantsWindow(), QDir::temp().filePath("лист-1.pdf"), "PDF (*.pdf)");
        QVERIFY2(chosen.isEmpty(), qPrintable(chosen));
        COMPARE_TEXT(title, QString("Сохранить лист"));
        QVERIFY2(buttons.contains("&Сохранить") && buttons.contains("Отмена"), qPrintable(buttons.join(" | ")));
        QVERIFY2(labels.contains("&Имя файла:"), qPrintable(labels.join(" | ")));
        // Made only after the dialog has been shown, when Qt's translation is already loaded; a
        // menu made earlier would not show whether the program's own words survive it.
        std::unique_ptr<QMenu> menu(Form4->Edit1->CreateContextMenu());
        QStringList items;
        for (const QAction* action : menu->actions()) {
            // An item's text may carry its shortcut after a tab, which is cut off so that only the
            // words are compared.
            if (!action->isSeparator()) items << action->text().section(u'\t', 0, 0);
        }
        QVERIFY2(items.mid(0, 7) == (QStringList{"&Отменить", "&Повторить", "&Вырезать", "&Копировать", "Вст&авить",
                                                 "&Удалить", "Выделить &всё"}),
                 qPrintable(items.join(" | ")));
    }

    // The column holds an index into kKindSets in the test itself, which spares declaring the
    // vector of kinds as a type that QTest can store.
    void thePdfHoldsEveryVariantTheKeyAndTheSolutionsInOrderOnA4Pages_data() {
        QTest::addColumn<int>("kinds");
        QTest::newRow("ice melting and the kettle") << 0;
        // Solutions with a state row and its change, indices as subscripts.
        QTest::newRow("steam and a molten metal") << 1;
    }

    // Lists what the sheet must say in the order it is printed, in three passes over the same
    // variants: the problems, the answers, the solutions. It then checks the pages' size and
    // number, the fonts, and what the first page holds.
    void thePdfHoldsEveryVariantTheKeyAndTheSolutionsInOrderOnA4Pages() {
        QFETCH(int, kinds);
        const std::vector<VariantKind> kKindSets[] = {
            kTwoKinds, {VariantKind::SteamIntoWater, VariantKind::MetalSolidifying}};
        QTemporaryDir folder;
        const QString path = folder.filePath("лист 17.pdf");
        const VariantSheet sheet = MakeSheet(17, 6, kKindSets[kinds]);
        COMPARE_TEXT(WriteSheetPdf(sheet, path), QString());
        const QString text = Plain(PdfText(path));
        // The search only moves forward, so these parts must be added exactly in printed order. A
        // sentence that stands both among the variants and in the solutions is added twice and has
        // to be found twice.
        QStringList parts;
        for (const Variant& variant : sheet.variants) {
            parts << Text(variant.code) << Text(variant.heading);
            for (const VariantProblem& problem : variant.problems) parts << Text(problem.sentence) << Text(problem.code);
        }
        parts << "Ответы. Лист 17";
        for (const Variant& variant : sheet.variants) {
            parts << Text(variant.code);
            for (const VariantProblem& problem : variant.problems) parts << Text(problem.answer);
        }
        parts << "Решения. Лист 17";
        for (const Variant& variant : sheet.variants) {
            parts << "Вариант " + Text(variant.code);
            for (const VariantProblem& problem : variant.problems) {
                parts << "(" + Text(problem.code) + ")" << Text(problem.sentence);
                // The solution's first and last lines as its rich text
                // reads («m₂» as m with 2 below, read back «m2»), then its
                // curve's axes and its first segment's words.
                const QStringList lines = QTextDocumentFragment::fromHtml(Text(SolutionHtml(problem.document)))
                                              .toPlainText()
                                              .split(QRegularExpression(QStringLiteral("[\\n\\x{2028}]")),
                                                     Qt::SkipEmptyParts);
                parts << lines.front() << lines.back();
                // Guards the front() two lines below, which is undefined for an empty list of
                // segments.
                QVERIFY2(!problem.curve.segments.empty(), qPrintable(Text(problem.code) + " has no curve"));
                parts << Text(VerticalAxisName()) << Text(problem.curve.segments.front().process);
            }
        }
        ExpectInOrder(text, parts);
        // Two variants a page: three pages of variants, then the key and
        // the solutions; every page A4.
        const QString info = Run("pdfinfo", {"-f", "1", "-l", "100", path});
        // With a range of pages pdfinfo gives each page a size line of its own, its number padded
        // with blanks, hence the « +». The range runs to 100 so that it takes in the whole of this
        // sheet.
        const QRegularExpression page(QStringLiteral("Page +(\\d+) size: +([\\d.]+) x ([\\d.]+) pts"));
        int pages = 0;
        for (auto match = page.globalMatch(info); match.hasNext();) {
            const auto m = match.next();
            ++pages;
            // A4 is 210 × 297 mm, and 210 / 25.4 × 72 = 595.28 points, 297 / 25.4 × 72 = 841.89.
            // Half a point is allowed for rounding.
            QVERIFY2(std::abs(m.captured(2).toDouble() - 595.28) < 0.5 && std::abs(m.captured(3).toDouble() - 841.89) < 0.5,
                     qPrintable("page " + m.captured(1) + " is " + m.captured(2) + " x " + m.captured(3) + " pts, not A4"));
        }
        // Six variants at two a page take three pages, and the key and the solutions at least one
        // each: 3 + 1 + 1 = 5. Longer solutions may add more.
        QVERIFY2(pages >= 5, qPrintable(info));
        // Only the program's own faces, each embedded.
        const QStringList fonts = Run("pdffonts", {path}).split('\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY2(!fonts.isEmpty(), "the PDF names its faces");
        for (const QString& font : fonts) {
            // Counted from the end because the font's type may itself hold a space («CID
            // TrueType»), which shifts the columns counted from the front. The size is tested
            // first, so the index size − 5 is never out of range.
            const QStringList columns = font.split(' ', Qt::SkipEmptyParts);
            // The last five columns: emb, sub, uni, the object and its generation.
            QVERIFY2(columns.size() > 5 && columns.front().startsWith("Kalorin") && columns[columns.size() - 5] == "yes",
                     qPrintable(font));
        }
        // The pair of conditions fixes the page break from both sides: variant 2 must still be on
        // the first page and variant 3 must not.
        const QString firstPage = Plain(Run("pdftotext", {"-f", "1", "-l", "1", path, "-"}));
        QVERIFY2(firstPage.contains("Лист 17, вариант 2") && !firstPage.contains("Лист 17, вариант 3"),
                 qPrintable(firstPage));
    }

    void theOdfOpensAndHoldsTheSheet() {
        QTemporaryDir folder;
        const QString path = folder.filePath("лист.odt");
        const VariantSheet sheet = MakeSheet(5, 3, {VariantKind::Calorimeter});
        COMPARE_TEXT(WriteSheetOdf(sheet, path), QString());
        // Python opens the ODF as the zip archive it is. A wrong mimetype stops the script with an
        // error, which Run turns into a failure; the bytes go out through the buffer, so the
        // console's encoding cannot change the UTF-8.
        const QString content = Run("python3", {"-c",
                                                "import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); "
                                                "assert z.read('mimetype') == b'application/vnd.oasis.opendocument.text'; "
                                                "sys.stdout.buffer.write(z.read('content.xml'))",
                                                path});
        // Every problem's curve as a picture of its own.
        const QString pictures = Run("python3", {"-c",
                                                 "import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); "
                                                 "print(sum(n.startswith('Pictures/') for n in z.namelist()))",
                                                 path});
        // Three variants with one kind each make three problems, so three files in the archive
        // and, in the next check, three places in the text that show them.
        QCOMPARE(pictures.trimmed().toInt(), 3);
        QCOMPARE(content.count("<draw:image"), 3);
        // The variants' pages stay pages in the editing program.
        QVERIFY2(content.count("fo:break-before=\"page\"") >= 2, "the ODF breaks the pages as the PDF does");
        QXmlStreamReader xml(content);
        QString words;
        while (!xml.atEnd()) {
            xml.readNext();
            // The space keeps the words of neighbouring elements apart, as between two paragraphs.
            // The surplus blanks this makes are reduced by Plain before the comparison.
            if (xml.isCharacters()) words += xml.text().toString() + u' ';
        }
        // atEnd() is also true after a parsing error, so the loop ends quietly on broken XML; only
        // this check tells it from a complete document.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // The solutions rendered from their documents as rich text: the
        // indices written as subscripts («t₁» as t with 1 below), not as
        // the plain text's characters.
        QVERIFY2(content.contains("style:text-position=\"sub"), "the solutions' indices are subscripts");
        QVERIFY2(!words.contains(QString::fromUtf8("t₁")), "no plain-text index in the solutions");
        ExpectInOrder(Plain(words), {"Лист 5, вариант 1", Text(sheet.variants[0].problems[0].sentence),
                                     "Лист 5, вариант 3", "Ответы. Лист 5", Text(sheet.variants[2].problems[0].answer),
                                     "Решения. Лист 5"});
    }

    // Each curve's picture in the ODF is the graph's own drawing of its
    // problem's curve, pixel for pixel at 640 × 360 on a frame of 16 × 9 cm,
    // in the problems' order (the pictures are made side by side).
    void theOdfsPicturesAreTheProblemsCurvesAtFullSize() {
        // Reads the pictures back out of the archive and compares them one by one with curves
        // drawn afresh, so a picture lost, scaled or swapped with its neighbour is found.
        QTemporaryDir folder;
        const QString path = folder.filePath("лист.odt");
        const VariantSheet sheet = MakeSheet(8, 4, {VariantKind::IceMelting, VariantKind::Calorimeter});
        COMPARE_TEXT(WriteSheetOdf(sheet, path), QString());
        // Per picture in the document's order: its frame's size, and the
        // picture's bytes in base 64.
        const QStringList lines =
            Run("python3", {"-c",
                            "import sys, zipfile, base64, xml.etree.ElementTree as E\n"
                            "z = zipfile.ZipFile(sys.argv[1])\n"
                            "D = '{urn:oasis:names:tc:opendocument:xmlns:drawing:1.0}'\n"
                            "S = '{urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0}'\n"
                            "X = '{http://www.w3.org/1999/xlink}'\n"
                            "for f in E.fromstring(z.read('content.xml')).iter(D + 'frame'):\n"
                            "    i = f.find(D + 'image')\n"
                            "    print(f.get(S + 'width'), f.get(S + 'height'),"
                            " base64.b64encode(z.read(i.get(X + 'href'))).decode())\n",
                            path})
                .split(u'\n', Qt::SkipEmptyParts);
        // Pairs a curve with its problem's code for the failure's text. The pointers lead into
        // `sheet`, which must outlive this list and stay unchanged.
        std::vector<std::pair<QString, const HeatingCurve*>> curves;
        for (const Variant& variant : sheet.variants) {
            for (const VariantProblem& problem : variant.problems) {
                // A problem without segments is left out, so that picture i in the document still
                // belongs to entry i here.
                if (!problem.curve.segments.empty()) curves.emplace_back(Text(problem.code), &problem.curve);
            }
        }
        QCOMPARE(lines.size(), static_cast<qsizetype>(curves.size()));
        // Keeps the loop from passing on an empty list, when both counts would be 0 and equal.
        // Four variants of two kinds are eight problems.
        QVERIFY2(curves.size() >= 6, "the sheet has a curve in every problem");
        for (std::size_t i = 0; i < curves.size(); ++i) {
            // Base 64 has no blanks, so a line splits into exactly three fields: width, height and
            // picture.
            const QStringList fields = lines[static_cast<qsizetype>(i)].split(u' ');
            const QString which = QString("picture %1 (problem «%2»)").arg(i + 1).arg(curves[i].first);
            QCOMPARE(fields.size(), 3);
            // The frame keeps the picture's proportions: 340.157 / 191.339 and 640 / 360 are both
            // 1.778, so nothing is stretched.
            COMPARE_TEXT(fields[0] + " × " + fields[1], "340.157pt × 191.339pt");
            const QImage picture = QImage::fromData(QByteArray::fromBase64(fields[2].toLatin1()), "PNG");
            const QImage drawn = CurveImage(*curves[i].second, QSize(640, 360), 1).convertToFormat(QImage::Format_RGB32);
            // The size is compared on its own first, so that a wrong one is reported in pixels and
            // not merely as a different picture.
            QVERIFY2(picture.size() == drawn.size(),
                     qPrintable(which + QString(" is %1 × %2 pixels").arg(picture.width()).arg(picture.height())));
            // QImage's comparison also takes the pixel format into account, so both sides are
            // brought to one format; otherwise equal pixels could count as different.
            QVERIFY2(picture.convertToFormat(QImage::Format_ARGB32) == drawn.convertToFormat(QImage::Format_ARGB32),
                     qPrintable(which + " is not its curve as the graph draws it"));
        }
    }

    // Goes through the reasons a file cannot be written, each with a message of its own, first by
    // calling the writers directly and then through the window.
    void aFileThatCannotBeWrittenSaysWhyAndLeavesNothing() {
        QTemporaryDir folder;
        const VariantSheet sheet = MakeSheet(17, 2, kTwoKinds);
        const QString missing = folder.filePath("нет/лист.pdf");
        COMPARE_TEXT(WriteSheetPdf(sheet, missing),
                 "Файл «" + missing + "» не записан: папки «" + folder.filePath("нет") + "» нет.");
        // A folder bearing the file's own name: the path exists and its parent takes files, yet
        // nothing can be written under it.
        QDir(folder.path()).mkdir("папка.pdf");
        COMPARE_TEXT(WriteSheetPdf(sheet, folder.filePath("папка.pdf")),
                 "Файл «" + folder.filePath("папка.pdf") + "» не записан: это папка, а не файл.");
        // A folder of the system that takes no file, whoever asks.
        COMPARE_TEXT(WriteSheetPdf(sheet, "/proc/лист.pdf"),
                     QString("Файл «/proc/лист.pdf» не записан: в папке «/proc» нельзя создать файл."));
        // Root may write whatever the permissions say, so this case would not fail for it. Read
        // and execute without write let the owner enter the folder but create nothing there.
        if (geteuid() != 0) {
            QDir(folder.path()).mkdir("закрыта");
            QFile::setPermissions(folder.filePath("закрыта"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            COMPARE_TEXT(WriteSheetOdf(sheet, folder.filePath("закрыта/лист.odt")),
                     "Файл «" + folder.filePath("закрыта/лист.odt") + "» не записан: в папку «" +
                         folder.filePath("закрыта") + "» нельзя записывать.");
        }
        // Hidden files are listed too, so a temporary file left by a failed write would show up.
        // The two folders made above are not files and do not count.
        const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        QVERIFY2(left.isEmpty(), qPrintable("left behind: " + left.join(", ")));
        // The window says it in its message line.
        TForm23& window = VariantsWindow();
        // Answers with a name ending in .pdf although the second button saves the ODF. The window
        // adds its own ending, which is why the message below names «лист.pdf.odt».
        TForm23::ChooseFile = [&](QWidget*, const QString&, const QString&) { return missing; };
        // Checks row 0 and clears the rest, whatever earlier tests have left, so that the fields
        // are valid and the write itself is what fails.
        for (int row = 0; row < kVariantKinds; ++row) window.CheckListBox1->SetChecked(row, row == 0);
        window.Edit1->SetText("2");
        window.Edit2->SetText("17");
        ShowActive(window);
        window.Button2->click();
        COMPARE_TEXT(window.Message()->text(), "Файл «" + folder.filePath("нет/лист.pdf.odt") + "» не записан: папки «" +
                                               folder.filePath("нет") + "» нет.");
        COMPARE_TEXT(LastAnnouncement(&window), window.Message()->text());
        QVERIFY2(!QApplication::overrideCursor(), "the pointer still shows the wait after a failed write");
        window.Close();
        TForm23::ChooseFile = kQtsDialog;
    }

    // A code reads sheet, variant, kind: «17-05-6» is sheet 17, variant 5, the sixth kind. The
    // calculators are filled by the code and then pressed, so both the numbers put in and the
    // results are checked.
    void aCodeTypedIntoTheProgramOpensACalculatorWithTheVariantsNumbers() {
        TForm24& code = VariantCodeWindow();
        code.Show();
        Retype(code.Edit1, "17-05-6");
        QTest::keyClick(code.Edit1, Qt::Key_Return);
        QVERIFY(!code.isVisible());
        QVERIFY(Form4->isVisible());
        // Ice, 3 kg from −10 to 60 °С: the fields as the calculator reads them.
        COMPARE_TEXT(Form4->ComboBox1->currentText(), QString("Лёд"));
        COMPARE_TEXT(Form4->Edit1->text(), QString("3"));
        COMPARE_TEXT(Form4->Edit4->text(), QString("-10"));
        COMPARE_TEXT(Form4->Edit5->text(), QString("60"));
        // The unknown's field stays empty for the pupil; the calculator fills it only when
        // pressed.
        COMPARE_TEXT(Form4->Edit2->text(), QString());
        Form4->SpeedButton1->click();
        // The sum of three steps: 3 × 2100 × 10 = 63 000 warms the ice to 0 °С, 3 × 340 000 = 1
        // 020 000 melts it, and 3 × 4200 × 60 = 756 000 warms the water, together 1 839 000.
        QVERIFY2(Plain(Form4->Solution()).contains("Q = 1 839 000 Дж"), qPrintable(Form4->Solution()));
        COMPARE_TEXT(Form4->CheckTypedAnswer("1839000").text, QString("Верно с учётом плавления."));
        // 441 000 is 3 × 2100 × 70, the ice's heat over the whole range from −10 to 60 °С with no
        // melting.
        QVERIFY2(Form4->CheckTypedAnswer("441000").text.startsWith("Неверно"),
                 "the formula alone is the change left out");
        Form4->Close();

        // Grams written with a full stop, as the calculator reads a number:
        // «50 г цинка от 15 до 105 °С».
        code.Show();
        Retype(code.Edit1, "17-01-1");
        code.Button1->click();
        COMPARE_TEXT(Form4->ComboBox1->currentText(), QString("Цинк"));
        // 50 g is put in as 0.05 kg. The 1692 below is then 0.05 × 376 × 90, the last factor being
        // 105 − 15.
        COMPARE_TEXT(Form4->Edit1->text(), QString("0.05"));
        Form4->SpeedButton1->click();
        COMPARE_TEXT(Form4->Edit2->text().trimmed(), QString("1692.000000"));
        Form4->Close();

        // The water boiling in part, in the final-temperature window.
        const std::optional<VariantProblem> boiling = ProblemOf(17, 5, VariantKind::WaterBoiling);
        code.Show();
        Retype(code.Edit1, "17-05-7");
        code.Button1->click();
        QVERIFY(Form6->isVisible());
        COMPARE_TEXT(Form6->Edit2->text(), Text(boiling->calculator->fields[1].text));
        COMPARE_TEXT(Form6->Edit2->text(), QString("400000"));
        Form6->Close();
    }

    void aCodeOfHeatExchangeOpensItsWindowWithTheBodies() {
        TForm24& code = VariantCodeWindow();
        code.Show();
        Retype(code.Edit1, "17-05-12");
        QTest::keyClick(code.Edit1, Qt::Key_Return);
        TForm22& exchange = HeatExchangeWindow();
        QVERIFY(exchange.isVisible());
        // «В 1,5 кг воды при 24 °С бросили 2 кг льда, взятого при −8 °С.»
        const auto rows = exchange.Bodies();
        COMPARE_TEXT(rows[0].substance->currentText(), QString("Вода"));
        COMPARE_TEXT(rows[0].mass->text(), QString("1,5 кг"));
        COMPARE_TEXT(rows[0].temperature->text(), QString("24 °С"));
        COMPARE_TEXT(rows[1].substance->currentText(), QString("Лёд"));
        COMPARE_TEXT(rows[1].mass->text(), QString("2 кг"));
        COMPARE_TEXT(rows[1].temperature->text(), QString("−8 °С"));
        COMPARE_TEXT(rows[2].substance->currentText(), QString());
        // The field for the result depends on what is asked: Edit17 while the final temperature is
        // unknown, Edit13 for the fuel's mass, when Edit17 holds a given 60 °С instead.
        QCOMPARE(exchange.ResultField(), exchange.Edit17);
        exchange.SpeedButton1->click();
        // The water can give 1.5 × 4200 × 24 = 151 200 J. Warming the ice to 0 °С takes 2 × 2100 ×
        // 8 = 33 600, and the 117 600 left melt only part of the 2 kg, so ice and water remain
        // together at 0 °С.
        QVERIFY2(exchange.ResultField()->text().startsWith("0 °С: льда"), qPrintable(exchange.Message()->text()));
        COMPARE_TEXT(exchange.CheckTypedAnswer("0").text, QString("Верно."));

        // A fuel's problem: the source, the fuel and the unknown picked.
        const std::optional<VariantProblem> fuel = ProblemOf(17, 1, VariantKind::FuelBurnt);
        code.Show();
        Retype(code.Edit1, "17-01-13");
        code.Button1->click();
        COMPARE_TEXT(exchange.ComboBox5->currentText(), QString("топливо"));
        COMPARE_TEXT(exchange.ComboBox6->currentText(), QString("Спирт"));
        COMPARE_TEXT(exchange.Edit16->text(), QString("45 %"));
        QCOMPARE(exchange.ResultField(), exchange.Edit13);
        COMPARE_TEXT(exchange.Edit17->text(), QString("60 °С"));
        // The previous problem had put ice in this row. A new code must clear what its own problem
        // does not use, or the old body would enter the calculation.
        COMPARE_TEXT(rows[1].substance->currentText(), QString());
        exchange.SpeedButton1->click();
        // The field holds the value alone, while the key's answer starts with the quantity's sign,
        // so the sign is put in front before comparing.
        COMPARE_TEXT("mт " + exchange.ResultField()->text(), Text(fuel->answer));
        exchange.Close();
    }

    void aCodeOfSteamOrAMoltenMetalPicksItsStateRow() {
        // After a fuel's problem, so that the source is put back to «нет».
        TForm24& code = VariantCodeWindow();
        code.Show();
        Retype(code.Edit1, "17-01-13");
        code.Button1->click();
        TForm22& exchange = HeatExchangeWindow();
        // One case for each change of state: steam that condenses and molten tin that solidifies.
        // The expected texts keep the units and the decimal comma of the problem's wording.
        const struct {
            const char* code;
            const char* state;  // body 2's row, after the table's 28
            const char* mass;
            const char* temperature;
            const char* water;  // body 1
        } kCases[] = {
            // «10 г пара при 100 °С впустили в 1,5 кг воды при 21 °С.»
            {"17-01-15", "Водяной пар", "10 г", "100 °С", "1,5 кг"},
            // «В 0,4 кг воды при 29 °С влили 500 г жидкого олова … 232 °С.»
            {"17-04-16", "Жидкое олово", "500 г", "232 °С", "0,4 кг"},
        };
        for (const auto& c : kCases) {
            const ProblemCodeReading reading = ReadProblemCode(c.code);
            // Stops at a code that gives no problem, before the pointer is followed for the answer
            // and the exchange below.
            QVERIFY2(reading.problem, c.code);
            code.Show();
            Retype(code.Edit1, c.code);
            QTest::keyClick(code.Edit1, Qt::Key_Return);
            QVERIFY(exchange.isVisible());
            const auto rows = exchange.Bodies();
            COMPARE_TEXT(rows[0].substance->currentText(), QString("Вода"));
            COMPARE_TEXT(rows[0].mass->text(), QString(c.water));
            COMPARE_TEXT(rows[1].substance->currentText(), QString(c.state));
            COMPARE_TEXT(rows[1].mass->text(), QString(c.mass));
            COMPARE_TEXT(rows[1].temperature->text(), QString(c.temperature));
            // Shows the reset: the fuel's code opened before the loop had set this list to
            // «топливо».
            COMPARE_TEXT(exchange.ComboBox5->currentText(), QString("нет"));
            QCOMPARE(exchange.ResultField(), exchange.Edit17);
            exchange.SpeedButton1->click();
            COMPARE_TEXT("θ " + exchange.ResultField()->text(), Text(reading.problem->answer));
            // The state's change is in the solution the window writes.
            const QString solution = Text(PlainText(PressExchange(*reading.problem->exchange).document));
            // The code is a plain character pointer, so it is compared through string_view; ==
            // between it and a literal would compare addresses.
            QVERIFY2(solution.contains(c.code == std::string_view("17-01-15") ? "конденсац" : "отвердева"),
                     qPrintable(solution));
        }
        exchange.Close();
    }

    // The code is well formed and only its variant, 41, lies beyond the 40 a sheet can have. The
    // window must then stay open with the focus still in the field, so that the code can be
    // corrected at once.
    void aCodeThatDoesNotExistSaysSo() {
        TForm24& code = VariantCodeWindow();
        ShowActive(code);
        Retype(code.Edit1, "17-41-6");
        QTest::keyClick(code.Edit1, Qt::Key_Return);
        QVERIFY(code.isVisible());
        COMPARE_TEXT(code.Message()->text(), QString("Варианта 41 не бывает: на листе варианты от 1 до 40."));
        // The announcement recorded for the window must be word for word the message it shows.
        COMPARE_TEXT(LastAnnouncement(&code), code.Message()->text());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(code.Edit1));
        QTest::keyClick(code.Edit1, Qt::Key_Escape);
        QVERIFY(!code.isVisible());
    }
};

KALORIN_SHELL_TEST_MAIN(VariantsWindowTest)
#include "variants_window_test.moc"
