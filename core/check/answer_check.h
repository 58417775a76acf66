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
// Right: the pupil's answer p lies within 1 % of the answer a:
// |p − a| ≤ 0,01·|a|; for a = 0 exactly, |p| < 1e-9 (WithinOnePercent); a
// temperature within TemperatureTolerance (1 % of the task's change, at
// least 0,5 °С, so that 273 К is 0 °С). In the heat window, the modulus of a
// negative Q is right too, with a sentence on the sign. Hand-made tasks may
// still pass a staged answer with Expected::Either (both right, the verdict
// says which the pupil gave) or FormulaOnly (the staged one a mistake).
//
// A wrong answer is compared with the answers of the typical mistakes, made
// on the same data in plain double arithmetic, in the order of enum Mistake
// below; of those within tolerance of p the nearest to p is named, the first
// of those at the same distance. A mistake whose answer lies within
// tolerance of a right answer is no mistake and is passed over. Where the
// staged answer is expected, the factors of 1000 and the lost sign are taken
// on it, and the staged answer's own slips (the heat of the change left
// out, a stage left out, another state's c over the whole range) join in;
// the right step is then a step of the staged solution.
//
// With D = t₂ − t₁, S = Q/(c·m), cᵣ the capacity of another row r, a the
// answer and s the staged one, each window's mistakes give:
//
//                         Q window          m window          c window
//   the answer            c·m·D             Q/(c·D)           Q/(m·D)
//   SwappedTemperatures   c·m·(t₁ − t₂)     Q/(c·(t₁ − t₂))   Q/(m·(t₁ − t₂))
//   FinalTemperatureAlone c·m·t₂            Q/(c·t₂)          Q/(m·t₂)
//   InitialTemperatureAlone c·m·t₁          Q/(c·t₁)          Q/(m·t₁)
//   SumOfTemperatures     c·m·(t₁ + t₂)     Q/(c·(t₁ + t₂))   Q/(m·(t₁ + t₂))
//   ThousandTimesMore     1000·a            1000·a            1000·a
//   ThousandTimesLess     a/1000            a/1000            a/1000
//   OtherRow              cᵣ·m·D            Q/(cᵣ·D)          —
//   OperationsSwapped     c·m/D, c·D/m,     Q·c·D, Q·D/c,     Q·m·D, Q·D/m,
//                         m·D/c             Q·c/D, c·D/Q      Q·m/D, m·D/Q
//
//                         t₁ window         t₂ window
//   the answer            t₂ − S            t₁ + S
//   GivenTemperatureCopied t₂               t₁                (a given value copied)
//   SwappedTemperatures   t₂ + S            t₁ − S            (t₁ − t₂ = S)
//   ChangeAsTemperature   S                 S                 (Δt given as t)
//   SumOfTemperatures     S − t₂            S − t₁            (t₁ + t₂ = S)
//   ThousandTimesMore     t₂ − 1000·S       t₁ + 1000·S
//   ThousandTimesLess     t₂ − S/1000       t₁ + S/1000
//   OtherRow              t₂ − Q/(cᵣ·m)     t₁ + Q/(cᵣ·m)
//   OperationsSwapped     t₂ − S′           t₁ + S′           S′: Q·c·m, Q·m/c, Q·c/m, c·m/Q
//
//   every window:
//   PhaseChangeLeftOut    a, when only the staged answer is expected
//   ChangeLeftOut, StageLeftOut, OtherStateCapacity
//                         the staged answer's slips (StagedAnswer::Slip)
//   PhaseChangeCounted    s, when only the formula's answer is expected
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
// Verdicts: one short plain UTF-8 text each. None shows the right answer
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

#include "core/notebook/staged_text.h"
#include "core/notebook/typed_units.h"
#include "core/notebook/worked_solution.h"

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
};

enum class Mistake {
    SwappedTemperatures,
    FinalTemperatureAlone,
    InitialTemperatureAlone,
    ChangeAsTemperature,
    SumOfTemperatures,
    ThousandTimesMore,
    ThousandTimesLess,
    GivenTemperatureCopied,
    PhaseChangeLeftOut,
    ChangeLeftOut,
    StageLeftOut,
    OtherStateCapacity,
    PhaseChangeCounted,
    BeyondBound,
    OtherRow,
    OperationsSwapped,
    AnswerSign,
    GivenSign,
};

// Why the calculate button cannot solve the task.
enum class Unsolvable {
    TemperaturesEqual,  // m, c windows: t₂ = t₁
    CapacityZero,       // m, t₁, t₂ windows: c = 0 (no row picked)
    MassZero,           // c, t₁, t₂ windows: m = 0
    DivisorVanishes,    // the divisor is not zero but rounds to it
    TooLarge,           // the numbers leave what the program computes
};

// One typical mistake's answer on the task's data.
struct MistakeAnswer {
    Mistake mistake;
    double value;                   // in the window's unit; may be ±∞ or NaN
    int row = -1;                   // OtherRow: the row whose c it takes
    Quantity given = Quantity::t1;  // GivenSign: the value taken without its minus;
                                    // GivenTemperatureCopied: the value copied
    int slip = -1;                  // a mistake of the staged answer's slips: its index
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

// |p − reference| ≤ 0,01·|reference|; |p| < 1e-9 for a reference of exactly
// 0; false when either is not finite.
bool WithinOnePercent(double pupil, double reference);

// How far a temperature answer may lie from the right one: 1 % of the
// task's change of temperature, and never less than 0,5 °С, nor than the
// answer's rounding to three significant digits (5 °С from 1000 °С on).
double TemperatureTolerance(const AnswerTask& task, double answer);

// The typical mistakes' answers (see the table above), in the order they are
// named, for the calculate button's answer `answer` on the task.
std::vector<MistakeAnswer> MistakeAnswers(const AnswerTask& task, double answer);

// The check of a pupil's answer, in the window's unit.
Diagnosis Diagnose(const AnswerTask& task, double pupil);

// The verdict's text.
std::string VerdictText(const AnswerTask& task, const Diagnosis& diagnosis);

// The task of a window's given fields (as typed and read; the unknown's own
// field left out), with c and the row picked: the values the solution's
// remarks say were meant (MeantValue), each such field noted in `readings`,
// and the staged answer of those values.
AnswerTask TaskOf(Quantity unknown, const std::vector<GivenField>& fields, std::int32_t c, std::optional<int> row);

// The whole check of a typed answer: on data the button cannot solve, the
// Unsolvable verdict; then an answer that is not read gives
// AnswerReadingText (pupil_answer.h); otherwise the verdict of Diagnose.
std::string CheckAnswer(const AnswerTask& task, std::string_view pupilText);

}  // namespace kalorin
