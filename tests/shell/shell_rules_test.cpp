// The pure rules of the window toolkit: the application title, the text of the error
// box, the centring of a window, keeping a window inside the screen and the
// proportional scaling of a picture.
#include <QtTest>

#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

using namespace kalorin::toolkit;

// Each rule is a pair of slots: the one ending in _data fills a table, and Qt Test then runs its
// partner once for every row of it. The partner fetches the columns by name, passes the inputs to
// one function of the toolkit and compares the result with the last column. Nothing is shared
// between the rules, so rows can be added or moved freely, but a column name has to match its
// QFETCH in both name and type.
class ShellRules : public QObject {
    Q_OBJECT

private slots:
    // The rows together fix the order of the steps: drop the folders, cut at the first dot, keep
    // at most 255 characters, leave the first character alone and make the others small.
    void theTitleComesFromTheExecutableName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain name") << "/usr/bin/Kalorin" << "Kalorin";
        QTest::newRow("capitals lose their case after the first") << "/opt/KALORIN" << "Kalorin";
        QTest::newRow("the installed command keeps its small first letter") << "/usr/bin/kalorin" << "kalorin";
        QTest::newRow("cut before the first dot") << "/opt/Kalorin.exe" << "Kalorin";
        QTest::newRow("several dots lose all from the first") << "/opt/KALORIN.V3.EXE" << "Kalorin";
        // The folder has to go before the dot is looked for. Cutting this path at its first dot
        // would leave "/opt/v1" and the title "v1".
        QTest::newRow("a dot in the folder does not count") << "/opt/v1.2/KALORIN" << "Kalorin";
        QTest::newRow("backslash folders") << "C:\\PROGRAMS\\KALORIN.EXE" << "Kalorin";
        // Slash and backslash both separate folders. The last separator here is the slash after b,
        // so "TeSt.X" remains, then "TeSt", then "Test".
        QTest::newRow("last separator wins") << "/a\\b/TeSt.X" << "Test";
        QTest::newRow("digits") << "/x/CALC2007.bin" << "Calc2007";
        // Lowering the case has to work beyond ASCII, so a routine for Latin letters alone would
        // fail this row.
        QTest::newRow("cyrillic capitals") << "/x/КАЛОРИН" << "Калорин";
        QTest::newRow("name starting with a dot is empty") << "/x/.hidden" << "";
        QTest::newRow("no name") << "/x/" << "";
        QTest::newRow("first character kept even when a digit") << "/x/7ZIP" << "7zip";
        // Of the 300 letters 255 remain: the first capital and 254 small ones.
        QTest::newRow("at most 255 characters") << "/x/" + QString(300, u'A') << "A" + QString(254, u'a');
    }
    void theTitleComesFromTheExecutableName() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitleFrom(path), title);
    }

    // What decides is the code of the last character: above that of the full stop (0x2E) a stop is
    // added, otherwise the text stays as it is.
    void theErrorBoxEndsItsTextWithOneFullStop_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fault text") << "Floating point division by zero" << "Floating point division by zero.";
        QTest::newRow("ends in a full stop") << "Done." << "Done.";
        // An empty text has no last character to look at, so it has to be handled before the
        // comparison.
        QTest::newRow("empty stays empty") << "" << "";
        QTest::newRow("space") << "Text " << "Text ";
        QTest::newRow("control character") << "Text\n" << "Text\n";
        QTest::newRow("exclamation mark") << "Stop!" << "Stop!";
        QTest::newRow("quotation mark") << "Say \"x\"" << "Say \"x\"";
        QTest::newRow("number sign") << "No #" << "No #";
        QTest::newRow("percent") << "100%" << "100%";
        QTest::newRow("closing parenthesis") << "(x)" << "(x)";
        QTest::newRow("comma") << "a," << "a,";
        QTest::newRow("hyphen-minus") << "a-" << "a-";
        // The solidus is 0x2F and the hyphen-minus 0x2D, so these two rows hold the limit from
        // both sides.
        QTest::newRow("solidus, just above the full stop") << "a/" << "a/.";
        QTest::newRow("digit") << "Code 7" << "Code 7.";
        QTest::newRow("colon") << "Note:" << "Note:.";
        // The question mark (0x3F) gets a stop although it ends a sentence, as the rule goes by
        // code and not by punctuation.
        QTest::newRow("question mark") << "Why?" << "Why?.";
        QTest::newRow("latin letter") << "Overflow" << "Overflow.";
        QTest::newRow("cyrillic letter") << "Деление на ноль" << "Деление на ноль.";
        QTest::newRow("no-break space is above the full stop") << QString("a") + QChar(0xA0)
                                                                << QString("a") + QChar(0xA0) + ".";
    }
    void theErrorBoxEndsItsTextWithOneFullStop() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(message), shown);
    }

    // Each axis is worked out by itself as half of desktop minus frame, and never below 0. In the
    // first row (1280 - 530) / 2 = 375 and (1024 - 460) / 2 = 282.
    void aWindowIsCentredOnTheDesktopByItsOuterFrame_data() {
        QTest::addColumn<QSize>("desktop");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("even") << QSize(1280, 1024) << QSize(530, 460) << QPoint(375, 282);
        // The differences are 749 and 563, whose halves 374.5 and 281.5 lose their fraction.
        QTest::newRow("odd difference drops the fraction") << QSize(1280, 1024) << QSize(531, 461)
                                                           << QPoint(374, 281);
        QTest::newRow("exactly the desktop") << QSize(800, 600) << QSize(800, 600) << QPoint(0, 0);
        // Half of 800 - 900 would be -50, which would hide the left edge, so x becomes 0 while y
        // is still centred at 100.
        QTest::newRow("wider than the desktop") << QSize(800, 600) << QSize(900, 400) << QPoint(0, 100);
        QTest::newRow("higher than the desktop") << QSize(800, 600) << QSize(400, 601) << QPoint(200, 0);
        QTest::newRow("a desktop 2560 wide, as two monitors side by side span") << QSize(2560, 1024) << QSize(560, 480)
                                                                                << QPoint(1000, 272);
    }
    void aWindowIsCentredOnTheDesktopByItsOuterFrame() {
        QFETCH(QSize, desktop);
        QFETCH(QSize, frame);
        QFETCH(QPoint, position);
        QCOMPARE(CentredPosition(desktop, frame), position);
    }

    // On each axis the wanted place is held between the near edge of the area and the far edge
    // less the frame. Where the frame is too large for both limits, the near edge wins, which
    // keeps the title bar in reach.
    void aWindowThatWouldStandPartlyOutsideTheAvailableAreaIsMovedInsideByTheLeastDistance_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QPoint>("placed");
        const QSize triangle(750, 481);
        QTest::newRow("fits: unchanged") << QRect(0, 0, 1280, 1024) << triangle << QPoint(153, 189)
                                         << QPoint(153, 189);
        // 924 + 100 = 1024 and 520 + 80 = 600: the furthest place that still fits, so a limit one
        // pixel too strict shows here.
        QTest::newRow("touching the right and bottom edges: unchanged") << QRect(0, 0, 1024, 600) << QSize(100, 80)
                                                                        << QPoint(924, 520) << QPoint(924, 520);
        QTest::newRow("one pixel below the bottom edge") << QRect(0, 0, 1024, 600) << QSize(100, 80)
                                                         << QPoint(924, 521) << QPoint(924, 520);
        // The bottom would be at 189 + 481 = 670, so y falls to 600 - 481 = 119. The right edge,
        // 153 + 750 = 903, fits into 1024 and x stays.
        QTest::newRow("the triangle window on a netbook goes up only") << QRect(0, 0, 1024, 600) << triangle
                                                                       << QPoint(153, 189) << QPoint(153, 119);
        QTest::newRow("the triangle window at 800x600 goes left and up") << QRect(0, 0, 800, 600) << triangle
                                                                        << QPoint(153, 189) << QPoint(50, 119);
        QTest::newRow("above and left of the area") << QRect(0, 0, 1024, 600) << QSize(200, 100)
                                                    << QPoint(-300, -40) << QPoint(0, 0);
        QTest::newRow("wider than the area: at its left edge") << QRect(0, 0, 800, 600) << QSize(900, 400)
                                                               << QPoint(100, 150) << QPoint(0, 150);
        QTest::newRow("higher than the area: at its top edge") << QRect(0, 0, 800, 600) << QSize(400, 700)
                                                               << QPoint(300, 50) << QPoint(300, 0);
        QTest::newRow("larger than the area: at its top-left corner") << QRect(0, 0, 800, 600) << QSize(900, 700)
                                                                      << QPoint(-50, 20) << QPoint(0, 0);
        QTest::newRow("exactly the area's size") << QRect(0, 0, 800, 600) << QSize(800, 600) << QPoint(10, 10)
                                                 << QPoint(0, 0);
        // The near limit is the area's own top, 30, and not 0.
        QTest::newRow("below a panel at the top of the screen") << QRect(0, 30, 1024, 570) << QSize(300, 200)
                                                                << QPoint(100, 10) << QPoint(100, 30);
        // Fitting the bottom edge would give y = 600 - 580 = 20, under the panel. The top limit
        // must therefore be applied last.
        QTest::newRow("higher than the area under a panel: just below the panel")
            << QRect(0, 30, 1024, 570) << QSize(300, 580) << QPoint(100, 10) << QPoint(100, 30);
        QTest::newRow("left of a panel on the right") << QRect(0, 0, 976, 600) << QSize(300, 200) << QPoint(700, 100)
                                                      << QPoint(676, 100);
        QTest::newRow("on the second of two monitors side by side: unchanged")
            << QRect(0, 0, 2560, 1024) << QSize(560, 480) << QPoint(1500, 300) << QPoint(1500, 300);
        // A null rectangle stands for no known area. Taken as a real area of no size, it would
        // pull the window to its corner.
        QTest::newRow("no screen known: unchanged") << QRect() << triangle << QPoint(153, 189) << QPoint(153, 189);
    }
    void aWindowThatWouldStandPartlyOutsideTheAvailableAreaIsMovedInsideByTheLeastDistance() {
        QFETCH(QRect, area);
        QFETCH(QSize, frame);
        QFETCH(QPoint, wanted);
        QFETCH(QPoint, placed);
        QCOMPARE(PositionInside(area, frame, wanted), placed);
    }

    // The picture is only ever made smaller, by whichever side needs the stronger reduction, and
    // the other side follows with its fraction dropped.
    void aPictureScaledInProportionKeepsItsAspect_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("drawn");
        // The width decides: 349 * 265 / 589 is just over 157. Fitting the height instead would
        // give a width of 271, more than the box has.
        QTest::newRow("the triangle picture in its box") << QSize(589, 349) << QSize(265, 161) << QSize(265, 157);
        // Fitting the width would give 300x150, too high for the box, so the height decides: 600 *
        // 100 / 300 = 200.
        QTest::newRow("wide picture limited by the height") << QSize(600, 300) << QSize(300, 100)
                                                            << QSize(200, 100);
        QTest::newRow("tall picture") << QSize(300, 600) << QSize(100, 300) << QSize(100, 200);
        QTest::newRow("tall picture limited by the width") << QSize(300, 600) << QSize(100, 100) << QSize(50, 100);
        QTest::newRow("a picture that fits keeps its size") << QSize(50, 40) << QSize(265, 161) << QSize(50, 40);
        QTest::newRow("too wide only") << QSize(300, 50) << QSize(150, 161) << QSize(150, 25);
        // 200 * 100 / 300 = 66.67, which becomes 66. Rounding would give 67.
        QTest::newRow("a fraction of a pixel is dropped, not rounded") << QSize(300, 200) << QSize(100, 100)
                                                                       << QSize(100, 66);
        QTest::newRow("a tall picture's fraction is dropped too") << QSize(200, 300) << QSize(100, 100)
                                                                  << QSize(66, 100);
    }
    void aPictureScaledInProportionKeepsItsAspect() {
        QFETCH(QSize, picture);
        QFETCH(QSize, box);
        QFETCH(QSize, drawn);
        QCOMPARE(ProportionalSize(picture, box), drawn);
    }
};

// This main creates no application object, which is enough because the functions under test take
// and return plain values. A test that needs a widget cannot be added here.
QTEST_APPLESS_MAIN(ShellRules)
#include "shell_rules_test.moc"
