#include "toolkit/look.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <map>
#include <tuple>

namespace kalorin::toolkit {
namespace {

QColor& StoredDesktopColour() {
    static QColor colour(58, 110, 165);
    return colour;
}

}  // namespace

QColor TColor::Resolve(const QColor& inherited) const {
    switch (source_) {
        case Source::Fixed: return QColor(r_, g_, b_);
        case Source::Desktop: return DesktopColour();
        case Source::WindowText: return QGuiApplication::palette().color(QPalette::WindowText);
        case Source::HighlightText: return QGuiApplication::palette().color(QPalette::HighlightedText);
        case Source::Default: break;
    }
    return inherited;
}

QColor DesktopColour() { return StoredDesktopColour(); }

void SetDesktopColour(const QColor& colour) { StoredDesktopColour() = colour; }

int ReferenceTextHeight(Face face, int characterHeight) {
    if (face == Face::Window) return 13;
    if (face == Face::Serif) {
        // Times New Roman: ascent 0.891 em + descent 0.216 em, rounded up.
        return (characterHeight * 1107 + 999) / 1000;
    }
    // MS Sans Serif is a bitmap face made in a few sizes; a character height
    // is drawn with the nearest size, whose text height is this.
    switch (characterHeight) {
        case 11: return 13;
        case 13: return 16;
        case 16: return 20;
        case 19: case 20: return 24;
        case 24: return 29;
        case 33: case 35: return 37;
        case 40: return 48;
        default: return (characterHeight * 6 + 4) / 5;
    }
}

int PixelSizeFor(Face face, int characterHeight, unsigned style) {
    static std::map<std::tuple<Face, int, unsigned>, int> cache;
    const auto key = std::make_tuple(face, characterHeight, style & (Bold | Italic));
    if (auto found = cache.find(key); found != cache.end()) return found->second;

    const int limit = ReferenceTextHeight(face, characterHeight);
    const auto heightAt = [&](int size) { return LineHeight(face == Face::Serif ? kSerifFace : kSansFace, size, style); };
    // Line heights grow with the size. Each size measured loads the face at
    // that size (on an engine let go at once), so the search starts from the
    // size in proportion to the limit and steps from there to the largest
    // size that fits.
    int size = characterHeight;
    const int full = heightAt(size);
    if (full > limit && characterHeight > 1) {
        size = std::clamp(limit * characterHeight / std::max(full, 1), 1, characterHeight - 1);
        if (heightAt(size) <= limit) {
            while (size + 1 < characterHeight && heightAt(size + 1) <= limit) ++size;
        } else {
            while (size > 1 && heightAt(size - 1) > limit) --size;
            size = std::max(size - 1, 1);
        }
    }
    cache.emplace(key, size);
    return size;
}

QFont LookFont(const TextFont& font) {
    const Face face = font.face;
    const int height = face == Face::Window ? 11 : font.height;
    const unsigned style = face == Face::Window ? Regular : font.style;
    const int size = PixelSizeFor(face, height, style);
    return face == Face::Serif ? SerifFont(size, style) : SansFont(size, style);
}

QFont WindowFont() { return LookFont(TextFont{}); }

}  // namespace kalorin::toolkit
