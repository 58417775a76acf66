// The text sizes of the shared look: each layout font is drawn at the largest
// size of our face whose line height stays within the text height the layout
// was made for.
#include <QFontMetrics>

#include "shell_test_main.h"
#include "toolkit/look.h"

using namespace kalorin::toolkit;

// Tests PixelSizeFor from outside: instead of repeating its search, it measures the line height at
// the returned size and at the next one up.
class LookTest : public QObject {
    Q_OBJECT

private slots:
    // The face travels as an int column and is cast back in the test. The row of height 1 allows
    // only size 1, so both measurements are skipped and just the range and the repeated call are
    // tested.
    void eachFontIsTheLargestSizeThatFitsItsLine_data() {
        QTest::addColumn<int>("face");
        QTest::addColumn<int>("height");
        QTest::addColumn<unsigned>("style");
        const struct {
            const char* name;
            Face face;
            int height;
            unsigned style;
        } rows[] = {
            {"window font", Face::Window, 11, Regular},
            {"small caption", Face::Sans, 13, Regular},
            {"quantity subscript", Face::Sans, 16, Bold},
            {"formula subscript", Face::Sans, 19, Regular},
            {"body text", Face::Sans, 24, Bold},
            {"quantity row", Face::Sans, 24, Bold | Italic},
            {"question heading", Face::Sans, 33, Regular},
            {"formula letter", Face::Sans, 35, Bold},
            {"formula letter t", Face::Sans, 35, Regular},
            {"multiplication dot", Face::Sans, 40, Regular},
            {"heading of the problem", Face::Serif, 48, Bold | Italic},
            {"serif body", Face::Serif, 24, Regular},
            {"smallest size", Face::Sans, 1, Regular},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << static_cast<int>(row.face) << row.height << row.style;
    }
    void eachFontIsTheLargestSizeThatFitsItsLine() {
        QFETCH(int, face);
        QFETCH(int, height);
        QFETCH(unsigned, style);
        const Face f = static_cast<Face>(face);
        // The window face is always tested at 11, whatever height its row gives.
        const int characterHeight = f == Face::Window ? 11 : height;
        const int limit = ReferenceTextHeight(f, characterHeight);
        const auto lineAt = [&](int size) {
            // The window face is measured with SansFont, like Face::Sans.
            return QFontMetrics(f == Face::Serif ? SerifFont(size, style) : SansFont(size, style)).height();
        };
        const int size = PixelSizeFor(f, characterHeight, style);
        QVERIFY(size >= 1 && size <= characterHeight);
        // Size 1 is the floor and may exceed the limit, as there is nothing smaller to fall back
        // on.
        if (size > 1) QVERIFY2(lineAt(size) <= limit, qPrintable(QString::number(lineAt(size))));
        if (size < characterHeight) QVERIFY2(lineAt(size + 1) > limit, qPrintable(QString::number(size)));
        // Asked again, the same size.
        QCOMPARE(PixelSizeFor(f, characterHeight, style), size);
    }
};

KALORIN_SHELL_TEST_MAIN(LookTest)
#include "look_test.moc"
