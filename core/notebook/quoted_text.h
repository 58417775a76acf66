// The core's own helpers for UTF-8 texts, shared by the texts it writes: one
// character decoded, and a pupil's text quoted whole and short.
//
//   DecodeCharacter("°С", 0)       -> {U+00B0, 2, valid}
//   DecodeCharacter("\xD0", 0)     -> {U+FFFD, 1, not valid}  (a cut sequence)
//   QuotedText("200 г")            -> "200 г"
//   QuotedText(41 × "я")           -> 40 × "я" + "…"
//   QuotedText("5\xFF")            -> "5\uFFFD"
//
// Internal to the core: the windows take texts the core has already made.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kalorin::detail {

// One character of a UTF-8 text: its code point and the length of its
// sequence. A byte that starts no whole sequence is one character, U+FFFD.
struct Character {
    char32_t cp;
    std::size_t length;
    bool valid;
};

// The character that starts at byte i (i < text.size()).
Character DecodeCharacter(std::string_view text, std::size_t i);

// A pupil's text as the program quotes it: whole UTF-8 (a byte that is not
// stands as U+FFFD) and at most 40 characters, a longer text cut with "…".
std::string QuotedText(std::string_view text);

}  // namespace kalorin::detail
