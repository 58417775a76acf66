// Checking the pupil's own answer: the pupil solves the problem in the
// notebook, types the answer, and the program says whether it is right and,
// when it is not, which typical mistake gives the pupil's number.
//
// The task is what the window's calculate button would solve: the given
// values as the worked solution says the pupil meant them (TaskOf: «200 г»
// is 0,2 kg, «0,2» is 0,2 though the field reads 0; the verdict says so), c
// from the substance picked, and the window's unknown. The check runs the
// same solver (formula_solvers.h) on them, and judges by what the worked
// solution concludes:
//   - where the data cross a change of state, the staged answer alone is
//     right (StagedAnswer::Expected::StagedOnly, as TaskOf gives it) and the
//     formula's is the change left out;
//   - where the stages stop at a value the tables lack, nothing is «Верно»:
//     an answer beyond the solution's bound is wrong with the bound's
//     reason, one within it (WithinBound) agrees with the tables but cannot
//     be checked exactly; the formula's answer is the change left out;
//   - where the data cannot be (a temperature below −273,15 °С, a mass or c
//     of zero or less, from the data or given), the verdict says so and
//     nothing is right (Impossible).
//
// Right, wrong and the mistake named: by the catalogue's rule
// (mistake_catalogue.h), with the right answers above and the typical
// mistakes of the window made on the same data (typical_mistakes.h gives
// what each makes of them): the pupil's answer p is right within 1 % of the
// answer, or as the answer rounded to two or three significant figures,
// and only where it lies nearer to it than to every typical mistake; a
// temperature within TemperatureTolerance (1 % of the task's change, at
// least 0,5 °С, so that 273 К is 0 °С). In the heat window, the modulus of a
// negative Q is right too, with a sentence on the sign. Hand-made tasks may
// still pass a staged answer with Expected::Either (both right, the verdict
// says which the pupil gave) or FormulaOnly (the staged one a mistake).
//
// The mistakes of each window: those of the formula's table in
// typical_mistakes.h, and, every window:
//   PhaseChangeLeftOut    the formula's answer, when only the staged one is expected
//   ChangeLeftOut, StageLeftOut, OtherStateCapacity
//                         the staged answer's slips (StagedSlip), when it is expected;
//                         the factors of 1000 and the lost sign are then taken on it
//   PhaseChangeCounted    the staged answer, when only the formula's is expected
//   AnswerSign            −a
//   GivenSign             the formula with a negative given t₁ or t₂ taken
//                         without its minus (t₁ before t₂)
//
// Some mistakes give the same number on any data; the first is named, in
// words that fit both:
//   Q, m, c windows: AnswerSign = SwappedTemperatures;
//   Q, m, c and t₂ windows: GivenSign of a negative t₁ = SumOfTemperatures
//     («потерян знак минус у t₁ = −10 °С или температуры сложены…»,
//     t₂ window: «t₁ вычтена, а её надо прибавить…»);
//   t₁ window: AnswerSign = SumOfTemperatures («вычитание сделано наоборот…»).
// OtherRow needs a row picked; rows whose c equals the picked one's give
// the right answer and are passed over.
//
// Data on which the calculate button faults (EZeroDivide, EInvalidOp,
// EOverflow) or gives no finite answer are Unsolvable; nothing is checked.
//
// Verdicts: a document each (verdict.h: its words, symbols, numbers and
// units as terms, the right step the solution's line), rendered as one short
// plain UTF-8 text (below), rich text and spoken words. None shows the right answer
// (the right step is the substitution without its result), except the
// staged one after a right formula answer. Water, 2 kg from 20 to 100 °С, Q window:
//
//   672 000                -> «Верно.»
//   −672 000               -> «Неверно: похоже, перепутаны t₁ и t₂: изменение
//                              температуры — это t₂ − t₁, конечная минус
//                              начальная. Верный шаг: Q = 2 · 4200 · (100 − 20).»
//   840 000 (t₂ alone)     -> «Неверно: похоже, вместо изменения температуры
//                              t₂ − t₁ взята одна t₂. Верный шаг: …»
//   672 (in kJ)            -> «Неверно: похоже, ответ записан в килоджоулях,
//                              а его просят в джоулях. Верный шаг: …»
//   336 000 (ice's 2100)   -> «Неверно: похоже, взята удельная теплоёмкость
//                              льда, 2100, а не воды, 4200. Верный шаг: …»
//   123                    -> «Неверно. Это не похоже ни на одну из типичных
//                              ошибок: сравните своё решение с решением
//                              программы.»
//   m window, t₂ = t₁      -> «С такими данными задача не решается: t₂ = t₁,
//                              а делить на t₂ − t₁ = 0 нельзя.»
//   with a staged answer 403 000 «с учётом плавления», «лёд при этом тает»:
//                 403 000  -> «Верно с учётом плавления.»
//      the formula's answer -> «Верно по формуле, но лёд при этом тает:
//                              с учётом плавления ответ 403 000 Дж.»
//
//   ice, 0,5 kg from −20 to 30 °С (staged 254 000):
//                 105 000  -> «Неверно: похоже, на всём промежутке от −20 до
//                              30 °С взята удельная теплоёмкость воды, 4200.
//                              Верный шаг: Q = Q₁ + Q₂ + Q₃ = 21 000 + 170 000
//                              + 63 000.»
//   lead, 0,5 kg from 100 to 350 °С (no c of liquid lead):
//                 30 кДж   -> «Ответ не противоречит таблицам учебника: Q не
//                              меньше 26 801 Дж. Но точно проверить его нельзя:
//                              удельной теплоёмкости жидкого свинца в таблице нет.»
//
// Nothing here raises.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/check/mistake_catalogue.h"
#include "core/notebook/staged_text.h"
#include "core/notebook/typed_units.h"
#include "core/notebook/worked_solution.h"
#include "core/physics/typical_mistakes.h"

namespace kalorin {

// A field whose text means another value than the calculator read: a unit
// the worked solution's remark converts («200 г»), or a decimal comma
// («0,2», read as 0).
struct FieldReading {
    Quantity quantity;
    std::string text;  // as typed
    double read;       // what the calculator read
    double meant;      // what the remark says was meant
};

// What the calculate button would solve.
struct AnswerTask {
    Quantity unknown;
    // The given values as read; the unknown's own is not used.
    double Q = 0;
    double m = 0;
    double t1 = 0;
    double t2 = 0;
    std::int32_t c = 0;            // the capacity used (0 with no row picked); not
                                   // used in the specific-heat window
    std::optional<int> row = std::nullopt;  // the row of Substances picked; none in
                                            // the specific-heat window or with no pick
    std::optional<StagedAnswer> staged = std::nullopt;
    // The fields read otherwise than meant; the values above are the meant
    // ones.
    std::vector<FieldReading> readings = {};
    // The slips of the staged answer, made on its stages (TaskOf fills them).
    std::vector<StagedSlip> slips = {};
};

// Why the calculate button cannot solve the task.
enum class Unsolvable {
    TemperaturesEqual,  // m, c windows: t₂ = t₁
    CapacityZero,       // m, t₁, t₂ windows: c = 0 (no row picked)
    MassZero,           // c, t₁, t₂ windows: m = 0
    DivisorVanishes,    // the divisor is not zero but rounds to it
    TooLarge,           // the numbers leave what the program computes
};

// Why the data cannot be, though the button computes an answer.
enum class Impossible {
    BelowAbsoluteZero,  // the answer (or the staged one) lies below −273,15 °С
    GivenBelowAbsoluteZero,
    NegativeMass,       // m window: m ≤ 0
    NegativeCapacity,   // c window: c ≤ 0
    GivenNegativeMass,  // a given m < 0
};

struct Diagnosis {
    enum class Mark {
        Right,           // the answer (no staged one, or only the formula's expected)
        RightStaged,     // the staged answer
        RightByFormula,  // the formula's answer where the staged one is right too
        Wrong,
        Unsolvable,
        WithinBound,     // the solution only bounds the answer, and it lies within
        Impossible,      // the data cannot be: nothing is right
    };
    Mark mark;
    double answer = 0;                   // the calculate button's answer (not Unsolvable)
    double pupil = 0;                    // the pupil's answer checked (not Unsolvable)
    std::optional<MistakeAnswer> mistake = std::nullopt;  // Wrong: the typical mistake named, if any
    Unsolvable cause = Unsolvable::TooLarge;  // Unsolvable: why
    bool anyValueFits = false;           // Unsolvable: Q = 0 as well, so 0/0
    Impossible why = Impossible::BelowAbsoluteZero;  // Impossible
    bool heatGivenOut = false;           // Right, RightStaged: the modulus of a negative Q
    std::optional<TypedValue> typed = std::nullopt;  // the pupil's number and unit, when
                                                     // not in the window's own unit
};

// How far a temperature answer may lie from the right one: 1 % of the
// task's change of temperature, and never less than 0,5 °С, nor than the
// answer's rounding to three significant digits (5 °С from 1000 °С on).
double TemperatureTolerance(const AnswerTask& task, double answer);

// The typical mistakes' answers (see above), in the catalogue's order, for
// the calculate button's answer `answer` on the task.
std::vector<MistakeAnswer> MistakeAnswers(const AnswerTask& task, double answer);

// The check of a pupil's answer, in the window's unit.
Diagnosis Diagnose(const AnswerTask& task, double pupil);

// The verdict as a document (verdict.h), and its plain text.
VerdictDocument VerdictOf(const AnswerTask& task, const Diagnosis& diagnosis);
std::string VerdictText(const AnswerTask& task, const Diagnosis& diagnosis);

// The task of a window's given fields (as typed and read; the unknown's own
// field left out), with c and the row picked: the values the solution's
// remarks say were meant (MeantValue), each such field noted in `readings`,
// and the staged answer of those values with its slips.
AnswerTask TaskOf(Quantity unknown, const std::vector<GivenField>& fields, std::int32_t c, std::optional<int> row);

// The whole check of a typed answer: on data the button cannot solve, the
// Unsolvable verdict; then an answer that is not read gives
// AnswerReadingText (pupil_answer.h); otherwise the verdict of Diagnose.
VerdictDocument CheckVerdict(const AnswerTask& task, std::string_view pupilText);
// Its plain text.
std::string CheckAnswer(const AnswerTask& task, std::string_view pupilText);

}  // namespace kalorin
