// What a screen reader says where the screen shows more than words: a text
// with symbols set into its blank runs, the answer of a calculation, the
// capacity of a picked substance. Texts are UTF-8.
//
//   SentenceWithSymbols("Тело имеет массу      ,  изготовлено …      .", 6, {"m", …, "Q"})
//       -> "Тело имеет массу m, изготовлено … Q."
//   SpokenAnswer(<a worked solution with two remarks>)
//       -> "Q = 672 000 Дж. Замечаний: 2, они в решении."
//   SpokenCapacity(4200) -> "це равно 4200 джоулей на килограмм-градус Цельсия"
//   SpokenQuestion("t₁", "°С") -> "Найти: тэ один, в градусах Цельсия"
//   SpokenResult("θ", "≈ 40 °С", "", <its solution>) -> "θ ≈ 40 °С."
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kalorin {

// The text with each run of at least `minBlanks` blanks replaced, in order,
// by the next symbol, and every other run of blanks by one blank: words and
// symbols stand one blank apart, with no blank before a comma, full stop or
// other closing sign. A run beyond the last symbol reads as one blank; blanks
// at either end go.
std::string SentenceWithSymbols(std::string_view text, int minBlanks, const std::vector<std::string>& symbols);

// The answer of a worked solution as a screen reader says it: the answer
// line without its heading, the lines that follow it up to the next blank
// line (the substance the table suggests, a note on the data), one sentence
// each, and the number of remarks when there are any.
std::string SpokenAnswer(std::string_view solution);

// The answer of a window whose result field shows it rounded: the
// quantity's symbol before the field's text ("θ ≈ 40 °С.", or with "=" where
// the text starts with a value: "θ = 0 °С: льда ≈ … кг."), then the number
// of remarks of the solution when there are any. Where the field shows no
// answer, `message`, the window's words for why.
std::string SpokenResult(std::string_view symbol, std::string_view resultText, std::string_view message,
                         std::string_view solution);

// The capacity of a picked substance, in the spoken words (spoken_words.h):
// 4200 -> "це равно 4200 джоулей на килограмм-градус Цельсия".
std::string SpokenCapacity(std::int32_t capacity);

// What the answer check asks for, said: the symbol sought and its unit
// ("Q", "Дж") -> "Найти: ку, в джоулях"; the screen shows «Найти: Q (в Дж)».
std::string SpokenQuestion(std::string_view symbol, std::string_view unit);

}  // namespace kalorin
