#include "core/physics/energy_model.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/physics/guarded_arithmetic.h"
#include "core/physics/substances.h"

namespace kalorin {

namespace {

using guarded::IsFinite;

// A remainder of heat within this share of |Q| is rounding, not heat.
constexpr double kSnap = 1e-12;

// A row without phase data: one state, no transitions, the row's own c.
constexpr PhaseRow kOneState{State::Solid, std::nullopt, std::nullopt, std::nullopt, std::nullopt, {}};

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

// The walk through the stages of one body's substance.
class Walk {
public:
    explicit Walk(int row) : row_(row), real_(PhasesOf(row)), phases_(real_ ? *real_ : kOneState) {
        path.phases = real_ != nullptr;
    }

    guarded::Arithmetic arithmetic;
    HeatPath path;

    State StateAtT(double t) const { return real_ ? *StateAt(row_, t) : State::Solid; }

    // Whether the substance can be in state s at t: its state there, or the
    // one on the other side of a transition at t.
    bool CanBe(double t, State s) const {
        const State at = StateAtT(t);
        if (s == at) return true;
        const int step = static_cast<int>(s) - static_cast<int>(at);
        if (step != 1 && step != -1) return false;
        const std::optional<double> boundary = Boundary(phases_, at, step > 0);
        return boundary && *boundary == t;
    }

    // The stages from t1 in s1 to t2 in s2, per kilogram (mass and heat 0).
    void Between(double t1, State s1, double t2, State s2, AtMissing atMissing) {
        path.temperature = t1;
        path.state = s1;
        if (t1 == t2 && s1 == s2) return;
        const bool up = t2 > t1 || (t2 == t1 && s2 > s1);
        State s = s1;
        double t = t1;
        while (s != s2) {
            const std::optional<double> boundary = Boundary(phases_, s, up);
            if (!boundary) break;  // the order of the states makes one exist
            if (t != *boundary) {
                const std::optional<std::int32_t> c = Capacity(s, t);
                if (!c && atMissing == AtMissing::Stop) return;
                if (c) Push(TemperatureStage(s, up, *c, t, *boundary));
                path.temperature = *boundary;
            }
            const std::optional<double> latent = Latent(s, up, *boundary);
            if (!latent) return;
            Push(Change(s, up, *latent, *boundary));
            s = Next(s, up);
            t = *boundary;
            path.temperature = t;
            path.state = s;
        }
        if (t == t2) return;
        if (const std::optional<std::int32_t> c = Capacity(s, t)) {
            Push(TemperatureStage(s, up, *c, t, t2));
            path.temperature = t2;
        }
    }

    // Gives every stage of a per-kilogram walk the mass m.
    void WithMass(double m) {
        for (Stage& stage : path.stages) Weigh(stage, m);
    }

    // From t in s the heat Q of mass m goes stage by stage; the path ends
    // where it runs out (where it stopped, when a value is missing).
    void WithHeat(double m, double Q, double t, State s) {
        path.temperature = t;
        path.state = s;
        if (Q == 0) return;
        const bool up = Q > 0;
        const double snap = std::fabs(Q) * kSnap;
        double left = Q;
        for (;;) {
            const std::optional<double> boundary = Boundary(phases_, s, up);
            if (!boundary || t != *boundary) {
                const std::optional<std::int32_t> c = Capacity(s, t);
                if (!c) return;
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
                    path.temperature = to;
                    return;
                }
                Push(stage);
                left = arithmetic.Sub(left, stage.heat);
                t = *boundary;
                path.temperature = t;
                if (std::fabs(left) <= snap) return;
            }
            const std::optional<double> latent = Latent(s, up, t);
            if (!latent) return;
            Stage change = Change(s, up, *latent, t);
            Weigh(change, m);
            if (std::fabs(left) < std::fabs(change.heat) - snap) {
                // Part of the body changes state; the path ends here.
                change.mass = arithmetic.Div(left, change.perKilogram);
                change.heat = left;
                Push(change, false);
                path.partial = PartialChange{change.kind, t, change.mass};
                return;
            }
            Push(change);
            left = arithmetic.Sub(left, change.heat);
            s = Next(s, up);
            path.state = s;
            if (std::fabs(left) <= snap) return;
        }
    }

    // Sums the stages and sets the outcome.
    HeatPath Finish() {
        for (const Stage& stage : path.stages) path.heat = arithmetic.Add(path.heat, stage.heat);
        if (arithmetic.beyond) return HeatPath{};
        path.outcome = path.missing ? Path::UpToMissing : Path::Whole;
        return std::move(path);
    }

private:
    // Adds a stage; `whole` when the whole mass goes through it.
    void Push(const Stage& stage, bool whole = true) {
        path.stages.push_back(stage);
        if (whole) path.perKilogram = arithmetic.Add(path.perKilogram, stage.perKilogram);
    }

    void Weigh(Stage& stage, double m) {
        stage.mass = m;
        stage.heat = arithmetic.Mul(stage.perKilogram, m);
    }

    // The c of state s, or none (and the walk records it missing at t).
    // (Only the first missing value is recorded: a path may go on past a
    // missing c.)
    std::optional<std::int32_t> Capacity(State s, double t) {
        if (!real_) return Substances[static_cast<std::size_t>(row_)].HeatCapacity;
        const std::optional<std::int32_t> c = CapacityOf(row_, s);
        if (!c && !path.missing) path.missing = MissingValue{TableValue::Capacity, s, row_, t};
        return c;
    }

    // The λ or L of the change that leaves s going up or down, or none (and
    // the walk records it missing at t).
    std::optional<double> Latent(State s, bool up, double t) {
        const bool fusion = up ? s == State::Solid : s == State::Liquid;
        const std::optional<double> latent = fusion ? phases_.fusionHeat : phases_.vaporisationHeat;
        if (!latent) {
            path.missing = fusion ? MissingValue{TableValue::FusionHeat, State::Solid, row_, t}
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
    const PhaseRow* real_;
    const PhaseRow& phases_;
};

bool IsTemperature(double t) { return IsFinite(t) && t >= kAbsoluteZero; }

bool IsRow(int row) { return row >= 0 && row < static_cast<int>(Substances.size()); }

bool IsBody(const Body& body) {
    return IsRow(body.row) && IsFinite(body.mass) && body.mass > 0 && IsTemperature(body.temperature) &&
           (!body.state || Walk(body.row).CanBe(body.temperature, *body.state));
}

// The state a valid body's walk starts in.
State StartState(const Walk& walk, const Body& body) {
    return body.state.value_or(walk.StateAtT(body.temperature));
}

}  // namespace

std::optional<State> StateOf(const Body& body) {
    if (!IsBody(body) || !PhasesOf(body.row)) return std::nullopt;
    return StartState(Walk(body.row), body);
}

std::optional<StatePair> StatesAround(int row, double t) {
    if (!IsRow(row) || !IsFinite(t)) return std::nullopt;
    const PhaseRow* phases = PhasesOf(row);
    if (!phases) return StatePair{State::Solid, State::Solid};
    const State at = *StateAt(row, t);
    if (Boundary(*phases, at, true) == t) return StatePair{at, Next(at, true)};
    if (Boundary(*phases, at, false) == t) return StatePair{Next(at, false), at};
    return StatePair{at, at};
}

std::optional<StateSpan> SpanOf(int row, State s) {
    if (!IsRow(row)) return std::nullopt;
    const PhaseRow* phases = PhasesOf(row);
    constexpr double kNoEnd = std::numeric_limits<double>::infinity();
    if (!phases) return s == State::Solid ? std::optional<StateSpan>(StateSpan{kAbsoluteZero, kNoEnd}) : std::nullopt;
    const bool exists = s == State::Gas ? phases->boilingPoint || phases->own == State::Gas
                                        : phases->meltingPoint || phases->own == s;
    if (!exists) return std::nullopt;
    return StateSpan{Boundary(*phases, s, false).value_or(kAbsoluteZero), Boundary(*phases, s, true).value_or(kNoEnd)};
}

HeatPath HeatToReach(const Body& body, double t, State s, AtMissing atMissing) {
    if (!IsBody(body) || !IsTemperature(t)) return {};
    Walk walk(body.row);
    if (!walk.CanBe(t, s)) return {};
    walk.Between(body.temperature, StartState(walk, body), t, s, atMissing);
    walk.WithMass(body.mass);
    return walk.Finish();
}

HeatPath HeatTo(const Body& body, double t, AtMissing atMissing) {
    if (!IsBody(body) || !IsTemperature(t)) return {};
    const std::optional<State> s = StateAt(body.row, t);
    return HeatToReach(body, t, s.value_or(State::Solid), atMissing);
}

HeatPath ReachWithHeat(const Body& body, double Q) {
    if (!IsBody(body) || !IsFinite(Q)) return {};
    Walk walk(body.row);
    walk.WithHeat(body.mass, Q, body.temperature, StartState(walk, body));
    HeatPath path = walk.Finish();
    if (path.outcome == Path::Whole && path.temperature < kAbsoluteZero) path.outcome = Path::BelowAbsoluteZero;
    return path;
}

}  // namespace kalorin
