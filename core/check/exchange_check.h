// The answer check of the heat-exchange window, by the rule of the
// calculators' check (mistake_catalogue.h): the answer of the window's own
// solution is the right one; the pupil's answer is right within 1 % of it,
// or as it is rounded to two or three significant figures (a temperature
// within 1 % of the greatest change of a body's temperature, at least
// 0,5 °С, so that 273 К is 0 °С), and only where no typical mistake of heat
// balance lies nearer. A wrong one is compared with the typical mistakes'
// answers, made on the same data (the catalogue's entries marked X), and
// the nearest is named with a right step from the solution (the step
// without its result: the check never shows the answer).
//
// The answer is read as the window's fields read values (a unit of the
// unknown's quantity is converted; η as % or a fraction) after an optional
// «θ =» of the unknown's own symbol.
//
// Water 0,5 kg at 20 °С in an aluminium vessel of 0,2 kg, iron 0,3 kg at
// 300 °С dropped in (θ ≈ 36,0 °С):
//   «36»     -> «Верно.»
//   «37,3»   -> «Неверно: похоже, в балансе пропущено тело 2 (алюминий).
//               Верный шаг: …» (the vessel left out, 3,6 % off)
//   «123»    -> «Неверно. Это не похоже ни на одну из типичных ошибок: …»
//
// Nothing here raises.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/check/exchange_press.h"
#include "core/check/mistake_catalogue.h"

namespace kalorin {

// The typical mistakes' answers on a press, in the catalogue's order, in
// the program's unit of the unknown (η a fraction).
std::vector<MistakeAnswer> ExchangeMistakeAnswers(const ExchangePress& press);

// «Найти: θ (в °С)», «Найти: m₂ (в кг)», «Найти: η (в %)».
std::string ExchangeQuestionText(const ExchangeChoice& choice);

// The verdict's document (verdict.h). The window's message and a range's
// words (range_words.h) come written whole and are kept as written.
struct ExchangeVerdictDocument {
    VerdictDocument verdict;
    bool solvable = false;  // the fields have a worked solution to show
};

// The whole check of a typed answer against a press of the fields.
ExchangeVerdictDocument ExchangeVerdictOf(const ExchangePress& press, std::string_view answer);

// The same verdict's plain text.
struct ExchangeVerdict {
    std::string text;
    bool solvable = false;
};
ExchangeVerdict CheckExchangeAnswer(const ExchangePress& press, std::string_view answer);

// The window's check of a typed answer: its fields pressed for the check
// (the solution's document, no plain text of it) and the answer judged, as
// ExchangeVerdictOf(PressExchange(texts), answer) judges it.
ExchangeVerdictDocument CheckTypedExchangeAnswer(const ExchangeTexts& texts, std::string_view answer);

}  // namespace kalorin
