// The formula-triangle window: placement and size kept between showings,
// the triangle picture scaled in proportion, scrolling when the window is
// smaller than its content, the red letters in the gaps of their sentences,
// both formulas drawn without covering each other's ink and read by a screen
// reader in reading order.
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "reference/unit21.h"
#include "shell_test_main.h"
#include "window_probe.h"

using namespace kalorin::toolkit;

using namespace kalorin::reference;
using window_probe::Drawn;
using window_probe::InkBox;

namespace {

// Where a label's ink lies, in the coordinates of its parent.
QRect InkOf(TLabel* label) {
    return InkBox(Drawn(label), label->ResolvedFill()).translated(label->pos());
}

// The labels of the window that are drawn beneath or beside `symbol`.
std::vector<TLabel*> OtherLabels(const TLabel* symbol) {
    std::vector<TLabel*> others;
    for (TLabel* label : Form21->Client()->findChildren<TLabel*>()) {
        if (label != symbol) others.push_back(label);
    }
    return others;
}

// The number of ink pixels of `under` (drawn alone) that the box of `over` hides.
int InkHidden(TLabel* under, const TLabel* over) {
    const QRect shared = under->geometry() & over->geometry();
    if (shared.isEmpty()) return 0;
    const QImage drawn = Drawn(under);
    const QColor fill = under->ResolvedFill();
    int hidden = 0;
    const QRect local = shared.translated(-under->pos());
    for (int y = local.top(); y <= local.bottom(); ++y) {
        for (int x = local.left(); x <= local.right(); ++x) hidden += drawn.pixelColor(x, y) != fill;
    }
    return hidden;
}

QScrollArea* ScrollArea() { return Form21->findChild<QScrollArea*>(); }

// The accessible names of the client area's children, in the order a screen
// reader meets them, with the label each belongs to.
std::vector<std::pair<QObject*, QString>> ReadingOrder() {
    std::vector<std::pair<QObject*, QString>> order;
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(Form21->Client());
    for (int i = 0; client && i < client->childCount(); ++i) {
        QAccessibleInterface* child = client->child(i);
        order.emplace_back(child->object(), child->text(QAccessible::Name));
    }
    return order;
}

bool Near(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace

class TriangleWindow : public QObject {
    Q_OBJECT

private slots:
    void theWindowFirstAppearsAtItsStoredPlaceAndKeepsPositionAndSizeBetweenShowings() {
        QVERIFY(!Form21->PlacedOnce());
        Form21->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Form21));
        QTRY_COMPARE(Form21->frameGeometry(), QRect(153, 189, 750, 481));
        QVERIFY(!Form21->windowIcon().isNull());
        // Made smaller and moved by the user, closed, opened from the menu again.
        Form21->resize(520, 330);
        Form21->move(Form21->pos() + QPoint(60, -40));
        QTRY_COMPARE(Form21->size(), QSize(520, 330));
        const QRect left = Form21->frameGeometry();
        Form21->Close();
        QVERIFY(!Form21->isVisible());
        Form21->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Form21));
        QCOMPARE(Form21->frameGeometry(), left);
        // Shown while open: it only comes to the front.
        Form21->Show();
        QCOMPARE(Form21->frameGeometry(), left);
        Form21->Close();
    }

    // 589 × 349 into 265 × 161: 265 × 157 at the top-left, the strip below
    // in the window colour, the picture's white background kept.
    void theTrianglePictureIsScaledInProportionToTheTopLeftOfItsBox() {
        TImage* image = Form21->Image1;
        QCOMPARE(image->geometry(), QRect(8, 48, 265, 161));
        QVERIFY(image->Proportional());
        const QImage drawn = Drawn(Form21->Client()).copy(image->geometry());
        const QColor sky(166, 202, 240), white(255, 255, 255);
        for (int x = 0; x < 265; x += 4) {
            for (int y = 157; y < 161; ++y) QCOMPARE(drawn.pixelColor(x, y), sky);
        }
        for (const QPoint at : {QPoint(0, 0), QPoint(264, 0), QPoint(0, 156), QPoint(264, 156), QPoint(20, 10)}) {
            QVERIFY2(Near(drawn.pixelColor(at), white, 8), qPrintable(drawn.pixelColor(at).name()));
        }
        // The green triangle below its apex at the top centre, the m cell
        // blue-violet at the bottom left, the black base line near the bottom.
        QVERIFY(Near(drawn.pixelColor(131, 30), QColor(0, 255, 128), 40));
        QVERIFY(Near(drawn.pixelColor(30, 145), QColor(128, 128, 255), 40));
        int darkest = 255 * 3;
        for (int y = 150; y < 157; ++y) {
            const QColor c = drawn.pixelColor(131, y);
            darkest = std::min(darkest, c.red() + c.green() + c.blue());
        }
        QVERIFY2(darkest < 200, qPrintable(QString::number(darkest)));
    }

    void aSmallerWindowScrollsItsWholeContentAndALargerOneOnlyShowsMoreBackground() {
        Form21->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Form21));
        const QRect before = Form21->geometry();
        QScrollArea* area = ScrollArea();
        QVERIFY(area);
        std::vector<QRect> boxes;
        for (QWidget* control : Form21->Client()->findChildren<QWidget*>()) boxes.push_back(control->geometry());

        Form21->resize(400, 250);
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
        QTRY_VERIFY(area->verticalScrollBar()->isVisible());
        const QPoint imageAt = Form21->Image1->mapTo(Form21, QPoint());
        const QPoint textAt = Form21->Label19->mapTo(Form21, QPoint());
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        const QPoint moved(-area->horizontalScrollBar()->maximum(), -area->verticalScrollBar()->maximum());
        QVERIFY(moved.x() < 0 && moved.y() < 0);
        QCOMPARE(Form21->Image1->mapTo(Form21, QPoint()), imageAt + moved);
        QCOMPARE(Form21->Label19->mapTo(Form21, QPoint()), textAt + moved);
        // The far corner of the content can be scrolled into view.
        QRect extent;
        for (const QRect& box : boxes) extent |= box;
        const QPoint corner = Form21->Client()->mapTo(area->viewport(), extent.bottomRight());
        QVERIFY(area->viewport()->rect().contains(corner));

        for (const bool maximised : {false, true}) {
            if (maximised) {
                Form21->showMaximized();
                QTRY_VERIFY(Form21->isMaximized());
            } else {
                Form21->resize(1100, 760);
            }
            QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
            QTRY_VERIFY(!area->verticalScrollBar()->isVisible());
            QCOMPARE(Form21->Client()->mapTo(Form21, QPoint()), QPoint(0, 0));
            std::size_t i = 0;
            for (QWidget* control : Form21->Client()->findChildren<QWidget*>()) {
                QCOMPARE(control->geometry(), boxes[i++]);
            }
            const QImage drawn = Drawn(Form21);
            QCOMPARE(drawn.pixelColor(drawn.width() - 3, drawn.height() - 3), QColor(166, 202, 240));
        }
        Form21->showNormal();
        Form21->setGeometry(before);
        Form21->Close();
    }

    void theRedLettersStandInTheGapsOfTheirSentences_data() {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<int>("blanks");
        QTest::addColumn<int>("run");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("text");
        QTest::newRow("Q after the first для") << "Label3" << 5 << 0 << "Label18" << "Q";
        QTest::newRow("m after the second для") << "Label3" << 5 << 1 << "Label17" << "m";
        QTest::newRow("m after Итак, для") << "Label21" << 6 << 0 << "Label22" << "m";
    }
    void theRedLettersStandInTheGapsOfTheirSentences() {
        QFETCH(QString, sentence);
        QFETCH(int, blanks);
        QFETCH(int, run);
        QFETCH(QString, letter);
        QFETCH(QString, text);
        auto* words = Form21->Client()->findChild<TLabel*>(sentence);
        auto* red = Form21->Client()->findChild<TLabel*>(letter);
        QVERIFY(words && red);
        QCOMPARE(red->text(), text);
        QCOMPARE(red->Colour(), clRed);
        const std::vector<QRect> runs = words->BlankRuns(blanks);
        QCOMPARE(int(runs.size()), sentence == "Label3" ? 2 : 1);
        const QRect gap = runs[run];
        const QRect box = red->geometry();
        const QString what = QString("gap x %1..%2 y %3..%4, letter x %5..%6 y %7..%8")
                                 .arg(gap.left()).arg(gap.right()).arg(gap.top()).arg(gap.bottom())
                                 .arg(box.left()).arg(box.right()).arg(box.top()).arg(box.bottom());
        QVERIFY2(box.left() >= gap.left() && box.right() <= gap.right(), qPrintable(what));
        const QRect ink = InkOf(red);
        const int middle = (ink.top() + ink.bottom()) / 2;
        QVERIFY2(middle >= gap.top() && middle <= gap.bottom(), qPrintable(what));
        // Its opaque box hides no letter of any text around it.
        for (TLabel* other : OtherLabels(red)) {
            QVERIFY2(InkHidden(other, red) == 0, qPrintable(other->objectName()));
        }
    }

    // The symbols of both formulas stand side by side: no symbol's opaque
    // box hides ink of another label, so the order in which they are drawn
    // changes nothing, and each stands where the formula needs it.
    void noSymbolOfTheFormulasHidesInkOfAnotherLabel() {
        std::vector<TLabel*> symbols = Form21->HeatEquation();
        for (TLabel* s : Form21->MassFormula()) symbols.push_back(s);
        for (TLabel* symbol : symbols) {
            for (TLabel* other : OtherLabels(symbol)) {
                const int hidden = InkHidden(other, symbol);
                QVERIFY2(hidden == 0, qPrintable(QString("%1 hides %2 pixels of %3")
                                                     .arg(symbol->objectName())
                                                     .arg(hidden)
                                                     .arg(other->objectName())));
            }
        }
    }

    void theHeatEquationReadsLeftToRightWithARaisedDotAndLoweredSubscripts() {
        const std::vector<TLabel*> symbols = Form21->HeatEquation();
        QStringList texts;
        int right = -1;
        for (TLabel* symbol : symbols) {
            texts << symbol->text();
            const QRect ink = InkOf(symbol);
            QVERIFY2(ink.left() > right, qPrintable(symbol->objectName()));
            right = ink.right();
        }
        QCOMPARE(texts.join(""), QString("Q=m.с(t2-t1)"));
        QCOMPARE(Form21->Label7->text(), QString(QChar(0x0441)));  // the Cyrillic es
        QVERIFY(right <= 524);
        // The dot stands in the middle of the letters' height, not on their baseline.
        const QRect m = InkOf(Form21->Label12), dot = InkOf(Form21->Label33);
        const int dotMiddle = (dot.top() + dot.bottom()) / 2;
        QVERIFY2(dotMiddle > m.top() && dotMiddle < m.bottom() - m.height() / 5,
                 qPrintable(QString("m y %1..%2, dot y %3").arg(m.top()).arg(m.bottom()).arg(dotMiddle)));
        // Each subscript is smaller and lower than its t.
        for (const auto& [t, digit] : {std::pair{Form21->Label5, Form21->Label11}, {Form21->Label6, Form21->Label8}}) {
            const QRect tInk = InkOf(t), digitInk = InkOf(digit);
            const QString what = QString("t y %1..%2, digit y %3..%4")
                                     .arg(tInk.top()).arg(tInk.bottom()).arg(digitInk.top()).arg(digitInk.bottom());
            QVERIFY2(digitInk.height() < tInk.height(), qPrintable(what));
            QVERIFY2(digitInk.bottom() >= tInk.bottom(), qPrintable(what));
            QVERIFY2(digitInk.top() > tInk.top() + tInk.height() / 3, qPrintable(what));
        }
    }

    // m = Q over с (t2 − t1): the underline of the numerator spans the whole
    // denominator, Q above it, the denominator below it, m and = level with it.
    void theFractionBarOfTheMassFormulaSpansTheDenominator() {
        TLabel* numerator = Form21->Label26;
        const QImage drawn = Drawn(numerator);
        const QColor fill = numerator->ResolvedFill();
        // The bar: the row of the numerator with the most ink.
        int barRow = 0, most = -1;
        for (int y = 0; y < drawn.height(); ++y) {
            int inked = 0;
            for (int x = 0; x < drawn.width(); ++x) inked += drawn.pixelColor(x, y) != fill;
            if (inked > most) {
                most = inked;
                barRow = y;
            }
        }
        const QRect bar = InkBox(drawn, fill, QRect(0, barRow, drawn.width(), 1)).translated(numerator->pos());
        const int barLeft = bar.left(), barRight = bar.right(), barY = bar.top();
        QRect denominator;
        for (TLabel* s : {Form21->Label25, Form21->Label30, Form21->Label23, Form21->Label34, Form21->Label31,
                          Form21->Label24, Form21->Label27, Form21->Label32}) {
            denominator |= InkOf(s);
        }
        const QString what = QString("bar x %1..%2 y %3, denominator x %4..%5 y %6..%7")
                                 .arg(barLeft).arg(barRight).arg(barY)
                                 .arg(denominator.left()).arg(denominator.right())
                                 .arg(denominator.top()).arg(denominator.bottom());
        QVERIFY2(barLeft <= denominator.left() && barRight >= denominator.right(), qPrintable(what));
        QVERIFY2(denominator.top() > barY, qPrintable(what));
        // The Q stands above the bar, over the denominator.
        const QRect q = InkBox(drawn, fill, QRect(0, 0, drawn.width(), barRow - 1)).translated(numerator->pos());
        QVERIFY(q.top() < barY - 10 && q.left() > barLeft && q.right() < barRight);
        QVERIFY(q.left() > denominator.left() && q.right() < denominator.right());
        for (TLabel* beside : {Form21->Label28, Form21->Label29}) {
            const QRect b = InkOf(beside);
            QVERIFY2(b.top() < barY && b.bottom() > barY, qPrintable(beside->objectName() + " " + what));
            QVERIFY(b.right() < barLeft);
        }
        QCOMPARE(numerator->text(), QString("    Q     "));
        QVERIFY(numerator->font().underline());
        QCOMPARE(Form21->Label25->text(), QString(QChar(0x0441)));
    }

    // A screen reader meets the sentences with their red letters filled in,
    // then each formula symbol by symbol in reading order.
    void aScreenReaderReadsTheSentencesAndFormulasInReadingOrder() {
        const auto order = ReadingOrder();
        const auto indexOf = [&](QObject* o) {
            for (std::size_t i = 0; i < order.size(); ++i) {
                if (order[i].first == o) return int(i);
            }
            return -1;
        };
        const auto read = [&](const std::vector<TLabel*>& formula) {
            std::vector<std::pair<int, QString>> found;
            for (TLabel* s : formula) found.emplace_back(indexOf(s), order[indexOf(s)].second);
            std::sort(found.begin(), found.end());
            QStringList words;
            for (const auto& [index, name] : found) words << name;
            return words.join(" ");
        };
        QCOMPARE(read(Form21->HeatEquation()), QString("Q = m · с ( t 2 − t 1 )"));
        QCOMPARE(read(Form21->MassFormula()), QString("m = Q / с ( t 2 − t 1 )"));
        QCOMPARE(order[indexOf(Form21->Label3)].second,
                 QString("Например с даной формулы для Q нужно вивести формулу для m."));
        QCOMPARE(order[indexOf(Form21->Label21)].second, QString("Итак, для m будет такая формула:"));
        QCOMPARE(order[indexOf(Form21->Label4)].second, Form21->Label4->text());
        // The page from top to bottom: title, the texts beside the picture,
        // the heat equation, the texts below, the derived formula last.
        const int pageOrder[] = {indexOf(Form21->Label10), indexOf(Form21->Label1), indexOf(Form21->Label3),
                                 indexOf(Form21->Label9),  indexOf(Form21->Label16), indexOf(Form21->Label4),
                                 indexOf(Form21->Label19), indexOf(Form21->Label21), indexOf(Form21->Label28),
                                 indexOf(Form21->Label32)};
        QVERIFY(std::is_sorted(std::begin(pageOrder), std::end(pageOrder)));
        QVERIFY(pageOrder[0] >= 0);
        // Every symbol of a formula lies between its first and last.
        for (TLabel* s : Form21->HeatEquation()) {
            QVERIFY(indexOf(s) >= indexOf(Form21->Label9) && indexOf(s) <= indexOf(Form21->Label16));
        }
    }
};

KALORIN_SHELL_TEST_MAIN(TriangleWindow)
#include "triangle_window_test.moc"
