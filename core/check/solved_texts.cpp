#include "core/check/solved_texts.h"

namespace kalorin {

StagedSolution SolveStages(const StagedTask& task) {
    switch (task.unknown) {
        case Quantity::Q: return StagedHeat(task.row, task.m, task.t1, task.t2);
        case Quantity::m: return StagedMass(task.row, task.Q, task.t1, task.t2);
        case Quantity::t1: return StagedInitialTemperature(task.row, task.m, task.Q, task.t2);
        case Quantity::t2: return StagedFinalTemperature(task.row, task.m, task.Q, task.t1);
        case Quantity::c: break;
    }
    return {};
}

std::optional<StagedSolution> PressStages(const Press& press) {
    const std::optional<StagedTask> task = StagedTaskOf(press);
    if (!task) return std::nullopt;
    return SolveStages(*task);
}

SolutionDocument WorkedSolutionDocument(const Press& press, const std::optional<StagedSolution>& stages) {
    const std::optional<StagedTask> task = StagedTaskOf(press);
    if (!task || !stages) return WorkedDocument(press, std::nullopt);
    return WorkedDocument(press, StagedPartOf(*task, *stages));
}

SolutionDocument WorkedSolutionDocument(const Press& press) { return WorkedSolutionDocument(press, PressStages(press)); }

HeatingCurve PressCurve(const Press& press, const std::optional<StagedSolution>& stages) {
    return CurveOf(PressCurveInput(press, stages ? &*stages : nullptr));
}

HeatingCurve PressCurve(const Press& press) { return PressCurve(press, PressStages(press)); }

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
