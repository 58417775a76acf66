// What a screen reader says of a worked solution, rendered from its
// document (solution_document.h), never from its text. Each term has its
// spoken form here; for now a term is said as it is written (a number by its
// digits, a unit and a symbol by their signs), and the Russian words of
// numbers, units and symbols go into SpokenNumber, SpokenUnit and
// SpokenSymbol.
//
//   SpokenAnswer(<the water case, no remark>)  -> "Q = 672 000 Дж."
//   SpokenAnswer(<the same with two remarks>)  -> "Q = 672 000 Дж. Замечаний: 2, они в решении."
//   SpokenAnswer(<the specific-heat window's answer>)
//       -> "c = 4200 Дж/(кг·°С). По таблице ближе всего: Вода (4200 Дж/(кг·°С))."
//   SpokenResult("θ", "≈ 40 °С", "", <its document>)  -> "θ ≈ 40 °С."
//   SpokenResult("θ", "0 °С: льда ≈ …", "", …)        -> "θ = 0 °С: льда ≈ …."
//   SpokenResult("m₂", "не больше 0,202 кг", "", …)    -> "m₂ не больше 0,202 кг."
//   SpokenResult("θ", "", "Не указана масса m₂ тела 2.", …) -> the message
//
// Nothing here raises.
#pragma once

#include <string>
#include <string_view>

#include "core/notebook/solution_document.h"

namespace kalorin {

// One term as it is said.
std::string SpokenNumber(const doc::Number& number);
std::string SpokenUnit(std::string_view unit);
std::string SpokenSymbol(const doc::Symbol& symbol);

// One line as it is said: its terms in order (a heading as its words).
std::string SpokenLine(const doc::Line& line);

// The answer as a screen reader says it: the answer section's lines without
// their heading, one sentence each, and the number of remarks when there are
// any: «Замечаний: 1, оно в решении.», «Замечаний: 2, они в решении.».
std::string SpokenAnswer(const SolutionDocument& document);

// The answer of a window whose result field shows it rounded: the
// quantity's symbol before the field's text ("θ ≈ 40 °С.", or with "=" where
// the text starts with a value: "θ = 0 °С: льда ≈ … кг."), then the number
// of remarks of the document when there are any. Where the field shows no
// answer, `message`, the window's words for why.
std::string SpokenResult(std::string_view symbol, std::string_view resultText, std::string_view message,
                         const SolutionDocument& document);

}  // namespace kalorin
