// What the small windows a calculator opens over itself share (the solution
// window, the answer check): a tool window of the calculator that asked for
// it, with no taskbar entry of its own, standing beside it (right, else
// left, else below; over it only where no side has room) inside the screen,
// so that the calculator's data stay in sight; closed, it gives the keyboard
// back to the calculator, to the control that had the focus when it opened.
#pragma once

#include <QDialog>
#include <QMargins>
#include <QPointer>

class QPoint;
class QRect;
class QScreen;

namespace kalorin::calculators {

class HandBack;

class TToolWindow : public QDialog {
public:
    ~TToolWindow() override;

    // Every way of closing ends here (Escape, the close box, the window
    // manager's close): the window it was opened from becomes the active
    // window again, or the calculator where that one is gone.
    void done(int result) override;
    // How long after a close another window's activation (not following a
    // key or a mouse button, nor the showing of a window) is taken for the
    // window manager's choice and handed back to the calculator, in ms.
    static constexpr int kWindowManagerMoment = 1000;

protected:
    TToolWindow() = default;

    // Makes the window a tool window of `calculator` and remembers where
    // the keyboard is now: the calculator or another of its tool windows
    // (the answer check that opens the solution), and the control there.
    void AttachTo(QWidget* calculator);
    // Moves the window beside its calculator where the screen's free area
    // has room for it: to the right, else to the left, else below. Where no
    // side has room and `keepClear` is given (the fields the window reads,
    // on the screen), beside those fields instead (right, left, below),
    // narrowed to the room where NarrowTo can; centred over the calculator
    // only where that has no room either. Always inside the free area.
    void PlaceBesideCalculator(const QRect& keepClear = {});
    // Makes the window's frame at most `frameWidth` wide; false where it
    // cannot be so narrow (and it is left as it was).
    virtual bool NarrowTo(int frameWidth);
    // Shows the window in front, active.
    void ShowActive();
    // The screen the window stands on and the width of the frame the window
    // manager draws around it (before its first showing, that of the
    // calculator's frame).
    QScreen* Screen() const;
    QMargins Frame() const;
    // Moves the window's frame to `corner`, or as near it as keeps the whole
    // frame in the screen's free area.
    void PlaceFrameAt(const QPoint& corner);

private:
    // Moves the frame right of `beside`, else left of it (its top at
    // `top`), else below it, where the free area has room; `narrow`: the
    // window narrowed to the room beside. False where it has none.
    bool PlaceBeside(const QRect& beside, int top, bool narrow);

    // Where the keyboard goes back to when the window is closed.
    QPointer<QWidget> returnWindow_;
    QPointer<QWidget> returnFocus_;
    // The moment after a close in which another window's activation is
    // taken for the window manager's and undone, while it lasts.
    QPointer<HandBack> handBack_;
};

}  // namespace kalorin::calculators
