// What the speech engine makes of the texts a screen reader is handed: each
// goes through `espeak-ng -q -x -v ru` (which prints the phonemes it would
// say), all of them in one run, and a text is heard wrong when
//   - the engine switches its voice for part of it («(en)», «(el)»),
//   - a digit group follows a separator (the engine reads «252 000» as two
//     numbers, the thousands as «ноль ноль ноль»),
//   - a unit sign, a sign of a formula, a sub- or superscript, or a Latin or
//     Greek letter is left to the engine,
//   - a number after a preposition that declines it is left in digits, which
//     the engine reads in the nominative («до 20» as «до двадцать»).
// A failure names the text, what is wrong and what the engine made of it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalorin::engine {

// A text handed to a screen reader and where it comes from («the answer of
// the water case»).
struct Heard {
    std::string where;
    std::string text;
};

// Whether espeak-ng can be run here.
bool EngineAvailable();

// The engine's phonemes of each text, in order (one run of the engine).
std::vector<std::string> EngineReadings(const std::vector<std::string>& texts);

// What is wrong with a text as the engine reads it ("" when nothing).
std::string WhatIsHeardWrong(const std::string& text, const std::string& phonemes);

// Every text heard right, or a failure that lists each wrong one.
testing::AssertionResult HeardRight(const std::vector<Heard>& texts);

}  // namespace kalorin::engine
