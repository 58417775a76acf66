// The form: one window of the program, with its frame, client area, colour,
// placement and the two operations every window has, Show and Close.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/layout.h"
#include "toolkit/look.h"

class QMenuBar;
class QScrollArea;
class QVBoxLayout;

namespace kalorin::toolkit {

enum class FrameKind {
    ToolWindow,  // caption and close box only, fixed size, no icon
    Sizeable,    // ordinary frame with icon, minimise, maximise, close, sizing border
};

// Either way a window is kept inside the desktop's available area
// (PositionInside) where its first place would put it partly outside.
enum class Placement {
    Centred,     // centred on the desktop on the first showing
    AsDesigned,  // at the stored outer-frame position on the first showing
};

// The properties of a window, as its layout gives them.
struct WindowProperties {
    const char* caption;
    FrameKind frame = FrameKind::ToolWindow;
    QSize clientSize;      // tool windows: the client area (below the menu bar)
    QSize outerSize;       // sizeable windows: the outer frame
    TColor colour = clSkyBlue;
    Placement placement = Placement::Centred;
    QPoint designedPosition;  // outer frame, screen coordinates (AsDesigned)
};

// Where the outer frame of a window is put to centre it on the desktop:
// (desktop - frame) / 2 in integers, fraction dropped, 0 where negative.
QPoint CentredPosition(QSize desktop, QSize frame);

// Where the outer frame of a window, wanted at `wanted`, stands inside `area`
// (the part of the desktop that windows may take): where it is wanted when it
// fits there, else moved inside by the least distance; along a side where the
// frame is larger than the area, at the area's left or top edge. An empty
// area (no screen known) leaves the wanted position as it is.
QPoint PositionInside(const QRect& area, QSize frame, QPoint wanted);

// A widget that fills itself with a layout colour, read when it paints.
class TColouredWidget : public QWidget {
public:
    explicit TColouredWidget(QWidget* parent, TColor colour = clSkyBlue);
    TColor Colour() const { return colour_; }
    void SetColour(TColor colour);
    // The colour this widget is painted in now.
    QColor ResolvedColour() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TColor colour_;
};

// The colour that a control of `parent` inherits when its layout gives none.
QColor InheritedColour(const QWidget* parent);

class TForm : public QWidget {
public:
    explicit TForm(const WindowProperties& properties);
    ~TForm() override;

    // A window is created hidden with its controls in place, unfitted, and
    // is laid out for its first showing here, once: each label handed its
    // text (and so its accessible object built), its font made and its text
    // laid out, the controls given their faces and shown within the window,
    // a sizeable window's client area put in its scroll area, then the
    // window's own steps that go by the laid-out texts (WhenLaidOut), in
    // order. The window then looks exactly as one laid out at its creation
    // would. Show, and anything that first shows, sizes or draws the window,
    // calls it; afterwards it does nothing.
    //   hidden window, created → Prepared() false, Label1 in its stored box
    //   Show() → Prepared() true, Label1 fitted to its text, symbols moved
    void PrepareForShowing();
    bool Prepared() const { return prepared_; }
    // A step of the window's layout that needs its texts laid out (a symbol
    // moved by the lines of a text): run by PrepareForShowing after the
    // labels are laid out, or at once in a window prepared already.
    void WhenLaidOut(std::function<void()> step);

    // Show: make visible (placing the window on its first showing), restore
    // it when minimised, bring it to the front and activate it. A visible
    // window is not placed or resized again.
    void Show();
    // Close: the main window ends the program, any other window hides.
    void Close();

    bool IsMainForm() const { return isMain_; }
    const WindowProperties& Properties() const { return properties_; }
    // The widget that holds the controls: the client area.
    TColouredWidget* Client() const { return client_; }
    QMenuBar* MenuBar() const { return menuBar_; }
    // Whether the window has been placed by its first showing.
    bool PlacedOnce() const { return placedOnce_; }

    // The controls and menu items as their tables gave them, in order of
    // creation, and the symbol groups set into blank runs of texts.
    const std::vector<ControlDesc>& Layout() const { return layout_; }
    const std::vector<MenuDesc>& Menu() const { return menu_; }
    const std::vector<BlankRunPlacement>& Placements() const { return placements_; }

    // Used by the window builder (layout.h). ReserveControls makes room for
    // the table's rows at once: the table's own length, not a doubled one.
    void ReserveControls(std::size_t count);
    QWidget* AddControl(const ControlDesc& desc);
    QAction* AddMenuItem(const MenuDesc& desc);
    void FinishControls();
    void SetCreateHandler(std::function<void()> handler) { createHandler_ = std::move(handler); }
    void RunCreateHandler();

    // Sets each group of symbol labels into its run of at least `minBlanks`
    // blanks of `text`, in order, unless the group's stored boxes already
    // stand inside their run. Recorded at once (Placements), done when the
    // window is laid out (WhenLaidOut).
    void PlaceInBlankRuns(TLabel* text, int minBlanks, const std::vector<std::vector<TLabel*>>& groups);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    // F10, the desktop's key for the menu bar, opens the first menu of a
    // window that has one.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PlaceForFirstShowing();
    // Where the outer frame of this size first stands: centred on the desktop
    // or at its stored position, and inside the desktop's available area.
    QPoint FirstPosition(QSize frame) const;
    void NoteActivation();
    void CheckFrame();
    QSize ExpectedFrameSize() const;
    void SetIntoBlankRuns(const BlankRunPlacement& placement);
    // Lays out one control for the window's showing: its face, its text, shown within the window.
    void PrepareControl(std::size_t index);

    WindowProperties properties_;
    bool isMain_ = false;
    TColouredWidget* client_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QVBoxLayout* box_ = nullptr;
    bool placedOnce_ = false;
    bool frameCheckPending_ = false;
    QPoint requestedPosition_;
    QMargins requestedMargins_;
    std::vector<ControlDesc> layout_;
    std::vector<MenuDesc> menu_;
    std::vector<BlankRunPlacement> placements_;
    std::vector<QWidget*> controls_;
    std::function<void()> createHandler_;
    bool prepared_ = false;
    std::vector<std::function<void()>> layoutSteps_;
};

}  // namespace kalorin::toolkit
