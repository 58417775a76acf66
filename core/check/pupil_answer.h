// The pupil's own answer, typed into «Ваш ответ:» as it stands in the
// notebook, read as a number in the window's unit (J, kg, °С, J/(kg·°С)).
//
// Texts are UTF-8. "~" below stands for a no-break space (U+00A0); "−" is
// the minus sign U+2212. Q window unless told:
//
//   "672000"              -> 672000
//   "672 000", "672~000"  -> 672000     digits grouped in threes by a space,
//   "1 234 567,5"         -> 1234567.5  a no-break space or a narrow or thin
//                                       one (U+202F, U+2009)
//   "0,5", "0.5", ",5"    -> 0.5        a decimal comma or point
//   "5.", "5,"            -> 5
//   "−40", "-40", "+40"   -> −40, −40, 40
//   "6,72·10⁵"            -> 672000     "·" (U+00B7), "⋅" (U+22C5), "*" or
//   "6,72 · 10⁵", "6,72*10⁵", "6,72×10⁵" "×" before a power of ten
//   "5·10⁻³"              -> 0.005      superscript digits, "⁻" for minus
//   "1,5*10^5", "1,5·10^5" -> 150000    "^" and digits, with a sign ("-",
//   "1,5*10^-5", "1,5*10^(−5)"          "−" or "+") and brackets allowed
//   "10⁵", "10^5"         -> 100000     a power of ten alone
//   "1.5e5", "1,5E5"      -> 150000     "e" or "E", Latin or Cyrillic
//   "1.5е5", "2e-3", "2e+3"
//   "≈252000", "252 000 Дж." -> 252000  "≈" before, a period after
//   "1,5х10⁵", "1,5x10⁵", "1,5 · 10 ⁵" -> 150000   ("х" Cyrillic or Latin)
//   "252 kJ", "252 КДЖ"   -> 252000     kilojoules in any case, Latin too
//   "672 кДж"             -> 672000     a unit after the number, with or
//   "672кДж", "0,672 МДж" -> 672000     without a blank; converted as
//   "672 000 Дж"          -> 672000     typed_units.h converts (to 15
//                                       significant digits)
//   "Q = 672 кДж"         -> 672000     the window's own symbol and "=" or
//   "Q≈6,7·10⁵ Дж"        -> 670000     "≈" before the number (Q; m or м;
//                                       t₁, t1 or t; t₂, t2 or t; c or с)
//   mass window:     "2 кг" -> 2, "200 г" -> 0.2, "500 мг" -> 0.0005, "2 т" -> 2000
//   temperature windows: "20 °С", "20 °C", "20°С", "20 С", "20 C", "20 ºС",
//                    "20 ℃" -> 20;   "300 К", "300 K" -> 26.85
//   specific-heat window: "4200", "4200 Дж/(кг·°С)", "4200 Дж/(кг*С)",
//                    "4200 Дж/кг°С", "4200 Дж/(кг·К)" -> 4200;
//                    "4,2 кДж/(кг·°С)" -> 4200
//
// Rejected, with what the caller shows (AnswerReadingText):
//
//   OtherQuantity: a unit of another quantity than the window's unknown:
//     Q window "2 кг", mass window "200 Дж", temperature window "5 кг",
//     specific-heat window "4200 Дж" (a unit of heat, not of capacity)
//       -> «В ответе «2 кг» стоит единица массы, а в этом окне ищется
//           количество теплоты Q: напишите ответ в Дж, кДж или МДж.»
//   NotUnderstood: anything else:
//     "", "   ", "Дж", "сорок", "12abc", "1,2,3", "1.5.2", "6720 000"
//     (a group of four digits before a blank), "672 00", "1 5", "2 10⁵",
//     "1,5·10", "1,5·10^", "1,5·10⁻", "1,5e", "10⁵⁵⁵⁵" (beyond the double
//     range), "1e400", "1e-400" (below it: no such answer), "5 гр",
//     "5 мДж", "--5", "− 5" (a blank after the sign), "m = 2" in the Q window,
//     "Q = " alone
//       -> «Не понял ответ: «сорок». Напишите число, например 672~000 или
//           6,72·10⁵.»  (the text cut to 40 characters, whole UTF-8);
//     an empty or blank answer -> «Введите ответ.»
//
// Nothing here raises, for any bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/notebook/typed_units.h"
#include "core/notebook/verdict.h"
#include "core/notebook/worked_solution.h"

namespace kalorin {

struct PupilAnswer {
    enum class Status { Number, NotUnderstood, OtherQuantity };
    Status status;
    double value = 0;                  // Number: the answer in the window's unit (finite)
    UnitKind unitKind = UnitKind::Mass;  // OtherQuantity: what the typed unit measures
    // Number: the number as typed and its unit, when that is not the
    // window's own unit ("1 т" in the mass window: {1, Tonne}).
    std::optional<TypedValue> typed = std::nullopt;
};

// A number as a pupil writes it (every form above) and the unit after it, if
// any: the reading behind ReadPupilAnswer, for a value of any quantity.
// None for a text that is no number with a known unit, or leaves the double
// range. "200 г" -> {200, Gram}; "6,72·10⁵" -> {672000, none}.
struct WrittenNumber {
    double number;                  // as written, in the unit written
    std::optional<TypedUnit> unit;  // none: no unit
};
std::optional<WrittenNumber> ReadWrittenNumber(std::string_view text);

// What a unit of a kind is called after «стоит»: «единица массы»,
// «единица времени», «знак процента».
std::string_view UnitKindWords(UnitKind kind);

// Reads the pupil's answer for the window that seeks `unknown`.
PupilAnswer ReadPupilAnswer(std::string_view text, Quantity unknown);

// What the caller shows for an answer that is not a number (NotUnderstood or
// OtherQuantity); "" for a Number.
std::string AnswerReadingText(std::string_view text, const PupilAnswer& answer, Quantity unknown);

// What the answer check asks for in the window that seeks `unknown`:
// «Найти: Q (в Дж)», «Найти: m (в кг)», «Найти: t₁ (в °С)»,
// «Найти: t₂ (в °С)», «Найти: c (в Дж/(кг·°С))».
std::string QuestionText(Quantity unknown);

// «Не понял ответ: «…». Напишите число, например 672 000 или 6,72·10⁵.»
std::string NotUnderstoodText(std::string_view text);
// The same as a verdict's document: the pupil's text kept as written, the
// example's numbers and the units as terms.
VerdictDocument NotUnderstoodVerdict(std::string_view text, const VerdictDocument& example);
VerdictDocument AnswerReadingVerdict(std::string_view text, const PupilAnswer& answer, Quantity unknown);

}  // namespace kalorin
