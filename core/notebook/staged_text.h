// The words of a staged solution: what the staged solvers (phase_stages.h)
// return, written out in the notebook layout the way the textbook solves a
// problem with melting, solidifying, boiling or condensing on the way. The
// physics lives in phase_stages; this file only writes what it returns,
// as a remark and a section of the worked solution's document
// (solution_document.h), from a solution the caller has solved
// (solved_texts.h).
//
// For ice warmed from −10 to 10 °С, 1 kg, in the heat-quantity window, as
// plain text:
//
//   remark:  "При 0 °С лёд плавится, а формула Q = m·c·(t₂ − t₁) этого не
//             учитывает. Решение с учётом плавления — ниже."
//   section: "С учётом плавления:\n"
//            "Дано из таблиц: tпл = 0 °С; λ = 3,4·10⁵ Дж/кг; cльда = 2100 Дж/(кг·°С); "
//            "cводы = 4200 Дж/(кг·°С)\n"
//            "Q₁ = cльда·m·(tпл − t₁) = 2100 · 1 · (0 − (−10)) = 21 000 Дж (нагревание льда)\n"
//            "Q₂ = λ·m = 3,4·10⁵ · 1 = 340 000 Дж (плавление)\n"
//            "Q₃ = cводы·m·(t₂ − tпл) = 4200 · 1 · (10 − 0) = 42 000 Дж (нагревание воды)\n"
//            "Q = Q₁ + Q₂ + Q₃ = 21 000 + 340 000 + 42 000 = 403 000 Дж\n"
//            "Ответ с учётом плавления: Q = 403 000 Дж.\n"
//
// The mass window divides Q by the heats per kilogram (q₁, q₂, …); the
// temperature windows give the heat out stage by stage and end where it runs
// out, inside a state («t₂ = 10 °С») or inside a change of state («t₂ = 0 °С:
// растает ≈ 0,232 кг льда из 1 кг»). Where a stage needs a value the tables
// lack, the section gives the stages before it, names the missing value
// («удельной теплоёмкости жидкого железа в таблице нет») and says what the
// stages show («Q не меньше 968 740 Дж»).
//
// Numbers are the model's own, in the school's notation, rounded to 15
// significant digits (so that 0,1 + 10 shows as 10,1); a changed part of
// the mass, and a staged mass or temperature found, to three significant
// digits after "≈" where that rounds them («m ≈ 0,248 кг»). Bounds say
// «не меньше», «не больше», «тело отдаёт не меньше … Дж»; a temperature past
// a missing λ or L «не ниже» or «не выше» (the body may stop part way
// through the change), past a missing c «выше» or «ниже». Where the stages
// end below −273,15 °С the section says the data cannot be and gives no
// «Ответ». In the initial-temperature window a stage that lacks a value,
// which came first, is told first. Nothing here raises.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/notebook/solution_document.h"
#include "core/notebook/verdict.h"
#include "core/notebook/worked_solution.h"
#include "core/physics/phase_stages.h"

namespace kalorin {

// A phase-change solution's answer, as the caller has it.
struct StagedAnswer {
    enum class Expected {
        Either,       // the formula's answer and the staged one are both right
        StagedOnly,   // the formula's answer is the phase change left out
        FormulaOnly,  // the staged answer is a phase change counted where
                      // the task wants none
    };
    // Where the tables lack a value the stages need, what the stages that
    // can be computed show about the answer, as the solution words it.
    struct Bound {
        enum class Side { AtLeast, AtMost };
        Side side;
        double value;           // in the window's unit; for heat given out, negative
        Wording statement;      // «Q не меньше 26 801 Дж», «t₂ не ниже 80 °С»,
                                // «тело отдаёт не меньше 40 520 Дж»
        std::string why;        // «удельной теплоёмкости жидкого свинца в таблице нет»
    };
    double value;                  // in the window's unit; NaN with a bound or impossible
    std::string takesIntoAccount;  // how it differs: "с учётом плавления"
    Wording whatHappens;           // what the formula leaves out: "лёд при этом тает"
    Expected expected = Expected::Either;
    std::optional<Bound> bound = std::nullopt;
    // The stages end below −273,15 °С: the data cannot be.
    bool impossible = false;
    // The step of the staged solution whose numbers lead to the answer,
    // without its result: «Q = Q₁ + Q₂ + Q₃ = 21 000 + 340 000 + 42 000».
    std::shared_ptr<const QuotedLine> rightStep = {};
};

// What a staged solution is solved for: the window's unknown, the row of
// Substances picked, and the values as the pupil meant them (the unknown's
// own is not used).
struct StagedTask {
    Quantity unknown;
    int row;
    double Q;
    double m;
    double t1;
    double t2;
};

// The task of a press: none in the specific-heat window or with no row
// picked. The fields a remark says were meant otherwise («200 г», «0,2»)
// count as meant (MeantValue).
std::optional<StagedTask> StagedTaskOf(const Press& press);

// The staged solution of a task, as the worked solution holds it: the one
// remark for «Замечания» (without its bullet), the section, and the step that leads to the answer (none where the stages stop
// at a value the tables lack or end below −273,15 °С). None where no stage
// is needed or possible: the specific-heat window, a row without phase
// data, no change of state and the body in the row's own state, or data
// that make no sense already (m ≤ 0, below absolute zero, not finite) — as
// the staged solvers (phase_stages.h) say.
struct StagedPart {
    doc::Line remark;
    doc::Section section;
    std::optional<doc::Line> rightStep = {};
};
std::optional<StagedPart> StagedPartOf(const StagedTask& task, const StagedSolution& solution);

// The same as plain text: the remark and the section on their own.
struct StagedText {
    std::string remark;   // one line for «Замечания:», without the bullet
    std::string section;  // the section, each line ending in "\n"
};
StagedText PlainTextOf(const StagedPart& part);

// The staged answer of the same task, for checking a pupil's answer: its
// value and words («с учётом плавления», «при 0 °С лёд плавится»), which
// alone is right (StagedOnly): the formula leaves the change out. Where the
// stages stop at a value the tables lack, no value but the bound the
// solution gives; where they end below −273,15 °С, `impossible`. None where
// the task has no staged solution.
//   (Q, «Лёд», m 1, t₁ −10, t₂ 10) -> {403 000, "с учётом плавления",
//                                      "при 0 °С лёд плавится", StagedOnly}
//   (Q, «Свинец», m 0,5, t₁ 100, t₂ 350) -> bound {AtLeast, 26 801,
//       "Q не меньше 26 801 Дж", "удельной теплоёмкости жидкого свинца в таблице нет"}
std::optional<StagedAnswer> StagedAnswerFrom(const StagedTask& task, const StagedSolution& solution);

}  // namespace kalorin
