/*
 * Joins the staged solvers to the notebook that writes up their results. A press is turned into a
 * staged task, the task goes to the solver of its unknown, and the task with its stages becomes
 * the staged part of one document. The heating curve, the plain text and the HTML are rendered
 * from that document. Nothing is kept between calls, so asking for two forms of the same press
 * solves it twice.
 */
#include "core/check/solved_texts.h"

namespace kalorin {

StagedSolution SolveStages(const StagedTask& task) {
    switch (task.unknown) {
        case Quantity::Q: return StagedHeat(task.row, task.m, task.t1, task.t2);
        case Quantity::m: return StagedMass(task.row, task.Q, task.t1, task.t2);
        case Quantity::t1: return StagedInitialTemperature(task.row, task.m, task.Q, task.t2);
        case Quantity::t2: return StagedFinalTemperature(task.row, task.m, task.Q, task.t1);
        // No staged solver finds c, so this case leaves the switch and gets a default-constructed
        // solution.
        case Quantity::c: break;
    }
    return {};
}

std::optional<StagedSolution> PressStages(const Press& press) {
    const std::optional<StagedTask> task = StagedTaskOf(press);
    if (!task) return std::nullopt;
    return SolveStages(*task);
}

namespace {

// The document of a press whose staged task (none where it has none) is
// solved in `stages`.
SolutionDocument DocumentOf(const Press& press, const std::optional<StagedTask>& task, const StagedSolution* stages) {
    // A caller may pass stages for a press without a staged task, or no stages for one that has
    // it; either way the document is written without a staged part.
    if (!task || !stages) return WorkedDocument(press, std::nullopt, nullptr);
    // This local dies on return, so the pointer to it must not be kept in the document.
    const SolvedTask solved{*task, *stages};
    return WorkedDocument(press, StagedPartOf(*task, *stages), &solved);
}

}  // namespace

SolutionDocument WorkedSolutionDocument(const Press& press, const std::optional<StagedSolution>& stages) {
    return DocumentOf(press, StagedTaskOf(press), stages ? &*stages : nullptr);
}

SolutionDocument WorkedSolutionDocument(const Press& press) {
    // The task read once, for its solving and its writing.
    const std::optional<StagedTask> task = StagedTaskOf(press);
    const std::optional<StagedSolution> stages = task ? std::optional(SolveStages(*task)) : std::nullopt;
    return DocumentOf(press, task, stages ? &*stages : nullptr);
}

HeatingCurve PressCurve(const Press& press) { return CurveOf(WorkedSolutionDocument(press)); }

std::string WorkedSolution(const Press& press) { return PlainText(WorkedSolutionDocument(press)); }

std::string SolutionHtml(const Press& press) { return SolutionHtml(WorkedSolutionDocument(press)); }

std::optional<StagedText> StagedSolutionText(Quantity unknown, int row, double Q, double m, double t1, double t2) {
    const StagedTask task{unknown, row, Q, m, t1, t2};
    const std::optional<StagedPart> part = StagedPartOf(task, SolveStages(task));
    if (!part) return std::nullopt;
    return PlainTextOf(*part);
}

std::optional<StagedAnswer> StagedAnswerOf(Quantity unknown, int row, double Q, double m, double t1, double t2) {
    const StagedTask task{unknown, row, Q, m, t1, t2};
    return StagedAnswerFrom(task, SolveStages(task));
}

}  // namespace kalorin
