#include "toolkit/fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <fontconfig/fontconfig.h>

#include <mutex>

#include "toolkit/built_in_files.h"

namespace kalorin::toolkit {
namespace {

// The embedded font files (cut down at build time from Debian's font
// packages), by style: regular, bold, italic, bold italic.
constexpr const char* kSansFiles[] = {
    ":/fonts/KalorinSans-Regular.ttf",
    ":/fonts/KalorinSans-Bold.ttf",
    ":/fonts/KalorinSans-Italic.ttf",
    ":/fonts/KalorinSans-BoldItalic.ttf",
};
constexpr const char* kSerifFiles[] = {
    ":/fonts/KalorinSerif-Regular.ttf",
    ":/fonts/KalorinSerif-Bold.ttf",
    ":/fonts/KalorinSerif-Italic.ttf",
    ":/fonts/KalorinSerif-BoldItalic.ttf",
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
    // Unhinted outlines. Light hinting would move no letter and change no
    // line height (advances and line metrics come from the design either
    // way), but it has FreeType's auto-hinter fit every glyph that is laid
    // out, a sixth of the work of building the 21 windows, most of them
    // hidden.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// How text is rendered: grey antialiasing without hinting, the same on
// every machine.
constexpr char kRendering[] = R"(<?xml version="1.0"?>
<fontconfig>
  <match target="pattern">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>false</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintnone</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>
  </match>
</fontconfig>
)";

// The program draws every text in its own faces, so the font configuration
// of the system (its rules and the list of its installed fonts, slow to read
// at start-up) has nothing to give: the font database starts from a
// configuration of its own that knows no system fonts.
void UseOwnFontConfiguration() {
    FcConfig* config = FcConfigCreate();
    if (!config) return;
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kRendering), FcTrue) ||
        !FcConfigSetCurrent(config)) {
        qWarning("Kalorin: the font configuration cannot be set; the system's is used");
    }
    FcConfigDestroy(config);  // the current configuration keeps its own reference
}

// Registers the file of one style of a face, once. A face costs time and
// memory to register, so only the styles that some text asks for are. The
// sheet's pictures are drawn on several threads at once: a style first asked
// for there is registered by one of them while the others wait, so that no
// text is laid out in a face not yet registered.
std::mutex registering;

void RegisterFace(const char* const (&files)[4], bool (&registered)[4], unsigned style) {
    RegisterFonts();
    const unsigned index = ((style & Italic) ? 2u : 0u) + ((style & Bold) ? 1u : 0u);
    const std::lock_guard<std::mutex> lock(registering);
    if (registered[index]) return;
    if (QFontDatabase::addApplicationFontFromData(BuiltInFile(files[index])) < 0) {
        qWarning("Kalorin: the font %s cannot be registered", files[index]);
    }
    registered[index] = true;
}

bool sansRegistered[4] = {};
bool serifRegistered[4] = {};

}  // namespace

void RegisterFonts() {
    static std::once_flag configured;
    std::call_once(configured, UseOwnFontConfiguration);
}

QFont SansFont(int characterHeight, unsigned style) {
    RegisterFace(kSansFiles, sansRegistered, style);
    return MakeFont(kSansFace, characterHeight, style);
}

QFont SerifFont(int characterHeight, unsigned style) {
    RegisterFace(kSerifFiles, serifRegistered, style);
    return MakeFont(kSerifFace, characterHeight, style);
}

int LineHeight(const char* face, int pixelSize, unsigned style) {
    const bool sans = qstrcmp(face, kSansFace) == 0;
    if (!sans && qstrcmp(face, kSerifFace) != 0) return 0;
    const unsigned index = ((style & Italic) ? 2u : 0u) + ((style & Bold) ? 1u : 0u);
    const QRawFont font(BuiltInFile((sans ? kSansFiles : kSerifFiles)[index]), pixelSize > 0 ? pixelSize : 1,
                        QFont::PreferNoHinting);
    // As QFontMetrics::height(): the ascent and the descent, each rounded.
    return qRound(font.ascent()) + qRound(font.descent());
}

QFont SansFontWithSerifFallback(int characterHeight, unsigned style) {
    RegisterFace(kSansFiles, sansRegistered, style);
    RegisterFace(kSerifFiles, serifRegistered, style);
    QFont font = MakeFont(kSansFace, characterHeight, style);
    font.setFamilies(QStringList{QString::fromLatin1(kSansFace), QString::fromLatin1(kSerifFace)});
    // Merged only with the serif face: the font configuration knows no
    // other.
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace kalorin::toolkit
