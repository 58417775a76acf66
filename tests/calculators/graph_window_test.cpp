// The graph window as a pupil meets it: the curve's end points where its
// axes put them, its letters, labels and round steps, none over another;
// the window created on first use, reached from the result field's menu, by
// Ctrl+G and from the solution window, following its window's last press,
// inside the screen, closed by Escape with the keyboard back in the field;
// the arrow keys from segment to segment, each said and each a child of the
// chart for a screen reader; the table by rows; the picture copied at the
// screen's scale; data without a curve said in words.
//
// The size test also runs on offscreen screens of 1024×600 and 800×600 at
// the scales 1, 1.25 and 2 (tests/calculators/CMakeLists.txt).
#include <QAccessible>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <cmath>
#include <memory>

#include "calculator_fixture.h"
#include "calculators/answer_window.h"
#include "calculators/curve_painter.h"
#include "calculators/graph_window.h"
#include "calculators/solution_window.h"
#include "calculators/unit22.h"
#include "core/check/exchange_press.h"
#include "core/physics/substances.h"
#include "shell/unit1.h"
#include "shell_test_main.h"
#include "toolkit/announcement.h"

using namespace calculator_test;
using namespace kalorin::shell;

// Two lists of texts compared line by line, a difference printed as text.
#define COMPARE_TEXTS(actual, expected) COMPARE_SOLUTION(QStringList(actual).join('\n'), QStringList(expected).join('\n'))

namespace {

using kalorin::CurveBody;
using kalorin::CurvePoint;
using kalorin::HeatingCurve;

constexpr QSize kPicture(640, 400);

// A calculator's press: the substance picked, the fields typed, calculated.
void Solve(TSubstanceForm* form, const QString& substance, const QString& inputs) {
    Pick(form, substance);
    Type(form, inputs);
    Calculate(form);
}

// The ice warmed from −10 to 10 °С in the heat-quantity window.
void SolveIce() { Solve(Form4, "Лёд", "m=1; t1=-10; t2=10"); }

// The four bodies of a heat exchange, the ice melting in part at 0 °С.
HeatingCurve FourBodies() {
    using namespace kalorin;
    const auto body = [](int row, const char* mass, const char* t) {
        return ExchangeBodyTexts{row, std::string(Substances[static_cast<std::size_t>(row)].Name), mass, t};
    };
    ExchangeTexts texts;
    texts.bodies = {body(row::kIce, "2", "-10"), body(row::kWater, "0,5", "30"), body(row::kCopper, "0,4", "100"),
                    body(row::kIron, "0,3", "80")};
    return ExchangeGraph(PressExchange(texts));
}

QString WidgetName(const QWidget* widget) {
    if (!widget) return QStringLiteral("nothing");
    return QStringLiteral("«%1» of «%2»")
        .arg(widget->accessibleName().isEmpty() ? widget->objectName() : widget->accessibleName(),
             widget->window()->windowTitle());
}
QString FocusIs() { return QStringLiteral("the focus is on ") + WidgetName(QApplication::focusWidget()); }

// The axes as the picture shows them: the left and bottom black lines and
// the last grid lines (the scales' ends) at the top and the right.
struct Frame {
    int left = -1, right = -1, top = -1, bottom = -1;
};
Frame FrameOf(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const auto black = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return std::max({c.red(), c.green(), c.blue()}) < 100;
    };
    const auto grey = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.red() == c.green() && c.green() == c.blue() && c.red() >= 0xb0 && c.red() <= 0xf0;
    };
    Frame frame;
    int most = 0;
    for (int x = 0; x < image.width(); ++x) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) count += black(x, y);
        if (count > most) most = count, frame.left = x;
    }
    most = 0;
    for (int y = 0; y < image.height(); ++y) {
        int count = 0;
        for (int x = 0; x < image.width(); ++x) count += black(x, y);
        if (count > most) most = count, frame.bottom = y;
    }
    const int width = image.width() - frame.left;
    for (int y = 0; y < frame.bottom && frame.top < 0; ++y) {
        int count = 0;
        for (int x = frame.left; x < image.width(); ++x) count += grey(x, y) || black(x, y);
        if (count > width / 2) frame.top = y;
    }
    const int height = frame.bottom - frame.top;
    for (int x = image.width() - 1; x > frame.left && frame.right < 0; --x) {
        int count = 0;
        for (int y = frame.top; y <= frame.bottom; ++y) count += grey(x, y);
        if (count > height / 2) frame.right = x;
    }
    return frame;
}

// The middle of the dot of a body's colour around a place: its pixels of
// that colour less than 3,5 px from there, averaged (the dot's radius is 3:
// the segments leaving it hardly reach out of it); (−1, −1) where there are
// none.
QPointF DotNear(const QImage& picture, QPointF at, const QColor& colour) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    qreal sx = 0, sy = 0;
    int n = 0;
    for (int y = static_cast<int>(at.y()) - 4; y <= static_cast<int>(at.y()) + 4; ++y) {
        for (int x = static_cast<int>(at.x()) - 4; x <= static_cast<int>(at.x()) + 4; ++x) {
            if (!image.rect().contains(x, y) || std::hypot(x + 0.5 - at.x(), y + 0.5 - at.y()) >= 3.5) continue;
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 24 && std::abs(c.green() - colour.green()) < 24 &&
                std::abs(c.blue() - colour.blue()) < 24) {
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
        }
    }
    return n ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
}

QStringList TextsOf(const std::vector<CurveText>& texts, CurveText::Kind kind) {
    QStringList out;
    for (const CurveText& text : texts) {
        if (text.kind == kind) out << text.text;
    }
    return out;
}

// The segments' names in the table's first column and the processes in its
// second.
QStringList Rows(const QTableWidget* table) {
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) cells << table->item(row, column)->text();
        rows << cells.join(" | ");
    }
    return rows;
}

void PressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(widget, key, modifiers);
}

TGraphWindow* OpenedGraph() {
    TGraphWindow* graph = TGraphWindow::Existing();
    if (graph && !QTest::qWaitForWindowExposed(graph)) return nullptr;
    return graph;
}

// The graph of the ice, opened by Ctrl+G with the keyboard in the field m.
TGraphWindow* OpenIceGraph() {
    SolveIce();
    if (!ShowWithFocusIn(Form4, Field(Form4, "m"))) return nullptr;
    PressKey(Field(Form4, "m"), Qt::Key_G, Qt::ControlModifier);
    return OpenedGraph();
}

}  // namespace

class GraphWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        if (TGraphWindow* graph = TGraphWindow::Existing()) graph->hide();
        if (TSolutionWindow* solution = TSolutionWindow::Existing()) solution->hide();
        ResetCalculators();
    }

    // Nothing of the window before a pupil asks for it.
    void theWindowIsCreatedOnFirstUse() {
        QVERIFY(TGraphWindow::Existing() == nullptr);
        SolveIce();
        QVERIFY(TGraphWindow::Existing() == nullptr);
        QVERIFY(Form4->LastCurve() != nullptr);
    }

    // Each break point's dot stands where the picture's own axes put its
    // value, within a pixel, and where the layout says it stands.
    void theEndPointsStandAtTheirPixels_data() {
        QTest::addColumn<QString>("press");
        QTest::newRow("ice from −10 to 10 °С") << "ice";
        QTest::newRow("water heated until it has boiled away") << "steam";
        QTest::newRow("four bodies, the ice melting in part") << "four";
        QTest::newRow("iron past the c of liquid iron the tables lack") << "iron";
    }
    void theEndPointsStandAtTheirPixels() {
        QFETCH(QString, press);
        HeatingCurve curve;
        if (press == "ice") {
            SolveIce();
            curve = *Form4->LastCurve();
        } else if (press == "steam") {
            Solve(Form6, "Вода", "Q=2636000; m=1; t1=20");
            curve = *Form6->LastCurve();
        } else if (press == "iron") {
            Solve(Form4, "Железо", "m=1; t1=20; t2=1600");
            curve = *Form4->LastCurve();
        } else {
            curve = FourBodies();
        }
        QVERIFY2(curve.problem.empty(), curve.problem.c_str());
        const QImage image = CurveImage(curve, kPicture, 1);
        const Frame frame = FrameOf(image);
        const QString found = QString("axes found at x %1 … %2, y %3 … %4")
                                  .arg(frame.left).arg(frame.right).arg(frame.top).arg(frame.bottom);
        const CurveLayout layout(curve, QRectF(QPointF(0, 0), QSizeF(kPicture)));
        const QRectF plot = layout.Plot();
        QVERIFY2(std::abs(plot.left() - (frame.left + 0.5)) <= 1 && std::abs(plot.right() - (frame.right + 0.5)) <= 1 &&
                     std::abs(plot.top() - (frame.top + 0.5)) <= 1 && std::abs(plot.bottom() - (frame.bottom + 0.5)) <= 1,
                 qPrintable(found + QString(", the layout's plot %1 … %2, %3 … %4")
                                        .arg(plot.left()).arg(plot.right()).arg(plot.top()).arg(plot.bottom())));
        int checked = 0;
        for (std::size_t b = 0; b < curve.bodies.size(); ++b) {
            for (const CurvePoint& point : curve.bodies[b].points) {
                const qreal x = frame.left + 0.5 + (point.x - curve.horizontal.from) /
                                                       (curve.horizontal.to - curve.horizontal.from) * (frame.right - frame.left);
                const qreal y = frame.bottom + 0.5 - (point.t - curve.vertical.from) /
                                                        (curve.vertical.to - curve.vertical.from) * (frame.bottom - frame.top);
                const QPointF dot = DotNear(image, QPointF(x, y), BodyColour(static_cast<int>(b)));
                QVERIFY2(std::abs(dot.x() - x) <= 1 && std::abs(dot.y() - y) <= 1,
                         qPrintable(QString("the point %1 (%2; %3) of body %4 is drawn at (%5, %6), not at (%7, %8); %9")
                                        .arg(QString::fromStdString(point.letter))
                                        .arg(point.x).arg(point.t).arg(b + 1)
                                        .arg(dot.x()).arg(dot.y()).arg(x).arg(y).arg(found)));
                ++checked;
            }
        }
        QVERIFY(checked >= 3);
    }

    // The letters at every point, each segment labelled with its process and
    // heat, the grid's numbers at the round steps, the plateau's temperature
    // in bold, the axes named.
    void theTextsAreTheLettersLabelsAndRoundSteps() {
        SolveIce();
        const QRectF area(QPointF(0, 0), QSizeF(kPicture));
        const std::vector<CurveText> texts = CurveTexts(*Form4->LastCurve(), area);
        COMPARE_TEXTS(TextsOf(texts, CurveText::Kind::Letter), (QStringList{"А", "Б", "В", "Г"}));
        COMPARE_TEXTS(TextsOf(texts, CurveText::Kind::Label),
                 (QStringList{"нагревание льда\n21 кДж", "плавление льда\n340 кДж", "нагревание воды\n42 кДж"}));
        COMPARE_TEXTS(TextsOf(texts, CurveText::Kind::HorizontalNumber),
                 (QStringList{"0", "50", "100", "150", "200", "250", "300", "350", "400", "450"}));
        COMPARE_TEXTS(TextsOf(texts, CurveText::Kind::VerticalNumber), (QStringList{"−15", "−10", "−5", "5", "10", "15"}));
        COMPARE_TEXTS(TextsOf(texts, CurveText::Kind::PlateauNumber), QStringList{"0"});
        COMPARE_TEXTS(TextsOf(texts, CurveText::Kind::AxisName), (QStringList{"t, °С", "Q, кДж"}));
        QVERIFY(TextsOf(texts, CurveText::Kind::Legend).isEmpty());
    }

    // No text over another or out of the picture, however crowded: the
    // four bodies meeting at 0 °С, the iron's long missing part, a picture
    // as small as the window on a small screen.
    void noTextLiesOverAnotherOrOutOfThePicture_data() {
        QTest::addColumn<QString>("press");
        QTest::addColumn<QSize>("size");
        QTest::newRow("the ice") << "ice" << kPicture;
        QTest::newRow("the four bodies") << "four" << kPicture;
        QTest::newRow("the four bodies, small") << "four" << QSize(300, 180);
        QTest::newRow("the iron, small") << "iron" << QSize(300, 180);
    }
    void noTextLiesOverAnotherOrOutOfThePicture() {
        QFETCH(QString, press);
        QFETCH(QSize, size);
        HeatingCurve curve = FourBodies();
        if (press != "four") {
            Solve(Form4, press == "ice" ? "Лёд" : "Железо", press == "ice" ? "m=1; t1=-10; t2=10" : "m=1; t1=20; t2=1600");
            curve = *Form4->LastCurve();
        }
        const QRectF area(QPointF(0, 0), QSizeF(size));
        const std::vector<CurveText> texts = CurveTexts(curve, area);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            QVERIFY2(area.contains(texts[i].box), qPrintable("«" + texts[i].text + "» leaves the picture"));
            for (std::size_t k = i + 1; k < texts.size(); ++k) {
                QVERIFY2(!texts[i].box.intersects(texts[k].box),
                         qPrintable("«" + texts[i].text + "» lies over «" + texts[k].text + "»"));
            }
        }
    }

    // Past a missing value the horizontal numbers stop; the missing part is
    // labelled with what the tables lack; a heat exchange has a legend.
    void theNumbersStopWhereTheHeatIsNotKnownAndBodiesHaveALegend() {
        Solve(Form4, "Железо", "m=1; t1=20; t2=1600");
        const QRectF area(QPointF(0, 0), QSizeF(kPicture));
        const std::vector<CurveText> iron = CurveTexts(*Form4->LastCurve(), area);
        COMPARE_TEXTS(TextsOf(iron, CurveText::Kind::HorizontalNumber),
                 (QStringList{"0", "200", "400", "600", "800"}));
        QVERIFY2(TextsOf(iron, CurveText::Kind::Label).contains("нет данных: удельная теплоёмкость жидкого железа"),
                 qPrintable(TextsOf(iron, CurveText::Kind::Label).join(" / ")));
        const std::vector<CurveText> four = CurveTexts(FourBodies(), area);
        COMPARE_TEXTS(TextsOf(four, CurveText::Kind::Legend),
                 (QStringList{"тело 1: лёд", "тело 2: вода", "тело 3: медь", "тело 4: железо"}));
    }

    // «Показать график» in the result field's menu, only once there is a
    // press (the initial-temperature window has had none), opens the graph
    // of that press over its calculator, a tool window with the keyboard on
    // the chart.
    void theResultFieldsMenuOpensTheGraph() {
        std::unique_ptr<QMenu> before(Form5->ResultField()->CreateContextMenu());
        auto* item = before->findChild<QAction*>("show-graph");
        QVERIFY(item);
        COMPARE_SOLUTION(item->text().section('\t', 0, 0), QString("Показать график"));
        QVERIFY(!item->isEnabled());
        SolveIce();
        QVERIFY(ShowWithFocusIn(Form4, Form4->ResultField()));
        std::unique_ptr<QMenu> menu(Form4->ResultField()->CreateContextMenu());
        item = menu->findChild<QAction*>("show-graph");
        QVERIFY(item && item->isEnabled());
        item->trigger();
        TGraphWindow* graph = OpenedGraph();
        QVERIFY(graph);
        COMPARE_SOLUTION(graph->windowTitle(), QString("График"));
        QCOMPARE(graph->parentWidget(), static_cast<QWidget*>(Form4));
        QCOMPARE(graph->windowType(), Qt::Tool);
        QCOMPARE(graph->View()->Curve().segments.size(), std::size_t(3));
        QVERIFY2(Within([graph] { return QApplication::focusWidget() == graph->View(); }), qPrintable(FocusIs()));
    }

    // The solution window's button «График» opens the graph of the same
    // press; the open graph follows its calculator's next press, not
    // another calculator's; Escape goes back to the solution.
    void theSolutionsButtonOpensItAndItFollowsItsWindowsLastPress() {
        SolveIce();
        QVERIFY(ShowWithFocusIn(Form4, Form4->ResultField()));
        Form4->ShowSolution();
        TSolutionWindow* solution = TSolutionWindow::Existing();
        QVERIFY(solution && QTest::qWaitForWindowExposed(solution));
        COMPARE_SOLUTION(solution->GraphButton()->accessibleName(), QString("График"));
        QTest::mouseClick(solution->GraphButton(), Qt::LeftButton);
        TGraphWindow* graph = OpenedGraph();
        QVERIFY(graph);
        QCOMPARE(graph->parentWidget(), static_cast<QWidget*>(Form4));
        QCOMPARE(Rows(graph->Table()).size(), 3);
        Type(Form4, "t2=-5");
        Calculate(Form4);
        COMPARE_TEXTS(Rows(graph->Table()), QStringList{"АБ | нагревание льда | −10 | −5 | 10,5 кДж"});
        Solve(Form3, "Вода", "Q=1400; t1=0; t2=1");
        COMPARE_TEXTS(Rows(graph->Table()), QStringList{"АБ | нагревание льда | −10 | −5 | 10,5 кДж"});
        // Escape gives the keyboard back to the solution window, on the
        // button that opened the graph.
        PressKey(graph->View(), Qt::Key_Escape);
        QVERIFY2(Within([solution] { return QApplication::focusWidget() == solution->GraphButton(); }),
                 qPrintable(FocusIs()));
    }

    // The solution the answer check shows is that of the fields as they are
    // now, not of the last press; its «График» draws the same solution.
    void theSolutionsButtonDrawsTheSolutionTheWindowShows() {
        SolveIce();
        Type(Form4, "t2=-5");
        QVERIFY(ShowWithFocusIn(Form4, Form4->ResultField()));
        TAnswerWindow& check = TAnswerWindow::Open(Form4);
        QVERIFY(QTest::qWaitForWindowExposed(&check));
        // Any answer: «Показать решение» comes with the verdict.
        check.AnswerField()->setText("1");
        QTest::keyClick(check.AnswerField(), Qt::Key_Return);
        QVERIFY(check.SolutionButton()->isVisible());
        QTest::mouseClick(check.SolutionButton(), Qt::LeftButton);
        TSolutionWindow* solution = TSolutionWindow::Existing();
        QVERIFY(solution && QTest::qWaitForWindowExposed(solution));
        QVERIFY2(solution->PlainText().contains("t₂ = −5 °С"), qPrintable(solution->PlainText()));
        QTest::mouseClick(solution->GraphButton(), Qt::LeftButton);
        TGraphWindow* graph = OpenedGraph();
        QVERIFY(graph);
        COMPARE_TEXTS(Rows(graph->Table()), QStringList{"АБ | нагревание льда | −10 | −5 | 10,5 кДж"});
        check.hide();
    }

    // Ctrl+G in the heat-exchange window: every body's curve, named.
    void ctrlGInTheHeatExchangeWindowShowsEveryBody() {
        if (!Form22) Form1->N23->trigger();
        QVERIFY(Form22 && QTest::qWaitForWindowExposed(Form22));
        Form22->SpeedButton1->click();
        Form22->Edit1->setFocus();
        PressKey(Form22->Edit1, Qt::Key_G, Qt::ControlModifier);
        TGraphWindow* graph = OpenedGraph();
        QVERIFY(graph);
        QCOMPARE(graph->parentWidget(), static_cast<QWidget*>(Form22));
        COMPARE_TEXTS(Rows(graph->Table()), (QStringList{"АБ | тело 1: вода — охлаждение воды | 100 | 40 | −50,4 кДж",
                                                    "ВГ | тело 2: вода — нагревание воды | 25 | 40 | 50,4 кДж"}));
        graph->hide();
        Form22->hide();
    }

    // The window, its chart and its button inside the screen's free area
    // at every scale and on small screens.
    void theWindowStandsInsideTheScreen() {
        TGraphWindow* graph = OpenIceGraph();
        QVERIFY(graph);
        const QRect area = graph->screen()->availableGeometry();
        const QRect frame = graph->frameGeometry();
        const QString figures = QString("frame %1×%2 at (%3, %4) in the area %5×%6 at (%7, %8)")
                                    .arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y())
                                    .arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y());
        QVERIFY2(area.contains(frame), qPrintable(figures));
        const QPushButton* copy = graph->CopyButton();
        QVERIFY2(graph->rect().contains(QRect(copy->mapTo(graph, QPoint()), copy->size())), qPrintable(figures));
        QVERIFY2(graph->View()->width() >= 150 && graph->View()->height() >= 100,
                 qPrintable(QString("the chart is %1×%2: ").arg(graph->View()->width()).arg(graph->View()->height()) + figures));
    }

    // Tab goes round the chart, the table and the button; Escape closes the
    // window and the keyboard is back where Ctrl+G was pressed.
    void escapeClosesItWithTheKeyboardBackInTheField() {
        TGraphWindow* graph = OpenIceGraph();
        QVERIFY(graph);
        QVERIFY2(Within([graph] { return QApplication::focusWidget() == graph->View(); }), qPrintable(FocusIs()));
        // Tab goes on from the chart to the table and the copy button.
        PressKey(graph->View(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == graph->Table(), qPrintable(FocusIs()));
        PressKey(graph->Table(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == graph->CopyButton(), qPrintable(FocusIs()));
        PressKey(graph->CopyButton(), Qt::Key_Escape);
        QVERIFY(!graph->isVisible());
        QVERIFY2(Within([] { return QApplication::focusWidget() == Field(Form4, "m"); }), qPrintable(FocusIs()));
    }

    // The arrows, Home and End go from segment to segment; each is said,
    // and for a screen reader the chart's children are the segments.
    void theArrowsWalkTheSegmentsAndEachIsSaid() {
        TGraphWindow* graph = OpenIceGraph();
        QVERIFY(graph);
        TCurveView* view = graph->View();
        const QString first = "участок АБ: нагревание льда от минус десяти до нуля градусов Цельсия, 21 килоджоуль";
        const QString second = "участок БВ: плавление льда при температуре 0 градусов Цельсия, 340 килоджоулей";
        const QString last = "участок ВГ: нагревание воды от нуля до десяти градусов Цельсия, 42 килоджоуля";
        const struct {
            Qt::Key key;
            int current;
            QString said;
        } steps[] = {{Qt::Key_Right, 0, first}, {Qt::Key_Right, 1, second}, {Qt::Key_Down, 2, last},
                     {Qt::Key_Right, 2, last},  {Qt::Key_Left, 1, second},  {Qt::Key_Home, 0, first},
                     {Qt::Key_End, 2, last},    {Qt::Key_Up, 1, second}};
        for (const auto& step : steps) {
            PressKey(view, step.key);
            QCOMPARE(view->Current(), step.current);
            COMPARE_SOLUTION(LastAnnouncement(graph), step.said);
        }
        QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(view);
        QVERIFY(chart);
        QCOMPARE(chart->role(), QAccessible::Chart);
        COMPARE_SOLUTION(chart->text(QAccessible::Name), QString("График"));
        QCOMPARE(chart->childCount(), 3);
        COMPARE_SOLUTION(chart->child(0)->text(QAccessible::Name), first);
        COMPARE_SOLUTION(chart->child(1)->text(QAccessible::Name), second);
        QCOMPARE(chart->child(1)->parent(), chart);
        QCOMPARE(chart->indexOfChild(chart->child(2)), 2);
        QVERIFY(chart->child(1)->state().focused);
        QVERIFY(!chart->child(0)->state().focused);
        QCOMPARE(chart->focusChild(), chart->child(1));
        QVERIFY(chart->child(1)->rect().intersects(QRect(view->mapToGlobal(QPoint()), view->size())));
        // The table, read by rows.
        QTableWidget* table = graph->Table();
        COMPARE_SOLUTION(table->accessibleName(), QString("Участки графика"));
        QStringList headers;
        for (int column = 0; column < table->columnCount(); ++column) headers << table->horizontalHeaderItem(column)->text();
        COMPARE_TEXTS(headers, (QStringList{"Участок", "Процесс", "t от, °С", "t до, °С", "Q"}));
        COMPARE_TEXTS(Rows(table), (QStringList{"АБ | нагревание льда | −10 | 0 | 21 кДж", "БВ | плавление льда | 0 | 0 | 340 кДж",
                                           "ВГ | нагревание воды | 0 | 10 | 42 кДж"}));
        QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
    }

    // «Копировать график» puts the picture on the clipboard at the screen's
    // scale.
    void copyPutsThePictureOnTheClipboardAtTheScreensScale() {
        TGraphWindow* graph = OpenIceGraph();
        QVERIFY(graph);
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(graph->CopyButton(), Qt::LeftButton);
        const QImage image = QGuiApplication::clipboard()->image();
        const qreal ratio = graph->View()->devicePixelRatioF();
        QCOMPARE(image.size(), graph->View()->size() * ratio);
        QVERIFY2(FrameOf(image).left >= 0, "no axes in the copied picture");
    }

    // The same routine draws on a printed page: a page with the curve holds
    // far more than a blank one.
    void theCurveDrawsOnAPage() {
        SolveIce();
        const auto pdf = [](const HeatingCurve* curve) {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            {
                QPdfWriter page(&buffer);
                page.setPageSize(QPageSize(QPageSize::A4));
                page.setPageOrientation(QPageLayout::Landscape);
                if (curve) {
                    DrawCurveOnPage(page, *curve);
                } else {
                    QPainter blank(&page);
                }
            }
            return buffer.data().size();
        };
        const qsizetype blank = pdf(nullptr);
        const qsizetype drawn = pdf(Form4->LastCurve());
        QVERIFY2(drawn > 3 * blank, qPrintable(QString("the page with the curve: %1 bytes, a blank one %2").arg(drawn).arg(blank)));
    }

    // A press whose data cannot be draws no curve: the chart says why.
    void dataWithoutACurveSayWhy() {
        Solve(Form3, "Вода", "Q=100; t1=20; t2=10");
        QVERIFY(ShowWithFocusIn(Form3, Field(Form3, "Q")));
        PressKey(Field(Form3, "Q"), Qt::Key_G, Qt::ControlModifier);
        TGraphWindow* graph = OpenedGraph();
        QVERIFY(graph);
        const QString why = "Масса тела получилась нулевой или отрицательной: такого тела нет, и графика нет.";
        COMPARE_SOLUTION(graph->View()->accessibleDescription(), why);
        QVERIFY(!graph->Table()->isVisible());
        COMPARE_TEXTS(TextsOf(CurveTexts(graph->View()->Curve(), QRectF(0, 0, 640, 400)), CurveText::Kind::Problem),
                 QStringList{why});
        PressKey(graph->View(), Qt::Key_Right);
        QCOMPARE(graph->View()->Current(), -1);
    }
};

KALORIN_SHELL_TEST_MAIN(GraphWindowTest)
#include "graph_window_test.moc"
