// The solution window as a pupil meets it: as large as its text and never
// off the screen, for a short solution and one with many remarks, before and
// after a new press; the keyboard back where it came from when it closes
// (and back in the field after a faulting Enter); only its own calculator's
// solution; the same clipboard from both ways of copying; its text's menu in
// Russian; its text focused each time it shows; where it stands: clear of
// the fields it explains where the screen has room, and where the pupil has
// put it.
//
// The size test also runs on offscreen screens of 1280×1024 and 1024×768
// pixels at the scales 1, 1.25 and 2 (tests/calculators/CMakeLists.txt);
// SOLUTION_TEST_SCREEN then names the screen's size in pixels. All of it
// runs again on screens of 1024×600, 800×600 and 1280×1024.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <functional>
#include <memory>

#include "calculator_fixture.h"
#include "calculators/solution_window.h"
#include "shell_test_main.h"

using namespace calculator_test;

namespace {

// A short solution: no remark, no line longer than the formula's.
const char* const kShort = "m=2; t1=20; t2=100";
// With water picked and its name then changed in the list's text, a press in
// the heat-quantity window that draws five remarks and a staged solution: a
// field read only in part, the list's text, heat given off, a result too
// long for its field, and steam where the list's c is water's (the longest
// line of all), with the section that says the tables lack steam's c.
const char* const kManyRemarks = "m=1e30; t1=150; t2=5,5";
const char* const kListText = "вода";
constexpr int kRemarks = 5;

void Solve(const QString& inputs, const QString& listText = QString()) {
    Pick(Form4, "Вода");
    if (!listText.isEmpty()) Form4->ComboBox1->setEditText(listText);
    Type(Form4, inputs);
    Calculate(Form4);
}

int Remarks(const QString& solution) { return static_cast<int>(solution.count(QStringLiteral("\n• "))); }


QString Name(const QWidget* widget) {
    if (!widget) return QStringLiteral("nothing");
    const QString name = widget->accessibleName().isEmpty() ? widget->objectName() : widget->accessibleName();
    return QStringLiteral("%1 «%2» of «%3»")
        .arg(widget->metaObject()->className(), name, widget->window()->windowTitle());
}

QString Where() {
    return QStringLiteral("active window: %1; focus: %2")
        .arg(Name(QApplication::activeWindow()), Name(QApplication::focusWidget()));
}

// An item of a menu by its text without the shortcut, or nullptr.
QAction* MenuItem(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text().section('\t', 0, 0) == text) return action;
    }
    return nullptr;
}

QStringList MenuTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) texts << action->text().section('\t', 0, 0);
    }
    return texts;
}

bool ShowWithFocusInResult() { return ShowWithFocusIn(Form4, Form4->ResultField()); }

// Chooses an item of the result field's context menu, as the pupil does.
void ChooseFromResultMenu(TCalculatorForm* form, const QString& text) {
    std::unique_ptr<QMenu> menu(form->ResultField()->CreateContextMenu());
    QAction* item = MenuItem(menu.get(), text);
    QVERIFY2(item, qPrintable(QString("no item «%1» in %2").arg(text, MenuTexts(menu.get()).join(", "))));
    QVERIFY(item->isEnabled());
    item->trigger();
}

// «Показать решение»: the window shows with its text focused.
void OpenSolutionWindow(TCalculatorForm* form) {
    ChooseFromResultMenu(form, QStringLiteral("Показать решение"));
    if (QTest::currentTestFailed()) return;
    TSolutionWindow* window = TSolutionWindow::Existing();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY2(Within([window] { return QApplication::focusWidget() == window->TextView(); }), qPrintable(Where()));
}

// The short solution worked out in the heat-quantity window and shown from
// its result field's menu, the keyboard having been in the result field.
void OpenShortSolution() {
    Solve(kShort);
    QVERIFY2(ShowWithFocusInResult(), qPrintable(Where()));
    OpenSolutionWindow(Form4);
}

// The text's lines as the view lays them out.
struct Laid {
    int lines = 0;           // lines on the screen
    int textLines = 0;       // lines of the text
    qreal widest = 0;        // the widest line's ink
    qreal lastBottom = 0;    // the bottom of the last line that has text
    qreal lastHeight = 0;    // and its height
};

Laid LaidOut(QTextDocument* document) {
    Laid laid;
    laid.textLines = static_cast<int>(document->toRawText().split(QRegularExpression("[\u2028\u2029]")).size());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QString text = block.text();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            ++laid.lines;
            laid.widest = std::max(laid.widest, line.naturalTextWidth());
            if (!text.mid(line.textStart(), line.textLength()).trimmed().isEmpty()) {
                laid.lastBottom = layout->position().y() + line.y() + line.height();
                laid.lastHeight = line.height();
            }
        }
    }
    return laid;
}

// The fields the heat-quantity window's solution explains, on the screen:
// its edit fields and its substance list.
QRect FieldsOnScreen() {
    QRect fields(Form4->ComboBox1->mapToGlobal(QPoint(0, 0)), Form4->ComboBox1->size());
    for (const TEdit* edit : Edits(Form4)) fields |= QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    return fields;
}

QString Geometry(const QRect& box) {
    return QString("%1×%2 at (%3, %4)").arg(box.width()).arg(box.height()).arg(box.x()).arg(box.y());
}

// The room beside the fields on the side where the window stands, or 0 where
// it does not stand clear of them beside them.
int RoomBesideTheFields(const QRect& frame, const QRect& area) {
    const QRect fields = FieldsOnScreen();
    if (frame.left() > fields.right()) return area.right() - fields.right();
    if (frame.right() < fields.left()) return fields.left() - area.left();
    return 0;
}

// The window stands in the screen's free area with all of its frame and its
// button; its text is laid out without a wrapped line and without empty room
// beyond one line below it and the margin beside its longest line, or, where
// the screen's area holds it back, the window fills the area that way and
// wraps or scrolls its text; or where it stands beside the calculator's
// fields, it fills the room there that way.
void CheckFits(TSolutionWindow* window) {
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    QString figures = QString("frame %1×%2 at (%3, %4) in the area %5×%6 at (%7, %8)")
                          .arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y())
                          .arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y());
    QVERIFY2(area.contains(frame), qPrintable(figures));
    const QPushButton* copy = window->CopyButton();
    QVERIFY2(window->geometry().contains(QRect(copy->mapToGlobal(QPoint()), copy->size())), qPrintable(figures));

    const QTextEdit* view = window->TextView();
    const qreal margin = view->document()->documentMargin();
    const QSize viewport = view->viewport()->size();
    const Laid laid = LaidOut(view->document());
    figures += QString(", viewport %1×%2, %3 lines laid out for %4 of text, the widest %5 wide")
                   .arg(viewport.width()).arg(viewport.height()).arg(laid.lines).arg(laid.textLines).arg(laid.widest);
    QVERIFY2(laid.widest + 2 * margin <= viewport.width(), qPrintable("a line is cut off: " + figures));
    const int beside = RoomBesideTheFields(frame, area);
    const bool narrowed = frame.width() >= area.width() - 1 || (beside > 0 && frame.width() >= beside - 1);
    const bool lowered = frame.height() >= area.height() - 1;
    if (!narrowed) {
        QVERIFY2(laid.lines == laid.textLines, qPrintable("a line wraps: " + figures));
        QVERIFY2(viewport.width() <= std::ceil(laid.widest + 2 * margin) + 2,
                 qPrintable("room beside the longest line: " + figures));
    }
    if (lowered) {
        QVERIFY2(view->verticalScrollBar()->maximum() > 0, qPrintable("held back but no scrolling: " + figures));
    } else {
        QVERIFY2(view->verticalScrollBar()->maximum() == 0, qPrintable("a line is out of view: " + figures));
        const qreal below = viewport.height() - laid.lastBottom;
        QVERIFY2(below <= laid.lastHeight + margin + 1,
                 qPrintable(QString("%1 px empty below the last line: ").arg(below) + figures));
    }
}

// Closes the error box from within its modal loop with Return on its
// button, once it shows within five seconds.
void AnswerTheErrorBox(QString* text, int tries = 100) {
    QTimer::singleShot(50, [text, tries] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box || !box->isVisible()) continue;
            *text = box->text();
            QTest::keyClick(box, Qt::Key_Return);
            return;
        }
        if (tries > 1) AnswerTheErrorBox(text, tries - 1);
    });
}

}  // namespace

class SolutionWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The screen the test was meant for.
        const QString wanted = qEnvironmentVariable("SOLUTION_TEST_SCREEN");
        const QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const QSize pixels(qRound(screen->geometry().width() * screen->devicePixelRatio()),
                           qRound(screen->geometry().height() * screen->devicePixelRatio()));
        qInfo("screen %d×%d pixels at the scale %g", pixels.width(), pixels.height(), screen->devicePixelRatio());
        if (!wanted.isEmpty()) {
            const QSize size(wanted.section('x', 0, 0).toInt(), wanted.section('x', 1, 1).toInt());
            QVERIFY2(std::abs(pixels.width() - size.width()) <= 2 && std::abs(pixels.height() - size.height()) <= 2,
                     qPrintable(QString("the screen is not %1").arg(wanted)));
        }
    }
    void init() { ResetCalculators(); }
    void cleanup() {
        if (TSolutionWindow* window = TSolutionWindow::Existing()) window->hide();
        ResetCalculators();
        Application->MainForm()->hide();
    }

    void theWindowFitsItsTextAndTheScreen_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("firstList");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("thenList");
        QTest::newRow("a short solution") << kShort << "" << "" << "";
        QTest::newRow("a solution with many remarks") << kManyRemarks << kListText << "" << "";
        QTest::newRow("a short solution, then one with many remarks while open")
            << kShort << "" << kManyRemarks << kListText;
        QTest::newRow("a solution with many remarks, then a short one while open")
            << kManyRemarks << kListText << kShort << "";
    }
    void theWindowFitsItsTextAndTheScreen() {
        QFETCH(QString, first);
        QFETCH(QString, firstList);
        QFETCH(QString, then);
        QFETCH(QString, thenList);
        Solve(first, firstList);
        QCOMPARE(Remarks(Form4->Solution()), first == kManyRemarks ? kRemarks : 0);
        QVERIFY2(ShowWithFocusInResult(), qPrintable(Where()));
        OpenSolutionWindow(Form4);
        if (QTest::currentTestFailed()) return;
        TSolutionWindow* window = TSolutionWindow::Existing();
        CheckFits(window);
        if (QTest::currentTestFailed() || then.isEmpty()) return;
        Solve(then, thenList);
        QCOMPARE(Remarks(Form4->Solution()), then == kManyRemarks ? kRemarks : 0);
        QCOMPARE(window->PlainText(), Form4->Solution());
        QApplication::processEvents();
        CheckFits(window);
    }

    // Where the screen has room beside the calculator's fields for lines of
    // about 20 characters (1024×600, 1280×1024), the window stands clear of
    // them, inside the screen; where it has none (800×600), over the
    // calculator, still inside the screen.
    void theWindowStandsInsideTheScreenClearOfTheFieldsItExplains_data() {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("list");
        QTest::newRow("a short solution") << kShort << "";
        QTest::newRow("a solution with many remarks") << kManyRemarks << kListText;
    }
    void theWindowStandsInsideTheScreenClearOfTheFieldsItExplains() {
        QFETCH(QString, inputs);
        QFETCH(QString, list);
        Solve(inputs, list);
        QVERIFY2(ShowWithFocusInResult(), qPrintable(Where()));
        OpenSolutionWindow(Form4);
        if (QTest::currentTestFailed()) return;
        TSolutionWindow* window = TSolutionWindow::Existing();
        const QRect area = window->screen()->availableGeometry();
        const QRect placed = window->frameGeometry();
        const QRect fields = FieldsOnScreen();
        const QString figures = QString("solution %1; calculator %2; fields %3; screen %4")
                                    .arg(Geometry(placed), Geometry(Form4->frameGeometry()), Geometry(fields), Geometry(area));
        QVERIFY2(area.contains(placed), qPrintable("outside the screen: " + figures));
        if (area.width() >= 1000) {
            QVERIFY2(!placed.intersects(fields), qPrintable("over the fields: " + figures));
        } else {
            QVERIFY2(Form4->frameGeometry().contains(placed.center()) || placed.contains(Form4->frameGeometry()),
                     qPrintable("neither over the calculator nor beside its fields: " + figures));
        }
        CheckFits(window);
    }

    // Where the pupil has put the window it shows again, over the same
    // calculator; over another one, or never moved, it stands where the
    // calculator is now.
    void aWindowThePupilHasMovedKeepsItsPlace() {
        OpenShortSolution();
        if (QTest::currentTestFailed()) return;
        TSolutionWindow* window = TSolutionWindow::Existing();
        const QRect area = window->screen()->availableGeometry();
        const QPoint put = area.topLeft() + QPoint(3, 5);
        // The pupil's move comes after the window manager's moment.
        QTest::qWait(TSolutionWindow::kWindowManagerMoment + 100);
        window->move(put);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(window->isHidden());
        OpenSolutionWindow(Form4);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(window->pos(), put);
        // A new press of a solution as long while it is open leaves it there.
        Solve("m=3; t1=20; t2=100");
        QCOMPARE(window->PlainText(), Form4->Solution());
        QCOMPARE(window->pos(), put);
        QTest::keyClick(window, Qt::Key_Escape);

        // Over another calculator it is placed anew, and then stays with
        // that calculator wherever it goes.
        Pick(Form3, "Железо");
        Type(Form3, "Q=34500; t1=-15; t2=35");
        Calculate(Form3);
        QVERIFY(ShowWithFocusIn(Form3, Form3->ResultField()));
        OpenSolutionWindow(Form3);
        if (QTest::currentTestFailed()) return;
        const QPoint beside = window->pos();
        QVERIFY2(beside != put, qPrintable("over another calculator where the pupil put it: " + Geometry(window->frameGeometry())));
        QTest::keyClick(window, Qt::Key_Escape);
        // Not moved by the pupil, it goes with the calculator: 40 px left.
        const QPoint calculator = Form3->pos();
        Form3->move(calculator - QPoint(40, 0));
        QVERIFY(Within([&] { return Form3->pos() == calculator - QPoint(40, 0); }));
        OpenSolutionWindow(Form3);
        if (QTest::currentTestFailed()) return;
        const QString figures = QString("at (%1, %2) before the calculator went 40 px left, now %3")
                                    .arg(beside.x()).arg(beside.y()).arg(Geometry(window->frameGeometry()));
        QTest::keyClick(window, Qt::Key_Escape);
        Form3->move(calculator);
        QVERIFY2(window->pos().x() == beside.x() - 40, qPrintable("left behind by its calculator: " + figures));
    }

    // Under a window manager: the window framed, a move the pupil makes in
    // the first second is the pupil's. It is neither undone nor taken for
    // the program's place: the window shows there again over the same
    // calculator.
    void aMoveInTheFirstSecondIsThePupils() {
        OpenShortSolution();
        if (QTest::currentTestFailed()) return;
        TSolutionWindow* window = TSolutionWindow::Existing();
        if (!Within([window] { return window->frameGeometry() != window->geometry(); })) {
            QSKIP("no window manager frames the window here");
        }
        const QPoint put = window->screen()->availableGeometry().topLeft() + QPoint(3, 5);
        QTest::qWait(TSolutionWindow::kWindowManagerMoment / 4);
        window->move(put);
        QTest::qWait(TSolutionWindow::kWindowManagerMoment + 100);
        QVERIFY2(window->pos() == put, qPrintable("moved back to " + Geometry(window->frameGeometry())));
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(window->isHidden());
        OpenSolutionWindow(Form4);
        if (QTest::currentTestFailed()) return;
        QTest::qWait(TSolutionWindow::kWindowManagerMoment + 100);
        QVERIFY2(window->pos() == put, qPrintable("shown again at " + Geometry(window->frameGeometry())));
    }

    void closingTheWindowGivesTheKeyboardBackToTheResultField_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("the window manager (close box, Alt+F4)") << "window manager";
        QTest::newRow("the copy button had the focus, then Escape") << "copy, Escape";
        QTest::newRow("Escape after an error box was up") << "error box, Escape";
    }
    void closingTheWindowGivesTheKeyboardBackToTheResultField() {
        QFETCH(QString, how);
        OpenShortSolution();
        if (QTest::currentTestFailed()) return;
        TSolutionWindow* window = TSolutionWindow::Existing();
        if (how.startsWith("copy")) {
            window->CopyButton()->setFocus();
            QVERIFY(Within([window] { return QApplication::focusWidget() == window->CopyButton(); }));
        }
        if (how.startsWith("error box")) {
            // While the box of a fault is up every window is disabled, which
            // takes the focus from each.
            QWidgetList windows;
            for (QWidget* each : QApplication::topLevelWidgets()) {
                if (each->isVisible()) windows << each;
            }
            for (QWidget* each : windows) each->setEnabled(false);
            for (QWidget* each : windows) each->setEnabled(true);
            QCOMPARE(Form4->focusWidget(), nullptr);
        }
        if (how == "window manager") {
            QVERIFY(window->windowHandle()->close());
        } else {
            QTest::keyClick(window, Qt::Key_Escape);
        }
        QVERIFY(window->isHidden());
        QVERIFY2(Within([] { return QApplication::activeWindow() == Form4; }), qPrintable(Where()));
        QVERIFY2(Within([] { return QApplication::focusWidget() == Form4->ResultField(); }), qPrintable(Where()));
    }

    // A window manager may activate a window of its choice once the solution
    // window has gone (openbox picks the main window over a calculator);
    // the pupil's and the program's own choices stand.
    void anotherWindowActivatedJustAfterTheCloseGivesWayToTheCalculator_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("givesWay");
        QTest::newRow("the main window activated at once") << "main" << 0 << true;
        QTest::newRow("the main window activated once the moment has passed")
            << "main" << TSolutionWindow::kWindowManagerMoment + 200 << false;
        QTest::newRow("a key pressed, then the main window activated") << "key, main" << 0 << false;
        QTest::newRow("another calculator shown by the program") << "calculator" << 0 << false;
    }
    void anotherWindowActivatedJustAfterTheCloseGivesWayToTheCalculator() {
        QFETCH(QString, what);
        QFETCH(int, after);
        QFETCH(bool, givesWay);
        TForm* main = Application->MainForm();
        main->Show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        OpenShortSolution();
        if (QTest::currentTestFailed()) return;
        QTest::keyClick(TSolutionWindow::Existing(), Qt::Key_Escape);
        QVERIFY2(Within([] { return QApplication::activeWindow() == Form4; }), qPrintable(Where()));
        QTest::qWait(after);
        if (what.startsWith("key")) QTest::keyClick(Form4->ResultField(), Qt::Key_End);
        QWidget* other = main;
        if (what == "calculator") {
            Form3->Show();
            other = Form3;
        } else {
            main->activateWindow();
        }
        QTest::qWait(100);
        const QWidget* expected = givesWay ? Form4 : other;
        QVERIFY2(QApplication::activeWindow() == expected, qPrintable(Where()));
    }

    void theTextHasTheFocusEachTimeTheWindowShows() {
        OpenShortSolution();
        if (QTest::currentTestFailed()) return;
        TSolutionWindow* window = TSolutionWindow::Existing();
        window->CopyButton()->setFocus();
        QVERIFY(Within([window] { return QApplication::focusWidget() == window->CopyButton(); }));
        QTest::keyClick(window->CopyButton(), Qt::Key_Escape);
        QVERIFY(window->isHidden());
        OpenSolutionWindow(Form4);
    }

    void aFaultingEnterGivesTheKeyboardBackToItsField() {
        Pick(Form3, "Вода");
        Type(Form3, "Q=1; t1=5; t2=5");
        TEdit* t2 = Field(Form3, "t2");
        QVERIFY2(ShowWithFocusIn(Form3, t2), qPrintable(Where()));
        QString shown;
        AnswerTheErrorBox(&shown);
        QTest::keyClick(t2, Qt::Key_Return);  // returns once the box is answered
        QCOMPARE(shown, QString("Floating point division by zero."));
        QVERIFY2(Within([] { return QApplication::activeWindow() == Form3; }), qPrintable(Where()));
        QVERIFY2(Within([t2] { return QApplication::focusWidget() == t2; }), qPrintable(Where()));
    }

    void aPressInAnotherCalculatorLeavesTheOpenWindowAsItIs() {
        OpenShortSolution();
        if (QTest::currentTestFailed()) return;
        TSolutionWindow* window = TSolutionWindow::Existing();
        const QString plain = window->PlainText();
        const QString shown = window->TextView()->toPlainText();
        const QSize size = window->size();
        Pick(Form3, "Железо");
        Type(Form3, "Q=34500; t1=-15; t2=35");
        Calculate(Form3);
        QVERIFY(Form3->Solution().contains("Железо"));
        QCOMPARE(window->PlainText(), plain);
        QCOMPARE(window->TextView()->toPlainText(), shown);
        QCOMPARE(window->size(), size);
        QCOMPARE(window->parentWidget(), Form4);
    }

    void bothWaysOfCopyingPutTheSameTextAndHtmlOnTheClipboard() {
        Solve(kManyRemarks, kListText);
        QVERIFY2(ShowWithFocusInResult(), qPrintable(Where()));
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        ChooseFromResultMenu(Form4, QStringLiteral("Копировать решение"));
        if (QTest::currentTestFailed()) return;
        const QMimeData* byMenu = clipboard->mimeData();
        QVERIFY(byMenu && byMenu->hasText() && byMenu->hasHtml());
        const QString text = byMenu->text();
        const QString html = byMenu->html();
        QCOMPARE(text, Form4->Solution());
        QVERIFY2(html.contains("<sub>1</sub>") && html.contains("<b>Замечания:</b>"), qPrintable(html));

        OpenSolutionWindow(Form4);
        if (QTest::currentTestFailed()) return;
        clipboard->clear();
        QTest::mouseClick(TSolutionWindow::Existing()->CopyButton(), Qt::LeftButton);
        const QMimeData* byButton = clipboard->mimeData();
        QVERIFY(byButton && byButton->hasText() && byButton->hasHtml());
        QCOMPARE(byButton->text(), text);
        QCOMPARE(byButton->html(), html);
    }

    // A screen reader reads the solution line by line in words, the caret's
    // line as the eye sees it on the screen.
    void aScreenReaderReadsTheLinesInWordsWhileTheViewShowsTheNotation() {
        OpenShortSolution();
        if (QTest::currentTestFailed()) return;
        QTextEdit* view = TSolutionWindow::Existing()->TextView();
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(view);
        QVERIFY(heard && heard->textInterface());
        QAccessibleTextInterface* text = heard->textInterface();
        const auto lineAtCaret = [text] {
            int start = 0;
            int end = 0;
            return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed();
        };
        QTextCursor top = view->textCursor();
        top.movePosition(QTextCursor::Start);
        view->setTextCursor(top);
        QCOMPARE(lineAtCaret(), QString("Дано:"));
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(lineAtCaret(), QString("эм равно 2 килограмма"));
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(lineAtCaret(), QString("тэ один равно 20 градусов Цельсия"));
        QVERIFY(text->text(0, text->characterCount())
                    .contains("ку равно 2 умножить на 4200 умножить на скобка открывается 100 минус 20 скобка "
                              "закрывается равно 672000 джоулей"));
        // The eye sees the notation.
        QVERIFY(view->toPlainText().contains("m = 2 кг\n"));
        QVERIFY(view->toPlainText().contains(" = 20 °С\n"));
    }

    // The open window follows its calculator's next press, to the eye and
    // in words: nothing of the press before is read.
    void theOpenWindowIsReadInTheWordsOfItsCalculatorsLastPress() {
        OpenShortSolution();
        if (QTest::currentTestFailed()) return;
        TSolutionWindow* window = TSolutionWindow::Existing();
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(window->TextView());
        QVERIFY(heard && heard->textInterface());
        const auto said = [heard] { return heard->textInterface()->text(0, heard->textInterface()->characterCount()); };
        QVERIFY2(said().contains("\nэм равно 2 килограмма\n"), qPrintable(said()));
        Type(Form4, "m=3");
        Calculate(Form4);
        QVERIFY2(window->TextView()->toPlainText().contains("m = 3 кг\n"), qPrintable(window->TextView()->toPlainText()));
        QVERIFY2(said().contains("\nэм равно 3 килограмма\n"), qPrintable(said()));
        QVERIFY2(!said().contains("2 килограмма"), qPrintable(said()));
        COMPARE_SAID(said(), window->PlainText());
    }

    void theTextsMenuSpeaksRussianAndWorks() {
        OpenShortSolution();
        if (QTest::currentTestFailed()) return;
        QTextEdit* view = TSolutionWindow::Existing()->TextView();
        std::unique_ptr<QMenu> menu(view->createStandardContextMenu());
        QCOMPARE(MenuTexts(menu.get()), (QStringList{"&Копировать", "Выделить &всё"}));
        QAction* selectAll = MenuItem(menu.get(), "Выделить &всё");
        QVERIFY(selectAll);
        selectAll->trigger();
        QCOMPARE(view->textCursor().selectedText().size(), view->toPlainText().size());
        // The menu is made for a selection; a new one has its copy item enabled.
        menu.reset(view->createStandardContextMenu());
        QAction* copy = MenuItem(menu.get(), "&Копировать");
        QVERIFY(copy && copy->isEnabled());
        QGuiApplication::clipboard()->clear();
        copy->trigger();
        QVERIFY(QGuiApplication::clipboard()->text().startsWith("Дано:"));
    }
};

KALORIN_SHELL_TEST_MAIN(SolutionWindowTest)
#include "solution_window_test.moc"
