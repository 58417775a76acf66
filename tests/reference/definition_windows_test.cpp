// The twelve definition windows, row by row: caption, exact text, the label
// wrapped within its design width with centred lines and a box that hugs the
// text, placement on the first showing and afterwards, the desktop-coloured
// background around the sky-blue label, and no reaction to clicks or keys.
#include <QScreen>
#include <QtTest>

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
#include "reference/unit9.h"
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

// Turns form numbers 9 to 20 into indexes 0 to 11, so 14 gives forms[5], which is Form14. There is
// no range check, so a new row needs its form added here too. The table is rebuilt at each call
// and therefore reads the current pointers.
TDefinitionForm* FormOf(int number) {
    TDefinitionForm* const forms[] = {Form9,  Form10, Form11, Form12, Form13, Form14,
                                      Form15, Form16, Form17, Form18, Form19, Form20};
    return forms[number - 9];
}

// All five tests share these rows, and each fetches only the columns it needs. The values of a row
// must follow the order and types of the columns below.
void AddRows() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    // Only the corner and the width of this box are compared. The label's height is checked
    // against its number of lines instead, so the height given here has no effect.
    QTest::addColumn<QRect>("design");  // the label's design box
    QTest::addColumn<int>("height");    // character height of the text
    QTest::addColumn<QPoint>("stored"); // first position; (-1, -1): centred
    QTest::addColumn<QString>("text");
    // The placement test looks only at x to recognise this marker, so a stored position with a
    // negative x would be taken for centred.
    const QPoint centred(-1, -1);
    // Texts are compared character by character, so any change to a window's wording needs the
    // same change in its row.
    QTest::newRow("Form9") << 9 << "Количество теплоты" << QSize(342, 131) << QRect(8, 8, 328, 116) << 24 << centred
                           << "Количество теплоты - это энергия, какую тело получает или теряет при теплообмене";
    QTest::newRow("Form10") << 10 << "Нагревание" << QSize(345, 106) << QRect(8, 8, 329, 89) << 24 << centred
                            << "Нагревание - это процесс увеличения температуры тела";
    QTest::newRow("Form11") << 11 << "Охлаждение" << QSize(361, 105) << QRect(8, 8, 345, 89) << 24 << centred
                            << "Охлаждение - это процесс уменшения температуры тела";
    QTest::newRow("Form12") << 12 << "Плавление" << QSize(342, 110) << QRect(11, 9, 318, 88) << 24 << centred
                            << "Плавление - это переход вещества из твердого состояния в жидкий";
    QTest::newRow("Form13") << 13 << "Отвердевание" << QSize(402, 133) << QRect(8, 8, 385, 116) << 24 << centred
                            << "Отвердевание (кристализация) - это переход вещества из жидкого состояния в твердый";
    // This row and the next have a stored first position; the other ten windows are expected in
    // the centre.
    QTest::newRow("Form14") << 14 << "Парообразование" << QSize(452, 104) << QRect(8, 8, 435, 87) << 24
                            << QPoint(192, 114)
                            << "Парообразование - это переход вещества из жидкого состояния в газообразный";
    QTest::newRow("Form15") << 15 << "Конденсация" << QSize(374, 104) << QRect(8, 8, 357, 87) << 24
                            << QPoint(241, 347)
                            << "Конденсация - это переход вещества из газообразного состояния в жидкий";
    // Adjacent literals are joined without a separator, so each piece but the last must keep its
    // trailing blank.
    QTest::newRow("Form16") << 16 << "Горение" << QSize(489, 198) << QRect(16, 16, 456, 168) << 19 << centred
                            << "Горение топлива - это самоускоряющийся процесс окисления все новых и новых атомов "
                               "Углерода (Карбона) атомами Кислорода (Оксигена); соединение атомов Углерода с "
                               "атомами Кислорода, содержащегося в воздухе, в результате чего образуются молекулы "
                               "углекислого газа";
    QTest::newRow("Form17") << 17 << "Теплообмен" << QSize(514, 146) << QRect(16, 16, 481, 116) << 24 << centred
                            << "Теплообмен - это процесс изменения внутренней энергии без совершения работы над "
                               "телом или самим телом";
    QTest::newRow("Form18") << 18 << "Теплопроводность" << QSize(479, 162) << QRect(8, 8, 457, 145) << 24 << centred
                            << "Теплопроводность - это перенос энергии от более нагретых частей тела к менее "
                               "нагретым вследствии теплового движения и взаимодействия частиц";
    QTest::newRow("Form19") << 19 << "Конвекция" << QSize(417, 135) << QRect(8, 8, 401, 116) << 24 << centred
                            << "Конвекция - это теплообмен в жидких и газообразных средах, осуществляемый потоками "
                               "(или струями) вещества";
    QTest::newRow("Form20") << 20 << "Лучистый теплообмен" << QSize(481, 170) << QRect(8, 8, 465, 153) << 24
                            << centred
                            << "Лучистый теплообмен - это процесс переноса внутренней энергии от одного тела к "
                               "другому вследствии выпускания, распостранения и поглощения излучения";
}

}  // namespace

// The order of the slots matters because they share the twelve forms. The placement test requires
// windows that have never been shown, so a slot that calls Show must not be put before it.
class DefinitionWindows : public QObject {
    Q_OBJECT

private slots:
    void eachWindowShowsItsTermAndItsExactText_data() { AddRows(); }
    void eachWindowShowsItsTermAndItsExactText() {
        QFETCH(int, number);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(int, height);
        QFETCH(QString, text);
        TDefinitionForm* form = FormOf(number);
        QCOMPARE(form->windowTitle(), caption);
        QCOMPARE(AccessibleName(form), caption);
        // The window has not been shown yet, so it is brought to its fitting size before the
        // client area is measured.
        form->adjustSize();
        QCOMPARE(form->Client()->size(), client);
        // One control: the label, with the text as it stands, read as text
        // by a screen reader.
        QCOMPARE(form->Client()->findChildren<QWidget*>(), QList<QWidget*>{form->Label10});
        QCOMPARE(form->Label10->objectName(), QString("Label10"));
        QCOMPARE(form->Label10->text(), text);
        QCOMPARE(AccessibleName(form->Label10), text);
        // The whole font is compared, face, weight and height together, with the height taken from
        // the row.
        QCOMPARE(form->Label10->font(), LookFont(TextFont{Face::Sans, height, Bold}));
    }

    // Broken at blanks within the design width, each line centred, the box
    // as wide as the longest line and as high as the lines, inside the window.
    void theLabelWrapsWithinItsDesignWidthCentresItsLinesAndHugsTheText_data() { AddRows(); }
    void theLabelWrapsWithinItsDesignWidthCentresItsLinesAndHugsTheText() {
        QFETCH(int, number);
        QFETCH(QRect, design);
        QFETCH(QString, text);
        TLabel* label = FormOf(number)->Label10;
        QCOMPARE(label->pos(), design.topLeft());
        const QStringList lines = label->Lines();
        // A single line would leave the wrapping untested.
        QVERIFY(lines.size() >= 2);
        // Joining with nothing in between gives back the text only if each line keeps the blank it
        // was broken at, and no character is lost or doubled.
        QCOMPARE(lines.join(QString()), text);
        const QFontMetrics metrics(label->font());
        int longest = 0;
        for (const QString& line : lines) {
            // A line that does not end in a blank is accepted only as the last one; anywhere else
            // it means a word was split.
            QVERIFY2(line.endsWith(u' ') || line == lines.last(), qPrintable("broken inside a word: " + line));
            // The blank at the break is trimmed before measuring, as it takes up width but shows
            // nothing and must not widen the box.
            longest = std::max(longest, metrics.horizontalAdvance(line.trimmed()));
        }
        QVERIFY2(longest <= design.width(), qPrintable(QString::number(longest)));
        // One pixel of slack covers rounding between the measured text and the box.
        QVERIFY(std::abs(label->width() - longest) <= 1);
        QCOMPARE(label->height(), int(lines.size()) * label->LineHeight());
        QVERIFY(QRect(QPoint(), FormOf(number)->Client()->size()).contains(label->geometry()));

        // From here on the painted result is examined, since correct line breaks and sizes do not
        // prove that the lines are drawn centred.
        const QImage drawn = Drawn(label);
        const QColor sky = clSkyBlue.Resolve();
        for (int i = 0; i < lines.size(); ++i) {
            const QRect row(0, i * label->LineHeight(), label->width(), label->LineHeight());
            const QRect ink = InkBox(drawn, sky, row);
            QVERIFY(!ink.isEmpty());
            // Both margins count empty columns: in a label 300 wide, ink from 20 to 278 leaves 20
            // on the left and 299 - 278 = 21 on the right.
            const int leftMargin = ink.left(), rightMargin = label->width() - 1 - ink.right();
            QVERIFY2(std::abs(leftMargin - rightMargin) <= 3,
                     qPrintable(QString("line %1: margins %2 and %3").arg(i).arg(leftMargin).arg(rightMargin)));
        }
        // The widest line fills the box but for the glyphs' side bearings.
        QVERIFY(InkBox(drawn, sky).width() >= label->width() - 4);
    }

    void eachWindowFirstAppearsCentredOrAtItsStoredPlaceAndReopensWhereItWasLeft_data() { AddRows(); }
    void eachWindowFirstAppearsCentredOrAtItsStoredPlaceAndReopensWhereItWasLeft() {
        QFETCH(int, number);
        QFETCH(QPoint, stored);
        TDefinitionForm* form = FormOf(number);
        // Holds only while no earlier slot has shown this window; without it the first placement
        // below would not be tested at all.
        QVERIFY(!form->PlacedOnce());
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // The retrying comparisons below allow for the window system applying a position some time
        // after the window is shown.
        if (stored.x() >= 0) {
            QTRY_COMPARE(form->frameGeometry().topLeft(), stored);
        } else {
            // The desktop here is the combined area of all screens, not just the primary one, and
            // the frame is centred rather than the client area.
            const QSize desktop = QGuiApplication::primaryScreen()->virtualGeometry().size();
            QTRY_COMPARE(form->frameGeometry().topLeft(), CentredPosition(desktop, form->frameGeometry().size()));
        }
        // Chosen again while open: it stays where it is.
        const QRect before = form->frameGeometry();
        form->Show();
        QCOMPARE(form->frameGeometry(), before);
        // Moved, closed and shown again: where it was left.
        form->move(form->pos() + QPoint(41, -27));
        const QPoint moved = form->frameGeometry().topLeft();
        form->Close();
        QVERIFY(!form->isVisible());
        form->Show();
        QCOMPARE(form->frameGeometry().topLeft(), moved);
        // The size is compared as well, because showing the window again must not resize it.
        QCOMPARE(form->frameGeometry().size(), before.size());
        form->Close();
    }

    void theBackgroundFollowsTheDesktopColourWhileTheLabelStaysSkyBlue_data() { AddRows(); }
    void theBackgroundFollowsTheDesktopColourWhileTheLabelStaysSkyBlue() {
        QFETCH(int, number);
        TDefinitionForm* form = FormOf(number);
        // The desktop colour is shared by all the forms, so it is kept here and put back after the
        // loop for the rows that follow.
        const QColor before = DesktopColour();
        // Points one pixel inside two opposite corners, such as (1, 1) and (340, 129) for the 342
        // by 131 client area of Form9. Both lie outside the label.
        const QPoint corners[] = {{1, 1}, {form->Client()->width() - 2, form->Client()->height() - 2}};
        // The label's top-left pixel, in client coordinates. It is expected to be free of glyphs
        // and so to show the fill.
        const QPoint inLabel = form->Label10->pos();
        // Three different colours are tried so that a background fixed to any one of them fails,
        // and none equals the label's sky blue.
        for (const QColor desktop : {QColor(58, 110, 165), QColor(10, 200, 30), QColor(0, 0, 0)}) {
            SetDesktopColour(desktop);
            // A new image is drawn for each colour, since the earlier one still shows the previous
            // background.
            const QImage drawn = Drawn(form->Client());
            for (const QPoint at : corners) QCOMPARE(drawn.pixelColor(at), desktop);
            // The sky blue is written out as numbers instead of being resolved from the named
            // colour, so a change to that colour is caught as well.
            QCOMPARE(drawn.pixelColor(inLabel), QColor(166, 202, 240));
        }
        SetDesktopColour(before);
    }

    void nothingInTheWindowReactsToClicksOrKeys_data() { AddRows(); }
    void nothingInTheWindowReactsToClicksOrKeys() {
        QFETCH(int, number);
        TDefinitionForm* form = FormOf(number);
        for (QWidget* w : form->Client()->findChildren<QWidget*>()) QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        const QString text = form->Label10->text();
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QTest::mouseClick(form->Label10, Qt::LeftButton, {}, form->Label10->rect().center());
        QTest::mouseDClick(form->Label10, Qt::LeftButton, {}, form->Label10->rect().center());
        // The point (2, 2) is bare background in every row, because no label starts nearer to the
        // edge than 8 pixels.
        QTest::mouseClick(form->Client(), Qt::LeftButton, {}, QPoint(2, 2));
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab}) {
            QTest::keyClick(form, key);
        }
        // Select all and copy are tried too, as they would act on a label whose text could be
        // selected.
        QTest::keyClick(form, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(form, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(form->isVisible());
        QVERIFY(!form->Label10->hasSelectedText());
        QCOMPARE(form->Label10->text(), text);
        QCOMPARE(form->Label10->textInteractionFlags(), Qt::NoTextInteraction);
        // The main window is not opened by this test, so if it is visible here, one of the clicks
        // or keys has brought it up.
        QVERIFY(!Form1->isVisible());
        form->Close();
    }
};

KALORIN_SHELL_TEST_MAIN(DefinitionWindows)
#include "definition_windows_test.moc"
