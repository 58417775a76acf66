// The controls of the windows.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMenu>
#include <QPixmap>
#include <QRadioButton>
#include <QTextLayout>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "toolkit/form.h"
#include "toolkit/layout.h"
#include "toolkit/look.h"
#include "toolkit/pictures.h"

namespace kalorin::toolkit {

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

    // A centred, word-wrapped label (a title) keeps its stored (design)
    // width and centres each line in it, by the line's text without the
    // blanks that end it: it is fitted in height only (and widened where a
    // line is longer), so its lines stand where the design centred them
    // whatever the face's widths. One that hugs its text is fitted to it
    // like any other label, its lines centred in the fitted box. A label of
    // fixed size keeps its whole stored box. A padded underlined label that
    // spreads its blanks keeps its stored width when its text is narrower:
    // the text centred, the underline (a fraction bar) across the width.
    void Setup(const QString& text, const QFont& font, TColor colour, TColor fill, bool centred, bool wordWrap,
               const toolkit::Box& stored, bool fixedSize = false, bool spreadBlanks = false,
               bool hugsText = false);
    // Setup in two steps: the text at once, as text() gives it, the rest
    // when LayOut first runs (the label's window first shown): the text handed
    // to Qt's label (so that its accessible object, what a screen reader
    // reads, is built only then), the font of `look` made (its face
    // registered), the text laid out and the box fitted, exactly as Setup
    // would have done. Until then the label stands in its stored box,
    // unfitted, and Qt's label holds no text; a screen reader that asks for
    // the label before is handed its text all the same.
    //   SetupLater("m =", {Face::Sans, 24, Bold | Italic}, …, {152, 352, 58, 29}, …)
    //     → text() "m =", QLabel::text() "", geometry 152, 352, 58 × 29, LaidOut() false
    //   LayOut() → QLabel::text() "m =", geometry 152, 352, 35 × 29 (fitted to the text),
    //     LaidOut() true
    void SetupLater(const QString& text, const TextFont& look, TColor colour, TColor fill, bool centred,
                    bool wordWrap, const toolkit::Box& stored, bool fixedSize = false, bool spreadBlanks = false,
                    bool hugsText = false);
    // Lays out what SetupLater left; nothing for a label laid out already.
    // Every measure of the text below lays the label out first.
    void LayOut();
    bool LaidOut() const { return !pending_; }
    // Gives the label another text and fits its box to it again, from the
    // same left and top, in the same font, alignment and wrapping width; a
    // label not laid out yet keeps the text and is fitted to it when it is.
    void SetText(const QString& text);
    // The label's text, also while it waits to be laid out.
    QString text() const { return pending_ ? pending_->text : QLabel::text(); }

    int LineHeight() const;
    int LineCount() const;
    // The ascent of the text, from the top of a line to its baseline.
    int Ascent() const;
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
    // What SetupLater left for LayOut: the text, the look and the stored box.
    struct Pending {
        QString text;
        TextFont look;
        toolkit::Box stored;
        bool centred, wordWrap, fixedSize, spreadBlanks, hugsText;
    };
    // Lays the label out where SetupLater left it (for the const measures).
    void EnsureLaidOut() const { const_cast<TLabel*>(this)->LayOut(); }

    std::unique_ptr<Pending> pending_;
    std::unique_ptr<QTextLayout> layout_;
    TColor colour_;
    TColor fill_;
    int lineHeight_ = 0;
    int ascent_ = 0;
    bool movedToBlankRun_ = false;
    bool centred_ = false;
    bool wordWrap_ = false;
    bool fixedSize_ = false;
    bool hugsText_ = false;
    QRect rule_;  // the underline drawn across a spread label
    int wrapWidth_ = 0;
    int storedHeight_ = 0;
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

// A picture button: its picture centred on the face and cut to its width; a
// button wider than its picture widens the plate instead, the picture's edge
// columns kept at the button's edges and its face colour filling between, so
// the lettering stays as drawn and no gap shows at the sides; pressed, the picture moves one pixel right and down; the click comes on a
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

// A single-line edit field, optionally read-only (then still focusable, its
// text selectable and copyable, but changed only through SetText: also an
// assistive technology's edit leaves it as it was). While it is disabled, an
// assistive technology's edit is taken back as well. It takes any text, of
// any length.
class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget* parent);
    // Sets the text the program shows, read-only or not.
    void SetText(const QString& text);

    // Items a window adds to the field's context menu, below the standard
    // ones (undo, copy, paste, select all …). The menu opens on the right
    // button, the menu key and Shift+F10.
    using MenuExtension = std::function<void(QMenu& menu)>;
    void SetMenuExtension(MenuExtension extension) { menuExtension_ = std::move(extension); }
    // The menu the field shows now: the standard items and the window's.
    // The caller owns it.
    QMenu* CreateContextMenu();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString shown_;
    MenuExtension menuExtension_;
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

// A drop-down list with an editable text part, 8 rows visible when opened.
// Its select event (OnSelect) comes when the user picks a row: a click in the
// opened list, the arrow keys, or the completion of typed text:
//  - a printable character forms the candidate: the text before the selected
//    part (or the whole text when nothing is selected) followed by the
//    character;
//  - the first row whose name begins with the candidate, ignoring letter
//    case, becomes the current row; the text becomes the candidate followed
//    by the rest of the name, that rest selected; the select event follows
//    when the current row changed;
//  - with no such row the character goes into the text and nothing else
//    changes;
//  - Backspace edits the text and leaves no current row, without an event.
// Any other change of the text (pasting, leaving the field, Enter) picks
// nothing.
class TComboBox : public QComboBox {
public:
    explicit TComboBox(QWidget* parent);
    std::function<void()> OnSelect;

    // The row a printable character would complete to from the text and
    // selection shown, or -1.
    int CompletionRow(const QString& character, QString* candidate = nullptr) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RaiseSelect();
    bool Complete(const QString& character);
    void LeaveNoCurrentRow();
};

// A push button with its text: it takes the keyboard and stands in the tab
// order; Space or Enter on it clicks it, as does the mouse.
class TButton : public QPushButton {
public:
    TButton(QWidget* parent, const QString& text);
};

// A list of rows, each with a check box: the arrow keys move between rows,
// Space checks or unchecks the current one, a click on a row's box as well.
// Its event (OnCheck) comes after every change of a row's mark.
class TCheckList : public QListWidget {
public:
    explicit TCheckList(QWidget* parent);
    std::function<void()> OnCheck;

    // Sets the rows, none checked.
    void SetRows(const QStringList& rows);
    // The rows checked, in the list's order.
    std::vector<int> CheckedRows() const;
    void SetChecked(int row, bool checked);
};

// The items of the main menu are Qt actions; a menu of the bar is its menu's action.
using TMenuItem = QAction;

}  // namespace kalorin::toolkit
