// The description of a window's controls, as its control table gives them.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "toolkit/look.h"
#include "toolkit/pictures.h"

namespace kalorin::toolkit {

class TLabel;

enum class ControlKind {
    Label,        // opaque self-sizing label
    Image,        // picture box (stretched, or scaled in proportion)
    SpeedButton,  // picture button
    Edit,         // single-line edit field
    RadioButton,  // radio button without text
    Panel,        // bevelled panel holding controls of its own
    ComboBox,     // drop-down list with an editable text part
    Button,       // push button with its text, in the tab order
    CheckList,    // list of rows, each with a check box
};

// Graphic controls are drawn in creation order; windowed controls always lie
// above them.
constexpr bool IsWindowed(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::RadioButton || kind == ControlKind::Panel ||
           kind == ControlKind::ComboBox || kind == ControlKind::Button || kind == ControlKind::CheckList;
}

// A box in client pixels at 96 dpi: left, top, width × height.
struct Box {
    int left = 0, top = 0, width = 0, height = 0;
};

// Settings of a control row.
struct Settings {
    bool centred = false;       // labels: every line centred
    bool wordWrap = false;      // labels: wrapped at word boundaries within the stored width
    bool fixedSize = false;     // labels: the box keeps its stored size instead of fitting the text
    bool spreadBlanks = false;  // labels: a padded underlined text keeps the stored width, its
                                // underline across it (a fraction bar)
    bool readOnly = false;      // edit fields
    bool proportional = false;  // picture boxes: scaled in proportion instead of stretched
    int tab = -1;               // tab position among the windowed controls; -1: none
    const char* accessibleName = nullptr;
    const char* parent = nullptr;  // the panel that holds the control; none: the client area
    bool hugsText = false;         // labels: a centred, word-wrapped box fitted to its text, not kept at
                                   // the stored width (a box that shows, or one with symbols in its blanks)
};

// One row of a control table, without its form-specific parts.
struct ControlDesc {
    const char* name;
    ControlKind kind;
    Box box;
    const char* text = nullptr;          // UTF-8
    std::optional<Picture> picture;
    TextFont font;
    TColor colour;                       // text colour (labels)
    TColor fill;                         // control colour; default: the parent's
    Settings settings;
    bool hasHandler = false;
};

// One item of the main menu: a menu of the bar (no parent) or an item of one.
struct MenuDesc {
    const char* name;
    const char* caption;
    const char* parent = nullptr;
    bool hasHandler = false;
};

// Symbol labels set into the blank runs of a text label: group i stands in
// run i; the first label of a group is the letter, the rest keep their stored
// offsets from it.
struct BlankRunPlacement {
    TLabel* text = nullptr;
    int minBlanks = 0;
    std::vector<std::vector<TLabel*>> groups;
};

}  // namespace kalorin::toolkit
