#include "shell/fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace kalorin::shell {
namespace {

// The embedded font files (resources made from Debian's font packages).
constexpr const char* kFontFiles[] = {
    ":/fonts/PTS55F.ttf",                      // PT Sans
    ":/fonts/PTS75F.ttf",                      // PT Sans Bold
    ":/fonts/PTS56F.ttf",                      // PT Sans Italic
    ":/fonts/PTS76F.ttf",                      // PT Sans Bold Italic
    ":/fonts/LiberationSerif-Regular.ttf",     // Liberation Serif
    ":/fonts/LiberationSerif-Bold.ttf",        // Liberation Serif Bold
    ":/fonts/LiberationSerif-Italic.ttf",      // Liberation Serif Italic
    ":/fonts/LiberationSerif-BoldItalic.ttf",  // Liberation Serif Bold Italic
};

QFont MakeFont(const char* face, int characterHeight, unsigned style) {
    QFont font(QString::fromLatin1(face));
    font.setFamilies(QStringList{QString::fromLatin1(face)});
    font.setPixelSize(characterHeight > 0 ? characterHeight : 1);
    font.setBold((style & Bold) != 0);
    font.setItalic((style & Italic) != 0);
    font.setUnderline((style & Underline) != 0);
    // Our faces cover every text of the program; no glyphs from other faces
    // are mixed in, so every machine shows the same letters.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
    return font;
}

}  // namespace

void RegisterFonts() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    for (const char* file : kFontFiles) {
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0) {
            qWarning("Kalorin: the font %s cannot be registered", file);
        }
    }
}

QFont SansFont(int characterHeight, unsigned style) {
    return MakeFont(kSansFace, characterHeight, style);
}

QFont SerifFont(int characterHeight, unsigned style) {
    return MakeFont(kSerifFace, characterHeight, style);
}

}  // namespace kalorin::shell
