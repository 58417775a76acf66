// What a screen reader says of a worked solution, rendered from its
// document (solution_document.h), never from its text: each term in the
// spoken words (spoken_words.h) — a number as the speech engine reads it
// right, a unit declined after its number, a symbol by its Russian name, a
// sign of a formula in words, words with the notation in them said.
//
//   SpokenLine([Q][=][2][·][4200][·][(][100][−][20][)][=][672 000][Дж])
//       -> "ку равно 2 умножить на 4200 умножить на скобка открывается 100
//           минус 20 скобка закрывается равно 672000 джоулей"
//   SpokenLine([t][₁][=][−20][°С]) -> "тэ один равно минус 20 градусов Цельсия"
//   SpokenLine([растает][ ][3,45][кг][ льда из ][8,36][кг])
//       -> "растает три целых сорок пять сотых килограмма льда из восьми целых
//           тридцати шести сотых килограмма": a number after a preposition in
//           its case, its unit agreeing (spoken::CaseAfter)
//   SpokenLines(<the water case>) -> {"Дано:", "эм равно 2 килограмма", …,
//       "", "Ответ: ку равно 672000 джоулей."}: one line for each line of its
//       plain text, a blank one for each blank line
//   SpokenAnswer(<the water case, no remark>)  -> "ку равно 672000 джоулей."
//   SpokenAnswer(<the same with two remarks>)
//       -> "ку равно 672000 джоулей. Замечаний: 2, они в решении."
//   SpokenAnswer(<the specific-heat window's answer>)
//       -> "це равно 4200 джоулей на килограмм-градус Цельсия. По таблице ближе
//           всего: Вода (4200 джоулей на килограмм-градус Цельсия)."
//   SpokenResult("θ", "≈ 40 °С", "", <its document>)  -> its answer:
//       "тэта равно 40 градусов Цельсия."
//   SpokenResult("θ", "", [Words «Не указана масса »] [Symbol m₂] [Words « тела 2.»], …)
//       -> the message said from its terms: "Не указана масса эм два тела 2."
//
// Nothing here raises.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/notebook/solution_document.h"
#include "core/notebook/verdict.h"

namespace kalorin {

// One term as it is said.
std::string SpokenNumber(const doc::Number& number);
std::string SpokenSymbol(const doc::Symbol& symbol);

// One line as it is said: its terms in order (a heading as its words).
std::string SpokenLine(const doc::Line& line);

// The whole solution, line for line as PlainText writes it; and the same
// lines each ending in "\n", as PlainText ends them.
std::vector<std::string> SpokenLines(const SolutionDocument& document);
std::string SpokenSolution(const SolutionDocument& document);

// The answer as a screen reader says it: the answer section's lines without
// their heading, one sentence each, and the number of remarks when there are
// any: «Замечаний: 1, оно в решении.», «Замечаний: 2, они в решении.».
std::string SpokenAnswer(const SolutionDocument& document);

// The answer of the heat-exchange window: the document's answer where the
// result field shows one, otherwise the window's message, said from its
// terms (SpokenVerdict).
std::string SpokenResult(std::string_view symbol, std::string_view resultText, const VerdictDocument& message,
                         const SolutionDocument& document);

}  // namespace kalorin
