#include "core/physics/phase_stages.h"

#include <algorithm>
#include <utility>

#include "core/physics/energy_model.h"
#include "core/physics/guarded_arithmetic.h"

namespace kalorin {

namespace {

using guarded::IsFinite;

State Next(State s, bool up) { return static_cast<State>(static_cast<int>(s) + (up ? 1 : -1)); }

StageKind Reversed(StageKind kind) {
    switch (kind) {
        case StageKind::Heating: return StageKind::Cooling;
        case StageKind::Cooling: return StageKind::Heating;
        case StageKind::Melting: return StageKind::Solidifying;
        case StageKind::Solidifying: return StageKind::Melting;
        case StageKind::Boiling: return StageKind::Condensing;
        case StageKind::Condensing: return StageKind::Boiling;
    }
    return kind;
}

bool IsChange(StageKind kind) { return kind != StageKind::Heating && kind != StageKind::Cooling; }

StagedSolution Outcome(Staging outcome) {
    StagedSolution solution;
    solution.outcome = outcome;
    return solution;
}

bool IsTemperature(double t) { return IsFinite(t) && t >= kAbsoluteZero; }
bool IsMass(double m) { return IsFinite(m) && m > 0; }

// The checks every solver makes first: a picked row and data that make
// sense. The row's phases to go on with, or null and the outcome to give.
struct Start {
    const PhaseRow* phases = nullptr;
    Staging outcome = Staging::NotStaged;
};

Start Begin(int row, bool sensible) {
    if (row < 0 || row >= static_cast<int>(Substances.size()) || !sensible) return {};
    return {PhasesOf(row), Staging::NoPhaseData};
}

// The staged solution of a body's path on the energy model: its stages,
// their sum, and the outcome: NoTransition when no change of state happened
// and the body stayed in the row's own state.
StagedSolution Staged(HeatPath path, const PhaseRow& phases) {
    if (path.outcome == Path::Invalid) return {};
    guarded::Arithmetic arithmetic;
    StagedSolution solution;
    solution.stages = std::move(path.stages);
    solution.perKilogram = path.perKilogram;
    solution.missing = path.missing;
    solution.partial = path.partial;
    bool plain = !solution.missing;
    for (const Stage& stage : solution.stages) {
        solution.heat = arithmetic.Add(solution.heat, stage.heat);
        if (IsChange(stage.kind) || stage.state != phases.own) plain = false;
    }
    if (arithmetic.beyond) return {};
    if (plain) return Outcome(Staging::NoTransition);
    solution.outcome = solution.missing ? Staging::StagedUpToMissing : Staging::Staged;
    return solution;
}

// The path in reverse: from where the heat took the body back to where it
// started, each stage run the other way.
HeatPath Reversed(HeatPath path) {
    std::reverse(path.stages.begin(), path.stages.end());
    for (Stage& stage : path.stages) {
        stage.kind = Reversed(stage.kind);
        // A change leaves the state on its other side when it runs the other way.
        if (IsChange(stage.kind)) {
            const bool leavesUpwards = stage.kind == StageKind::Solidifying || stage.kind == StageKind::Condensing;
            stage.state = Next(stage.state, leavesUpwards);
        }
        std::swap(stage.from, stage.to);
        stage.perKilogram = -stage.perKilogram;
        stage.heat = -stage.heat;
    }
    path.perKilogram = -path.perKilogram;
    if (path.partial) path.partial->kind = Reversed(path.partial->kind);
    return path;
}

}  // namespace

StagedSolution StagedHeat(int row, double m, double t1, double t2) {
    const Start start = Begin(row, IsMass(m) && IsTemperature(t1) && IsTemperature(t2));
    if (!start.phases) return Outcome(start.outcome);
    // Past a missing c: the stages after it still bound Q.
    StagedSolution solution = Staged(HeatTo({row, m, t1}, t2, AtMissing::SkipCapacity), *start.phases);
    if (solution.outcome == Staging::Staged) solution.result = solution.heat;
    if (solution.outcome == Staging::StagedUpToMissing) solution.bound = solution.heat;
    return solution;
}

StagedSolution StagedMass(int row, double Q, double t1, double t2) {
    // m = Q / (Σ per kilogram) > 0 needs Q of the sign of t2 − t1; the
    // values are compared only once they are known to be finite.
    const Start start = Begin(row, IsTemperature(t1) && IsTemperature(t2) && IsFinite(Q) &&
                                       ((Q > 0 && t2 > t1) || (Q < 0 && t2 < t1)));
    if (!start.phases) return Outcome(start.outcome);
    // The model's path of one kilogram, then of the mass that takes Q.
    HeatPath path = HeatTo({row, 1, t1}, t2);
    guarded::Arithmetic arithmetic;
    const double perKilogram = path.perKilogram;
    const bool whole = path.outcome == Path::Whole && !path.stages.empty();
    const double m = whole ? arithmetic.Div(Q, perKilogram) : 0;
    for (Stage& stage : path.stages) {
        stage.mass = m;
        stage.heat = whole ? arithmetic.Mul(stage.perKilogram, m) : 0;
    }
    if (arithmetic.beyond) return {};
    StagedSolution solution = Staged(std::move(path), *start.phases);
    if (solution.outcome == Staging::Staged) solution.result = m;
    if (solution.outcome == Staging::StagedUpToMissing && perKilogram != 0) {
        guarded::Arithmetic bound;
        const double most = bound.Div(Q, perKilogram);
        if (!bound.beyond) solution.bound = most;
    }
    return solution;
}

StagedSolution StagedFinalTemperature(int row, double m, double Q, double t1) {
    const Start start = Begin(row, IsMass(m) && IsFinite(Q) && IsTemperature(t1));
    if (!start.phases) return Outcome(start.outcome);
    const HeatPath path = ReachWithHeat({row, m, t1}, Q);
    const double t2 = path.temperature;
    StagedSolution solution = Staged(path, *start.phases);
    if (solution.outcome == Staging::Staged) solution.result = t2;
    if (solution.outcome == Staging::StagedUpToMissing) solution.bound = solution.missing->at;
    return solution;
}

StagedSolution StagedInitialTemperature(int row, double m, double Q, double t2) {
    const Start start = Begin(row, IsMass(m) && IsFinite(Q) && IsTemperature(t2));
    if (!start.phases) return Outcome(start.outcome);
    // Traced back: the heat reversed takes the body from t2 through the same
    // stages in the opposite order and direction.
    HeatPath path = ReachWithHeat({row, m, t2}, -Q);
    const double t1 = path.temperature;
    StagedSolution solution = Staged(Reversed(std::move(path)), *start.phases);
    if (solution.outcome == Staging::Staged) solution.result = t1;
    if (solution.outcome == Staging::StagedUpToMissing) solution.bound = solution.missing->at;
    return solution;
}

}  // namespace kalorin
