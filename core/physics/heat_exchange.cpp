#include "core/physics/heat_exchange.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "core/number/number_text.h"
#include "core/physics/fuels.h"
#include "core/physics/guarded_arithmetic.h"
#include "core/physics/substances.h"

namespace kalorin {

namespace {

using guarded::IsFinite;

constexpr double kNoEnd = std::numeric_limits<double>::infinity();
// A share of a change of state within this of the whole is the whole.
constexpr double kSnap = 1e-12;

bool IsTemperature(double t) { return IsFinite(t) && t >= kAbsoluteZero; }
bool IsPositive(double v) { return IsFinite(v) && v > 0; }

bool IsChange(StageKind kind) { return kind != StageKind::Heating && kind != StageKind::Cooling; }

enum class Side { Lower, Upper };

// The state a body has at θ on one side of it: at a transition temperature
// of its substance the state below or above it, elsewhere its only state.
State StateOnSide(int row, double theta, Side side) {
    const StatePair pair = *StatesAround(row, theta);
    return side == Side::Lower ? pair.lower : pair.upper;
}

// The side of θ a body reaches it from, without changing state at θ: from
// below when it starts below (or at θ in the lower state).
Side OwnSide(const Body& body, double theta) {
    if (body.temperature != theta) return body.temperature < theta ? Side::Lower : Side::Upper;
    return *StateOf(body) == StatesAround(body.row, theta)->lower ? Side::Lower : Side::Upper;
}

// A body's heat to reach θ on each side of it and on its own side (the
// side it reaches θ from without changing state at θ).
struct Reach {
    HeatPath lower;
    HeatPath upper;
    Side own = Side::Lower;
    const HeatPath& OnOwnSide() const { return own == Side::Lower ? lower : upper; }
    bool Jumps() const { return lower.heat != upper.heat; }
};

Reach ReachOf(const Body& body, double theta) {
    Reach reach;
    reach.lower = HeatToReach(body, theta, StateOnSide(body.row, theta, Side::Lower));
    const StatePair pair = *StatesAround(body.row, theta);
    reach.upper = pair.lower == pair.upper ? reach.lower : HeatToReach(body, theta, pair.upper);
    reach.own = OwnSide(body, theta);
    // A change whose λ or L the tables lack cannot be counted on: the body
    // stays on its own side.
    HeatPath& other = reach.own == Side::Lower ? reach.upper : reach.lower;
    if (other.outcome == Path::UpToMissing && reach.OnOwnSide().outcome == Path::Whole) other = reach.OnOwnSide();
    return reach;
}

// What went wrong with a path, if anything, and of which body.
struct Trouble {
    Balance outcome = Balance::Balanced;
    std::optional<MissingValue> missing;
    int body = -1;
};

Trouble Because(Balance outcome) { return {outcome, std::nullopt, -1}; }

Trouble TroubleOf(const HeatPath& path, int body) {
    if (path.outcome == Path::Whole) return {};
    if (path.outcome == Path::UpToMissing) return {Balance::MissingValue, path.missing, body};
    return {Balance::Invalid, std::nullopt, body};
}

ExchangeSolution Failed(const Trouble& trouble) {
    ExchangeSolution solution;
    solution.outcome = trouble.outcome;
    solution.missing = trouble.missing;
    if (trouble.missing) solution.missingBody = trouble.body;
    return solution;
}

Regime RegimeOf(const std::vector<HeatPath>& paths) {
    Regime regime = Regime::NoChange;
    for (const HeatPath& path : paths) {
        if (path.partial) return Regime::InPart;
        for (const Stage& stage : path.stages) {
            if (IsChange(stage.kind)) regime = Regime::Whole;
        }
    }
    return regime;
}

// A body without substance, of capacity c: one stage from its t to θ.
HeatPath PlainPath(const Body& body, double c, double theta, guarded::Arithmetic& arithmetic) {
    HeatPath path;
    path.outcome = Path::Whole;
    path.temperature = theta;
    const double perKilogram = arithmetic.Mul(c, arithmetic.Sub(theta, body.temperature));
    const double heat = arithmetic.Mul(perKilogram, body.mass);
    if (theta != body.temperature) {
        const StageKind kind = theta > body.temperature ? StageKind::Heating : StageKind::Cooling;
        path.stages.push_back({kind, State::Solid, body.temperature, theta, c, perKilogram, body.mass, heat});
    }
    path.heat = heat;
    path.perKilogram = perKilogram;
    return path;
}

// The source as given: what it releases and what the bodies take of it.
struct SourceHeat {
    double released = 0;
    double taken = 0;
};

SourceHeat HeatOf(const HeatSource& source, guarded::Arithmetic& arithmetic) {
    SourceHeat heat;
    if (source.kind == SourceKind::Fuel) heat.released = arithmetic.Mul(FuelOf(source.fuel)->HeatOfCombustion, source.fuelMass);
    if (source.kind == SourceKind::Heater) heat.released = arithmetic.Mul(source.power, source.time);
    heat.taken = arithmetic.Mul(source.efficiency, heat.released);
    return heat;
}

bool IsBodyUnknown(ExchangeUnknown unknown) {
    return unknown == ExchangeUnknown::BodyMass || unknown == ExchangeUnknown::BodyTemperature ||
           unknown == ExchangeUnknown::BodyCapacity;
}

// The exchange with a harmless value in the unknown's field (whatever was
// there, a signalling NaN included, is never looked at).
Exchange Cleared(Exchange ex) {
    if (IsBodyUnknown(ex.unknown) && ex.body >= 0 && ex.body < static_cast<int>(ex.bodies.size())) {
        Body& body = ex.bodies[static_cast<std::size_t>(ex.body)];
        if (ex.unknown == ExchangeUnknown::BodyMass) body.mass = 1;
        // A temperature the body's given state can have (0 °С without one).
        if (ex.unknown == ExchangeUnknown::BodyTemperature) {
            const std::optional<StateSpan> span = body.state ? SpanOf(body.row, *body.state) : std::nullopt;
            body.temperature = span ? std::max(span->from, kAbsoluteZero) : 0;
        }
        if (ex.unknown == ExchangeUnknown::BodyCapacity) {
            body.row = 0;  // a row for the checks alone
            body.state.reset();
        }
    }
    if (ex.unknown == ExchangeUnknown::FuelMass) ex.source.fuelMass = 1;
    if (ex.unknown == ExchangeUnknown::HeaterTime) ex.source.time = 1;
    if (ex.unknown == ExchangeUnknown::HeaterPower) ex.source.power = 1;
    if (ex.unknown == ExchangeUnknown::Efficiency) ex.source.efficiency = 1;
    if (ex.unknown == ExchangeUnknown::FinalTemperature) ex.finalTemperature = 0;
    return ex;
}

// Whether the data, cleared, make sense (see the header's Invalid).
bool IsSensible(const Exchange& ex) {
    const std::size_t count = ex.bodies.size();
    if (count < (ex.source.kind == SourceKind::None ? 2u : 1u) || count > static_cast<std::size_t>(kMostBodies)) return false;
    if (IsBodyUnknown(ex.unknown) && (ex.body < 0 || ex.body >= static_cast<int>(count))) return false;
    for (const Body& body : ex.bodies) {
        // The body at its own temperature: invalid only when the body is.
        const State own = StatesAround(body.row, body.temperature).value_or(StatePair{}).lower;
        if (HeatToReach(body, body.temperature, own).outcome == Path::Invalid) return false;
    }
    if (ex.unknown != ExchangeUnknown::FinalTemperature && !IsTemperature(ex.finalTemperature)) return false;
    const HeatSource& source = ex.source;
    if (!IsPositive(source.efficiency) || source.efficiency > 1) return false;
    switch (source.kind) {
        case SourceKind::None:
            if (ex.unknown == ExchangeUnknown::Efficiency) return false;
            break;
        case SourceKind::Fuel:
            if (!FuelOf(source.fuel) || !IsPositive(source.fuelMass)) return false;
            break;
        case SourceKind::Heater:
            if (!IsPositive(source.power) || !IsPositive(source.time)) return false;
            break;
        default: return false;
    }
    const bool fuelUnknown = ex.unknown == ExchangeUnknown::FuelMass;
    const bool heaterUnknown = ex.unknown == ExchangeUnknown::HeaterTime || ex.unknown == ExchangeUnknown::HeaterPower;
    return (!fuelUnknown || source.kind == SourceKind::Fuel) && (!heaterUnknown || source.kind == SourceKind::Heater);
}

// ---------------------------------------------------------------------------
// θ unknown

class FinalTemperatureSolver {
public:
    FinalTemperatureSolver(const std::vector<Body>& bodies, double heat) : bodies_(bodies), heat_(heat) {}

    ExchangeSolution Solve() {
        ExchangeSolution solution = Found();
        // A step beyond the normal doubles decides nothing: no outcome it led to stands.
        if (arithmetic_.beyond) return {};
        return solution;
    }

private:
    ExchangeSolution Found() {
        BuildKnots();
        int first = -1;
        int last = -1;
        for (int k = 0; k < static_cast<int>(knots_.size()); ++k) {
            if (knots_[k].trouble.outcome == Balance::Invalid) return Failed(knots_[k].trouble);
            if (knots_[k].trouble.outcome != Balance::Balanced) continue;
            if (first < 0) first = k;
            last = k;
        }
        if (first < 0) return Failed(knots_.front().trouble);
        if (heat_ < knots_[first].heat) {
            if (first == 0) return Failed(Because(Balance::BelowAbsoluteZero));
            return Beyond(knots_[first - 1].trouble, knots_[first].theta, false);
        }
        if (heat_ > knots_[last].heat) {
            if (last + 1 < static_cast<int>(knots_.size())) return Beyond(knots_[last + 1].trouble, knots_[last].theta, true);
            return Within(Extrapolated(knots_[last]));
        }
        int k = first;
        while (knots_[k].heat < heat_) ++k;
        if (k == first || knots_[k].heat == heat_) return At(knots_[k].theta);
        const Knot& below = knots_[k - 1];
        if (below.theta == knots_[k].theta) return At(below.theta);
        // From the nearer knot: the smaller step loses fewer digits.
        const Knot& above = knots_[k];
        const bool fromBelow = heat_ - below.heat <= above.heat - heat_;
        const double theta = fromBelow ? Extrapolated(below) : Extrapolated(above, Side::Lower);
        return Within(std::clamp(theta, below.theta, above.theta));
    }

    struct Knot {
        double theta;
        Side side;
        double heat = 0;
        Trouble trouble;
    };

    // Every temperature where the bodies' total heat may bend or jump: −273,15,
    // each body's start and transitions, and one degree above them all; at a
    // transition temperature, a knot on each side of it.
    void BuildKnots() {
        std::vector<double> temperatures{kAbsoluteZero};
        for (const Body& body : bodies_) {
            temperatures.push_back(body.temperature);
            for (State s : {State::Solid, State::Liquid, State::Gas}) {
                if (const std::optional<StateSpan> span = SpanOf(body.row, s)) {
                    for (double t : {span->from, span->to}) {
                        if (IsFinite(t) && t > kAbsoluteZero) temperatures.push_back(t);
                    }
                }
            }
        }
        std::sort(temperatures.begin(), temperatures.end());
        temperatures.erase(std::unique(temperatures.begin(), temperatures.end()), temperatures.end());
        temperatures.push_back(temperatures.back() + 1);
        for (double t : temperatures) {
            knots_.push_back(Evaluate(t, Side::Lower));
            if (Jumps(t)) knots_.push_back(Evaluate(t, Side::Upper));
        }
    }

    bool Jumps(double t) const {
        return std::any_of(bodies_.begin(), bodies_.end(), [t](const Body& body) {
            const StatePair pair = *StatesAround(body.row, t);
            return pair.lower != pair.upper;
        });
    }

    Knot Evaluate(double theta, Side side) {
        Knot knot{theta, side, 0, {}};
        for (int i = 0; i < static_cast<int>(bodies_.size()); ++i) {
            const Body& body = bodies_[static_cast<std::size_t>(i)];
            const HeatPath path = HeatToReach(body, theta, StateOnSide(body.row, theta, side));
            const Trouble trouble = TroubleOf(path, i);
            if (trouble.outcome == Balance::Invalid) return {theta, side, 0, trouble};
            if (trouble.outcome != Balance::Balanced) {
                if (!knot.trouble.missing) knot.trouble = trouble;
                continue;
            }
            knot.heat = arithmetic_.Add(knot.heat, path.heat);
        }
        return knot;
    }

    // θ on the straight line from a knot with the slope Σ c·m of the bodies'
    // states just above it (`side` Upper) or just below it (Lower).
    double Extrapolated(const Knot& knot, Side side = Side::Upper) {
        double slope = 0;
        for (const Body& body : bodies_) {
            const State s = StateOnSide(body.row, knot.theta, side);
            const PhaseRow* phases = PhasesOf(body.row);
            const double c = phases ? CapacityOf(body.row, s).value_or(0)
                                    : Substances[static_cast<std::size_t>(body.row)].HeatCapacity;
            slope = arithmetic_.Add(slope, arithmetic_.Mul(c, body.mass));
        }
        return arithmetic_.Add(knot.theta, arithmetic_.Div(arithmetic_.Sub(heat_, knot.heat), slope));
    }

    // θ between two knots (or past the last one): no body at a transition
    // unless the line ends on a knot.
    ExchangeSolution Within(double theta) {
        const bool onKnot = std::any_of(knots_.begin(), knots_.end(), [theta](const Knot& k) { return k.theta == theta; });
        if (onKnot) return At(theta);
        ExchangeSolution solution;
        for (int i = 0; i < static_cast<int>(bodies_.size()); ++i) {
            HeatPath path = HeatTo(bodies_[static_cast<std::size_t>(i)], theta);
            const Trouble trouble = TroubleOf(path, i);
            if (trouble.outcome != Balance::Balanced) return Failed(trouble);
            solution.bodies.push_back(std::move(path));
        }
        return Done(std::move(solution), theta);
    }

    // θ at a knot's temperature: where the heat falls within the jump, the
    // bodies that reach θ from the side the change leaves change, each the
    // same share of its mass.
    ExchangeSolution At(double theta) {
        std::vector<Reach> reaches;
        double own = 0;
        for (int i = 0; i < static_cast<int>(bodies_.size()); ++i) {
            reaches.push_back(ReachOf(bodies_[static_cast<std::size_t>(i)], theta));
            const HeatPath& path = reaches.back().OnOwnSide();
            const Trouble trouble = TroubleOf(path, i);
            if (trouble.outcome != Balance::Balanced) return Failed(trouble);
            own = arithmetic_.Add(own, path.heat);
        }
        const double rest = arithmetic_.Sub(heat_, own);
        const Side changing = rest > 0 ? Side::Lower : Side::Upper;
        double jumps = 0;
        for (const Reach& reach : reaches) {
            if (rest != 0 && reach.own == changing && reach.Jumps())
                jumps = arithmetic_.Add(jumps, std::fabs(arithmetic_.Sub(reach.upper.heat, reach.lower.heat)));
        }
        const double share = jumps > 0 ? std::min(1.0, arithmetic_.Div(std::fabs(rest), jumps)) : 0;
        ExchangeSolution solution;
        for (int i = 0; i < static_cast<int>(reaches.size()); ++i) {
            const Reach& reach = reaches[static_cast<std::size_t>(i)];
            if (share == 0 || reach.own != changing || !reach.Jumps()) {
                solution.bodies.push_back(reach.OnOwnSide());
                continue;
            }
            const HeatPath& across = changing == Side::Lower ? reach.upper : reach.lower;
            const Trouble trouble = TroubleOf(across, i);
            if (trouble.outcome != Balance::Balanced) return Failed(trouble);
            if (share >= 1 - kSnap) {
                solution.bodies.push_back(across);
                continue;
            }
            solution.bodies.push_back(Partly(reach.OnOwnSide(), across, share));
        }
        return Done(std::move(solution), theta);
    }

    // The path to θ on the body's own side, then `share` of the change that
    // `across` ends with.
    HeatPath Partly(HeatPath path, const HeatPath& across, double share) {
        Stage change = across.stages.back();
        change.heat = arithmetic_.Mul(share, change.heat);
        change.mass = arithmetic_.Mul(share, change.mass);
        path.stages.push_back(change);
        path.heat = arithmetic_.Add(path.heat, change.heat);
        path.partial = PartialChange{change.kind, change.from, change.mass};
        return path;
    }

    ExchangeSolution Done(ExchangeSolution solution, double theta) {
        if (arithmetic_.beyond) return {};
        solution.outcome = Balance::Balanced;
        solution.value = theta;
        solution.finalTemperature = theta;
        solution.regime = RegimeOf(solution.bodies);
        return solution;
    }

    static ExchangeSolution Beyond(const Trouble& trouble, double bound, bool above) {
        ExchangeSolution solution = Failed(trouble);
        solution.bound = bound;
        solution.boundAbove = above;
        return solution;
    }

    const std::vector<Body>& bodies_;
    double heat_;
    std::vector<Knot> knots_;
    guarded::Arithmetic arithmetic_;
};

// ---------------------------------------------------------------------------
// Any other unknown: θ is given, and the unknown X enters the balance
// linearly, X·h + R = 0, where h (the heat per unit of X) and R (the rest)
// each lie in a range when bodies may stop partway at θ.

struct Linear {
    double lower = 0;
    double upper = 0;
    double own = 0;   // each body on its own side of θ
};

struct Solved {
    std::optional<double> value;       // from `own`, when positive
    std::optional<ValueRange> range;   // every positive X, if more than one
    // The side of θ every body is on at each end of the range (none for an
    // end the bounds did not set).
    std::optional<Side> fromSide;
    std::optional<Side> toSide;
};

// The positive X with X·h + R = 0 for some h in h's range and R in R's.
Solved SolveLinear(const Linear& h, const Linear& rest, guarded::Arithmetic& arithmetic) {
    Solved solved;
    if (h.own != 0) {
        const double x = arithmetic.Div(-rest.own, h.own);
        if (x > 0) solved.value = x;
    }
    // X·h.lower + rest.lower <= 0 <= X·h.upper + rest.upper.
    double from = 0;
    double to = kNoEnd;
    bool empty = false;
    std::optional<Side> fromSide;
    std::optional<Side> toSide;
    const auto bound = [&](double slope, double offset, bool atMost, Side side) {
        // X·slope + offset <= 0 (atMost) or >= 0.
        if (slope == 0) {
            empty = empty || (atMost ? offset > 0 : offset < 0);
            return;
        }
        const double x = arithmetic.Div(-offset, slope);
        if ((slope > 0) == atMost) {
            if (x < to) to = x, toSide = side;
        } else {
            if (x > from) from = x, fromSide = side;
        }
    };
    bound(h.lower, rest.lower, true, Side::Lower);
    bound(h.upper, rest.upper, false, Side::Upper);
    if (!empty && to > 0 && from < to) {
        solved.range = ValueRange{from, to};
        solved.fromSide = fromSide;
        solved.toSide = toSide;
    }
    return solved;
}

// Where no value leaves every body on its own side of θ: the least value,
// or where that is 0 (no body at all), the most.
double AnswerOf(const ValueRange& range) { return range.from > 0 || std::isinf(range.to) ? range.from : range.to; }

// The range's end away from the answer, where it is a value a body or a
// source can have: above 0, or for a temperature (`temperature`) any end.
std::optional<double> OtherEnd(const ValueRange& range, double answer, bool temperature) {
    const double end = range.to - answer > answer - range.from ? range.to : range.from;
    if (!IsFinite(end) || (!temperature && end <= 0)) return std::nullopt;
    if (std::fabs(end - answer) <= 1e-12 * std::max(1.0, std::fabs(answer))) return std::nullopt;
    return end;
}

class GivenTemperatureSolver {
public:
    explicit GivenTemperatureSolver(const Exchange& exchange)  // cleared
        : ex_(exchange), theta_(exchange.finalTemperature), source_(HeatOf(exchange.source, arithmetic_)) {}

    ExchangeSolution Solve() {
        // The bodies whose data are all given.
        Linear others;
        for (int i = 0; i < static_cast<int>(ex_.bodies.size()); ++i) {
            if (IsBodyUnknown(ex_.unknown) && i == ex_.body) {
                reaches_.emplace_back();
                continue;
            }
            reaches_.push_back(ReachOf(ex_.bodies[static_cast<std::size_t>(i)], theta_));
            const Reach& reach = reaches_.back();
            for (const HeatPath* path : {&reach.lower, &reach.upper}) {
                const Trouble trouble = TroubleOf(*path, i);
                if (trouble.outcome != Balance::Balanced) return Failed(trouble);
            }
            others.lower = arithmetic_.Add(others.lower, reach.lower.heat);
            others.upper = arithmetic_.Add(others.upper, reach.upper.heat);
            others.own = arithmetic_.Add(others.own, reach.OnOwnSide().heat);
        }
        ExchangeSolution solution;
        switch (ex_.unknown) {
            case ExchangeUnknown::BodyMass: solution = BodyMass(others); break;
            case ExchangeUnknown::BodyTemperature: solution = BodyTemperature(others); break;
            case ExchangeUnknown::BodyCapacity: solution = BodyCapacity(others); break;
            default: solution = SourceValue(others); break;
        }
        // A step beyond the normal doubles decides nothing: no outcome it led to stands.
        if (arithmetic_.beyond) return {};
        return solution;
    }

private:
    // The rest of the balance: the other bodies' heats less the source's.
    Linear Rest(const Linear& others) {
        return {arithmetic_.Sub(others.lower, source_.taken), arithmetic_.Sub(others.upper, source_.taken),
                arithmetic_.Sub(others.own, source_.taken)};
    }

    ExchangeSolution BodyMass(const Linear& others) {
        Body perKilogram = ex_.bodies[static_cast<std::size_t>(ex_.body)];
        perKilogram.mass = 1;
        const Reach reach = ReachOf(perKilogram, theta_);
        for (const HeatPath* path : {&reach.lower, &reach.upper}) {
            const Trouble trouble = TroubleOf(*path, ex_.body);
            if (trouble.outcome != Balance::Balanced) return Failed(trouble);
        }
        const Linear h{reach.lower.heat, reach.upper.heat, reach.OnOwnSide().heat};
        const Solved solved = SolveLinear(h, Rest(others), arithmetic_);
        const auto onSide = [&](double m, Side side) {
            Body body = perKilogram;
            body.mass = m;
            return HeatToReach(body, theta_, StateOnSide(body.row, theta_, side));
        };
        return Finish(solved, [&](double m) { return onSide(m, reach.own); }, {}, onSide);
    }

    ExchangeSolution BodyCapacity(const Linear& others) {
        const Body& body = ex_.bodies[static_cast<std::size_t>(ex_.body)];
        const double perUnit = arithmetic_.Mul(body.mass, arithmetic_.Sub(theta_, body.temperature));
        const Solved solved = SolveLinear({perUnit, perUnit, perUnit}, Rest(others), arithmetic_);
        const auto path = [&](double c) { return PlainPath(body, c, theta_, arithmetic_); };
        ExchangeSolution solution = Finish(solved, path, {}, [&](double c, Side) { return path(c); });
        // The nearest row, for a c the substance search can take.
        if (solution.outcome == Balance::Balanced && solution.value < 1e15) solution.suggested = SuggestSubstance(solution.value);
        return solution;
    }

    ExchangeSolution SourceValue(const Linear& others) {
        // X·(−a) + Σ bodies = 0, a the source's heat per unit of X.
        const HeatSource& s = ex_.source;
        double a = 0;
        switch (ex_.unknown) {
            case ExchangeUnknown::FuelMass: a = arithmetic_.Mul(s.efficiency, FuelOf(s.fuel)->HeatOfCombustion); break;
            case ExchangeUnknown::HeaterTime: a = arithmetic_.Mul(s.efficiency, s.power); break;
            case ExchangeUnknown::HeaterPower: a = arithmetic_.Mul(s.efficiency, s.time); break;
            default: a = source_.released; break;
        }
        if (others.upper < 0) return Failed(Because(Balance::SourceCannotGive));
        const bool efficiency = ex_.unknown == ExchangeUnknown::Efficiency;
        Solved solved = SolveLinear({-a, -a, -a}, others, arithmetic_);
        if (efficiency) {
            // η is at most 1 (within rounding of it, 1).
            const auto atMostOne = [](double& v) {
                if (v > 1 && v <= 1 + 1e-12) v = 1;
            };
            if (solved.value) atMostOne(*solved.value);
            if (solved.range) atMostOne(solved.range->from);
            const double needed = solved.value ? *solved.value : solved.range ? solved.range->from : 0;
            if (solved.value && *solved.value > 1) solved.value.reset();
            if (solved.range && solved.range->from > 1) solved.range.reset();
            if (solved.range && solved.range->to > 1) {
                // Cut at 100 %: part of the change at θ is left there.
                solved.range->to = 1;
                solved.toSide.reset();
            }
            if (!solved.value && !solved.range && others.own > 0) {
                ExchangeSolution solution = Failed(Because(Balance::SourceCannotGive));
                solution.neededEfficiency = needed;
                return solution;
            }
        }
        return Finish(solved, {}, [&](double x) {
            HeatSource source = s;
            if (ex_.unknown == ExchangeUnknown::FuelMass) source.fuelMass = x;
            if (ex_.unknown == ExchangeUnknown::HeaterTime) source.time = x;
            if (ex_.unknown == ExchangeUnknown::HeaterPower) source.power = x;
            if (efficiency) source.efficiency = x;
            source_ = HeatOf(source, arithmetic_);
        });
    }

    ExchangeSolution BodyTemperature(const Linear& others) {
        const Body& given = ex_.bodies[static_cast<std::size_t>(ex_.body)];
        const Linear rest = Rest(others);
        Trouble trouble;
        const std::optional<double> t = StartOf(given, rest.own, trouble);
        if (trouble.outcome == Balance::MissingValue) return Failed(trouble);
        Solved solved;
        solved.value = t;
        if (rest.lower != rest.upper) {
            // The ends of the range, each brought within its state: the
            // other bodies all on the lower side of θ at the lower end, all
            // on the upper side at the upper one, where no state's end cut
            // it short.
            Trouble ignored;
            bool fromCut = false;
            bool toCut = false;
            const std::optional<double> from = StartOf(given, rest.lower, ignored, true, &fromCut);
            const std::optional<double> to = StartOf(given, rest.upper, ignored, true, &toCut);
            if (from && to && *from < *to) {
                solved.range = ValueRange{*from, *to};
                if (!fromCut) solved.fromSide = Side::Lower;
                if (!toCut) solved.toSide = Side::Upper;
            }
        }
        if (!solved.value && !solved.range) return Failed(trouble);
        const auto path = [&](double value) {
            Body body = given;
            body.temperature = value;
            return HeatToReach(body, theta_, *StateOf(body));
        };
        return Finish(solved, path, {}, [&](double value, Side) { return path(value); });
    }

    // Where the body whose t is sought starts, if it takes the heat −r
    // without changing state: from below θ when −r > 0, from above
    // otherwise; none, and why, when it cannot. `within`: a start beyond its
    // state is brought to the state's end instead (and `cut` set).
    std::optional<double> StartOf(const Body& given, double r, Trouble& trouble, bool within = false,
                                  bool* cut = nullptr) {
        const State s = given.state.value_or(StateOnSide(given.row, theta_, r < 0 ? Side::Lower : Side::Upper));
        const PhaseRow* phases = PhasesOf(given.row);
        const std::optional<std::int32_t> c =
            phases ? CapacityOf(given.row, s) : Substances[static_cast<std::size_t>(given.row)].HeatCapacity;
        if (!c) {
            trouble = {Balance::MissingValue, MissingValue{TableValue::Capacity, s, given.row, theta_}, ex_.body};
            return std::nullopt;
        }
        double t = arithmetic_.Add(theta_, arithmetic_.Div(r, arithmetic_.Mul(*c, given.mass)));
        const StateSpan span = *SpanOf(given.row, s);
        const double from = std::max(span.from, kAbsoluteZero);
        // A start within rounding of its state's end is at the end.
        const double near = 1e-9 * std::max(1.0, std::fabs(t));
        if (std::fabs(t - from) <= near) t = from;
        if (std::fabs(t - span.to) <= near) t = span.to;
        if (within) {
            if (t < from && r >= 0) return std::nullopt;  // cooled, yet from below its state
            if (cut) *cut = t < from || t > span.to;
            return std::clamp(t, from, span.to);
        }
        Body body = given;
        body.temperature = t;
        if (t < kAbsoluteZero) {
            trouble = Because(Balance::BelowAbsoluteZero);
        } else if (t < span.from || t > span.to || (t != theta_ && StateOf(body) != s)) {
            trouble = Because(Balance::ChangesState);
        } else {
            return t;
        }
        return std::nullopt;
    }

    using PathOf = std::function<HeatPath(double)>;
    using PathOnSide = std::function<HeatPath(double, Side)>;

    // The solution for a value of the unknown: the paths of the bodies on
    // their own sides of θ, the unknown body's by `unknownPath`, the source
    // by `setSource`; at the range's end that `endBodies` describes, the
    // unknown body's by `unknownOnSide`.
    ExchangeSolution Finish(const Solved& solved, const PathOf& unknownPath,
                            const std::function<void(double)>& setSource = {}, const PathOnSide& unknownOnSide = {}) {
        ExchangeSolution solution;
        if (!solved.value && !solved.range) return Failed(Because(Balance::NoPositiveValue));
        const double value = solved.value ? *solved.value : AnswerOf(*solved.range);
        if (solved.value && setSource) setSource(value);
        for (int i = 0; i < static_cast<int>(reaches_.size()); ++i) {
            if (IsBodyUnknown(ex_.unknown) && i == ex_.body) {
                solution.bodies.push_back(solved.value && unknownPath ? unknownPath(value) : HeatPath{});
                // The body with the value found: its heat leaves the normal
                // doubles only where that value does (ice of 10⁻²⁹² kg
                // warmed by 10⁻³⁰⁷ °С).
                if (solved.value && unknownPath && solution.bodies.back().outcome != Path::Whole) return {};
                continue;
            }
            solution.bodies.push_back(reaches_[static_cast<std::size_t>(i)].OnOwnSide());
        }
        if (arithmetic_.beyond) return {};
        solution.outcome = solved.value ? Balance::Balanced : Balance::Undetermined;
        solution.value = value;
        solution.range = solved.range;
        if (solved.value && solved.range) solution.otherEnd = OtherEnd(*solved.range, value, ex_.unknown == ExchangeUnknown::BodyTemperature);
        // The end the words derive: the other end of an answer, or the end
        // that is the answer.
        const std::optional<double> end = solved.value ? solution.otherEnd : std::optional<double>(value);
        if (end && solved.range) {
            const std::optional<Side> side = *end == solved.range->to ? solved.toSide : solved.fromSide;
            if (side) EndPaths(solution, *end, *side, unknownOnSide);
        }
        solution.finalTemperature = theta_;
        if (solved.value) {
            solution.released = source_.released;
            solution.sourceHeat = source_.taken;
        }
        solution.regime = RegimeOf(solution.bodies);
        return solution;
    }

    // Every body on `side` of θ at the value `end` of the unknown.
    void EndPaths(ExchangeSolution& solution, double end, Side side, const PathOnSide& unknownOnSide) {
        for (int i = 0; i < static_cast<int>(reaches_.size()); ++i) {
            HeatPath path;
            if (IsBodyUnknown(ex_.unknown) && i == ex_.body) {
                if (!unknownOnSide) return;
                path = unknownOnSide(end, side);
            } else {
                const Reach& reach = reaches_[static_cast<std::size_t>(i)];
                path = side == Side::Lower ? reach.lower : reach.upper;
            }
            if (path.outcome != Path::Whole) return;
            solution.endHeat = arithmetic_.Add(solution.endHeat, path.heat);
            solution.endBodies.push_back(std::move(path));
        }
    }

    const Exchange& ex_;
    double theta_;
    guarded::Arithmetic arithmetic_;
    SourceHeat source_;
    std::vector<Reach> reaches_;
};

// ---------------------------------------------------------------------------
// The sums the words write

// Two rows of one substance: the same row, or ice and water.
bool SameSubstance(int a, int b) {
    if (a == b) return true;
    const PhaseRow* first = PhasesOf(a);
    const PhaseRow* second = PhasesOf(b);
    return first && second && first->capacityRow == second->capacityRow;
}

// The state a change of state enters.
State Enters(StageKind kind) {
    switch (kind) {
        case StageKind::Melting:
        case StageKind::Condensing: return State::Liquid;
        case StageKind::Boiling: return State::Gas;
        default: return State::Solid;
    }
}

// c·m of a body at θ, J/°С: its last heating's or cooling's, or where it
// starts at θ, its state's there (the c found, the mass found). In long
// double, whose range holds any product of two doubles: a bound of
// rounding, never a heat.
long double SlopeAtTheta(const Exchange& ex, const ExchangeSolution& solution, std::size_t i) {
    const HeatPath& path = solution.bodies[i];
    for (auto stage = path.stages.rbegin(); stage != path.stages.rend(); ++stage) {
        if (!IsChange(stage->kind)) return std::fabs(static_cast<long double>(stage->tableValue) * stage->mass);
    }
    const bool sought = static_cast<std::size_t>(ex.body) == i;
    const double mass = sought && ex.unknown == ExchangeUnknown::BodyMass ? solution.value : ex.bodies[i].mass;
    double c = 0;
    if (sought && ex.unknown == ExchangeUnknown::BodyCapacity) {
        c = solution.value;
    } else if (PhasesOf(ex.bodies[i].row)) {
        c = CapacityOf(ex.bodies[i].row, path.state).value_or(0);
    } else {
        c = Substances[static_cast<std::size_t>(ex.bodies[i].row)].HeatCapacity;
    }
    return std::fabs(static_cast<long double>(c) * mass);
}

// The sums of a solution and the splits of a change stopped part way (see
// ExchangeSums, PartSplit); false where one leaves the double range.
bool Summed(const Exchange& ex, ExchangeSolution& solution) {
    guarded::Arithmetic arithmetic;
    ExchangeSums sums;
    double largest = std::fabs(solution.sourceHeat);
    // The balance's rounding: 10⁻⁹ of its largest term, what one step of
    // θ's last digit shifts the heats by (Σ c·m of the bodies at θ, a body
    // already there too), and for a sought t the 10⁻⁹ it is snapped by.
    long double slope = 0;
    for (std::size_t i = 0; i < solution.bodies.size(); ++i) {
        const HeatPath& path = solution.bodies[i];
        sums.bodies = arithmetic.Add(sums.bodies, path.heat);
        largest = std::max(largest, std::fabs(path.heat));
        slope += SlopeAtTheta(ex, solution, i);
        double lead = 0;
        for (std::size_t k = 0; k < path.stages.size(); ++k) {
            if (k + 1 < path.stages.size() || IsChange(path.stages[k].kind)) lead = arithmetic.Add(lead, path.stages[k].heat);
        }
        sums.leads.push_back(lead);
        sums.lead = arithmetic.Add(sums.lead, lead);
    }
    if (solution.outcome == Balance::Balanced) {
        sums.balance = arithmetic.Sub(sums.bodies, solution.sourceHeat);
        const double theta = std::fabs(solution.finalTemperature);
        const double snap = ex.unknown == ExchangeUnknown::BodyTemperature ? 1e-9 * std::max(1.0, std::fabs(solution.value)) : 0;
        // The largest double has no next one (nextafter would overflow).
        const double next = theta < std::numeric_limits<double>::max() ? std::nextafter(theta, kNoEnd) : theta;
        const long double slack = 1e-9L * largest + (4.0L * (next - theta) + snap) * slope;
        if (std::fabs(sums.balance) <= slack) sums.balance = 0;
    }
    for (std::size_t i = 0; i < solution.bodies.size(); ++i) {
        const HeatPath& path = solution.bodies[i];
        if (!path.partial || path.stages.empty()) continue;
        const Body& body = ex.bodies[i];
        PartSplit split;
        split.body = i;
        split.wholeHeat = std::fabs(arithmetic.Mul(path.stages.back().perKilogram, body.mass));
        split.changed = RoundToSignificant(path.partial->mass, 3);
        split.left = arithmetic.Sub(body.mass, split.changed);
        split.entered = split.changed;
        for (std::size_t j = 0; j < solution.bodies.size(); ++j) {
            const HeatPath& other = solution.bodies[j];
            if (j != i && !other.partial && SameSubstance(ex.bodies[j].row, body.row) &&
                other.state == Enters(path.partial->kind)) {
                split.entered = arithmetic.Add(split.entered, ex.bodies[j].mass);
            }
        }
        solution.splits.push_back(split);
    }
    solution.sums = std::move(sums);
    return !arithmetic.beyond;
}

}  // namespace

ExchangeSolution SolveExchange(const Exchange& given) {
    const Exchange exchange = Cleared(given);
    if (!IsSensible(exchange)) return {};
    ExchangeSolution solution;
    if (exchange.unknown != ExchangeUnknown::FinalTemperature) {
        solution = GivenTemperatureSolver(exchange).Solve();
    } else {
        guarded::Arithmetic arithmetic;
        const SourceHeat source = HeatOf(exchange.source, arithmetic);
        if (arithmetic.beyond) return {};
        solution = FinalTemperatureSolver(exchange.bodies, source.taken).Solve();
        if (solution.outcome == Balance::Balanced) {
            solution.released = source.released;
            solution.sourceHeat = source.taken;
        }
    }
    const bool solved = solution.outcome == Balance::Balanced || solution.outcome == Balance::Undetermined;
    if (solved && !Summed(exchange, solution)) return {};
    return solution;
}

}  // namespace kalorin
