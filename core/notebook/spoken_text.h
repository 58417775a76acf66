// What a screen reader says where the screen shows more than words: a text
// with symbols set into its blank runs, the capacity of a picked
// substance, the check's question. Texts are UTF-8.
//
//   SentenceWithSymbols("Тело имеет массу      ,  изготовлено …      .", 6, {"m", …, "Q"})
//       -> "Тело имеет массу m, изготовлено … Q."
//   SpokenCapacity(4200) -> "це равно 4200 джоулей на килограмм-градус Цельсия"
//   SpokenQuestion("t₁", "°С") -> "Найти: тэ один, в градусах Цельсия"
//
// The answer of a worked solution is said from its document (spoken_render.h).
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

// The capacity of a picked substance, in the spoken words (spoken_words.h):
// 4200 -> "це равно 4200 джоулей на килограмм-градус Цельсия".
std::string SpokenCapacity(std::int32_t capacity);

// What the answer check asks for, said: the symbol sought and its unit
// ("Q", "Дж") -> "Найти: ку, в джоулях"; the screen shows «Найти: Q (в Дж)».
std::string SpokenQuestion(std::string_view symbol, std::string_view unit);

namespace detail {
// Appends a word after one blank, or none before a closing sign
// («,», «.», «;», «:», «!», «?», «)»): "Q = 1 Дж" + "." -> "Q = 1 Дж.".
void AppendSpoken(std::string& out, std::string_view word);
}  // namespace detail

}  // namespace kalorin
