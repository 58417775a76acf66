// The solution window: one tool window, captioned "Решение", that shows the
// worked solution of a calculator window's last press in type large enough
// to project in a classroom, with a button that copies it. It is created on
// first use and hides when closed. It is as large as its text, no larger
// than the screen's free area (there its text wraps and scrolls), and stands
// centred over the calculator that asked for it, moved onto the screen where
// that would cut it off. Closed, it gives the keyboard back to the calculator,
// to the control that had the focus when it was opened.
#pragma once

#include <QDialog>
#include <QMargins>
#include <QPointer>
#include <QString>

class QPoint;
class QPushButton;
class QScreen;
class QTextEdit;
class QWidget;

namespace kalorin::calculators {

class HandBack;

class TSolutionWindow : public QDialog {
public:
    // The window, or nullptr while no one has asked for it.
    static TSolutionWindow* Existing();
    // Shows the solution over `calculator`, creating the window on first use.
    static TSolutionWindow& Open(QWidget* calculator, const QString& plain, const QString& html);
    ~TSolutionWindow() override;

    // Replaces the solution shown; an open window is fitted to the new text,
    // its frame's corner staying where it stands as far as the screen allows.
    void SetSolution(const QString& plain, const QString& html);
    // The solution as shown, in plain text.
    const QString& PlainText() const { return plain_; }
    QTextEdit* TextView() const { return text_; }
    QPushButton* CopyButton() const { return copy_; }

    // Every way of closing ends here (Escape, the close box, the window
    // manager's close): the calculator becomes the active window again.
    void done(int result) override;
    // How long after a close another window's activation (not following a
    // key or a mouse button, nor the showing of a window) is taken for the
    // window manager's choice and handed back to the calculator, in ms.
    static constexpr int kWindowManagerMoment = 1000;

private:
    TSolutionWindow();
    void Show(QWidget* calculator, const QString& plain, const QString& html);
    void Fill(const QString& plain, const QString& html);
    // The screen the window stands on and the width of the frame the window
    // manager draws around it (before its first showing, that of the
    // calculator's frame).
    QScreen* Screen() const;
    QMargins Frame() const;
    // Sizes the window to its text, within the screen's free area.
    void FitToText();
    // Moves the window's frame to `corner`, or as near it as keeps the whole
    // frame in the screen's free area.
    void PlaceFrameAt(const QPoint& corner);

    QTextEdit* text_ = nullptr;
    QPushButton* copy_ = nullptr;
    QString plain_;
    QString html_;
    // Where the keyboard goes back to when the window is closed.
    QPointer<QWidget> returnFocus_;
    // The moment after a close in which another window's activation is
    // taken for the window manager's and undone, while it lasts.
    QPointer<HandBack> handBack_;
};

// Puts a solution on the clipboard: plain text, and HTML with sub- and
// superscripts for word processors.
void CopySolution(const QString& plain, const QString& html);

}  // namespace kalorin::calculators
