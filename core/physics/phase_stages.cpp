#include "core/physics/phase_stages.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace kalorin {

namespace {

constexpr double kAbsoluteZero = -273.15;
// A remainder of heat within this share of |Q| is rounding, not heat.
constexpr double kSnap = 1e-12;

// Told by the bits: comparing a signalling NaN would raise a condition.
bool IsFinite(double v) { return ((std::bit_cast<std::uint64_t>(v) >> 52) & 0x7FF) != 0x7FF; }

// Plain double arithmetic that never leaves the double range: a step whose
// result could reach 2^1023 in magnitude gives 0 and marks the whole
// computation as beyond the range instead. The test is on the operands'
// binary exponents (|v| < 2^e), so it raises nothing itself.
class Arithmetic {
public:
    bool beyond = false;

    double Mul(double a, double b) {
        if (a == 0 || b == 0) return a * b;
        return Fits(Exponent(a) + Exponent(b) <= 1023) ? a * b : 0;
    }
    double Div(double a, double b) {
        if (b == 0) {
            beyond = true;
            return 0;
        }
        if (a == 0) return a / b;
        return Fits(Exponent(a) - Exponent(b) + 1 <= 1023) ? a / b : 0;
    }
    double Add(double a, double b) { return Fits(std::max(Exponent(a), Exponent(b)) <= 1022) ? a + b : 0; }
    double Sub(double a, double b) { return Add(a, -b); }

private:
    static int Exponent(double v) {
        int e = 0;
        std::frexp(v, &e);
        return e;
    }
    bool Fits(bool fits) {
        if (!fits) beyond = true;
        return fits;
    }
};

State Next(State s, bool up) { return static_cast<State>(static_cast<int>(s) + (up ? 1 : -1)); }

// The transition temperature that ends state s going up or down, if any.
std::optional<double> Boundary(const PhaseRow& phases, State s, bool up) {
    switch (s) {
        case State::Solid: return up ? phases.meltingPoint : std::nullopt;
        case State::Liquid: return up ? phases.boilingPoint : phases.meltingPoint;
        case State::Gas: return up ? std::nullopt : phases.boilingPoint;
    }
    return std::nullopt;
}

// The change of state that leaves s going up or down.
StageKind ChangeKind(State s, bool up) {
    if (up) return s == State::Solid ? StageKind::Melting : StageKind::Boiling;
    return s == State::Liquid ? StageKind::Solidifying : StageKind::Condensing;
}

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

// One walk through the stages of a row's substance, shared by the solvers.
class Walk {
public:
    Walk(int row, const PhaseRow& phases) : row_(row), phases_(phases) {}

    Arithmetic arithmetic;
    StagedSolution solution;
    // Between goes on past a stage whose c is missing (the heat solver).
    bool pastMissingCapacity = false;

    // The stages from t1 to t2, per kilogram (mass and heat left 0).
    void Between(double t1, double t2) {
        if (t1 == t2) return;
        const bool up = t2 > t1;
        State s = *StateAt(row_, t1);
        const State end = *StateAt(row_, t2);
        double t = t1;
        while (s != end) {
            const std::optional<double> boundary = Boundary(phases_, s, up);
            if (!boundary) break;  // the order of the states makes one exist
            if (t != *boundary) {
                const std::optional<std::int32_t> c = Capacity(s, t);
                // The heat walk leaves out a stage whose c the tables lack:
                // the stages after it still bound Q.
                if (!c && !pastMissingCapacity) return;
                if (c) Push(TemperatureStage(s, up, *c, t, *boundary));
            }
            const std::optional<double> latent = Latent(s, up, *boundary);
            if (!latent) return;
            Push(Change(s, up, *latent, *boundary));
            s = Next(s, up);
            t = *boundary;
        }
        if (t == t2) return;
        if (const std::optional<std::int32_t> c = Capacity(s, t)) Push(TemperatureStage(s, up, *c, t, t2));
    }

    // Gives every stage of a per-kilogram walk the mass m.
    void WithMass(double m) {
        for (Stage& stage : solution.stages) {
            stage.mass = m;
            stage.heat = arithmetic.Mul(stage.perKilogram, m);
        }
    }

    // From t the heat Q of mass m goes stage by stage; returns where it ends
    // (where it stopped, when a value is missing).
    double WithHeat(double m, double Q, double t) {
        if (Q == 0) return t;
        const bool up = Q > 0;
        const double snap = std::fabs(Q) * kSnap;
        double left = Q;
        State s = *StateAt(row_, t);
        for (;;) {
            const std::optional<double> boundary = Boundary(phases_, s, up);
            if (!boundary || t != *boundary) {
                const std::optional<std::int32_t> c = Capacity(s, t);
                if (!c) return t;
                // Within the state: up to the boundary if the heat takes it
                // there, to where the heat runs out otherwise.
                Stage stage = TemperatureStage(s, up, *c, t, boundary.value_or(t));
                Weigh(stage, m);
                if (!boundary || std::fabs(left) < std::fabs(stage.heat) - snap) {
                    double to = arithmetic.Add(t, arithmetic.Div(left, arithmetic.Mul(*c, m)));
                    if (boundary) to = up ? std::min(to, *boundary) : std::max(to, *boundary);
                    stage = TemperatureStage(s, up, *c, t, to);
                    stage.mass = m;
                    stage.heat = left;
                    Push(stage);
                    return to;
                }
                Push(stage);
                left = arithmetic.Sub(left, stage.heat);
                t = *boundary;
                if (std::fabs(left) <= snap) return t;
            }
            const std::optional<double> latent = Latent(s, up, t);
            if (!latent) return t;
            Stage change = Change(s, up, *latent, t);
            Weigh(change, m);
            if (std::fabs(left) < std::fabs(change.heat) - snap) {
                // Part of the body changes state; the process ends here.
                change.mass = arithmetic.Div(left, change.perKilogram);
                change.heat = left;
                Push(change, false);
                solution.partial = PartialChange{change.kind, t, change.mass};
                return t;
            }
            Push(change);
            left = arithmetic.Sub(left, change.heat);
            s = Next(s, up);
            if (std::fabs(left) <= snap) return t;
        }
    }

    // Sums the stages and sets the outcome: NoTransition when no change of
    // state happened and the body stayed in the row's own state.
    void Finish() {
        bool plain = !solution.missing;
        for (const Stage& stage : solution.stages) {
            solution.heat = arithmetic.Add(solution.heat, stage.heat);
            if (IsChange(stage.kind) || stage.state != phases_.own) plain = false;
        }
        if (arithmetic.beyond) {
            solution = StagedSolution{};
            return;
        }
        if (plain) {
            solution = StagedSolution{};
            solution.outcome = Staging::NoTransition;
            return;
        }
        solution.outcome = solution.missing ? Staging::StagedUpToMissing : Staging::Staged;
    }

private:
    // Adds a stage; `whole` when the whole mass goes through it.
    void Push(const Stage& stage, bool whole = true) {
        solution.stages.push_back(stage);
        if (whole) solution.perKilogram = arithmetic.Add(solution.perKilogram, stage.perKilogram);
    }

    void Weigh(Stage& stage, double m) {
        stage.mass = m;
        stage.heat = arithmetic.Mul(stage.perKilogram, m);
    }

    // The c of state s, or none (and the walk records it missing at t).
    std::optional<std::int32_t> Capacity(State s, double t) {
        const std::optional<std::int32_t> c = CapacityOf(row_, s);
        if (!c && !solution.missing) solution.missing = MissingValue{TableValue::Capacity, s, row_, t};
        return c;
    }

    // The λ or L of the change that leaves s going up or down, or none (and
    // the walk records it missing at t).
    std::optional<double> Latent(State s, bool up, double t) {
        const bool fusion = up ? s == State::Solid : s == State::Liquid;
        const std::optional<double> latent = fusion ? phases_.fusionHeat : phases_.vaporisationHeat;
        if (!latent) {
            solution.missing = fusion ? MissingValue{TableValue::FusionHeat, State::Solid, row_, t}
                                      : MissingValue{TableValue::VaporisationHeat, State::Liquid, row_, t};
        }
        return latent;
    }

    // Per kilogram, mass and heat 0.
    Stage TemperatureStage(State s, bool up, std::int32_t c, double from, double to) {
        const double perKilogram = arithmetic.Mul(c, arithmetic.Sub(to, from));
        return {up ? StageKind::Heating : StageKind::Cooling, s, from, to, static_cast<double>(c), perKilogram, 0, 0};
    }

    static Stage Change(State s, bool up, double latent, double at) {
        return {ChangeKind(s, up), s, at, at, latent, up ? latent : -latent, 0, 0};
    }

    int row_;
    const PhaseRow& phases_;
};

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
    if (row < 0 || row >= static_cast<int>(PhaseRows.size()) || !sensible) return {};
    return {PhasesOf(row), Staging::NoPhaseData};
}

}  // namespace

StagedSolution StagedHeat(int row, double m, double t1, double t2) {
    const Start start = Begin(row, IsMass(m) && IsTemperature(t1) && IsTemperature(t2));
    if (!start.phases) return Outcome(start.outcome);
    Walk walk(row, *start.phases);
    walk.pastMissingCapacity = true;
    walk.Between(t1, t2);
    walk.WithMass(m);
    walk.Finish();
    StagedSolution& solution = walk.solution;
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
    Walk walk(row, *start.phases);
    walk.Between(t1, t2);
    const double perKilogram = walk.solution.perKilogram;
    const bool whole = !walk.solution.missing && !walk.solution.stages.empty();
    const double m = whole ? walk.arithmetic.Div(Q, perKilogram) : 0;
    if (whole) walk.WithMass(m);
    walk.Finish();
    StagedSolution& solution = walk.solution;
    if (solution.outcome == Staging::Staged) solution.result = m;
    if (solution.outcome == Staging::StagedUpToMissing && perKilogram != 0) {
        Arithmetic arithmetic;
        const double most = arithmetic.Div(Q, perKilogram);
        if (!arithmetic.beyond) solution.bound = most;
    }
    return solution;
}

StagedSolution StagedFinalTemperature(int row, double m, double Q, double t1) {
    const Start start = Begin(row, IsMass(m) && IsFinite(Q) && IsTemperature(t1));
    if (!start.phases) return Outcome(start.outcome);
    Walk walk(row, *start.phases);
    const double t2 = walk.WithHeat(m, Q, t1);
    walk.Finish();
    StagedSolution& solution = walk.solution;
    if (solution.outcome == Staging::Staged) solution.result = t2;
    if (solution.outcome == Staging::StagedUpToMissing) solution.bound = solution.missing->at;
    return solution;
}

StagedSolution StagedInitialTemperature(int row, double m, double Q, double t2) {
    const Start start = Begin(row, IsMass(m) && IsFinite(Q) && IsTemperature(t2));
    if (!start.phases) return Outcome(start.outcome);
    // Traced back: the walk from t2 with the heat reversed passes the same
    // stages in the opposite order and direction.
    Walk walk(row, *start.phases);
    const double t1 = walk.WithHeat(m, -Q, t2);
    StagedSolution& solution = walk.solution;
    std::reverse(solution.stages.begin(), solution.stages.end());
    for (Stage& stage : solution.stages) {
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
    solution.perKilogram = -solution.perKilogram;
    if (solution.partial) solution.partial->kind = Reversed(solution.partial->kind);
    walk.Finish();
    if (solution.outcome == Staging::Staged) solution.result = t1;
    if (solution.outcome == Staging::StagedUpToMissing) solution.bound = solution.missing->at;
    return solution;
}

}  // namespace kalorin
