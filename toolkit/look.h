// The shared look of the windows: colour words, the faces and sizes of the
// texts, and the measures the layouts are stored in.
//
// Layouts are stored in 96-dpi logical pixels; Qt's high-DPI scaling turns
// them into device pixels, so nothing here knows about device pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <cstdint>

#include "toolkit/fonts.h"

namespace kalorin::toolkit {

// A colour of a layout: a fixed RGB value, a system colour read when it is
// drawn, or "default" (the colour of the control's parent).
class TColor {
public:
    enum class Source : std::uint8_t { Default, Fixed, Desktop, WindowText, HighlightText };

    constexpr TColor() = default;
    // Red, green and blue, each 0 to 255.
    constexpr TColor(int r, int g, int b)
        : source_(Source::Fixed), r_(static_cast<std::uint8_t>(r)), g_(static_cast<std::uint8_t>(g)),
          b_(static_cast<std::uint8_t>(b)) {}
    constexpr explicit TColor(Source source) : source_(source) {}

    constexpr Source source() const { return source_; }
    constexpr bool IsDefault() const { return source_ == Source::Default; }
    constexpr bool IsSystem() const { return source_ != Source::Default && source_ != Source::Fixed; }

    // The colour to draw with now; `inherited` stands in for Default.
    QColor Resolve(const QColor& inherited = QColor()) const;

    friend constexpr bool operator==(const TColor& a, const TColor& b) {
        return a.source_ == b.source_ &&
               (a.source_ != Source::Fixed || (a.r_ == b.r_ && a.g_ == b.g_ && a.b_ == b.b_));
    }

private:
    Source source_ = Source::Default;
    // A byte each: a colour is one word in every row of the windows' tables.
    std::uint8_t r_ = 0, g_ = 0, b_ = 0;
};

inline constexpr TColor clDefault{};
inline constexpr TColor clSkyBlue{166, 202, 240};
inline constexpr TColor clRed{255, 0, 0};
inline constexpr TColor clBlue{0, 0, 255};
inline constexpr TColor clFuchsia{255, 0, 255};
inline constexpr TColor clGreen{0, 128, 0};
inline constexpr TColor clNavy{0, 0, 128};
inline constexpr TColor clTeal{0, 128, 128};
inline constexpr TColor clStripBlue{0, 114, 184};
inline constexpr TColor clBackground{TColor::Source::Desktop};
inline constexpr TColor clWindowText{TColor::Source::WindowText};
inline constexpr TColor clHighlightText{TColor::Source::HighlightText};

// The desktop colour. Qt offers no way to read the colour of the desktop
// background, so this is the classic default desktop colour RGB(58, 110, 165)
// unless SetDesktopColour has given another. Windows painted in clBackground
// read it whenever they paint and repaint when the palette changes.
QColor DesktopColour();
void SetDesktopColour(const QColor& colour);

// The faces of the layouts: the window font ("MS Sans Serif", 11 px, regular),
// "MS Sans Serif" and "Times New Roman".
enum class Face : std::uint8_t { Window, Sans, Serif };

// A layout font: face, character height in 96-dpi pixels, style (fonts.h).
struct TextFont {
    Face face = Face::Window;
    int height = 11;
    unsigned style = Regular;
};

// The text height (character height plus internal leading) that the layouts
// were designed for, for a character height of the reference faces.
int ReferenceTextHeight(Face face, int characterHeight);

// The pixel size our face is drawn at for a layout's character height: the
// largest size whose line height does not exceed the reference text height,
// so that every text stays inside the box the layout stores for it.
int PixelSizeFor(Face face, int characterHeight, unsigned style);

// The font that draws a layout font.
QFont LookFont(const TextFont& font);

// The window font of every window: "MS Sans Serif", 11 px, regular.
QFont WindowFont();

}  // namespace kalorin::toolkit
