// Checking the pupil's own answer: the pupil solves the problem in the
// notebook, types the answer, and the program says whether it is right and,
// when it is not, which typical mistake gives the pupil's number.
//
// The task is what the window's calculate button would solve: the given
// values as ReadNumber read the fields, c from the substance picked, and the
// window's unknown. The check runs the same solver (formula_solvers.h) on them.
//
// Right: the pupil's answer p lies within 1 % of the answer a:
// |p − a| ≤ 0,01·|a|; for a = 0 exactly, |p| < 1e-9 (WithinOnePercent).
// A caller that has a phase-change (staged) solution of the task passes its
// answer s and a few words on it; then s is right as well, and the verdict
// says which of the two the pupil gave. The caller may instead say that only
// one of them is expected; the other is then a mistake (the phase change
// left out, or counted where the task does not want it).
//
// A wrong answer is compared with the answers of the typical mistakes, made
// on the same data in plain double arithmetic, in the order of enum Mistake
// below; the first within 1 % of p is named (of the rows of the table, the
// one nearest to p; the first of those at the same distance). A mistake whose answer lies
// within 1 % of a right answer is no mistake and is passed over.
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
// Nothing here raises.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/notebook/staged_text.h"
#include "core/notebook/worked_solution.h"

namespace kalorin {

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
};

enum class Mistake {
    SwappedTemperatures,
    FinalTemperatureAlone,
    InitialTemperatureAlone,
    ChangeAsTemperature,
    SumOfTemperatures,
    ThousandTimesMore,
    ThousandTimesLess,
    PhaseChangeLeftOut,
    PhaseChangeCounted,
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
    Quantity given = Quantity::t1;  // GivenSign: the value taken without its minus
};

struct Diagnosis {
    enum class Mark {
        Right,           // the answer (no staged one, or only the formula's expected)
        RightStaged,     // the staged answer
        RightByFormula,  // the formula's answer where the staged one is right too
        Wrong,
        Unsolvable,
    };
    Mark mark;
    double answer = 0;                   // the calculate button's answer (not Unsolvable)
    double pupil = 0;                    // the pupil's answer checked (not Unsolvable)
    std::optional<MistakeAnswer> mistake = std::nullopt;  // Wrong: the typical mistake named, if any
    Unsolvable cause = Unsolvable::TooLarge;  // Unsolvable: why
    bool anyValueFits = false;           // Unsolvable: Q = 0 as well, so 0/0
};

// |p − reference| ≤ 0,01·|reference|; |p| < 1e-9 for a reference of exactly
// 0; false when either is not finite.
bool WithinOnePercent(double pupil, double reference);

// The typical mistakes' answers (see the table above), in the order they are
// named, for the calculate button's answer `answer` on the task.
std::vector<MistakeAnswer> MistakeAnswers(const AnswerTask& task, double answer);

// The check of a pupil's answer, in the window's unit.
Diagnosis Diagnose(const AnswerTask& task, double pupil);

// The verdict's text.
std::string VerdictText(const AnswerTask& task, const Diagnosis& diagnosis);

// The whole check of a typed answer: on data the button cannot solve, the
// Unsolvable verdict; then an answer that is not read gives
// AnswerReadingText (pupil_answer.h); otherwise the verdict of Diagnose.
std::string CheckAnswer(const AnswerTask& task, std::string_view pupilText);

}  // namespace kalorin
