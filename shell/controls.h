// The controls of the windows.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QTextLayout>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "shell/form.h"
#include "shell/layout.h"
#include "shell/look.h"
#include "shell/pictures.h"

namespace kalorin::shell {

// The size a picture is drawn at in a box when scaled in proportion: a
// picture larger than the box in either direction keeps its aspect ratio
// (sizes truncated), fitted from its longer side first; a picture that fits
// keeps its own size.
QSize ProportionalSize(QSize picture, QSize box);

// An opaque label that fits its box to its text when it is created: left and
// top stay, the width becomes that of the longest line and the height that of
// all lines. A word-wrapped label first breaks its text within the stored width.
class TLabel : public QLabel {
public:
    explicit TLabel(QWidget* parent);

    // A label that keeps its width is fitted in height only (and widened
    // where a line is longer), its lines aligned within the stored width.
    void Setup(const QString& text, const QFont& font, TColor colour, TColor fill, bool centred, bool wordWrap,
               const shell::Box& stored, bool keepWidth = false);

    int LineHeight() const { return lineHeight_; }
    int LineCount() const;
    // The ascent of the text, from the top of a line to its baseline.
    int Ascent() const { return ascent_; }
    // The boxes (in the parent's coordinates) of the runs of at least
    // `minBlanks` blanks, in text order, each on the line where it starts
    // and cut to the label's box.
    std::vector<QRect> BlankRuns(int minBlanks) const;
    // The texts of the laid-out lines.
    QStringList Lines() const;

    TColor Colour() const { return colour_; }
    TColor Fill() const { return fill_; }
    QColor ResolvedFill() const;
    bool MovedToBlankRun() const { return movedToBlankRun_; }
    void SetMovedToBlankRun() { movedToBlankRun_ = true; }
    // Moves the label off its stored place to where the laid-out text of
    // its window needs it (a symbol of a formula); counts as moved like a
    // symbol set into a blank run.
    void MoveForText(QPoint to) {
        move(to);
        movedToBlankRun_ = true;
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<QTextLayout> layout_;
    TColor colour_;
    TColor fill_;
    int lineHeight_ = 0;
    int ascent_ = 0;
    bool movedToBlankRun_ = false;
};

// A picture box: the picture stretched to fill the box, or scaled in proportion
// and drawn at the box's top-left corner.
class TImage : public QWidget {
public:
    TImage(QWidget* parent, Picture picture, bool proportional);
    Picture ShownPicture() const { return picture_; }
    bool Proportional() const { return proportional_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
    bool proportional_;
};

// A picture button: its picture centred on the face and cut to its width;
// pressed, the picture moves one pixel right and down; the click comes on a
// release over the button. It takes no focus and is outside the tab order.
class TSpeedButton : public QAbstractButton {
public:
    TSpeedButton(QWidget* parent, Picture picture);
    Picture ShownPicture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
};

// A single-line edit field, optionally read-only.
class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget* parent);
};

// A radio button without text of its own; the buttons of one parent form one
// group. Its click event comes only when it changes to selected.
class TRadioButton : public QRadioButton {
public:
    explicit TRadioButton(QWidget* parent);

protected:
    // The whole box of the button reacts to the mouse, not only the mark the
    // style draws in it.
    bool hitButton(const QPoint& pos) const override;
};

// A panel filled with its colour, with a lowered outer and a raised inner
// bevel of one pixel each; it holds controls of its own.
class TPanel : public TColouredWidget {
public:
    TPanel(QWidget* parent, TColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A drop-down list with an editable text part. Its select event (OnSelect)
// comes when the user makes another row the current one; completion of typed
// names belongs to the calculator windows that use it.
class TComboBox : public QComboBox {
public:
    explicit TComboBox(QWidget* parent);
    std::function<void()> OnSelect;
};

// The items of the main menu are Qt actions; a menu of the bar is its menu's action.
using TMenuItem = QAction;

}  // namespace kalorin::shell
