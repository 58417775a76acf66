// The energy model of one body: the heat to reach a temperature in a state,
// where a heat takes the body, and the states about a temperature.
#include "core/physics/energy_model.h"
#include "core/physics/substances.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/number/working_format.h"
#include "tests/core/double_bits.h"
#include "tests/core/state_names.h"

namespace kalorin {
namespace {

using namespace row;
// Checks the energy model of one body from both directions. Tables of worked cases fix the heat
// needed to reach a target and the path that a given heat produces, and a randomized test feeds
// the first result into the second to see that they agree. Both tables go through ExpectPath,
// which compares a HeatPath with an Expected and attaches Describe's text to a failure. Two states
// meet at a melting or boiling point, so the choice of state is tested separately. A last sweep
// ignores the results and watches only the floating-point flags, which outlive a call and so are
// cleared around it.
constexpr double kNoEnd = std::numeric_limits<double>::infinity();

std::string Describe(const HeatPath& p) {
    std::ostringstream out;
    // Seventeen significant digits tell any two doubles apart, so a mismatch in the last bits
    // still shows in the trace.
    out.precision(17);
    out << "outcome " << static_cast<int>(p.outcome) << " heat " << p.heat << " at " << p.temperature << " state "
        << static_cast<int>(p.state) << " stages " << p.stages.size();
    if (p.missing) out << " missing " << static_cast<int>(p.missing->value) << " at " << p.missing->at;
    if (p.partial) out << " partial " << p.partial->mass;
    return out.str();
}

// An invalid path is expected with no heat, no stages, 0 °С and State::Solid; those are
// placeholders, not a computed end. A row that sets missing has to set missingAt too, because
// ExpectPath dereferences it once both sides report a missing value.
struct Expected {
    Path outcome;
    double heat;
    std::vector<StageKind> kinds;
    double temperature;
    State state;
    std::optional<TableValue> missing = std::nullopt;
    std::optional<double> missingAt = std::nullopt;
};

// The heat may differ by 1e-9 of its size, and by at least 1e-9 J, since it is a sum of rounded
// stages: for 403000 J that is about 0.0004 J. Temperature and state are compared exactly, because
// a path that ends at a transition has to land on the table's own value.
void ExpectPath(const HeatPath& path, const Expected& e) {
    SCOPED_TRACE(Describe(path));
    EXPECT_EQ(path.outcome, e.outcome);
    EXPECT_NEAR(path.heat, e.heat, 1e-9 * std::max(1.0, std::fabs(e.heat)));
    std::vector<StageKind> kinds;
    for (const Stage& stage : path.stages) kinds.push_back(stage.kind);
    EXPECT_EQ(kinds, e.kinds);
    EXPECT_EQ(path.temperature, e.temperature);
    EXPECT_EQ(path.state, e.state);
    EXPECT_EQ(path.missing.has_value(), e.missing.has_value());
    if (path.missing && e.missing) {
        EXPECT_EQ(path.missing->value, *e.missing);
        EXPECT_EQ(path.missing->at, *e.missingAt);
    }
}

using K = StageKind;

// The heat is the signed sum of the stages: 1 kg of ice from −10 to 10 °С takes 2100·10 + 340000 +
// 4200·10 = 403000 J. A path stops where it first needs a value the tables lack: iron takes
// 460·1519 + 270000 = 968740 J and halts at 1539 °С, already liquid. SkipCapacity lets mercury go
// on without the unknown stage's heat, yet the outcome stays UpToMissing. Steam and boiling water
// at 100 °С differ by the condensing heat, 46000 J for 0.02 kg.
TEST(EnergyModel, TheHeatToReachATemperatureInAState) {
    struct Case {
        const char* what;
        HeatPath path;
        Expected expected;
    };
    const Case cases[] = {
        {"ice through melting", HeatToReach({kIce, 1, -10}, 10, State::Liquid),
         {Path::Whole, 403000, {K::Heating, K::Melting, K::Heating}, 10, State::Liquid}},
        {"ice at 0 melted", HeatToReach({kIce, 1, 0}, 0, State::Liquid),
         {Path::Whole, 340000, {K::Melting}, 0, State::Liquid}},
        {"water at 0 frozen", HeatToReach({kWater, 1, 0}, 0, State::Solid),
         {Path::Whole, -340000, {K::Solidifying}, 0, State::Solid}},
        {"water going nowhere", HeatToReach({kWater, 1, 20}, 20, State::Liquid),
         {Path::Whole, 0, {}, 20, State::Liquid}},
        {"water cooled to ice below zero", HeatToReach({kWater, 2, 20}, -10, State::Solid),
         {Path::Whole, -2 * (84000 + 340000 + 21000), {K::Cooling, K::Solidifying, K::Cooling}, -10, State::Solid}},
        {"petrol: the plain formula", HeatToReach({kPetrol, 2, 20}, 70, State::Solid),
         {Path::Whole, 140000, {K::Heating}, 70, State::Solid}},
        {"iron up to its liquid c", HeatToReach({kIron, 1, 20}, 1600, State::Liquid),
         {Path::UpToMissing, 968740, {K::Heating, K::Melting}, 1539, State::Liquid, TableValue::Capacity, 1539}},
        {"naphthalene up to its λ", HeatToReach({kNaphthalene, 1, 20}, 90, State::Liquid),
         {Path::UpToMissing, 78000, {K::Heating}, 80, State::Solid, TableValue::FusionHeat, 80}},
        {"mercury stops at its solid c", HeatToReach({kMercury, 1, -50}, 20, State::Liquid),
         {Path::UpToMissing, 0, {}, -50, State::Solid, TableValue::Capacity, -50}},
        {"mercury past its solid c", HeatToReach({kMercury, 1, -50}, 20, State::Liquid, AtMissing::SkipCapacity),
         {Path::UpToMissing, 20260, {K::Melting, K::Heating}, 20, State::Liquid, TableValue::Capacity, -50}},
        {"steam condensed and its water cooled", HeatToReach({kWater, 0.02, 100, State::Gas}, 45, State::Liquid),
         {Path::Whole, -50620, {K::Condensing, K::Cooling}, 45, State::Liquid}},
        {"boiling water cooled", HeatToReach({kWater, 0.02, 100}, 45, State::Liquid),
         {Path::Whole, -4620, {K::Cooling}, 45, State::Liquid}},
        {"molten lead solidified and cooled", HeatToReach({kLead, 1, 327, State::Liquid}, 20, State::Solid),
         {Path::Whole, -63682, {K::Solidifying, K::Cooling}, 20, State::Solid}},
        {"no ice at +20 °С", HeatToReach({kIce, 1, 20, State::Solid}, 30, State::Liquid),
         {Path::Invalid, 0, {}, 0, State::Solid}},
        {"no gas at 20 °С", HeatToReach({kWater, 1, 20}, 20, State::Gas), {Path::Invalid, 0, {}, 0, State::Solid}},
        {"no liquid at −5 °С", HeatToReach({kWater, 1, 20}, -5, State::Liquid), {Path::Invalid, 0, {}, 0, State::Solid}},
        {"no mass", HeatToReach({kWater, 0, 20}, 30, State::Liquid), {Path::Invalid, 0, {}, 0, State::Solid}},
        {"no row", HeatToReach({-1, 1, 20}, 30, State::Liquid), {Path::Invalid, 0, {}, 0, State::Solid}},
        {"below absolute zero", HeatToReach({kWater, 1, 20}, -274, State::Solid), {Path::Invalid, 0, {}, 0, State::Solid}},
        {"beyond the double range", HeatToReach({kPetrol, 1e300, 20}, 1e300, State::Solid),
         {Path::Invalid, 0, {}, 0, State::Solid}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectPath(c.path, c.expected);
    }
    // Petrol has no phase data, so c·m·Δt is its whole model and phases stays unset; water sets it
    // even when the path keeps to one state.
    EXPECT_FALSE(HeatToReach({kPetrol, 2, 20}, 70, State::Solid).phases);
    EXPECT_TRUE(HeatToReach({kWater, 2, 20}, 70, State::Liquid).phases);
}

// The heat is spent stage by stage until it runs out. On ice at 0 °С, 78880 J melts 78880 / 340000
// = 0.232 kg: the body keeps its starting state and partial holds the changed mass. Boiling away
// 0.5 kg of ice from −40 °С takes 42000 + 170000 + 210000 + 1150000 = 1572000 J; the one joule
// more finds no gas capacity, so the reported heat is less than the heat given. Excess cooling is
// still computed, to −4560 °С, but marked BelowAbsoluteZero.
TEST(EnergyModel, WhereAHeatTakesTheBody) {
    struct Case {
        const char* what;
        HeatPath path;
        Expected expected;
        double partial;
    };
    const Case cases[] = {
        {"part of the ice melts", ReachWithHeat({kIce, 1, 0}, 78880), {Path::Whole, 78880, {K::Melting}, 0, State::Solid}, 0.232},
        {"water cooled to ice", ReachWithHeat({kWater, 1, 20}, -445000),
         {Path::Whole, -445000, {K::Cooling, K::Solidifying, K::Cooling}, -10, State::Solid}, 0},
        {"ice boiled away and past", ReachWithHeat({kIce, 0.5, -40}, 1572001),
         {Path::UpToMissing, 1572000, {K::Heating, K::Melting, K::Heating, K::Boiling}, 100, State::Gas, TableValue::Capacity, 100}, 0},
        {"ice colder than cold can be", ReachWithHeat({kWater, 1, 20}, -1e7),
         {Path::BelowAbsoluteZero, -1e7, {K::Cooling, K::Solidifying, K::Cooling}, -(1e7 - 424000) / 2100, State::Solid}, 0},
        {"no heat", ReachWithHeat({kWater, 1, 20}, 0), {Path::Whole, 0, {}, 20, State::Liquid}, 0},
        {"part of the steam condenses", ReachWithHeat({kWater, 1, 100, State::Gas}, -230000),
         {Path::Whole, -230000, {K::Condensing}, 100, State::Gas}, 0.1},
        {"a NaN heat", ReachWithHeat({kWater, 1, 20}, std::nan("")), {Path::Invalid, 0, {}, 0, State::Solid}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectPath(c.path, c.expected);
        EXPECT_NEAR(c.path.partial ? c.path.partial->mass : 0, c.partial, 1e-12);
    }
}

TEST(EnergyModel, TheStatesAboutATemperature) {
    const auto pair = [](int row, double t) {
        const std::optional<StatePair> p = StatesAround(row, t);
        return p ? std::vector<State>{p->lower, p->upper} : std::vector<State>{};
    };
    EXPECT_EQ(pair(kWater, 0), (std::vector{State::Solid, State::Liquid}));
    EXPECT_EQ(pair(kIce, 0), (std::vector{State::Solid, State::Liquid}));
    EXPECT_EQ(pair(kWater, 100), (std::vector{State::Liquid, State::Gas}));
    EXPECT_EQ(pair(kWater, 20), (std::vector{State::Liquid, State::Liquid}));
    EXPECT_EQ(pair(kPetrol, 20), (std::vector{State::Solid, State::Solid}));
    // The stored state settles which side of a transition a body is on: water at 100 °С counts as
    // liquid unless Gas is given. A state that cannot exist at the temperature yields nothing.
    EXPECT_EQ(StateOf({kWater, 1, 100, State::Gas}), State::Gas);
    EXPECT_EQ(StateOf({kWater, 1, 100}), State::Liquid);
    EXPECT_EQ(StateOf({kLead, 1, 327, State::Liquid}), State::Liquid);
    EXPECT_EQ(StateOf({kIce, 1, 20, State::Solid}), std::nullopt);
    EXPECT_EQ(StateOf({kWater, 1, 20, State::Gas}), std::nullopt);
    EXPECT_EQ(pair(-1, 20), std::vector<State>{});
    EXPECT_EQ(pair(kWater, std::nan("")), std::vector<State>{});
    const auto span = [](int row, State s) {
        const std::optional<StateSpan> sp = SpanOf(row, s);
        return sp ? std::vector<double>{sp->from, sp->to} : std::vector<double>{};
    };
    // Neighbouring spans share their end point, so 0 °С belongs to both ice and water. Petrol's
    // one state runs from absolute zero without an upper end.
    EXPECT_EQ(span(kWater, State::Liquid), (std::vector<double>{0, 100}));
    EXPECT_EQ(span(kIce, State::Gas), (std::vector<double>{100, kNoEnd}));
    EXPECT_EQ(span(kIce, State::Solid), (std::vector<double>{-273.15, 0}));
    EXPECT_EQ(span(kAluminium, State::Gas), std::vector<double>{});
    EXPECT_EQ(span(kPetrol, State::Solid), (std::vector<double>{-273.15, kNoEnd}));
    EXPECT_EQ(span(kPetrol, State::Liquid), std::vector<double>{});
}

// The heat to reach a point, given back to the body, takes it to that point.
TEST(EnergyModel, TheHeatToReachAPointTakesTheBodyThere) {
    std::mt19937_64 random(17122026);
    std::uniform_real_distribution<double> unit(0, 1);
    int whole = 0;
    for (int row = 0; row < 28; ++row) {
        const PhaseRow* phases = PhasesOf(row);
        if (!phases) continue;
        std::vector<double> marks;
        // Melting is pushed before boiling, so marks[0] is the lowest transition and marks.back()
        // the highest. The lambda below needs at least one mark.
        for (const std::optional<double>& t : {phases->meltingPoint, phases->boilingPoint})
            if (t) marks.push_back(*t);
        // About three draws in ten land exactly on a transition, which a continuous draw would
        // hardly ever hit. The rest spread from 100 degrees below the lowest mark to 100 above the
        // highest, −100 to 200 °С for water, and are held at absolute zero or above.
        const auto temperature = [&] {
            if (unit(random) < 0.3) return marks[random() % marks.size()];
            return std::max(kAbsoluteZero, marks[0] - 100 + (marks.back() - marks[0] + 200) * unit(random));
        };
        for (int i = 0; i < 2000; ++i) {
            const Body body{row, std::pow(10.0, -2 + 3 * unit(random)), temperature()};
            const double t = temperature();
            // Dereferenced without a check, so a row with phases has to yield a pair for any
            // temperature drawn here. Away from a transition both states are equal and the coin
            // toss below changes nothing.
            const StatePair states = *StatesAround(row, t);
            const State s = unit(random) < 0.5 ? states.lower : states.upper;
            const HeatPath there = HeatToReach(body, t, s);
            // A path stopped by a missing table value has no full heat to give back, and a zero
            // heat proves nothing about the return.
            if (there.outcome != Path::Whole || there.heat == 0) continue;
            ++whole;
            const HeatPath back = ReachWithHeat(body, there.heat);
            SCOPED_TRACE(Describe(there) + "\n  back: " + Describe(back));
            // ASSERT ends the test at the first bad draw. A leftover partial or a different number
            // of stages would mean that rounding left a sliver of a change undone or spilled a
            // trace of heat into the next stage.
            ASSERT_EQ(back.outcome, Path::Whole);
            ASSERT_NEAR(back.temperature, t, 1e-9 * std::max(1.0, std::fabs(t)));
            ASSERT_EQ(back.state, s);
            ASSERT_FALSE(back.partial);
            ASSERT_EQ(back.stages.size(), there.stages.size());
        }
    }
    // Keeps the test from passing merely because most draws were skipped.
    EXPECT_GT(whole, 5000);
}

// Every function of the model, on every row and on arguments from the
// tiniest to the largest doubles, infinities and NaNs: none sets the
// invalid-operation, division-by-zero or overflow flag.
TEST(EnergyModel, NoArgumentsRaiseAFloatingPointCondition) {
    SetFloatingPointEnvironment();
    // These 19 values give 19³ = 6859 triples for each row. They include both zeros, the smallest
    // denormal, a point just below absolute zero and the largest finite doubles. The last is a
    // signalling NaN, on which even an addition or an equality test raises FE_INVALID; a quiet NaN
    // raises it in an ordered comparison.
    const double values[] = {0.0, -0.0, std::numeric_limits<double>::denorm_min(), 1e-300, 0.5, 20, 100, 327,
                             -273.15, -273.16, 2.3e6, -1e7, 1e300, DBL_MAX, -DBL_MAX, kNoEnd, -kNoEnd,
                             std::numeric_limits<double>::quiet_NaN(), FromBits(0x7FF0000000000001ULL)};
    int flagged = 0;
    for (int row = -1; row <= 28; ++row) {
        for (const double a : values) {
            for (const double b : values) {
                for (const double c : values) {
                    // The flags are sticky: cleared once for each triple, they gather whatever the
                    // calls below raise, so a failure names the arguments but not the function.
                    std::feclearexcept(FE_ALL_EXCEPT);
                    for (const State s : {State::Solid, State::Liquid, State::Gas}) {
                        HeatToReach({row, a, b}, c, s);
                        SpanOf(row, s);
                    }
                    HeatTo({row, a, b}, c);
                    ReachWithHeat({row, a, b}, c);
                    StatesAround(row, c);
                    StateOf({row, a, b});
                    // Inexact and underflow are not asked for, since ordinary rounding sets them.
                    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
                    // The count goes on past ten while the messages stop, so a broad failure does
                    // not flood the log.
                    if (raised != 0 && ++flagged <= 10)
                        ADD_FAILURE() << "row " << row << ", " << a << ", " << b << ", " << c << " raised " << raised;
                }
            }
        }
    }
    EXPECT_EQ(flagged, 0);
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
}  // namespace kalorin
