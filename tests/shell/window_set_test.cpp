// The window set as created at start-up, walked through the same tables the
// windows are built from: classes, order, captions, frames, sizes, colours,
// the fit of every label, the symbols in their blank runs, the picture
// buttons, the radio buttons and the main menu.
#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QtTest>
#include <typeinfo>

#include "calculators/unit3.h"
#include "calculators/unit4.h"
#include "calculators/unit5.h"
#include "calculators/unit6.h"
#include "calculators/unit7.h"
#include "reference/unit10.h"
#include "reference/unit11.h"
#include "reference/unit12.h"
#include "reference/unit13.h"
#include "reference/unit14.h"
#include "reference/unit15.h"
#include "reference/unit16.h"
#include "reference/unit17.h"
#include "reference/unit18.h"
#include "reference/unit19.h"
#include "reference/unit20.h"
#include "reference/unit21.h"
#include "reference/unit8.h"
#include "reference/unit9.h"
#include "shell/unit1.h"
#include "shell/unit2.h"
#include "shell_test_main.h"
#include "toolkit/controls.h"
#include "window_probe.h"

using namespace kalorin::toolkit;

using namespace kalorin::calculators;

using namespace kalorin::reference;

using namespace kalorin::shell;

using window_probe::Drawn;

namespace {

// One row of the expected set. The type reference stays valid because type_info objects live until
// the program ends, and `form` copies a global window pointer, so rows may be built only after the
// windows exist.
struct ExpectedWindow {
    const std::type_info& type;
    TForm* form;
    const char* caption;
    QSize size;  // client size; outer size for the sizeable window
    FrameKind frame;
    TColor colour;
    Placement placement;
    // Compared only where the placement is AsDesigned. The centred rows leave it as {}, which is
    // the point (0, 0).
    QPoint position;
};

// Builds the table anew at each call, so the Form pointers are read when a test runs, after main
// has created the windows. The rows stand in creation order, not in number order: Form3 comes
// after Form8. The first row must be the main window, because the order test expects IsMainForm()
// at index 0 and nowhere else.
std::vector<ExpectedWindow> ExpectedWindows() {
    const auto tool = FrameKind::ToolWindow;
    const auto centred = Placement::Centred;
    const auto designed = Placement::AsDesigned;
    return {
        {typeid(TForm1), Form1, "Калорин", {523, 430}, tool, clSkyBlue, centred, {}},
        {typeid(TForm2), Form2, "Вопрос", {545, 450}, tool, clSkyBlue, centred, {}},
        {typeid(TForm4), Form4, "Определение количества теплоты", {551, 452}, tool, clSkyBlue, centred, {}},
        {typeid(TForm5), Form5, "Определение начальной температуры", {548, 451}, tool, clSkyBlue, centred, {}},
        {typeid(TForm6), Form6, "Определение конечной температуры", {550, 451}, tool, clSkyBlue, centred, {}},
        {typeid(TForm7), Form7, "Определение удельной теплоемкости", {550, 450}, tool, clSkyBlue, centred, {}},
        {typeid(TForm8), Form8, "О программе", {319, 291}, tool, clSkyBlue, centred, {}},
        {typeid(TForm3), Form3, "Определение массы", {550, 450}, tool, clSkyBlue, centred, {}},
        {typeid(TForm9), Form9, "Количество теплоты", {342, 131}, tool, clBackground, centred, {}},
        {typeid(TForm10), Form10, "Нагревание", {345, 106}, tool, clBackground, centred, {}},
        {typeid(TForm11), Form11, "Охлаждение", {361, 105}, tool, clBackground, centred, {}},
        {typeid(TForm12), Form12, "Плавление", {342, 110}, tool, clBackground, centred, {}},
        {typeid(TForm13), Form13, "Отвердевание", {402, 133}, tool, clBackground, centred, {}},
        {typeid(TForm14), Form14, "Парообразование", {452, 104}, tool, clBackground, designed, {192, 114}},
        {typeid(TForm15), Form15, "Конденсация", {374, 104}, tool, clBackground, designed, {241, 347}},
        {typeid(TForm16), Form16, "Горение", {489, 198}, tool, clBackground, centred, {}},
        {typeid(TForm17), Form17, "Теплообмен", {514, 146}, tool, clBackground, centred, {}},
        {typeid(TForm18), Form18, "Теплопроводность", {479, 162}, tool, clBackground, centred, {}},
        {typeid(TForm19), Form19, "Конвекция", {417, 135}, tool, clBackground, centred, {}},
        {typeid(TForm20), Form20, "Лучистый теплообмен", {481, 170}, tool, clBackground, centred, {}},
        {typeid(TForm21), Form21, "Магический треугольник", {750, 481}, FrameKind::Sizeable, clSkyBlue, designed,
         {153, 189}},
    };
}

QString Describe(const TForm* form, const ControlDesc& row) {
    return form->windowTitle() + " " + QString::fromLatin1(row.name);
}

// A point of the client area that no control covers, or (-1, -1).
QPoint FreePoint(const TForm* form) {
    const QWidget* client = form->Client();
    // Samples a grid from (2, 2) in steps of 7 pixels, row by row, and returns the first hit. A
    // gap that falls between the grid points is not found, so a caller must check for x >= 0
    // before it reads a pixel there.
    for (int y = 2; y < client->height(); y += 7) {
        for (int x = 2; x < client->width(); x += 7) {
            if (!client->childAt(x, y)) return QPoint(x, y);
        }
    }
    return QPoint(-1, -1);
}

}  // namespace

// Qt Test runs the slots in the order they are declared, and all of them work on the same windows.
// The first slot needs every window still hidden, and the radio button test needs no choice made
// yet. A slot that shows a window or changes a shared setting therefore puts it back before it
// ends.
class WindowSet : public QObject {
    Q_OBJECT

private slots:
    // Walks the created windows and the expected rows side by side by index. It must stay the
    // first slot, since later ones show windows.
    void theTwentyOneWindowsAreCreatedHiddenInTheirOrder() {
        const auto expected = ExpectedWindows();
        const auto& forms = Application->Forms();
        // A difference in size ends the test here, which keeps forms[i] below within range.
        QCOMPARE(forms.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const ExpectedWindow& e = expected[i];
            TForm* form = forms[i];
            QVERIFY2(form == e.form, e.caption);
            // typeid on the dereferenced pointer gives the class the object was created as, not
            // the static type TForm.
            QVERIFY2(typeid(*form) == e.type, e.caption);
            QCOMPARE(form->windowTitle(), QString::fromUtf8(e.caption));
            QVERIFY2(!form->isVisible(), e.caption);
            QCOMPARE(form->IsMainForm(), i == 0);
        }
        QCOMPARE(Application->MainForm(), static_cast<TForm*>(Form1));
    }

    // A screen reader finds every window by its caption, also while the
    // window is minimised.
    void everyWindowIsNamedByItsCaption() {
        // Gives an empty string when a widget has no accessible interface, so such a window fails
        // the comparison with its caption instead of crashing the test.
        const auto nameOf = [](QWidget* w) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            return a ? a->text(QAccessible::Name) : QString();
        };
        for (const ExpectedWindow& e : ExpectedWindows()) QCOMPARE(nameOf(e.form), QString::fromUtf8(e.caption));
        // The sizeable window serves for the minimised case: the tool windows carry no minimise
        // button, as the frame test checks.
        Form21->Show();
        Form21->showMinimized();
        // The window system may carry out the request later, so the state is polled until it
        // arrives or the wait runs out.
        QTRY_VERIFY(Form21->isMinimized());
        QCOMPARE(nameOf(Form21), QString("Магический треугольник"));
        // Restored before closing, so that later tests do not meet the window minimised.
        Form21->showNormal();
        Form21->Close();
    }

    // Splits by frame kind. A tool window must have a fixed size, a close button and no minimise
    // or maximise button; the sizeable one must be an ordinary window with an icon and a range of
    // sizes.
    void everyWindowHasItsFrameSizeColourAndPlacement() {
        for (const ExpectedWindow& e : ExpectedWindows()) {
            TForm* form = e.form;
            const Qt::WindowFlags flags = form->windowFlags();
            QCOMPARE(form->Properties().frame, e.frame);
            QCOMPARE(form->Properties().placement, e.placement);
            if (e.placement == Placement::AsDesigned) QCOMPARE(form->Properties().designedPosition, e.position);
            QVERIFY2(form->Properties().colour == e.colour, e.caption);
            if (e.frame == FrameKind::ToolWindow) {
                // The windows may not have been shown yet, so the layout is applied before the
                // size is read.
                form->adjustSize();
                // The client area is measured, not the window: the main window is taller than its
                // 430 rows by the height of its menu bar.
                QCOMPARE(form->Client()->size(), e.size);
                QVERIFY2(flags.testFlag(Qt::WindowCloseButtonHint), e.caption);
                QVERIFY2(!flags.testFlag(Qt::WindowMinimizeButtonHint), e.caption);
                QVERIFY2(!flags.testFlag(Qt::WindowMaximizeButtonHint), e.caption);
                QVERIFY2(flags.testFlag(Qt::CustomizeWindowHint), e.caption);
                // Equal minimum and maximum sizes are what keeps the user from resizing the
                // window.
                QCOMPARE(form->minimumSize(), form->maximumSize());
                // Only the main window may carry a taskbar entry.
                QCOMPARE((flags & Qt::WindowType_Mask) == Qt::Tool, !form->IsMainForm());
            } else {
                // The window type is a value within the masked bits, not one flag. Qt::Tool
                // contains the bit of Qt::Window, so testFlag(Qt::Window) would hold for both
                // kinds and tell nothing.
                QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
                QVERIFY(!flags.testFlag(Qt::CustomizeWindowHint));
                QVERIFY(form->minimumSize() != form->maximumSize());
                QVERIFY(!form->windowIcon().isNull());
            }
        }
    }

    void theMainWindowHasItsClientAreaBelowTheMenuBar() {
        Form1->adjustSize();
        QVERIFY(Form1->MenuBar());
        // A native menu bar is drawn by the desktop outside the window and would take no height in
        // it, which the sums below count on.
        QVERIFY(!Form1->MenuBar()->isNativeMenuBar());
        QCOMPARE(Form1->Client()->size(), QSize(523, 430));
        QCOMPARE(Form1->Client()->y(), Form1->MenuBar()->sizeHint().height());
        QCOMPARE(Form1->height(), 430 + Form1->MenuBar()->sizeHint().height());
        QVERIFY(!Form1->windowIcon().isNull());
    }

    // Draws each client area twice, before and after a change of the desktop colour, and reads one
    // uncovered pixel. Windows coloured clBackground must follow the change; the others must keep
    // their sky blue, (166, 202, 240).
    void theClientAreasShowTheirColourAndRepaintInADesktopColourTheProgramSets() {
        const QColor before = DesktopColour();
        for (const ExpectedWindow& e : ExpectedWindows()) {
            const QPoint free = FreePoint(e.form);
            // Without a free point the pixel would be read at (-1, -1), outside the image. This
            // check also covers the second loop, which asks for the same points.
            QVERIFY2(free.x() >= 0, e.caption);
            QCOMPARE(Drawn(e.form->Client()).pixelColor(free), e.colour.Resolve());
        }
        SetDesktopColour(QColor(10, 200, 30));
        for (const ExpectedWindow& e : ExpectedWindows()) {
            const QColor shown = Drawn(e.form->Client()).pixelColor(FreePoint(e.form));
            QCOMPARE(shown, e.colour == clBackground ? QColor(10, 200, 30) : QColor(166, 202, 240));
        }
        // The desktop colour is shared by all the windows, so it is put back for the tests that
        // follow.
        SetDesktopColour(before);
    }

    // The frame strips show only their parts inside the client area: the
    // bands end exactly at the stored edges and cover what lies beneath.
    void theFrameStripsShowTheirVisibleBandsOnly_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("strip");
        // Most rows come in pairs on the two sides of an edge. In the main window x 8 is strip and
        // x 9 is not, x 514 is strip and x 513 is not, and y 415 is strip and y 414 is not. A band
        // one pixel too wide or too narrow fails one row of its pair.
        QTest::newRow("main, left band, top-left") << "Form1" << QPoint(0, 0) << true;
        QTest::newRow("main, left band, inner column") << "Form1" << QPoint(8, 200) << true;
        QTest::newRow("main, left of the band ends at x 8") << "Form1" << QPoint(9, 200) << false;
        QTest::newRow("main, right band, first column") << "Form1" << QPoint(514, 100) << true;
        QTest::newRow("main, right band, last column") << "Form1" << QPoint(522, 0) << true;
        QTest::newRow("main, right of the band starts at x 514") << "Form1" << QPoint(513, 100) << false;
        QTest::newRow("main, bottom band, first row") << "Form1" << QPoint(100, 415) << true;
        QTest::newRow("main, bottom band, last row") << "Form1" << QPoint(100, 429) << true;
        QTest::newRow("main, above the bottom band") << "Form1" << QPoint(100, 414) << false;
        // This row tests stacking, not an edge: the picture of the scientist lies here too, and
        // the strip must cover it.
        QTest::newRow("main, bottom band over the scientist") << "Form1" << QPoint(400, 420) << true;
        QTest::newRow("main, no top band") << "Form1" << QPoint(100, 0) << false;
        QTest::newRow("question, left band") << "Form2" << QPoint(8, 300) << true;
        QTest::newRow("question, beside the left band") << "Form2" << QPoint(9, 300) << false;
        QTest::newRow("question, right band") << "Form2" << QPoint(536, 300) << true;
        QTest::newRow("question, beside the right band") << "Form2" << QPoint(535, 300) << false;
        QTest::newRow("question, bottom band") << "Form2" << QPoint(200, 433) << true;
        QTest::newRow("question, above the bottom band") << "Form2" << QPoint(200, 432) << false;
        QTest::newRow("question, top band, last row") << "Form2" << QPoint(200, 16) << true;
        QTest::newRow("question, below the top band") << "Form2" << QPoint(200, 17) << false;
    }
    void theFrameStripsShowTheirVisibleBandsOnly() {
        QFETCH(QString, window);
        QFETCH(QPoint, at);
        QFETCH(bool, strip);
        // Any name other than "Form1" selects the question window, so a data row for a third
        // window needs a new case here.
        TForm* form = window == "Form1" ? static_cast<TForm*>(Form1) : static_cast<TForm*>(Form2);
        const QColor shown = Drawn(form->Client()).pixelColor(at);
        const QColor blue = clStripBlue.Resolve();
        // The strip is a picture, so each channel may differ by up to 3 from the named blue. A red
        // of 100 where 97 is expected still counts as strip, 101 does not.
        const bool isStrip = std::abs(shown.red() - blue.red()) <= 3 && std::abs(shown.green() - blue.green()) <= 3 &&
                             std::abs(shown.blue() - blue.blue()) <= 3;
        QVERIFY2(isStrip == strip, qPrintable(shown.name()));
    }

    // Finds each label by its name in the layout table and compares its fitted size with the
    // stored box. Text that a changed face or caption makes too wide or too high shows up here.
    void everyLabelKeepsItsTextWithinItsStoredBox() {
        for (TForm* form : Application->Forms()) {
            for (const ControlDesc& row : form->Layout()) {
                if (row.kind != ControlKind::Label) continue;
                auto* label = form->findChild<TLabel*>(QString::fromLatin1(row.name));
                QVERIFY2(label, qPrintable(Describe(form, row)));
                const QString what = Describe(form, row) + QString(" fitted %1x%2, stored %3x%4")
                                                              .arg(label->width())
                                                              .arg(label->height())
                                                              .arg(row.box.width)
                                                              .arg(row.box.height);
                // Two pixels of excess are allowed in each direction: for a stored width of 100, a
                // label of 102 passes and one of 103 fails.
                QVERIFY2(label->width() <= row.box.width + 2, qPrintable(what));
                QVERIFY2(label->height() <= row.box.height + 2, qPrintable(what));
                QVERIFY2(label->width() > 0 && label->height() > 0, qPrintable(what));
                // A label moved into a blank run no longer stands at its stored position. The next
                // test checks where it stands instead.
                if (!label->MovedToBlankRun()) {
                    QCOMPARE(label->pos(), QPoint(row.box.left, row.box.top));
                }
            }
        }
    }

    // Group i of a placement belongs to run i of its text, counted in order. A group is a letter,
    // first in the list, with any further symbols that go with it. The whole group must fit the
    // run in width, but only the letter is held to the run's line, since a subscript hangs lower.
    void everySymbolStandsInsideItsBlankRun() {
        int groups = 0;
        for (TForm* form : Application->Forms()) {
            for (const BlankRunPlacement& placement : form->Placements()) {
                const std::vector<QRect> runs = placement.text->BlankRuns(placement.minBlanks);
                // There may be more runs than groups, but not fewer, or runs[i] below would read
                // past the end.
                QVERIFY(runs.size() >= placement.groups.size());
                for (std::size_t i = 0; i < placement.groups.size(); ++i) {
                    QRect extent;
                    // Uniting with an empty rectangle gives the other one, so the first symbol
                    // sets the extent and the rest widen it.
                    for (const TLabel* symbol : placement.groups[i]) extent |= symbol->geometry();
                    const QRect letter = placement.groups[i].front()->geometry();
                    const QString what = QString("%1 run %2: run x %3..%4 y %5..%6, symbols x %7..%8 y %9..%10")
                                             .arg(form->windowTitle())
                                             .arg(i)
                                             .arg(runs[i].left())
                                             .arg(runs[i].right())
                                             .arg(runs[i].top())
                                             .arg(runs[i].bottom())
                                             .arg(extent.left())
                                             .arg(extent.right())
                                             .arg(letter.top())
                                             .arg(letter.bottom());
                    QVERIFY2(extent.left() >= runs[i].left() && extent.right() <= runs[i].right(), qPrintable(what));
                    // The letter stands on the run's line: its middle lies in the line.
                    const int middle = (letter.top() + letter.bottom()) / 2;
                    // The middle is compared because the letter's box may be taller than the line.
                    // A letter from y 100 to 121 has its middle at 110 and passes on a line from
                    // 104 to 118.
                    QVERIFY2(middle >= runs[i].top() && middle <= runs[i].bottom(), qPrintable(what));
                    ++groups;
                }
            }
        }
        // Without this count the test would pass with nothing checked if no window had any
        // placements.
        QVERIFY(groups >= 5);  // the five symbols of the main window at least
    }

    // Drawn on its own, the text shows no ink anywhere under a symbol's
    // opaque box: not on the symbol's line, nor in the lines above and below
    // that the taller symbol box reaches into.
    void theTextBeneathEverySymbolIsBlank() {
        for (TForm* form : Application->Forms()) {
            for (const BlankRunPlacement& placement : form->Placements()) {
                TLabel* text = placement.text;
                // The symbols are siblings of the text, not its children, so this image holds the
                // text alone.
                const QImage drawn = Drawn(text);
                const QColor fill = text->ResolvedFill();
                for (const auto& group : placement.groups) {
                    for (const TLabel* symbol : group) {
                        // Both positions are relative to the same parent, so taking away the
                        // text's position gives coordinates in its image. With the text at (20,
                        // 100), a symbol at (198, 133) starts at (178, 33). The intersection keeps
                        // the pixel loop inside the image.
                        const QRect region = symbol->geometry().translated(-text->pos()) & drawn.rect();
                        // A symbol that misses the text altogether would leave nothing to count
                        // and pass for that reason alone.
                        QVERIFY2(region.width() > 0, qPrintable(symbol->objectName()));
                        int ink = 0;
                        for (int y = region.top(); y <= region.bottom(); ++y) {
                            for (int x = region.left(); x <= region.right(); ++x) ink += drawn.pixelColor(x, y) != fill;
                        }
                        QVERIFY2(ink == 0, qPrintable(QString("%1 %2: %3 pixels of text under the symbol")
                                                          .arg(form->windowTitle(), symbol->objectName())
                                                          .arg(ink)));
                    }
                }
            }
        }
    }

    void theProblemTextHasItsFiveRunsOfBlanksAndTheSymbolsAreDrawnOverIt() {
        QCOMPARE(Form1->Label2->BlankRuns(6).size(), std::size_t(5));
        QCOMPARE(Form1->Placements().size(), std::size_t(1));
        // The symbols are created after the text, so they lie over it.
        const QObjectList& children = Form1->Client()->children();
        // Qt draws sibling widgets in the order of the child list unless they are raised or
        // lowered, so a higher index lies on top.
        QVERIFY(children.indexOf(Form1->Label2) < children.indexOf(Form1->Label3));
        QVERIFY(children.indexOf(Form1->Label2) < children.indexOf(Form1->Label9));
        // The subscripts keep their stored offsets from their letters.
        QCOMPARE(Form1->Label8->pos() - Form1->Label5->pos(), QPoint(206 - 198, 149 - 133));
        // Label8 must stand 8 right of and 16 below Label5, and Label7 10 right of and 17 below
        // Label6. The differences of the stored positions must survive the move of a letter into
        // its run.
        QCOMPARE(Form1->Label7->pos() - Form1->Label6->pos(), QPoint(463 - 453, 148 - 131));
    }

    void pictureButtonsTakeNoFocusAndAreNamedByTheirDrawnWords() {
        int buttons = 0;
        for (TForm* form : Application->Forms()) {
            for (const ControlDesc& row : form->Layout()) {
                if (row.kind != ControlKind::SpeedButton) continue;
                auto* button = form->findChild<TSpeedButton*>(QString::fromLatin1(row.name));
                QVERIFY(button);
                QCOMPARE(button->focusPolicy(), Qt::NoFocus);
                // Checked on its own because an empty name would equal empty words in the next
                // comparison.
                QVERIFY(!PictureWords(*row.picture).isEmpty());
                QCOMPARE(button->accessibleName(), PictureWords(*row.picture));
                ++buttons;
            }
        }
        QVERIFY(buttons >= 2);
        QCOMPARE(Form1->SpeedButton2->accessibleName(), QString("Продовжити"));
        QCOMPARE(Form1->SpeedButton1->accessibleName(), QString("ВИХІД"));
    }

    // Presses inside, drags out and releases, which must neither click nor open the question
    // window. A full click at the same inside point must then do both, which shows that the first
    // part did not pass because of a dead button.
    void aPictureButtonClicksOnlyWhenReleasedOverIt() {
        TSpeedButton* button = Form1->SpeedButton2;
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(40, 16));
        QVERIFY(button->isDown());
        // The event reports the left button as held. QAbstractButton ignores a move without it,
        // and the button would stay down until the release.
        QMouseEvent moveOut(QEvent::MouseMove, QPointF(200, 200), button->mapToGlobal(QPointF(200, 200)),
                            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button, &moveOut);
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(200, 200));
        QCOMPARE(clicks.count(), 0);
        QVERIFY(!Form2->isVisible());

        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(40, 16));
        QCOMPARE(clicks.count(), 1);
        QVERIFY(Form2->isVisible());
        Form2->Close();
    }

    // Compares the button drawn up with the picture itself, then the button drawn down with the
    // button drawn up. A pixel at (2, 2) must reappear at (3, 3).
    void aPressedPictureButtonMovesItsPictureOnePixelRightAndDown() {
        TSpeedButton* button = Form1->SpeedButton2;
        const QImage up = Drawn(button);
        button->setDown(true);
        const QImage down = Drawn(button);
        button->setDown(false);
        // The picture (85 wide) is centred on the 81-wide button: two columns
        // are cut on each side.
        const QImage picture = LoadPicture(Picture::Continue).toImage();
        int same = 0, total = 0;
        // A margin of two pixels on each side leaves the button's border out and keeps the shifted
        // reads at x + 1 and y + 1 inside the image.
        for (int y = 2; y < button->height() - 2; ++y) {
            for (int x = 2; x < button->width() - 2; ++x) {
                // For the 81-wide button x runs from 2 to 78 and reads picture columns 4 to 80,
                // the shift of two coming from the centring.
                QCOMPARE(up.pixel(x, y), picture.pixel(x + 2, y));
                same += down.pixel(x + 1, y + 1) == up.pixel(x, y);
                ++total;
            }
        }
        QCOMPARE(same, total);
    }

    void theRadioButtonsAreNamedByTheirRowsAndTabInTheirOrder() {
        // The rows stand in tab order, which is not the order of the numbers: RadioButton2 comes
        // first and RadioButton1 last. The focus check below compares by index and depends on it.
        const std::pair<TRadioButton*, const char*> rows[] = {
            {Form2->RadioButton2, "Количество теплоты, необходимое для нагревания"},
            {Form2->RadioButton3, "Начальную температуру тела"},
            {Form2->RadioButton4, "Конечную температуру тела"},
            {Form2->RadioButton5, "Удельную теплоемкость тела"},
            {Form2->RadioButton1, "Массу тела"},
        };
        for (const auto& [radio, name] : rows) {
            QCOMPARE(radio->accessibleName(), QString::fromUtf8(name));
            // The visible words belong to other controls, so the accessible name is all a screen
            // reader has to tell the choices apart.
            QVERIFY(radio->text().isEmpty());
            QVERIFY(!radio->isChecked());
        }
        // The focus chain visits them in tab order: Q, t1, t2, с, m.
        std::vector<QWidget*> chain;
        QWidget* w = Form2->RadioButton2;
        // The focus chain is a ring through all widgets of the window, so other kinds are skipped
        // and the walk ends on coming back to its start. The limit of 10 stops it if radio buttons
        // repeat without the start being reached.
        do {
            if (qobject_cast<QRadioButton*>(w)) chain.push_back(w);
            w = w->nextInFocusChain();
        } while (w != Form2->RadioButton2 && chain.size() < 10);
        QCOMPARE(chain.size(), std::size_t(5));
        for (std::size_t i = 0; i < 5; ++i) QCOMPARE(chain[i], static_cast<QWidget*>(rows[i].first));
    }

    // Each radio button lies above every label and picture of its window, so
    // that a click anywhere in its box reaches it.
    void everyRadioButtonLiesAboveEveryLabelAndPicture() {
        int radios = 0;
        for (TForm* form : Application->Forms()) {
            for (TRadioButton* radio : form->findChildren<TRadioButton*>()) {
                QWidget* parent = radio->parentWidget();
                const QObjectList& stack = parent->children();
                for (QObject* sibling : stack) {
                    // Other siblings, such as the other radio buttons, may lie on either side in
                    // the stack.
                    if (!dynamic_cast<TLabel*>(sibling) && !dynamic_cast<TImage*>(sibling)) continue;
                    QVERIFY2(stack.indexOf(sibling) < stack.indexOf(radio),
                             qPrintable(radio->objectName() + " lies below " + sibling->objectName()));
                }
                // The last pixel inside the box is at width - 1 and height - 1. childAt returns
                // the topmost child at a point, so both corners must belong to the radio button
                // itself.
                for (const QPoint corner : {QPoint(0, 0), QPoint(radio->width() - 1, radio->height() - 1)}) {
                    QCOMPARE(parent->childAt(radio->geometry().topLeft() + corner), static_cast<QWidget*>(radio));
                }
                ++radios;
            }
        }
        // An exact count, so a sixth radio button in any window fails here until the test is
        // brought up to date.
        QCOMPARE(radios, 5);
    }

    // Reads the menu bar from left to right and each menu from top to bottom, so a moved item
    // fails as surely as a missing one. Each item must also be enabled, plain and without a
    // shortcut.
    void theMainMenuHasItsMenusAndItemsInOrder() {
        const std::vector<std::pair<QString, QStringList>> expected = {
            {"Файл", {"Запустить", "Выход"}},
            {"Виды теплообмена", {"Теплообмен", "Теплопроводность", "Конвекция", "Лучистый теплообмен"}},
            {"Тепловые процессы",
             {"Количество теплоты", "Нагревание", "Охлаждение", "Плавление", "Отвердевание", "Парообразование",
              "Конденсация", "Горение"}},
            {"Задачи", {"Теплообмен тел…", "Варианты для класса…", "Вариант по коду…"}},
            {"Справка", {"\"Магический треугольник\"", "О программе"}},
        };
        const QList<QAction*> menus = Form1->MenuBar()->actions();
        // Must come before the loop, which indexes the menus by the expected rows.
        QCOMPARE(menus.size(), qsizetype(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QCOMPARE(menus[i]->text(), expected[i].first);
            QStringList items;
            for (QAction* item : menus[i]->menu()->actions()) {
                items << item->text();
                QVERIFY(item->shortcut().isEmpty());
                QVERIFY(!item->isCheckable());
                QVERIFY(!item->isSeparator());
                QVERIFY(item->isEnabled());
            }
            QCOMPARE(items, expected[i].second);
        }
        // Of the texts above only the one in quotation marks has 24 characters: 10 and 11 for its
        // words, one space and the two marks.
        QCOMPARE(Form1->N18->text().size(), qsizetype(24));
        QCOMPARE(Form1->N1->objectName(), QString("N1"));
        QCOMPARE(Form1->N20->objectName(), QString("N20"));
    }

    void theMainWindowHoldsNoControlThatTakesTheFocus() {
        // The search goes down through all levels, so a control nested inside another is checked
        // too. The menu bar lies outside the client area and is not covered.
        for (QWidget* w : Form1->Client()->findChildren<QWidget*>()) {
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        }
    }
};

// The main function made here creates the windows before the test object, so the Form pointers are
// set when the first slot runs. The include after it brings in the meta-object code that Q_OBJECT
// needs for a class defined in a source file.
KALORIN_SHELL_TEST_MAIN(WindowSet)
#include "window_set_test.moc"
