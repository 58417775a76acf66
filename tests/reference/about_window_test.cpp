// The about window: every text in its panel, the panel with its bevels and
// the highlight-text colour, the portrait stretched to its box, the OK
// picture button that closes it, and nothing else that reacts.
#include <QtTest>

#include "reference/unit8.h"
#include "shell/unit1.h"
#include "shell_test_main.h"
#include "window_probe.h"

using namespace kalorin::toolkit;

using namespace kalorin::reference;

using namespace kalorin::shell;
using window_probe::Drawn;
using window_probe::InkBox;
using window_probe::AccessibleName;

namespace {

// Finds the label by object name at run time, so test rows can carry names as plain strings. A
// name that matches no TLabel under Form8 gives null, so a name from a new row needs a check
// before it is dereferenced.
TLabel* LabelNamed(const QString& name) { return Form8->findChild<TLabel*>(name); }

}  // namespace

// Qt Test runs the private slots in declaration order, all on the same Form8. What one slot leaves
// behind, such as a position or an open window, is what the next one starts with, so slots that
// show the window also close it.
class AboutWindow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with the test of the same name without "_data" and runs that test
    // once per row. Column names and types must match the QFETCH lines, and each row must give its
    // values in column order.
    void theFixedTextsStandInThePanelAsGiven_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("title") << "Label6" << "Калорин" << QColor(0, 0, 0) << QPoint(111, 5);
        QTest::newRow("version") << "Label7" << "Version 3.0.rus" << QColor(0, 0, 0) << QPoint(160, 40);
        QTest::newRow("development date") << "Comments" << "Разработка програми 23.12.2007г." << QColor(0, 0, 0)
                                          << QPoint(72, 215);
        QTest::newRow("position") << "Label12" << "учитель физики" << QColor(255, 0, 0) << QPoint(131, 96);
    }
    void theFixedTextsStandInThePanelAsGiven() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(QPoint, at);
        TLabel* label = LabelNamed(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(AccessibleName(label), text);
        // Label positions are relative to the parent, so the parent is settled before the position
        // is compared. The cast gives both sides the same pointer type.
        QCOMPARE(label->parentWidget(), static_cast<QWidget*>(Form8->Panel2));
        QCOMPARE(label->pos(), at);
        QVERIFY(Form8->Panel2->rect().contains(label->geometry()));
        // Drawn in its colour on the panel's colour.
        const QImage drawn = Drawn(label);
        // The corner pixel is expected to hold no glyph, so it shows the label's fill.
        QCOMPARE(drawn.pixel(0, 0), QGuiApplication::palette().color(QPalette::HighlightedText).rgb());
        // The pixel nearest to the text colour is (about) that colour.
        int nearest = 3 * 255;
        // The search starts at 765, the largest possible sum of three channel differences, so a
        // label without a matching pixel keeps a high value and fails below.
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor c = drawn.pixelColor(x, y);
                nearest = std::min(nearest, std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                                                std::abs(c.blue() - colour.blue()));
            }
        }
        // Smoothed glyph edges may never reach the pure colour, hence the tolerance. For black
        // text a darkest pixel of (30, 30, 30) sums to 90 and passes, while (50, 50, 50) sums to
        // 150 and fails.
        QVERIFY2(nearest < 120, qPrintable(QString::number(nearest)));
    }

    // The texts the program leaves open name the authors as a team, in a
    // reserved domain, each inside the panel and readable as text.
    void theAuthorsAreATeamWithAddressesInAReservedDomain() {
        const QStringList names = {"Label9", "Label8", "Label10", "Label11", "Label1", "Label13", "Label2"};
        for (const QString& name : names) {
            TLabel* label = LabelNamed(name);
            // The null test must come first, because the text is read in the same condition.
            // Trimming makes a label that holds only blanks fail as well.
            QVERIFY2(label && !label->text().trimmed().isEmpty(), qPrintable(name));
            QCOMPARE(AccessibleName(label), label->text());
            QVERIFY2(Form8->Panel2->rect().contains(label->geometry()), qPrintable(name));
        }
        // The loop above has already shown that these labels exist, so they are dereferenced here
        // without another check.
        QCOMPARE(LabelNamed("Label9")->text() + " " + LabelNamed("Label8")->text(), QString("Коллектив разработчиков"));
        // Only the ending is compared, so the part before the domain can change without breaking
        // the test.
        QVERIFY(LabelNamed("Label13")->text().endsWith("@example.org"));
        QVERIFY(LabelNamed("Label2")->text().endsWith("example.org"));
        for (const char* navy : {"Label9", "Label8"}) QCOMPARE(LabelNamed(navy)->Colour(), clNavy);
        for (const char* teal : {"Label10", "Label11", "Label1"}) QCOMPARE(LabelNamed(teal)->Colour(), clTeal);
    }

    // The title is centred within its 158-pixel design width.
    void theTitleIsCentredWithinItsDesignWidth() {
        TLabel* title = Form8->Label6;
        QCOMPARE(title->geometry().left(), 111);
        QCOMPARE(title->width(), 158);
        // Centring is judged by the painted pixels rather than the alignment setting, so it also
        // catches text that is set to centre but drawn off to one side.
        const QRect ink = InkBox(Drawn(title), title->ResolvedFill());
        QVERIFY(!ink.isEmpty());
        // QRect::right() is the last column inside the box, so the label's last column is 157. Ink
        // from 30 to 127 leaves margins of 30 and 30.
        const int left = ink.left(), right = title->width() - 1 - ink.right();
        QVERIFY2(std::abs(left - right) <= 2, qPrintable(QString("%1 / %2").arg(left).arg(right)));
        QVERIFY(title->font().bold());
    }

    void thePanelHasItsBevelsAndTheHighlightTextColour() {
        TPanel* panel = Form8->Panel2;
        QCOMPARE(panel->geometry(), QRect(8, 8, 305, 241));
        QCOMPARE(panel->Colour(), clHighlightText);
        const QImage drawn = Drawn(panel);
        const QPalette palette = panel->palette();
        // The last column and row are 304 and 240 for the 305 by 241 panel; reading at the full
        // width or height would fall outside the image.
        const int r = panel->width() - 1, b = panel->height() - 1;
        const QRgb dark = palette.color(QPalette::Dark).rgb(), light = palette.color(QPalette::Light).rgb();
        // Each bevel is read at two opposite corners. A lowered edge is dark at the top left and
        // light at the bottom right, and the raised edge one pixel further in has the two swapped.
        QCOMPARE(drawn.pixel(0, 0), dark);  // lowered outside
        QCOMPARE(drawn.pixel(r, b), light);
        QCOMPARE(drawn.pixel(1, 1), light);  // raised inside
        QCOMPARE(drawn.pixel(r - 1, b - 1), dark);
        // Four pixels in from the corner, at (300, 236), the point is past both bevels and shows
        // the panel's own face.
        QCOMPARE(drawn.pixel(r - 4, b - 4), QGuiApplication::palette().color(QPalette::HighlightedText).rgb());
    }

    // The 460 × 581 portrait fills its 81 × 97 box: stretched, not kept in proportion.
    void thePortraitIsStretchedToItsBox() {
        TImage* portrait = Form8->Image1;
        QCOMPARE(portrait->parentWidget(), static_cast<QWidget*>(Form8->Panel2));
        QCOMPARE(portrait->geometry(), QRect(8, 8, 81, 97));
        QVERIFY(!portrait->Proportional());
        QCOMPARE(portrait->ShownPicture(), Picture::Portrait);
        // The whole panel is drawn and the portrait cut out of it, so the points below count from
        // the corner of the box.
        const QImage drawn = Drawn(Form8->Panel2).copy(portrait->geometry());
        const QImage picture = LoadPicture(Picture::Portrait).toImage();
        // The picture's corners are at the box's corners.
        const std::pair<QPoint, QPoint> corners[] = {
            {{1, 1}, {5, 5}}, {{79, 1}, {454, 5}}, {{1, 95}, {5, 575}}, {{79, 95}, {454, 575}}};
        // Stretching multiplies x by 460/81 and y by 581/97, so box point (79, 95) falls near
        // (449, 569), close to the sampled (454, 575). Kept in proportion, the picture would be
        // only about 77 pixels wide and column 79 would miss it.
        for (const auto& [inBox, inPicture] : corners) {
            const QColor a = drawn.pixelColor(inBox), b = picture.pixelColor(inPicture);
            QVERIFY2(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60,
                     qPrintable(a.name() + " " + b.name()));
        }
    }

    void okHidesTheWindowAndTheMenuShowsItAgainWhereItWas() {
        Form1->N20->trigger();
        // Showing a window is asynchronous, so the test waits before it relies on positions or
        // sends clicks.
        QVERIFY(QTest::qWaitForWindowExposed(Form8));
        QCOMPARE(Form8->SpeedButton1->geometry(), QRect(120, 253, 89, 33));
        QCOMPARE(Form8->SpeedButton1->ShownPicture(), Picture::Ok);
        QCOMPARE(AccessibleName(Form8->SpeedButton1), QString("OK"));
        // The move makes the later comparison meaningful: a window that returned to its first
        // place would now differ from the recorded corner.
        Form8->move(Form8->pos() + QPoint(-25, 35));
        const QPoint left = Form8->frameGeometry().topLeft();
        // The point (44, 16) is the centre of the 89 by 33 button.
        QTest::mouseClick(Form8->SpeedButton1, Qt::LeftButton, {}, QPoint(44, 16));
        QVERIFY(!Form8->isVisible());
        Form1->N20->trigger();
        QVERIFY(Form8->isVisible());
        QCOMPARE(Form8->frameGeometry().topLeft(), left);
        QCOMPARE(Form8->Label6->text(), QString("Калорин"));
        // The close box does the same.
        Form8->close();
        // Closing has to hide the window and not destroy it, since the following slots go on using
        // the same Form8.
        QVERIFY(!Form8->isVisible());
    }

    void enterAndEscapeDoNothing_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enterAndEscapeDoNothing() {
        QFETCH(int, key);
        Form8->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Form8));
        // With no control able to take the focus, Enter or Space cannot press the picture button
        // from the keyboard.
        for (QWidget* w : Form8->Client()->findChildren<QWidget*>()) QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        QTest::keyClick(Form8, Qt::Key(key));
        // The key goes straight to the widget named, so it is sent to the window first and then,
        // if there is one, to the widget that has the focus.
        if (QWidget* focus = QApplication::focusWidget()) QTest::keyClick(focus, Qt::Key(key));
        QVERIFY(Form8->isVisible());
        Form8->Close();
    }

    void clicksOnTheAddressLinesDoNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("e-mail") << "Label13";
        QTest::newRow("web site") << "Label2";
    }
    void clicksOnTheAddressLinesDoNothing() {
        QFETCH(QString, name);
        Form8->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Form8));
        TLabel* line = LabelNamed(name);
        const QString text = line->text();
        // Plain text keeps the label from interpreting its content as rich text, where markup
        // could produce a clickable link.
        QCOMPARE(line->textFormat(), Qt::PlainText);
        QCOMPARE(line->textInteractionFlags(), Qt::NoTextInteraction);
        QVERIFY(!line->openExternalLinks());
        QCOMPARE(line->cursor().shape(), Qt::ArrowCursor);
        int linkSignals = 0;
        connect(line, &QLabel::linkActivated, this, [&] { ++linkSignals; });
        QTest::mouseClick(line, Qt::LeftButton, {}, line->rect().center());
        // A double click would select a word in selectable text, which the selection check below
        // would notice.
        QTest::mouseDClick(line, Qt::LeftButton, {}, line->rect().center());
        QCOMPARE(linkSignals, 0);
        QVERIFY(Form8->isVisible());
        QVERIFY(!line->hasSelectedText());
        QCOMPARE(line->text(), text);
        int visible = 0;
        // Each visible form adds one to the sum, so a total of 1 means that Form8 is the only open
        // form and the clicks brought up no other.
        for (TForm* form : Application->Forms()) visible += form->isVisible();
        QCOMPARE(visible, 1);
        Form8->Close();
    }
};

KALORIN_SHELL_TEST_MAIN(AboutWindow)
#include "about_window_test.moc"
