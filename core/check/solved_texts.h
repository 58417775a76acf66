// A calculator's worked solution with its stages solved: the staged
// solvers (phase_stages.h) run here, on the values the solution says the
// pupil meant, and the notebook (worked_solution.h, staged_text.h) writes
// what they return. The notebook itself calls no solver.
//
//   WorkedSolution(<water, 2 kg from 20 to 100 °С, Q window>)
//       -> "Дано:\nm = 2 кг\n…Ответ: Q = 672 000 Дж.\n"
//   WorkedSolutionDocument(<ice, 1 kg from −10 to 10 °С>)
//       -> the document with the remark «При 0 °С лёд плавится, …» and the
//          section «С учётом плавления:»; its body's three stages
//   StagedSolutionText(Q, «Лёд», Q 0, m 1, t₁ −10, t₂ 10)
//       -> {remark "При 0 °С лёд плавится, а формула …", section "С учётом плавления:\n…"}
//   StagedSolutionText(Q, «Вода», 0, 1, 20, 30) -> none (no change of state)
//   StagedAnswerOf(Q, «Лёд», 0, 1, −10, 10) -> {403 000, "с учётом плавления", …}
//
// Nothing here raises.
#pragma once

#include <optional>
#include <string>

#include "core/notebook/heating_curve.h"
#include "core/notebook/solution_document.h"
#include "core/notebook/staged_text.h"
#include "core/notebook/worked_solution.h"
#include "core/physics/phase_stages.h"

namespace kalorin {

// The staged solver of the task's window.
StagedSolution SolveStages(const StagedTask& task);

// The worked solution of a press, as its document, as plain text and as
// HTML (each rendered from the one document; a caller that wants more than
// one form builds the document once and renders it).
SolutionDocument WorkedSolutionDocument(const Press& press);

// The same in two steps, for a caller that draws the stages too (the
// heating curve): the press's stages solved once (none where the press has
// no staged task: the specific-heat window, no row picked), then the
// document written from them.
std::optional<StagedSolution> PressStages(const Press& press);
SolutionDocument WorkedSolutionDocument(const Press& press, const std::optional<StagedSolution>& stages);

// The heating curve of a press (heating_curve.h), from its stages solved.
HeatingCurve PressCurve(const Press& press, const std::optional<StagedSolution>& stages);
HeatingCurve PressCurve(const Press& press);
std::string WorkedSolution(const Press& press);
std::string SolutionHtml(const Press& press);

// The staged solution of a press of the window that solves for `unknown`,
// with c taken from row `row` of Substances and the other values as given
// (the unknown's own value is ignored), as plain text; none where the
// notebook writes none (StagedPartOf).
std::optional<StagedText> StagedSolutionText(Quantity unknown, int row, double Q, double m, double t1, double t2);

// The staged answer of the same press, for checking a pupil's answer
// (StagedAnswerFrom).
std::optional<StagedAnswer> StagedAnswerOf(Quantity unknown, int row, double Q, double m, double t1, double t2);

}  // namespace kalorin
