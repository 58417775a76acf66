// The font faces of the program, embedded in the executable from Debian's
// font packages and named explicitly, so every machine lays text out alike.
// They are cut-down copies under names of their own (see
// tools/subset_font.py): "Kalorin Sans" is PT Sans, "Kalorin Serif" is
// Liberation Serif.
//
// Sizes are character heights in pixels at 96 dpi (QFont pixel sizes).
#pragma once

#include <QFont>

namespace kalorin::toolkit {

inline constexpr const char* kSansFace = "Kalorin Sans";   // PT Sans; stands for "MS Sans Serif"
inline constexpr const char* kSerifFace = "Kalorin Serif"; // Liberation Serif; stands for "Times New Roman"

// Sets up the application's font database for the embedded faces: it knows
// no fonts of the system. Call once, after the application object exists and
// before any text is measured; later calls do nothing. Each style of a face
// is registered when SansFont or SerifFont first asks for it.
void RegisterFonts();

enum FontStyle : unsigned { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };

QFont SansFont(int characterHeight, unsigned style = Regular);
QFont SerifFont(int characterHeight, unsigned style = Regular);

// The height of a line of text, as QFontMetrics::height() gives it for
// SansFont or SerifFont at that pixel size, of the face named (kSansFace or
// kSerifFace) in a style (Bold, Italic; Underline changes nothing), measured
// on a font engine of its own that goes at once: measuring many sizes
// leaves no engine of each in Qt's font cache, and registers no face.
//   LineHeight(kSansFace, 11, Regular) → QFontMetrics(SansFont(11)).height()
//   a face other than the program's two → 0
int LineHeight(const char* face, int pixelSize, unsigned style = Regular);

// The sans face, with the serif face behind it for the characters the sans
// face lacks (the Greek λ, the prime ′): for texts that hold formulas. No
// face but the program's own is merged in.
QFont SansFontWithSerifFallback(int characterHeight, unsigned style = Regular);

}  // namespace kalorin::toolkit
