// Worked solutions: a calculation written out the way a pupil writes it in
// the notebook («Дано / Решение / Ответ»), with remarks where the data make
// no physical sense or a field was not read as the pupil meant.
//
// Texts are UTF-8. Numbers are written in the school's notation: decimal
// comma, the integer part grouped in threes by a no-break space (U+00A0)
// from five digits on, "−" (U+2212) for minus, and powers of ten with
// superscript digits:
//
//   SchoolNumber(4200)      -> "4200"          SchoolNumber(10000)  -> "10 000"
//   SchoolNumber(672000)    -> "672 000"       SchoolNumber(-10.5)  -> "−10,5"
//   SchoolNumber(0.1)       -> "0,1"           SchoolNumber(-0.0)   -> "0"
//   SchoolNumber(1.8e15)    -> "1,8·10¹⁵"      SchoolNumber(5e-5)   -> "5·10⁻⁵"
//   SchoolNumber(1.0/3)     -> "0,3333333333333333"  (shortest text that
//                              reads back as the same double)
//   SchoolNumber(+inf)      -> "∞"             SchoolNumber(NaN)    -> "NaN"
//
// A result field's text in the same notation (trimmed, trailing zeros of the
// fraction dropped; the field's own digits, never more):
//
//   "    672000.000000"  -> "672 000"     "         0.333333" -> "0,333333"
//   "        -0.000000"  -> "0"           " 1.50000000E+0040" -> "1,5·10⁴⁰"
//   "             +Inf"  -> "+Inf"        "Nan"               -> "Nan"
//
// Nothing here raises: the values are those a press has already read and
// computed, and every double, infinities and NaN included, has a text.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/notebook/solution_document.h"
#include "core/physics/formula_solvers.h"
#include "core/physics/phase_stages.h"

namespace kalorin {

// One input field of a press: what it held and what it was read as.
struct GivenField {
    Quantity quantity;
    std::string text;       // the field's text as typed
    double value;           // ReadNumber's value of it
    bool isNumber;          // ReadNumber's position was 0
};

// The substance behind c in a window that takes c from its list.
struct PickedSubstance {
    std::string_view name;   // the row's name; empty when no row was ever picked
    std::int32_t capacity;   // the capacity used (0 with no pick)
    std::string shown;       // the text standing in the list's text part
};

// Everything one successful press did.
struct Press {
    Quantity unknown;                         // what the window solves for
    std::vector<GivenField> fields;           // the inputs, in reading order
    std::optional<PickedSubstance> substance; // the four windows with a list
    double result;                            // the solver's result
    std::string_view resultText;              // the result field's new text
    // The specific-heat window: the row of the table nearest to c, or none
    // within the search's limit.
    std::optional<int> suggestion = std::nullopt;
};

// The worked solution of a press, as a document (solution_document.h) whose
// plain text reads:
//
//   Дано:
//   m = 2 кг
//   t₁ = 20 °С
//   t₂ = 100 °С
//   c = 4200 Дж/(кг·°С) (Вода)
//   Найти: Q
//
//   Решение:
//   Q = m·c·(t₂ − t₁)
//   Q = 2 · 4200 · (100 − 20) = 672 000 Дж
//
//   Ответ: Q = 672 000 Дж.
//
// followed, when one applies, by a blank line and a "Замечания:" block. The
// formula is the one the window shows; the answer is the result field's text
// with "=" when that text reads back as the computed double, "≈" otherwise.
// The substitution line decides the answer; the document's right step is it
// without its result. `staged`: the staged part (staged_text.h) of the
// press's StagedTaskOf, solved by the caller (solved_texts.h), or none; its
// remark joins «Замечания», its section follows them, and its step decides.
// `solved`: that task and its stages as solved (or none), that the
// document's body (its stages, start and end, for the heating curve) is
// written from.
struct StagedPart;
struct StagedTask;
struct SolvedTask {
    const StagedTask& task;  // the press's StagedTaskOf: the values meant
    const StagedSolution& stages;
};
SolutionDocument WorkedDocument(const Press& press, std::optional<StagedPart> staged, const SolvedTask* solved);

// The value a field's text means where the program read it otherwise and the
// solution's remark says what was meant: a unit of the field's quantity
// converted («200 г» -> 0,2 kg, «263 К» -> −10,15 °С) or a decimal comma
// («0,2», read as 0 -> 0,2); none where the field reads as typed or the text
// means nothing else. The staged solution and the answer check use it.
std::optional<double> MeantValue(const GivenField& field);

// A press's values indexed by Quantity: the fields as read (as meant, with
// `meant`: MeantValue where the program read a field otherwise), the
// list's c, and the unknown as computed. Fields m = «200 г» (read 200),
// t₁ 20, t₂ 100, c 4200, Q computed 1,68·10⁸ -> {1,68·10⁸, 200, 20, 100,
// 4200}, meant: m 0,2.
std::array<double, 5> PressValues(const Press& press, bool meant);

// The parts of a solution a check of the pupil's answer quotes:
//
//   QuantitySymbol(Quantity::t1) -> "t₁"       QuantityUnit(Quantity::c) -> "Дж/(кг·°С)"
//   SubstitutionText(Quantity::Q, {Q, m, t1, t2, c} = {0, 2, 20, 100, 4200})
//                                -> "Q = 2 · 4200 · (100 − 20)"
//
// SubstitutionText is the solution's substitution line up to its result: the
// values are indexed by Quantity, the unknown's own is not used. The same as
// the document's parts: SubstitutionLine (that line's terms), QuantityTerm
// (Quantity::t1 -> the symbol {"t", "1"}), FormulaLine (the formula's line).
std::string_view QuantitySymbol(Quantity q);
std::string_view QuantityUnit(Quantity q);
std::string SubstitutionText(Quantity unknown, const std::array<double, 5>& values);
doc::Line SubstitutionLine(Quantity unknown, const std::array<double, 5>& values);
doc::Term QuantityTerm(Quantity q);

// A double in the school's notation (see above).
std::string SchoolNumber(double value);

// A double rounded to `significant` digits (1 to 17) first, in the school's
// notation: (26.850000000000023, 15) -> "26,85", (0.23200000001, 3) -> "0,232".
std::string SchoolNumberRounded(double value, int significant);

// The formula line of the window that solves for `unknown`, as the solution
// writes it: Q -> "Q = m·c·(t₂ − t₁)", m -> "m = Q / (c·(t₂ − t₁))".
const std::string& FormulaOf(Quantity unknown);
const doc::Line& FormulaLine(Quantity unknown);

// A result field's text in the school's notation (see above).
std::string SchoolFieldText(std::string_view fieldText);

}  // namespace kalorin
