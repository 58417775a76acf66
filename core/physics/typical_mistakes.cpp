/*
 * Works out the numbers that particular slips give in heat problems, so that an answer can be
 * matched to the slip behind it. The functions on FormulaData change a copy of the data or
 * rearrange Q = c·m·(t2 − t1). StagedSlips solves the problem by stages, then leaves stages out or
 * takes another c. The functions on Exchange either rework a solution already found, which must
 * belong to the same exchange, or alter a copy and solve it again through SolvedValue. An empty
 * result means that the slip does not apply or has no finite value; nothing is kept between calls.
 */
#include "core/physics/typical_mistakes.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "core/physics/guarded_arithmetic.h"
#include "core/physics/phase_table.h"
#include "core/physics/substances.h"

namespace kalorin::typical {

namespace {

using guarded::IsFinite;

// Closes a calculation: one look at the flag covers the steps done with this arithmetic. It is
// taken by reference because callers write Checked(a, a.Div(…)), and the flag must be read after
// that argument has been worked out.
std::optional<double> Checked(const guarded::Arithmetic& arithmetic, double value) {
    if (arithmetic.beyond || !IsFinite(value)) return std::nullopt;
    return value;
}

bool IsTemperature(Quantity unknown) { return unknown == Quantity::t1 || unknown == Quantity::t2; }

// Every value finite, told by the bits at once: none has every exponent bit set.
inline bool Finite(const FormulaData& d) {
    constexpr std::uint64_t kExponent = std::uint64_t{0x7FF} << 52;
    const auto bad = [](double v) { return (std::bit_cast<std::uint64_t>(v) & kExponent) == kExponent; };
    return !(bad(d.Q) | bad(d.m) | bad(d.t1) | bad(d.t2) | bad(d.c));
}

// The temperature windows' answer: base + sign·S, S = Q/(c·m), base the given t.
double Base(Quantity unknown, const FormulaData& d) { return unknown == Quantity::t1 ? d.t2 : d.t1; }
// From S = t2 − t1 follow t1 = t2 − S and t2 = t1 + S, hence the minus for t1 alone.
double Sign(Quantity unknown) { return unknown == Quantity::t1 ? -1 : 1; }

// Told by exclusion: a kind added to StageKind would count as a phase change until it is named
// here.
bool IsChange(StageKind kind) { return kind != StageKind::Heating && kind != StageKind::Cooling; }

bool IsSourceUnknown(ExchangeUnknown unknown) {
    return unknown == ExchangeUnknown::FuelMass || unknown == ExchangeUnknown::HeaterTime ||
           unknown == ExchangeUnknown::HeaterPower || unknown == ExchangeUnknown::Efficiency;
}

// The callers walk x.bodies and s.bodies with one index, so the lengths must agree before either
// is read.
bool Balanced(const Exchange& x, const ExchangeSolution& s) {
    return s.outcome == Balance::Balanced && s.bodies.size() == x.bodies.size();
}

// The unknown with heats left out of the balance: `own` of the body whose
// mass is sought, `others` of the rest. The source's quantities (mт, τ, P,
// η) are in proportion to the bodies' heat; the sought mass takes what
// the others leave, per kilogram of what it takes itself.
std::optional<double> WithHeatsLeftOut(const Exchange& x, const ExchangeSolution& s, double own, double others) {
    // With a source, value 2 for a total of 1000 J becomes 2·(1000 − 250)/1000 = 1.5 when 250 J
    // are left out. For a sought mass of 2 kg taking 1000 J, with own 200 and others 300, the body
    // must take 1300 J at 800 J per 2 kg, so 2·1300/800 = 3.25 kg.
    guarded::Arithmetic a;
    if (IsSourceUnknown(x.unknown)) {
        const double total = s.sourceHeat;
        // A total of zero gives no proportion to scale by.
        if (total == 0) return std::nullopt;
        return Checked(a, a.Div(a.Mul(s.value, a.Sub(total, a.Add(own, others))), total));
    }
    if (x.unknown != ExchangeUnknown::BodyMass) return std::nullopt;
    const HeatPath& path = s.bodies[static_cast<std::size_t>(x.body)];
    // The division below spreads the heat evenly over the mass, which does not hold when only part
    // of the body has changed state.
    if (path.partial) return std::nullopt;
    const double heat = path.heat;
    return Checked(a, a.Div(a.Mul(s.value, a.Add(heat, others)), a.Sub(heat, own)));
}

// Σ c·m·t / Σ c·m over one-stage bodies, with body `flipped`'s sign turned.
std::optional<double> Averaged(const Exchange& x, const ExchangeSolution& s, std::size_t flipped) {
    // Solves source = Σ ±c·m·(θ − t) for θ. With equal c and no source, 1 kg at 20 turned against
    // 2 kg at 80 gives (−20 + 160)/(−1 + 2) = 140.
    guarded::Arithmetic a;
    double top = s.sourceHeat;
    double bottom = 0;
    for (std::size_t i = 0; i < s.bodies.size(); ++i) {
        const std::vector<Stage>& stages = s.bodies[i].stages;
        // The closed form needs a single c for each body, so a phase change or a second stage
        // rules it out.
        if (stages.size() > 1 || (stages.size() == 1 && IsChange(stages.front().kind))) return std::nullopt;
        const Body& body = x.bodies[i];
        // A body without stages enters with c = 0 and so drops out of both sums.
        const double c = stages.empty() ? 0 : stages.front().tableValue;
        const double sign = flipped == i ? -1 : 1;
        top = a.Add(top, a.Mul(a.Mul(a.Mul(sign, c), body.mass), body.temperature));
        bottom = a.Add(bottom, a.Mul(a.Mul(sign, c), body.mass));
    }
    // Turning one of two bodies with equal c·m cancels the divisor.
    if (bottom == 0) return std::nullopt;
    return Checked(a, a.Div(top, bottom));
}

}  // namespace

namespace {

// Plain arithmetic for operands that cannot leave the double range: only a
// division by zero is caught.
struct Unguarded {
    // Carries the same operations and flag as guarded::Arithmetic, so that Formula and Swapped can
    // be instantiated with either.
    bool beyond = false;
    double Mul(double a, double b) const { return a * b; }
    double Div(double a, double b) {
        if (b == 0) {
            beyond = true;
            // The 0 is a filler: beyond has to be looked at before the quotient is used.
            return 0;
        }
        return a / b;
    }
    double Add(double a, double b) const { return a + b; }
    double Sub(double a, double b) const { return a - b; }
};

// The grouping of the factors matters: OtherCapacities repeats these steps by hand and must round
// in the same way. Equal temperatures give m and c a zero divisor, as a zero c or m does for t1
// and t2; the arithmetic reports it through its flag.
template <class Arithmetic>
double Formula(Arithmetic& a, Quantity unknown, const FormulaData& d) {
    switch (unknown) {
        case Quantity::Q: return a.Mul(a.Mul(d.c, d.m), a.Sub(d.t2, d.t1));
        case Quantity::m: return a.Div(d.Q, a.Mul(d.c, a.Sub(d.t2, d.t1)));
        case Quantity::c: return a.Div(d.Q, a.Mul(d.m, a.Sub(d.t2, d.t1)));
        case Quantity::t1: return a.Sub(d.t2, a.Div(d.Q, a.Mul(d.c, d.m)));
        case Quantity::t2: return a.Add(d.t1, a.Div(d.Q, a.Mul(d.c, d.m)));
    }
    return 0;
}

// Every value 0 or within 2^±300: no step of the formula can then leave the
// double range (a difference is 0 or at least 2^−352, a quotient at most
// 2^952), so no guard is needed but the one against a zero divisor.
bool Moderate(const FormulaData& d) {
    const auto moderate = [](double v) {
        const auto biased = static_cast<int>((std::bit_cast<std::uint64_t>(v) >> 52) & 0x7FF);
        // Accepts magnitudes from 2^−300 up to just below 2^300, and zero of either sign.
        // Subnormals have exponent field 0, infinities and NaNs 2047, so they fail here and a
        // moderate set is also a finite one.
        return v == 0 || (biased >= 1023 - 300 && biased <= 1023 + 299);
    };
    return moderate(d.Q) && moderate(d.m) && moderate(d.t1) && moderate(d.t2) && moderate(d.c);
}

}  // namespace

// Moderate data take the quick route, other finite data the guarded one. All five fields are
// tested, the sought one included, so its field must hold some finite number even though the
// formula does not read it.
std::optional<double> FormulaOn(Quantity unknown, const FormulaData& d) {
    if (Moderate(d)) {
        Unguarded a;
        const double value = Formula(a, unknown, d);
        if (a.beyond) return std::nullopt;
        return value;
    }
    if (!Finite(d)) return std::nullopt;
    guarded::Arithmetic a;
    return Checked(a, Formula(a, unknown, d));
}

// For Q, m or c the exchange turns the sign of the difference and with it that of the answer.
std::optional<double> SwappedTemperatures(Quantity unknown, const FormulaData& d) {
    FormulaData w = d;
    if (!IsTemperature(unknown)) {
        std::swap(w.t1, w.t2);
        return FormulaOn(unknown, w);
    }
    // t₁ − t₂ = S: the answer on the other side of the given t.
    const std::optional<double> answer = FormulaOn(unknown, d);
    if (!answer) return std::nullopt;
    guarded::Arithmetic a;
    const double base = Base(unknown, d);
    // The answer is base ± S, so this mirrors it in the given temperature: from t1 = 20 and a
    // right t2 of 50 comes 20 − (50 − 20) = −10.
    return Checked(a, a.Sub(base, a.Sub(*answer, base)));
}

// Putting t1 at 0 makes the difference equal to t2. For 1 kg of water from 20 to 50 this gives
// 4200·50 = 210 000 J, where the right heat is 126 000 J.
std::optional<double> FinalTemperatureAlone(Quantity unknown, const FormulaData& d) {
    if (IsTemperature(unknown)) return std::nullopt;
    FormulaData w = d;
    w.t1 = 0;
    return FormulaOn(unknown, w);
}

// The initial temperature stands in for the whole difference: 1 kg of water from 20 to 50 gives
// 4200·20 = 84 000 J. At t1 = 0 the heat is 0, and m and c have no value.
std::optional<double> InitialTemperatureAlone(Quantity unknown, const FormulaData& d) {
    if (IsTemperature(unknown)) return std::nullopt;
    FormulaData w = d;
    w.t2 = d.t1;
    w.t1 = 0;
    return FormulaOn(unknown, w);
}

// Gives Q/(c·m) itself as the answer, the given temperature not being added: 126 000/(4200·1) =
// 30. SumOfTemperatures and ThousandTimes build on this change.
std::optional<double> ChangeAsTemperature(Quantity unknown, const FormulaData& d) {
    if (!IsTemperature(unknown) || !Finite(d)) return std::nullopt;
    guarded::Arithmetic a;
    return Checked(a, a.Div(d.Q, a.Mul(d.c, d.m)));
}

std::optional<double> SumOfTemperatures(Quantity unknown, const FormulaData& d) {
    if (!IsTemperature(unknown)) {
        FormulaData w = d;
        // Negating t1 turns t2 − t1 into t2 + t1, so 20 and 50 count as a change of 70.
        w.t1 = -d.t1;
        return FormulaOn(unknown, w);
    }
    const std::optional<double> change = ChangeAsTemperature(unknown, d);
    if (!change) return std::nullopt;
    guarded::Arithmetic a;
    // Here the wrong relation is t1 + t2 = S, so the sought temperature is S less the given one:
    // 30 − 20 = 10.
    return Checked(a, a.Sub(*change, Base(unknown, d)));
}

// The given temperature handed back as the answer. Nothing else is used, so nothing else has to be
// finite.
std::optional<double> GivenTemperature(Quantity unknown, const FormulaData& d) {
    if (!IsTemperature(unknown) || !IsFinite(Base(unknown, d))) return std::nullopt;
    return Base(unknown, d);
}

std::optional<double> ThousandTimes(Quantity unknown, const FormulaData& d, double answer, bool more) {
    guarded::Arithmetic a;
    if (!IsTemperature(unknown)) return Checked(a, more ? a.Mul(answer, 1000) : a.Div(answer, 1000));
    const std::optional<double> change = ChangeAsTemperature(unknown, d);
    if (!change) return std::nullopt;
    const double scaled = more ? a.Mul(*change, 1000) : a.Div(*change, 1000);
    // Only the change scales, not the given temperature: with t1 = 20 and a change of 30, t2 comes
    // out as 20 + 30 000 = 30 020, or as 20.03 when less. The answer argument plays no part on
    // this path.
    return Checked(a, a.Add(Base(unknown, d), a.Mul(Sign(unknown), scaled)));
}

// Entry r belongs to row r of Substances. The row that d.c came from is not skipped, so its entry
// repeats the right answer; with c sought, every entry stays empty.
std::array<std::optional<double>, Substances.size()> OtherCapacities(Quantity unknown, const FormulaData& d) {
    std::array<std::optional<double>, Substances.size()> out;
    if (unknown == Quantity::c) return out;
    if (!Moderate(d)) {
        FormulaData w = d;
        for (std::size_t r = 0; r < Substances.size(); ++r) {
            w.c = Substances[r].HeatCapacity;
            out[r] = FormulaOn(unknown, w);
        }
        return out;
    }
    // Every c of the table is moderate too: the formula's own steps, in its
    // order, with what does not depend on the row taken once.
    const auto each = [&out](auto value) {
        for (std::size_t r = 0; r < Substances.size(); ++r) value(r, static_cast<double>(Substances[r].HeatCapacity));
    };
    switch (unknown) {
        case Quantity::Q: {
            const double change = d.t2 - d.t1;
            each([&](std::size_t r, double c) { out[r] = c * d.m * change; });
            break;
        }
        case Quantity::m: {
            const double change = d.t2 - d.t1;
            each([&](std::size_t r, double c) {
                const double divisor = c * change;
                // Each c in the table is above zero, so the divisor vanishes only for equal
                // temperatures, and then in every row alike.
                if (divisor != 0) out[r] = d.Q / divisor;
            });
            break;
        }
        case Quantity::t1:
        case Quantity::t2: {
            const double base = Base(unknown, d);
            const bool initial = unknown == Quantity::t1;
            each([&](std::size_t r, double c) {
                const double divisor = c * d.m;
                if (divisor == 0) return;
                const double change = d.Q / divisor;
                // Base is t2 when t1 is sought and t1 otherwise, which is why the change is taken
                // away in one case and added in the other.
                out[r] = initial ? base - change : base + change;
            });
            break;
        }
        case Quantity::c: break;
    }
    return out;
}

namespace {

// The ways of the formula with × and ÷ swapped, in the arithmetic given.
template <class Arithmetic>
std::array<std::optional<double>, 4> Swapped(Quantity unknown, const FormulaData& d) {
    std::array<std::optional<double>, 4> out;
    std::size_t next = 0;
    Arithmetic a;
    // Each way keeps its slot: a refused value leaves a gap, and the ones after it do not move up.
    // The flag is cleared so that one refusal does not carry over to the next way.
    const auto add = [&](double value) {
        if (!a.beyond && IsFinite(value)) out[next] = value;
        ++next;
        a.beyond = false;
    };
    const double D = a.Sub(d.t2, d.t1);
    switch (unknown) {
        case Quantity::Q:
            // The comma operator finishes each add before the next value is worked out, so the
            // flag read belongs to that value. With c = 4200, m = 2 and D = 30 the first way gives
            // 8400/30 = 280. Q has three ways, so the fourth slot stays empty.
            add(a.Div(a.Mul(d.c, d.m), D)), add(a.Div(a.Mul(d.c, D), d.m)), add(a.Div(a.Mul(d.m, D), d.c));
            break;
        case Quantity::m:
        case Quantity::c: {
            const double k = unknown == Quantity::m ? d.c : d.m;  // the other factor of the divisor
            add(a.Mul(a.Mul(d.Q, k), D)), add(a.Div(a.Mul(d.Q, D), k)), add(a.Div(a.Mul(d.Q, k), D)),
                add(a.Div(a.Mul(k, D), d.Q));
            break;
        }
        case Quantity::t1:
        case Quantity::t2: {
            const double base = Base(unknown, d);
            const double sign = Sign(unknown);
            const double changes[] = {a.Mul(a.Mul(d.Q, d.c), d.m), a.Div(a.Mul(d.Q, d.m), d.c),
                                      a.Div(a.Mul(d.Q, d.c), d.m), a.Div(a.Mul(d.c, d.m), d.Q)};
            a.beyond = false;
            // The swapped operations spoil only the change; it is still joined to the given
            // temperature with the right sign.
            for (const double S : changes) add(a.Add(base, a.Mul(sign, S)));
            break;
        }
    }
    return out;
}

}  // namespace

// Three moderate factors stay within 2^±1000 whichever way they are
// multiplied and divided: only a zero divisor needs catching.
std::array<std::optional<double>, 4> OperationsSwapped(Quantity unknown, const FormulaData& d) {
    if (Moderate(d)) return Swapped<Unguarded>(unknown, d);
    // Four empty slots, the same shape as a result in which no way has a value.
    if (!Finite(d)) return {};
    return Swapped<guarded::Arithmetic>(unknown, d);
}

// Applies only to a given temperature below zero. With t1 = −10 and t2 = 20, 1 kg of water needs
// 126 000 J; with the minus dropped the difference is 10 and the heat 42 000 J.
std::optional<double> GivenSignLost(Quantity unknown, const FormulaData& d, Quantity given) {
    if (given == unknown || (given != Quantity::t1 && given != Quantity::t2)) return std::nullopt;
    FormulaData w = d;
    double& value = given == Quantity::t1 ? w.t1 : w.t2;
    // Finiteness is tested first, so that a NaN does not reach the comparison.
    if (!IsFinite(value) || !(value < 0)) return std::nullopt;
    value = -value;
    return FormulaOn(unknown, w);
}

// The right solution by stages comes first and the slips are derived from it; without one, or with
// c sought, the list is empty. The capacities come from the table through row, and d.c is not
// read.
std::vector<StagedSlip> StagedSlips(Quantity unknown, int row, const FormulaData& d) {
    using Kind = StagedSlip::Kind;
    std::vector<StagedSlip> out;
    if (row < 0 || row >= static_cast<int>(Substances.size())) return out;
    StagedSolution s;
    switch (unknown) {
        case Quantity::Q: s = StagedHeat(row, d.m, d.t1, d.t2); break;
        case Quantity::m: s = StagedMass(row, d.Q, d.t1, d.t2); break;
        case Quantity::t1: s = StagedInitialTemperature(row, d.m, d.Q, d.t2); break;
        case Quantity::t2: s = StagedFinalTemperature(row, d.m, d.Q, d.t1); break;
        case Quantity::c: return out;
    }
    if (s.outcome != Staging::Staged || !s.result) return out;
    guarded::Arithmetic a;
    // Value arguments are worked out before the call, so the flag tells of the steps behind this
    // value and is then cleared for the next slip. The stages passed along are the ones the slip
    // concerns.
    const auto push = [&](Kind kind, double value, std::vector<Stage> stages = {}) {
        if (!a.beyond && IsFinite(value)) out.push_back({kind, value, std::move(stages)});
        a.beyond = false;
    };
    if (IsTemperature(unknown)) {
        // Grams for kilograms: the change a thousand times smaller.
        for (const auto& [kind, m] : {std::pair{Kind::ThousandTimesLess, a.Mul(d.m, 1000)}, std::pair{Kind::ThousandTimesMore, a.Div(d.m, 1000)}}) {
            // With stages the final or initial temperature is not in proportion to 1/m, so the
            // problem is solved anew with the altered mass. A thousandfold mass stands for the
            // smaller change, hence ThousandTimesLess beside the multiplication.
            const StagedSolution other = unknown == Quantity::t2 ? StagedFinalTemperature(row, m, d.Q, d.t1)
                                                                 : StagedInitialTemperature(row, m, d.Q, d.t2);
            if (other.result) push(kind, *other.result);
        }
        return out;
    }
    const bool mass = unknown == Quantity::m;
    // The answer from a total heat and a total per kilogram.
    const auto from = [&](double heat, double perKilogram) { return mass ? a.Div(d.Q, perKilogram) : heat; };
    double changeHeat = 0;
    double changePerKilogram = 0;
    std::vector<Stage> changes;
    for (const Stage& stage : s.stages) {
        if (!IsChange(stage.kind)) continue;
        changeHeat = a.Add(changeHeat, stage.heat);
        changePerKilogram = a.Add(changePerKilogram, stage.perKilogram);
        changes.push_back(stage);
    }
    if (!changes.empty()) {
        // For 1 kg of ice from −10 to 10 the stages are 21 000, 340 000 and 42 000 J. Without the
        // melting 63 000 J remain; with m sought, 403 000 J would then give about 6.4 kg.
        push(Kind::ChangeLeftOut, from(a.Sub(s.heat, changeHeat), a.Sub(s.perKilogram, changePerKilogram)),
             std::move(changes));
    }
    const std::size_t n = s.stages.size();
    // A single stage is not left out, as nothing would remain. In the ice example, dropping the
    // first stage gives 382 000 J and dropping the last 361 000 J.
    for (std::size_t i = 0; n > 1 && i < n; ++i) {
        const Stage& stage = s.stages[i];
        if (IsChange(stage.kind)) continue;
        push(Kind::StageLeftOut, from(a.Sub(s.heat, stage.heat), a.Sub(s.perKilogram, stage.perKilogram)), {stage});
    }
    const double own = Substances[static_cast<std::size_t>(row)].HeatCapacity;
    std::vector<double> taken;
    for (const Stage& stage : s.stages) {
        // The row's own c is passed over, and taken keeps two stages with the same c from yielding
        // the same slip twice.
        if (IsChange(stage.kind) || stage.tableValue == own ||
            std::find(taken.begin(), taken.end(), stage.tableValue) != taken.end()) {
            continue;
        }
        taken.push_back(stage.tableValue);
        const double change = a.Sub(d.t2, d.t1);
        // One c is used for the whole way from t1 to t2, with no phase change: ice from −10 to 10
        // at water's 4200 gives 84 000 J for 1 kg.
        push(Kind::OtherStateCapacity, from(a.Mul(a.Mul(stage.tableValue, d.m), change), a.Mul(stage.tableValue, change)),
             {stage});
    }
    // Q and m are in direct proportion to such a slip in units, so the right result is scaled
    // without solving again.
    push(Kind::ThousandTimesMore, a.Mul(*s.result, 1000));
    push(Kind::ThousandTimesLess, a.Div(*s.result, 1000));
    return out;
}

// Treats each body as staying in its row's own state, with no phase change. 1 kg of ice at −10
// with 1 kg of water at 50 and no source gives (−21 000 + 210 000)/6300 = 30. Only the source heat
// is taken from s.
std::optional<double> PlainFormulaTemperature(const Exchange& x, const ExchangeSolution& s) {
    guarded::Arithmetic a;
    double top = s.sourceHeat;
    double bottom = 0;
    for (const Body& body : x.bodies) {
        if (body.row < 0 || body.row >= static_cast<int>(Substances.size())) return std::nullopt;
        const double cm = a.Mul(Substances[static_cast<std::size_t>(body.row)].HeatCapacity, body.mass);
        top = a.Add(top, a.Mul(cm, body.temperature));
        bottom = a.Add(bottom, cm);
    }
    if (!(bottom > 0)) return std::nullopt;
    return Checked(a, a.Div(top, bottom));
}

// Supposes that a change which stopped part-way ran to its end, and finds the temperature that
// would pay for it. For 1 kg of ice at 0 in 1 kg of water at 20, 84 000 of the 340 000 J are
// covered; the missing 256 000 J over 8400 J/°С give about −30.5.
std::optional<double> WholeChangeTemperature(const Exchange& x, const ExchangeSolution& s) {
    if (s.bodies.size() != x.bodies.size()) return std::nullopt;
    const PartialChange* first = nullptr;
    guarded::Arithmetic a;
    double residual = s.sourceHeat;
    double slope = 0;
    for (std::size_t i = 0; i < s.bodies.size(); ++i) {
        const HeatPath& path = s.bodies[i];
        residual = a.Sub(residual, path.heat);
        State state = path.state;
        if (path.partial) {
            if (!first) first = &*path.partial;
            for (const Stage& stage : path.stages) {
                // The part already changed is in path.heat, so only the rest of the body's mass is
                // charged here.
                if (IsChange(stage.kind)) residual = a.Sub(residual, a.Mul(stage.perKilogram, a.Sub(x.bodies[i].mass, stage.mass)));
            }
            const StageKind kind = path.partial->kind;
            // The body goes on in the state that lies beyond its change, and its c in the slope
            // must be the one of that state.
            state = kind == StageKind::Melting     ? State::Liquid
                    : kind == StageKind::Boiling   ? State::Gas
                    : kind == StageKind::Condensing ? State::Liquid
                                                    : State::Solid;
        }
        // No row of the table has a c for a gas, so a partial boiling ends here with no result.
        const std::optional<std::int32_t> c = CapacityOf(x.bodies[i].row, state);
        if (!c) return std::nullopt;
        slope = a.Add(slope, a.Mul(*c, x.bodies[i].mass));
    }
    if (!first || !(slope > 0)) return std::nullopt;
    // The first partial change found sets the temperature from which the remaining heat moves all
    // the bodies.
    return Checked(a, a.Add(first->temperature, a.Div(residual, slope)));
}

// The body melts, but the warming or cooling of the melt afterwards is forgotten.
std::optional<double> LastStageLeftOut(const Exchange& x, const ExchangeSolution& s, std::size_t body) {
    if (!Balanced(x, s) || body >= s.bodies.size()) return std::nullopt;
    const std::vector<Stage>& own = s.bodies[body].stages;
    // The length is tested first: with fewer than two stages the unsigned size() − 2 would wrap
    // round.
    if (own.size() < 2 || own[own.size() - 2].kind != StageKind::Melting || IsChange(own.back().kind)) return std::nullopt;
    if (x.unknown != ExchangeUnknown::FinalTemperature) {
        const bool sought = x.unknown == ExchangeUnknown::BodyMass && static_cast<std::size_t>(x.body) == body;
        // The forgotten heat counts as own when the sought mass is this body's, otherwise as part
        // of what the others take.
        return WithHeatsLeftOut(x, s, sought ? own.back().heat : 0, sought ? 0 : own.back().heat);
    }
    if (s.regime != Regime::Whole) return std::nullopt;
    // θ where every other body's last stage runs to θ from where it starts.
    guarded::Arithmetic a;
    // The balance is source = fixed + Σ c·m·(θ − from), fixed holding the stages that do not end
    // at θ. For 1 kg of ice at 0 in 5 kg of water at 40 that is (840 000 − 340 000)/21 000, about
    // 23.8; counting the melt too would give about 19.8.
    double fixed = 0;
    double slope = 0;
    double start = 0;
    for (std::size_t i = 0; i < s.bodies.size(); ++i) {
        const std::vector<Stage>& stages = s.bodies[i].stages;
        for (std::size_t k = 0; k < stages.size(); ++k) {
            const Stage& stage = stages[k];
            const bool last = k + 1 == stages.size() && !IsChange(stage.kind);
            if (!last) {
                fixed = a.Add(fixed, stage.heat);
            } else if (i != body) {
                slope = a.Add(slope, a.Mul(stage.tableValue, stage.mass));
                start = a.Add(start, a.Mul(a.Mul(stage.tableValue, stage.mass), stage.from));
            }
        }
    }
    if (!(slope > 0)) return std::nullopt;
    return Checked(a, a.Div(a.Add(a.Sub(s.sourceHeat, fixed), start), slope));
}

// Adds up the heats of all phase changes, apart for the sought body and for the rest, and rescales
// the answer without them. A final temperature is not such a proportional quantity and gives no
// result here.
std::optional<double> ChangesLeftOut(const Exchange& x, const ExchangeSolution& s) {
    if (!Balanced(x, s) || x.unknown == ExchangeUnknown::FinalTemperature) return std::nullopt;
    guarded::Arithmetic a;
    double own = 0;
    double others = 0;
    bool any = false;
    for (std::size_t i = 0; i < s.bodies.size(); ++i) {
        const bool sought = x.unknown == ExchangeUnknown::BodyMass && static_cast<std::size_t>(x.body) == i;
        for (const Stage& stage : s.bodies[i].stages) {
            if (!IsChange(stage.kind)) continue;
            any = true;
            (sought ? own : others) = a.Add(sought ? own : others, stage.heat);
        }
    }
    // Without a phase change the outcome would only repeat the right answer.
    if (!any || a.beyond) return std::nullopt;
    return WithHeatsLeftOut(x, s, own, others);
}

std::optional<double> BodyLeftOut(const Exchange& x, std::size_t body) {
    const bool bodyUnknown = x.unknown == ExchangeUnknown::BodyMass || x.unknown == ExchangeUnknown::BodyTemperature ||
                             x.unknown == ExchangeUnknown::BodyCapacity;
    if (x.bodies.size() < 2 || body >= x.bodies.size()) return std::nullopt;
    // Taking out the body whose quantity is sought would take the unknown with it.
    if (bodyUnknown && static_cast<std::size_t>(x.body) == body) return std::nullopt;
    // Two bodies without a source: the other alone has no balance.
    if (x.bodies.size() == 2 && x.source.kind == SourceKind::None) return std::nullopt;
    Exchange without = x;
    without.bodies.erase(without.bodies.begin() + static_cast<std::ptrdiff_t>(body));
    // The bodies after the erased one move down by one, so the index of the sought body must
    // follow: 2 becomes 1 when body 0 goes.
    if (bodyUnknown && static_cast<std::size_t>(x.body) > body) --without.body;
    return SolvedValue(without);
}

// Averages the temperatures by mass alone, as if every c were the same: 1 kg at 20 and 3 kg at 80
// give 260/4 = 65.
std::optional<double> MassAverage(const Exchange& x) {
    if (x.unknown != ExchangeUnknown::FinalTemperature || x.source.kind != SourceKind::None) return std::nullopt;
    guarded::Arithmetic a;
    double top = 0;
    double bottom = 0;
    for (const Body& body : x.bodies) {
        top = a.Add(top, a.Mul(body.mass, body.temperature));
        bottom = a.Add(bottom, body.mass);
    }
    if (bottom == 0) return std::nullopt;
    return Checked(a, a.Div(top, bottom));
}

std::optional<double> SignFlipped(const Exchange& x, const ExchangeSolution& s, std::size_t body) {
    if (!Balanced(x, s) || body >= x.bodies.size()) return std::nullopt;
    if (x.unknown == ExchangeUnknown::BodyTemperature) {
        if (static_cast<std::size_t>(x.body) != body) return std::nullopt;
        guarded::Arithmetic a;
        // Turning the sign of the sought body's change mirrors its temperature in the final one:
        // 50 with a final 30 becomes 30 + (30 − 50) = 10.
        return Checked(a, a.Add(s.finalTemperature, a.Sub(s.finalTemperature, s.value)));
    }
    if (x.unknown != ExchangeUnknown::FinalTemperature || x.source.kind != SourceKind::None) return std::nullopt;
    return Averaged(x, s, body);
}

// A sought efficiency is turned over, so 0.5 becomes 2. For fuel mass, time or power the right
// answer holds 1/η: the first factor η removes it and the second puts η on the wrong side, so 200
// at η = 0.5 becomes 50.
std::optional<double> EfficiencyInverted(const Exchange& x, double answer) {
    guarded::Arithmetic a;
    if (x.unknown == ExchangeUnknown::Efficiency) {
        if (!(answer > 0)) return std::nullopt;
        return Checked(a, a.Div(1, answer));
    }
    // At η = 1 multiplying and dividing agree, so there is no slip to show.
    if (!IsSourceUnknown(x.unknown) || !(x.source.efficiency < 1)) return std::nullopt;
    const double eta = x.source.efficiency;
    return Checked(a, a.Mul(a.Mul(answer, eta), eta));
}

// A hundredth of the answer. The function does not see what was sought, so the caller must choose
// where this applies; the same holds for FuelPowerOfTen.
std::optional<double> EfficiencyWhole(double answer) {
    guarded::Arithmetic a;
    return Checked(a, a.Div(answer, 100));
}

std::optional<double> EfficiencyLeftOut(const Exchange& x) {
    if (x.unknown != ExchangeUnknown::FinalTemperature || x.source.kind == SourceKind::None ||
        !(x.source.efficiency < 1)) {
        return std::nullopt;
    }
    Exchange whole = x;
    // The final temperature may fall into another stage once the whole heat counts, so the
    // exchange is solved again, not scaled.
    whole.source.efficiency = 1;
    return SolvedValue(whole);
}

std::optional<double> FuelPowerOfTen(double answer) {
    guarded::Arithmetic a;
    return Checked(a, a.Mul(answer, 10));
}

// Altered exchanges can have no balance even when the original had one; such a slip then yields
// nothing.
std::optional<double> SolvedValue(const Exchange& x) {
    const ExchangeSolution s = SolveExchange(x);
    if (s.outcome != Balance::Balanced) return std::nullopt;
    return s.value;
}

}  // namespace kalorin::typical
