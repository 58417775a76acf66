// The solution window: one tool window, captioned "Решение", that shows the
// worked solution of a calculator window's last press in type large enough
// to project in a classroom, with a button that copies it. It is created on
// first use and hides when closed. It is as large as its text, no larger
// than the screen's free area (there its text wraps and scrolls), and stands
// beside the calculator that asked for it (over it only where no side has
// room), inside the screen; its button «График» opens the graph of the same
// press. Closed, it gives the keyboard back to the calculator,
// to the control that had the focus when it was opened.
#pragma once

#include <QString>

#include "calculators/shown_solution.h"
#include "calculators/tool_window.h"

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
    // «График»: the graph of the same press, over the same window.
    QPushButton* GraphButton() const { return graph_; }

private:
    TSolutionWindow();
    void Show(QWidget* calculator, const ShownSolution& solution);
    void Fill(const ShownSolution& solution);
    // Sizes the window to its text, within the screen's free area.
    void FitToText();
    QTextEdit* text_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* graph_ = nullptr;
    ShownSolution solution_;
};

// Puts a solution on the clipboard: plain text, and HTML with sub- and
// superscripts for word processors; nothing while there is none.
void CopySolution(const ShownSolution& solution);

}  // namespace kalorin::calculators
