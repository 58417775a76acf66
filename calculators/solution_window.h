// The solution window: one tool window, captioned "Решение", that shows the
// worked solution of a calculator window's last press in type large enough
// to project in a classroom, with a button that copies it. It is created on
// first use and hides when closed. It is as large as its text, no larger
// than the screen's free area (there its text wraps and scrolls), and stands
// inside the screen beside the calculator that asked for it. Where no side
// of the calculator has room, it stands beside the calculator's fields,
// narrowed to the room there (its lines wrapped) where lines of 20 average
// characters still fit: on a screen of 1024 × 600, right of the fields of a
// calculator in the middle, 315 px wide, over the calculator's right margin;
// only where neither has room (800 × 600) it stands over the calculator.
// Its frame is the calculator's until the window manager has framed it:
// framed larger (openbox gives a tool window a taller frame) or elsewhere
// than asked, it is placed again at once, inside the screen; a later move,
// even in that first second, is the pupil's. Moved by the pupil, it stays
// where it was put, with a new press and when it shows again over the same
// calculator. Its button «График» opens the graph of the solution it shows
// (the answer check's is that of the fields as they are, pressed or not).
// Closed, it gives the keyboard back to the calculator, to the control that
// had the focus when it was opened.
#pragma once

#include <QElapsedTimer>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QString>

#include "calculators/shown_solution.h"
#include "calculators/tool_window.h"

class QMoveEvent;
class QPushButton;
class QTextEdit;
class QWidget;

namespace kalorin::calculators {

class TSolutionWindow : public TToolWindow {
public:
    // The window, or nullptr while no one has asked for it.
    static TSolutionWindow* Existing();
    // Shows the solution over `calculator`, creating the window on first use:
    // its HTML to the eye, its spoken lines to a screen reader, line for line
    // (made when a screen reader first asks for them).
    static TSolutionWindow& Open(QWidget* calculator, const ShownSolution& solution);
    ~TSolutionWindow() override;

    // Replaces the solution shown; an open window is fitted to the new text,
    // its frame's corner staying where it stands as far as the screen allows.
    void SetSolution(const ShownSolution& solution);
    // The solution as shown, in plain text.
    const QString& PlainText() const { return solution_.Plain(); }
    QTextEdit* TextView() const { return text_; }
    QPushButton* CopyButton() const { return copy_; }
    // «График»: the graph of the solution shown, over the same window.
    QPushButton* GraphButton() const { return graph_; }

private:
    TSolutionWindow();
    void Show(QWidget* calculator, const ShownSolution& solution);
    void Fill(const ShownSolution& solution);
    void ShowGraph();
    // Sizes the window to its text, within the screen's free area (and the
    // width it has been narrowed to).
    void FitToText();
    // Beside the fields: the text wraps to the room, where lines of
    // kNarrowestCharacters still fit in it.
    bool NarrowTo(int frameWidth) override;
    // Whether the window stands where the pupil has put it: elsewhere than
    // where the program (or the window manager just after) last put it.
    bool MovedByPupil() const;
    // The program has put the window where it stands (where the pupil had
    // put it, or a place of its own).
    void Placed();
    // Beside the calculator or its fields, as the screen has room.
    void PlaceAnew();
    // In the moment after the window was placed (kWindowManagerMoment), a
    // move before the window shows or that frames it anew is the window
    // manager's (one of the window shown that keeps its frame the pupil's):
    // where it has framed the window reaching out of the screen (its frame
    // was a guess until then), the window is fitted and moved inside again;
    // where it has put the frame elsewhere than asked, the window is placed
    // once more, where the pupil had put it or anew.
    void moveEvent(QMoveEvent* event) override;
    void Settle();
    // The frame's margins around the window as they stand.
    QMargins FrameNow() const;
    QTextEdit* text_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* graph_ = nullptr;
    ShownSolution solution_;
    // The frame's width the window is narrowed to beside the fields; 0: none.
    int narrowedTo_ = 0;
    // Where the program last put the window, over which calculator, since
    // when, and whether it now stands where the pupil put it.
    QPoint placedAt_;
    QPointer<QWidget> placedFor_;
    QElapsedTimer settled_;
    bool pupilsPlace_ = false;
    bool settling_ = false;
    bool replaced_ = false;
    // The frame's margins at the window manager's last move.
    QMargins framedWith_;
};

// Puts a solution on the clipboard: plain text, and HTML with sub- and
// superscripts for word processors; nothing while there is none.
void CopySolution(const ShownSolution& solution);

}  // namespace kalorin::calculators
