// The graph window «График»: one tool window that shows the heating curve
// of the last press of the window it came from (a calculator or the
// heat-exchange window), with the table of its segments under it and a
// button «Копировать график». It is created on first use and hides when
// closed; it stands beside its window where the screen has room and always
// inside the screen's free area, at most as large as that area; closed by
// Escape, it gives the keyboard back where it came from.
//
// The chart takes the keyboard. Left and Up go to the segment before,
// Right and Down to the next, Home and End to the first and the last; each
// segment reached is drawn thicker and said («участок АБ: нагревание льда
// от минус 10 до 0 градусов Цельсия, 21 килоджоуль»). For a screen reader
// the chart is a chart named «График» whose children are the segments, each
// named by what is said for it; the table (участок, процесс, t от, t до, Q)
// reads by rows. A curve without segments shows its problem instead, and
// the chart's description says it.
#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "calculators/tool_window.h"
#include "core/check/exchange_press.h"
#include "core/notebook/heating_curve.h"

class QKeyEvent;
class QPushButton;
class QTableWidget;

namespace kalorin::calculators {

// A window whose presses have a heating curve: the curve of its last press,
// or nullptr before the first (drawn from the press's solution when first
// asked for).
class CurveSource {
public:
    virtual ~CurveSource() = default;
    virtual const HeatingCurve* LastCurve() const = 0;
};

// The curve of a heat-exchange press: the balance's curve, or the window's
// message where the fields could not be read.
HeatingCurve ExchangeGraph(const ExchangePress& press);

// The chart: the curve drawn over the whole widget, walked by the keyboard.
class TCurveView : public QWidget {
public:
    explicit TCurveView(QWidget* parent);
    ~TCurveView() override;

    void SetCurve(const HeatingCurve& curve);
    const HeatingCurve& Curve() const { return curve_; }
    // The segment reached by the keyboard, −1 before the first key.
    int Current() const { return current_; }
    // Goes to a segment (clamped to the curve's), draws it thicker and says it.
    void Select(int segment);
    // The segment's place on the screen, for a screen reader.
    QRect SegmentRect(int segment) const;
    // The accessible child of a segment, registered with Qt on first ask.
    QAccessibleInterface* SegmentInterface(int segment);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void ForgetSegmentInterfaces();

    HeatingCurve curve_;
    int current_ = -1;
    std::vector<QAccessible::Id> segmentIds_;
};

class TGraphWindow : public TToolWindow {
public:
    // The window, or nullptr while no one has asked for it.
    static TGraphWindow* Existing();
    // Shows the curve over `window`, creating the graph window on first use.
    static TGraphWindow& Open(QWidget* window, const HeatingCurve& curve);
    ~TGraphWindow() override;

    // Replaces the curve shown (the window stays where it stands).
    void SetCurve(const HeatingCurve& curve);
    TCurveView* View() const { return view_; }
    QTableWidget* Table() const { return table_; }
    QPushButton* CopyButton() const { return copy_; }
    // Puts the curve on the clipboard as an image at the screen's scale.
    void CopyGraph() const;

private:
    TGraphWindow();
    void Fill(const HeatingCurve& curve);
    // Sizes the window to its wish, within the screen's free area.
    void FitToScreen();
    TCurveView* view_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* copy_ = nullptr;
};

// Ctrl+G, the key that shows the graph (the same key, «П», in the Russian
// layout).
bool IsGraphKey(const QKeyEvent* event);

// Shows the graph of `window`'s last press over it (nothing before its
// first), and makes an open graph window of `window` follow its last press;
// a graph window not open over `window` asks for no curve.
void ShowGraphOver(QWidget* window);
void FollowWithGraph(QWidget* window);

}  // namespace kalorin::calculators
