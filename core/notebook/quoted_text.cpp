/*
 * Reads UTF-8 one character at a time and builds a short quotation on top of that, replacing
 * broken bytes with U+FFFD so the quotation can be cut only between characters.
 */
#include "core/notebook/quoted_text.h"

namespace kalorin::detail {

Character DecodeCharacter(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 1) return {lead, 1, true};
    // A length of 1 lets the caller resume at the very next byte.
    if (length == 0 || i + length > text.size()) return {U'\uFFFD', 1, false};
    // Keeps the lead byte's payload bits: for C2 B0 the mask is 0x1F, giving 2, then 2 · 64 + 0x30
    // = U+00B0.
    char32_t cp = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return {U'\uFFFD', 1, false};
        cp = (cp << 6) | (next & 0x3F);
    }
    return {cp, length, true};
}

std::string QuotedText(std::string_view text) {
    constexpr int kMostCharacters = 40;
    std::string out;
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        if (characters == kMostCharacters) return out + "…";
        const Character ch = DecodeCharacter(text, i);
        out.append(ch.valid ? text.substr(i, ch.length) : std::string_view("\uFFFD"));
        i += ch.length;
    }
    return out;
}

}  // namespace kalorin::detail
