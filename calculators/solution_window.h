// The solution window: one tool window, captioned "Решение", that shows the
// worked solution of a calculator window's last press in type large enough
// to project in a classroom, with a button that copies it. It is created on
// first use, stands centred over the calculator that asked for it, and hides
// when closed.
#pragma once

#include <QDialog>
#include <QString>

class QPushButton;
class QTextEdit;
class QWidget;

namespace kalorin::calculators {

class TSolutionWindow : public QDialog {
public:
    // The window, or nullptr while no one has asked for it.
    static TSolutionWindow* Existing();
    // Shows the solution over `calculator`, creating the window on first use.
    static TSolutionWindow& Open(QWidget* calculator, const QString& plain, const QString& html);
    ~TSolutionWindow() override;

    // Replaces the solution shown, leaving the window where it stands.
    void SetSolution(const QString& plain, const QString& html);
    // The solution as shown, in plain text.
    const QString& PlainText() const { return plain_; }
    QTextEdit* TextView() const { return text_; }
    QPushButton* CopyButton() const { return copy_; }

private:
    TSolutionWindow();
    void Show(QWidget* calculator, const QString& plain, const QString& html);
    // Sizes the window to its text, within the screen.
    void FitToText();

    QTextEdit* text_ = nullptr;
    QPushButton* copy_ = nullptr;
    QString plain_;
    QString html_;
};

// Puts a solution on the clipboard: plain text, and HTML with sub- and
// superscripts for word processors.
void CopySolution(const QString& plain, const QString& html);

}  // namespace kalorin::calculators
