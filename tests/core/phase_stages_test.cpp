// The staged solvers: heating and cooling through changes of state, stage by
// stage, for the four windows with a substance list.
#include "core/physics/phase_stages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/physics/substances.h"
#include "core/number/working_format.h"
#include "tests/core/double_bits.h"

namespace kalorin {

// ---------------------------------------------------------------------------
// Readable failures

const char* Name(Staging o) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point at
    // this switch when a new outcome is added.
    switch (o) {
        case Staging::NotStaged: return "NotStaged";
        case Staging::NoPhaseData: return "NoPhaseData";
        case Staging::NoTransition: return "NoTransition";
        case Staging::Staged: return "Staged";
        case Staging::StagedUpToMissing: return "StagedUpToMissing";
    }
    // Reached only with a value outside the enumerators listed above, so that a corrupt outcome
    // still prints something and the function returns on every path.
    return "?";
}

const char* Name(StageKind k) {
    switch (k) {
        case StageKind::Heating: return "Heating";
        case StageKind::Cooling: return "Cooling";
        case StageKind::Melting: return "Melting";
        case StageKind::Solidifying: return "Solidifying";
        case StageKind::Boiling: return "Boiling";
        case StageKind::Condensing: return "Condensing";
    }
    return "?";
}

// Solid and Liquid are tested by name and anything else prints as Gas, so a further state would
// need its own branch here.
const char* Name(State s) { return s == State::Solid ? "Solid" : s == State::Liquid ? "Liquid" : "Gas"; }

// The short forms are the symbols used in the formulas: c for heating within a state, λ for
// melting and L for boiling. Whatever is neither Capacity nor FusionHeat prints as L.
const char* Name(TableValue v) {
    return v == TableValue::Capacity ? "c" : v == TableValue::FusionHeat ? "λ" : "L";
}

// GoogleTest finds this overload by argument-dependent lookup, so it has to stand directly in the
// namespace of the enumeration and not in the unnamed one below. With it, a failed comparison of
// two outcomes prints their names.
void PrintTo(Staging o, std::ostream* os) { *os << Name(o); }

// Flattens a whole solution into text for failure messages. The optional parts are written only
// when present, so a part that is absent from the text was absent from the solution.
std::string Describe(const StagedSolution& s) {
    std::ostringstream out;
    // Seventeen significant digits tell any two different doubles apart. With the default six, a
    // value that misses a tolerance of 1e-12 would print the same as the expected one.
    out.precision(17);
    out << Name(s.outcome) << ", heat " << s.heat << ", per kg " << s.perKilogram;
    if (s.result) out << ", result " << *s.result;
    if (s.bound) out << ", bound " << *s.bound;
    if (s.missing) {
        out << ", missing " << Name(s.missing->value) << " of " << Name(s.missing->state) << " (row "
            << s.missing->row << ") at " << s.missing->at;
    }
    if (s.partial) {
        out << ", partial " << Name(s.partial->kind) << " at " << s.partial->temperature << " of "
            << s.partial->mass << " kg";
    }
    // Each stage goes on an indented line of its own, in the order the solver gave them, with the
    // product written out: per kilogram times mass equals heat.
    for (const Stage& st : s.stages) {
        out << "\n    " << Name(st.kind) << " " << Name(st.state) << " " << st.from << " -> " << st.to << ", value "
            << st.tableValue << ", per kg " << st.perKilogram << " x " << st.mass << " kg = " << st.heat;
    }
    return out.str();
}

namespace {

// The row of the substance table with that name; -1 ("no substance
// picked", which every case here would report as NotStaged) when none.
int RowNamed(std::string_view name) {
    // The name is compared byte for byte and the first match wins, so the spelling in a test must
    // be exactly the table's.
    for (int i = 0; i < static_cast<int>(Substances.size()); ++i) {
        if (Substances[static_cast<std::size_t>(i)].Name == name) return i;
    }
    return -1;
}

// Equal within a few units in the last place of the larger magnitude.
bool Near(double a, double b, double relative = 1e-12) {
    // The tolerance scales with the larger magnitude: around 403 000 it allows about 4e-7. The
    // floor of 1e-300 only keeps the tolerance above zero, so an expected 0 is met by 0 and not by
    // a leftover such as 1e-13. A NaN is near nothing, because the comparison is then false.
    return std::fabs(a - b) <= relative * std::max({std::fabs(a), std::fabs(b), 1e-300});
}

// A stage as a test states it.
struct Want {
    StageKind kind;
    // For a change of state this is the state the change starts from: Solid for melting, Liquid
    // for solidifying and boiling, Gas for condensing.
    State state;
    // Equal for a change of state, which happens at one temperature; different for heating and
    // cooling.
    double from, to;
    // The number as the table has it, without a sign: c for heating and cooling, the heat per
    // kilogram for a change of state. Cooling water states 4200, and only the heat is negative.
    double tableValue;
    double mass;
    // Positive when the body takes heat in and negative when it gives heat off, so 1 kg of water
    // freezing has −340 000.
    double heat;
};

// Fills the place of a result or bound that must be absent when a member after it has to be given,
// since the cases set the members of Expected by position.
std::optional<double> None() { return std::nullopt; }

// The cases fill this by position, so reordering the members would silently change what they mean.
// A member left out is a demand that the solution lacks it too: a bare NoTransition expects no
// stages, result, bound, missing value or partial change.
struct Expected {
    Staging outcome;
    std::vector<Want> stages = {};
    std::optional<double> result = std::nullopt;
    // In the unit of whatever the window solves for: joules in the heat window, kilograms in the
    // mass window, °С in the two temperature windows. It is given instead of a result when a table
    // value is missing.
    std::optional<double> bound = std::nullopt;
    std::optional<MissingValue> missing = std::nullopt;
    std::optional<PartialChange> partial = std::nullopt;
};

::testing::AssertionResult Matches(const Expected& want, const StagedSolution& got) {
    // Adds the full solution to each message, so a single failure shows the outcome, the totals
    // and all the stages and not just the first difference.
    const auto fail = [&](const std::string& what) {
        return ::testing::AssertionFailure() << what << "\n  got: " << Describe(got);
    };
    if (got.outcome != want.outcome) return fail(std::string("outcome should be ") + Name(want.outcome));
    // Has to come before the loop, which indexes both lists with the same i.
    if (got.stages.size() != want.stages.size()) {
        return fail("should have " + std::to_string(want.stages.size()) + " stages");
    }
    // Expected has no member for the total heat. It is summed from the wanted stages instead, so a
    // case that lists 21 000, 340 000 and 42 000 also demands a total of 403 000, and a case
    // without stages demands 0.
    double sum = 0;
    for (std::size_t i = 0; i < want.stages.size(); ++i) {
        const Want& w = want.stages[i];
        const Stage& g = got.stages[i];
        // Kind, state and table value must match exactly, the last because it is taken from the
        // table and not computed. Temperatures, mass and heat come out of arithmetic and get the
        // relative tolerance.
        const bool same = g.kind == w.kind && g.state == w.state && Near(g.from, w.from) && Near(g.to, w.to) &&
                          g.tableValue == w.tableValue && Near(g.mass, w.mass) && Near(g.heat, w.heat);
        if (!same) {
            // snprintf cuts a longer text off at the buffer's end and still terminates it, so
            // extreme numbers can shorten the message but not overrun the array.
            char buf[200];
            std::snprintf(buf, sizeof buf, "stage %zu should be %s %s %.17g -> %.17g, value %.17g, %.17g kg, %.17g J",
                          i, Name(w.kind), Name(w.state), w.from, w.to, w.tableValue, w.mass, w.heat);
            return fail(buf);
        }
        sum += w.heat;
    }
    if (!Near(got.heat, sum)) return fail("heat should be the stages' sum " + std::to_string(sum));
    // Two absent values agree and so do two present ones that are near. One present and one absent
    // differ, which is how an unexpected result beside a bound is caught.
    const auto same = [](const std::optional<double>& a, const std::optional<double>& b) {
        return a.has_value() == b.has_value() && (!a || Near(*a, *b));
    };
    if (!same(got.result, want.result)) return fail("result differs");
    if (!same(got.bound, want.bound)) return fail("bound differs");
    if (got.missing.has_value() != want.missing.has_value()) return fail("missing differs");
    if (want.missing) {
        const MissingValue& w = *want.missing;
        const MissingValue& g = *got.missing;
        // The temperature is compared exactly because it is either a transition temperature from
        // the table or the temperature the caller passed in, handed through without arithmetic.
        if (g.value != w.value || g.state != w.state || g.row != w.row || g.at != w.at) {
            return fail(std::string("missing should be ") + Name(w.value) + " of " + Name(w.state) + " at " +
                        std::to_string(w.at));
        }
    }
    if (got.partial.has_value() != want.partial.has_value()) return fail("partial differs");
    if (want.partial) {
        const PartialChange& w = *want.partial;
        const PartialChange& g = *got.partial;
        // The temperature is the transition's own and must match exactly, while the mass is a
        // quotient of heats and is compared with the tolerance.
        if (g.kind != w.kind || g.temperature != w.temperature || !Near(g.mass, w.mass)) {
            return fail(std::string("partial should be ") + Name(w.kind) + " of " + std::to_string(w.mass) + " kg");
        }
    }
    return ::testing::AssertionSuccess();
}

struct Case {
    const char* name;
    // Kept as a callable and not as a finished solution, so that the solver runs inside the trace
    // CheckCases sets up and a failure or an exception there carries the case's name.
    std::function<StagedSolution()> solve;
    Expected expected;
};

// Uses EXPECT and not ASSERT, so one wrong case does not keep the rest of the list from being
// checked.
void CheckCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Matches(c.expected, c.solve()));
    }
}

constexpr StageKind kHeating = StageKind::Heating, kCooling = StageKind::Cooling, kMelting = StageKind::Melting,
                    kSolidifying = StageKind::Solidifying, kBoiling = StageKind::Boiling,
                    kCondensing = StageKind::Condensing;
constexpr State kSolid = State::Solid, kLiquid = State::Liquid, kGas = State::Gas;

// The rows are looked up by name, so the tests survive a reordering of the table. «Лёд» and «Вода»
// are two rows for one substance: they share the transitions and differ in their own state, which
// decides what the body is at exactly 0.
const int kIce = RowNamed("Лёд");
const int kWater = RowNamed("Вода");
const int kLead = RowNamed("Свинец");
const int kAlcohol = RowNamed("Спирт");
const int kMercury = RowNamed("Ртуть");
const int kAluminium = RowNamed("Алюминий");
const int kIron = RowNamed("Железо");
const int kNaphthalene = RowNamed("Нафталин");
const int kGlycerine = RowNamed("Глицерин");
const int kParaffin = RowNamed("Парафин");
const int kPetrol = RowNamed("Бензин");

// The temperature is the one where the stage needing the value would begin: 100 for water heated
// past boiling, but 120 for steam that is cooled from 120.
MissingValue Lacks(TableValue value, State state, int row, double at) { return {value, state, row, at}; }

// ---------------------------------------------------------------------------
// Heat quantity

TEST(StagedHeat, WaterThroughItsStatesStageByStage) {
    // Heating from −10 to +10 takes 2100 · 10, then 340 000, then 4200 · 10 for each kilogram. A
    // path counts as Staged even without a change of state when it runs outside the row's own
    // state, because the row's own c would then be wrong: «Лёд» from 10 to 20 uses 4200 and not
    // 2100.
    CheckCases({
        {"ice 1 kg from −10 to +10: 21 000 + 340 000 + 42 000", [] { return StagedHeat(kIce, 1, -10, 10); },
         {Staging::Staged,
          {{kHeating, kSolid, -10, 0, 2100, 1, 21000},
           {kMelting, kSolid, 0, 0, 3.4e5, 1, 340000},
           {kHeating, kLiquid, 0, 10, 4200, 1, 42000}},
          403000}},
        {"ice 0,5 kg from −40 to 100 ends as water at 100",
         [] { return StagedHeat(kIce, 0.5, -40, 100); },
         {Staging::Staged,
          {{kHeating, kSolid, -40, 0, 2100, 0.5, 42000},
           {kMelting, kSolid, 0, 0, 3.4e5, 0.5, 170000},
           {kHeating, kLiquid, 0, 100, 4200, 0.5, 210000}},
          422000}},
        {"water cooled from 20 below 0", [] { return StagedHeat(kWater, 1, 20, -10); },
         {Staging::Staged,
          {{kCooling, kLiquid, 20, 0, 4200, 1, -84000},
           {kSolidifying, kLiquid, 0, 0, 3.4e5, 1, -340000},
           {kCooling, kSolid, 0, -10, 2100, 1, -21000}},
          -445000}},
        {"«Вода» at 0 is melted: from −10 it melts on the way",
         [] { return StagedHeat(kWater, 1, -10, 0); },
         {Staging::Staged,
          {{kHeating, kSolid, -10, 0, 2100, 1, 21000}, {kMelting, kSolid, 0, 0, 3.4e5, 1, 340000}},
          361000}},
        {"«Лёд» at 0 is ice: it melts first", [] { return StagedHeat(kIce, 1, 0, 10); },
         {Staging::Staged,
          {{kMelting, kSolid, 0, 0, 3.4e5, 1, 340000}, {kHeating, kLiquid, 0, 10, 4200, 1, 42000}},
          382000}},
        {"«Лёд» at +10 is water: one stage with the c of water", [] { return StagedHeat(kIce, 1, 10, 20); },
         {Staging::Staged, {{kHeating, kLiquid, 10, 20, 4200, 1, 42000}}, 42000}},
        {"«Лёд» at 100 is water: cooling it needs the c of water", [] { return StagedHeat(kIce, 2, 100, 90); },
         {Staging::Staged, {{kCooling, kLiquid, 100, 90, 4200, 2, -84000}}, -84000}},
        {"«Вода» at −10 is ice: one stage with the c of ice", [] { return StagedHeat(kWater, 1, -10, -5); },
         {Staging::Staged, {{kHeating, kSolid, -10, -5, 2100, 1, 10500}}, 10500}},
        {"past 100 needs the c of steam", [] { return StagedHeat(kWater, 1, 90, 110); },
         {Staging::StagedUpToMissing,
          {{kHeating, kLiquid, 90, 100, 4200, 1, 42000}, {kBoiling, kLiquid, 100, 100, 2.3e6, 1, 2300000}},
          None(), 2342000, Lacks(TableValue::Capacity, kGas, kWater, 100)}},
        // The c of steam comes first; condensing and cooling the water
        // after it still bound the heat given out.
        {"steam cooled needs its c before anything", [] { return StagedHeat(kWater, 1, 120, 20); },
         {Staging::StagedUpToMissing,
          {{kCondensing, kGas, 100, 100, 2.3e6, 1, -2300000}, {kCooling, kLiquid, 100, 20, 4200, 1, -336000}}, None(),
          -2636000, Lacks(TableValue::Capacity, kGas, kWater, 120)}},
    });
}

// A temperature exactly at a transition belongs to the side nearer the row's own state: 0 is water
// for «Вода» and ice for «Лёд», 100 is water for both, 327 is solid lead. So lead from 327 to 300
// crosses nothing, while lead from 350 to 327 has to solidify on arrival. Equal temperatures give
// NoTransition whatever the state, as with «Лёд» at 5.
TEST(StagedHeat, TheBoundaryStatesDecideWhetherAChangeIsCrossed) {
    CheckCases({
        {"«Вода» from 0 to 10 stays water", [] { return StagedHeat(kWater, 1, 0, 10); }, {Staging::NoTransition}},
        {"«Лёд» from −10 to 0 stays ice", [] { return StagedHeat(kIce, 1, -10, 0); }, {Staging::NoTransition}},
        {"«Вода» from 100 down to 90 stays water", [] { return StagedHeat(kWater, 1, 100, 90); },
         {Staging::NoTransition}},
        {"«Вода» from 20 to 100 stays water", [] { return StagedHeat(kWater, 1, 20, 100); },
         {Staging::NoTransition}},
        {"lead up to its melting point stays solid", [] { return StagedHeat(kLead, 1, 300, 327); },
         {Staging::NoTransition}},
        {"lead from its melting point down stays solid", [] { return StagedHeat(kLead, 1, 327, 300); },
         {Staging::NoTransition}},
        {"lead from its melting point up melts, then needs the c of liquid lead",
         [] { return StagedHeat(kLead, 2, 327, 350); },
         {Staging::StagedUpToMissing, {{kMelting, kSolid, 327, 327, 0.25e5, 2, 50000}}, None(), 50000,
          Lacks(TableValue::Capacity, kLiquid, kLead, 327)}},
        {"lead from above its melting point down is liquid from the start",
         [] { return StagedHeat(kLead, 1, 350, 327); },
         {Staging::StagedUpToMissing, {{kSolidifying, kLiquid, 327, 327, 0.25e5, 1, -25000}}, None(), -25000,
          Lacks(TableValue::Capacity, kLiquid, kLead, 350)}},
        {"alcohol up to its boiling point stays liquid", [] { return StagedHeat(kAlcohol, 1, 20, 78); },
         {Staging::NoTransition}},
        {"alcohol from its boiling point down stays liquid", [] { return StagedHeat(kAlcohol, 1, 78, 20); },
         {Staging::NoTransition}},
        {"no change at all", [] { return StagedHeat(kIce, 1, 5, 5); }, {Staging::NoTransition}},
    });
}

// A missing value does not discard the work: the known stages stay listed and their sum becomes
// the bound. Alcohol from 20 gives 2425 · 58 = 140 650, then 900 000, so at least 1 040 650 J.
// When the missing c belongs to the first stretch, as for mercury from −50, the stages beyond it
// are listed and summed. A missing λ or L ends the list at the transition.
TEST(StagedHeat, StagingStopsWhereTheTablesLackAValue) {
    CheckCases({
        {"alcohol past 78 needs the c of its vapour", [] { return StagedHeat(kAlcohol, 1, 20, 100); },
         {Staging::StagedUpToMissing,
          {{kHeating, kLiquid, 20, 78, 2425, 1, 140650}, {kBoiling, kLiquid, 78, 78, 0.9e6, 1, 900000}},
          None(), 1040650, Lacks(TableValue::Capacity, kGas, kAlcohol, 78)}},
        {"iron to 1600 melts, then needs the c of liquid iron", [] { return StagedHeat(kIron, 1, 20, 1600); },
         {Staging::StagedUpToMissing,
          {{kHeating, kSolid, 20, 1539, 460, 1, 698740}, {kMelting, kSolid, 1539, 1539, 2.7e5, 1, 270000}},
          None(), 968740, Lacks(TableValue::Capacity, kLiquid, kIron, 1539)}},
        {"mercury from −50 is solid and its c is not in the tables: the stages from −39 on still bound Q",
         [] { return StagedHeat(kMercury, 1, -50, 20); },
         {Staging::StagedUpToMissing,
          {{kMelting, kSolid, -39, -39, 0.12e5, 1, 12000}, {kHeating, kLiquid, -39, 20, 140, 1, 8260}}, None(), 20260,
          Lacks(TableValue::Capacity, kSolid, kMercury, -50)}},
        {"aluminium cooled from 700 lacks the c of liquid aluminium: the stages from 660 down still bound Q",
         [] { return StagedHeat(kAluminium, 2, 700, 20); },
         {Staging::StagedUpToMissing,
          {{kSolidifying, kLiquid, 660, 660, 3.9e5, 2, -780000}, {kCooling, kSolid, 660, 20, 900, 2, -1152000}},
          None(), -1932000, Lacks(TableValue::Capacity, kLiquid, kAluminium, 700)}},
        {"mercury cooled below −39 solidifies, then needs the c of solid mercury",
         [] { return StagedHeat(kMercury, 1, 20, -50); },
         {Staging::StagedUpToMissing,
          {{kCooling, kLiquid, 20, -39, 140, 1, -8260}, {kSolidifying, kLiquid, -39, -39, 0.12e5, 1, -12000}},
          None(), -20260, Lacks(TableValue::Capacity, kSolid, kMercury, -39)}},
        {"naphthalene past 80 needs λ", [] { return StagedHeat(kNaphthalene, 1, 20, 90); },
         {Staging::StagedUpToMissing, {{kHeating, kSolid, 20, 80, 1300, 1, 78000}}, None(), 78000,
          Lacks(TableValue::FusionHeat, kSolid, kNaphthalene, 80)}},
        {"glycerine past 290 needs L", [] { return StagedHeat(kGlycerine, 1, 20, 300); },
         {Staging::StagedUpToMissing, {{kHeating, kLiquid, 20, 290, 2400, 1, 648000}}, None(), 648000,
          Lacks(TableValue::VaporisationHeat, kLiquid, kGlycerine, 290)}},
        {"glycerine has no melting point: cooling stays liquid", [] { return StagedHeat(kGlycerine, 1, 20, -100); },
         {Staging::NoTransition}},
        {"paraffin melts, then needs the c of liquid paraffin", [] { return StagedHeat(kParaffin, 2, 20, 100); },
         {Staging::StagedUpToMissing,
          {{kHeating, kSolid, 20, 55, 3000, 2, 210000}, {kMelting, kSolid, 55, 55, 1.5e5, 2, 300000}}, None(),
          510000, Lacks(TableValue::Capacity, kLiquid, kParaffin, 55)}},
    });
}

// The arguments are judged before the row's data: petrol with a sensible mass gives NoPhaseData,
// but petrol with a negative mass gives NotStaged. A change to the order of the solvers' checks
// shows up here.
TEST(StagedSolvers, DataThatMakeNoSenseOrRowsWithoutPhaseDataAreNotStaged) {
    // These two are locals, so the lambdas that use them capture by value, while the row constants
    // have namespace scope and need no capture.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The limit at absolute zero is inclusive: −273.15 is staged and −273.16 is refused. In the
    // mass window Q must be nonzero and have the sign of t2 − t1. Overflow is refused too and not
    // returned as infinity: 1e305 kg at 403 000 J per kilogram passes the largest double, about
    // 1.8e308.
    CheckCases({
        {"a row without phase data", [] { return StagedHeat(kPetrol, 1, 20, 200); }, {Staging::NoPhaseData}},
        {"a row without phase data, mass window", [] { return StagedMass(kPetrol, 1e5, 20, 200); },
         {Staging::NoPhaseData}},
        {"a row without phase data, final temperature",
         [] { return StagedFinalTemperature(kPetrol, 1, 1e5, 20); }, {Staging::NoPhaseData}},
        {"a row without phase data, initial temperature",
         [] { return StagedInitialTemperature(kPetrol, 1, 1e5, 20); }, {Staging::NoPhaseData}},
        {"no substance picked", [] { return StagedHeat(-1, 1, -10, 10); }, {Staging::NotStaged}},
        {"a row past the table", [] { return StagedFinalTemperature(28, 1, 1e5, -10); }, {Staging::NotStaged}},
        {"m = 0", [] { return StagedHeat(kIce, 0, -10, 10); }, {Staging::NotStaged}},
        {"m < 0", [] { return StagedFinalTemperature(kIce, -1, 1e5, -10); }, {Staging::NotStaged}},
        {"m < 0, even without phase data", [] { return StagedHeat(kPetrol, -1, 20, 30); }, {Staging::NotStaged}},
        {"t1 below absolute zero", [] { return StagedHeat(kIce, 1, -273.16, 10); }, {Staging::NotStaged}},
        {"t2 below absolute zero", [] { return StagedInitialTemperature(kIce, 1, 1e5, -300); },
         {Staging::NotStaged}},
        {"absolute zero itself is a temperature", [] { return StagedHeat(kWater, 1, -273.15, -10); },
         {Staging::Staged, {{kHeating, kSolid, -273.15, -10, 2100, 1, 2100 * 263.15}}, 2100 * 263.15}},
        {"an infinite temperature", [=] { return StagedHeat(kIce, 1, -10, inf); }, {Staging::NotStaged}},
        {"a NaN mass", [=] { return StagedHeat(kIce, nan, -10, 10); }, {Staging::NotStaged}},
        {"an infinite Q", [=] { return StagedFinalTemperature(kIce, 1, inf, -10); }, {Staging::NotStaged}},
        {"mass window: Q = 0", [] { return StagedMass(kIce, 0, -10, 10); }, {Staging::NotStaged}},
        {"mass window: Q against the fall in temperature", [] { return StagedMass(kIce, 1e5, 10, -10); },
         {Staging::NotStaged}},
        {"mass window: t1 = t2", [] { return StagedMass(kIce, 1e5, 0, 0); }, {Staging::NotStaged}},
        {"numbers beyond the double range", [] { return StagedHeat(kIce, 1e305, -10, 10); },
         {Staging::NotStaged}},
        {"a final temperature beyond the double range",
         [] { return StagedFinalTemperature(kWater, 1e-300, -1e300, 20); }, {Staging::NotStaged}},
    });
}

// ---------------------------------------------------------------------------
// Mass

TEST(StagedMass, TheHeatOverTheStagesPerKilogram) {
    // The mass is Q over the per-kilogram sum of the stages: −890 000 / −445 000 = 2 kg, and the
    // stages then carry the heats of that mass. With a value missing the mass is unknown, so the
    // known stages are listed with mass and heat 0. The bound 1 937 480 / 968 740 = 2 is an upper
    // one, as heat still uncounted per kilogram can only lower the mass.
    CheckCases({
        {"ice heated from −10 to +10 with 403 000 J is 1 kg",
         [] { return StagedMass(kIce, 403000, -10, 10); },
         {Staging::Staged,
          {{kHeating, kSolid, -10, 0, 2100, 1, 21000},
           {kMelting, kSolid, 0, 0, 3.4e5, 1, 340000},
           {kHeating, kLiquid, 0, 10, 4200, 1, 42000}},
          1}},
        {"water cooled from 20 to −10 giving off 890 000 J is 2 kg",
         [] { return StagedMass(kWater, -890000, 20, -10); },
         {Staging::Staged,
          {{kCooling, kLiquid, 20, 0, 4200, 2, -168000},
           {kSolidifying, kLiquid, 0, 0, 3.4e5, 2, -680000},
           {kCooling, kSolid, 0, -10, 2100, 2, -42000}},
          2}},
        {"within the row's own state: the plain formula", [] { return StagedMass(kWater, 84000, 20, 40); },
         {Staging::NoTransition}},
        {"iron to 1600: at most Q over what is known per kilogram",
         [] { return StagedMass(kIron, 1937480, 20, 1600); },
         {Staging::StagedUpToMissing,
          {{kHeating, kSolid, 20, 1539, 460, 0, 0}, {kMelting, kSolid, 1539, 1539, 2.7e5, 0, 0}}, None(), 2,
          Lacks(TableValue::Capacity, kLiquid, kIron, 1539)}},
        {"mercury from −50: nothing known, no bound", [] { return StagedMass(kMercury, 1e5, -50, 20); },
         {Staging::StagedUpToMissing, {}, None(), None(), Lacks(TableValue::Capacity, kSolid, kMercury, -50)}},
    });
    // Matches does not look at the per-kilogram sum, so it is checked here: 460 · 1519 + 270 000 =
    // 968 740. It is the divisor behind the bound of 2 kg.
    EXPECT_DOUBLE_EQ(StagedMass(kIron, 1937480, 20, 1600).perKilogram, 968740);
}

// ---------------------------------------------------------------------------
// Final temperature

TEST(StagedFinalTemperature, IceHalfAKilogramFromMinus40ToBoilingAway) {
    // 42 000 + 170 000 + 210 000 + 1 150 000 J boil it all away.
    const std::vector<Want> toBoiling = {{kHeating, kSolid, -40, 0, 2100, 0.5, 42000},
                                         {kMelting, kSolid, 0, 0, 3.4e5, 0.5, 170000},
                                         {kHeating, kLiquid, 0, 100, 4200, 0.5, 210000}};
    // Works on a copy, so the three common stages stay as they are for each case and only the last
    // stage differs.
    const auto with = [&](Want last) {
        std::vector<Want> stages = toBoiling;
        stages.push_back(last);
        return stages;
    };
    // The first three stages use 422 000 J, which leaves 1 150 000 J to boil 0.5 kg. One joule
    // less boils 1 149 999 / 2.3e6 kg and sets a partial change, with 100 still as the result. One
    // joule more has nowhere to go without the c of steam, so 100 becomes a bound and there is no
    // result.
    CheckCases({
        {"exactly enough: 100 °С, all boiled away",
         [] { return StagedFinalTemperature(kIce, 0.5, 1572000, -40); },
         {Staging::Staged, with({kBoiling, kLiquid, 100, 100, 2.3e6, 0.5, 1150000}), 100}},
        {"1 J less: 100 °С with a little water left",
         [] { return StagedFinalTemperature(kIce, 0.5, 1571999, -40); },
         {Staging::Staged, with({kBoiling, kLiquid, 100, 100, 2.3e6, 1149999 / 2.3e6, 1149999}), 100, None(),
          std::nullopt, PartialChange{kBoiling, 100, 1149999 / 2.3e6}}},
        {"1 J more: past 100 needs the c of steam",
         [] { return StagedFinalTemperature(kIce, 0.5, 1572001, -40); },
         {Staging::StagedUpToMissing, with({kBoiling, kLiquid, 100, 100, 2.3e6, 0.5, 1150000}), None(), 100,
          Lacks(TableValue::Capacity, kGas, kIce, 100)}},
    });
}

// A pupil's Q, the exact decimal sum of the stages, is read as the nearest
// double; the stages computed in doubles differ from it in the last bits.
// That rounding is no heat: these still end all boiled away at 100 °С.
TEST(StagedFinalTemperature, ADecimalSumOfTheStagesEndsExactlyAfterThemDespiteRounding) {
    // Q is written as a decimal literal and not computed from m and t1, since the point is the gap
    // between that decimal and the sum the solver forms in doubles.
    struct Row {
        const char* name;
        double m, t1, Q;
    };
    // The first Q is 42 310.8 + 234 600 + 289 800 + 1 587 000 and the second is 9 790.2 + 47 600 +
    // 58 800 + 322 000. They are chosen so that the rounding errs in opposite directions: one
    // would leave heat over, the other would fall short.
    const Row rows[] = {
        {"0,69 kg from −29,2 °С with 2 153 710,8 J (would need the c of steam)", 0.69, -29.2, 2153710.8},
        {"0,14 kg from −33,3 °С with 438 190,2 J (would leave a little water)", 0.14, -33.3, 438190.2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const StagedSolution s = StagedFinalTemperature(kIce, row.m, row.Q, row.t1);
        // ASSERT here and on the stage count stops the test before the result or the last stage of
        // an unsuitable solution is used.
        ASSERT_EQ(s.outcome, Staging::Staged) << Describe(s);
        // Compared without tolerance: the body must end at the boiling point itself, not a
        // rounding error beside it.
        EXPECT_EQ(s.result, 100.0) << Describe(s);
        EXPECT_FALSE(s.partial) << Describe(s);
        ASSERT_EQ(s.stages.size(), 4u) << Describe(s);
        EXPECT_EQ(s.stages.back().kind, StageKind::Boiling);
        // Also exact. The whole mass has to be reported as boiled, not the remaining heat divided
        // by L, which could differ from m in the last bits.
        EXPECT_EQ(s.stages.back().mass, row.m);
    }
}

// Only the stages the whole mass goes through count per kilogram: the mass
// window divides by that sum, and a partial change is no such stage.
TEST(StagedSolvers, ThePerKilogramSumLeavesOutAPartialChange) {
    // Independent of the mass: 2 kg take 806 000 J, but the sum stays at 21 000 + 340 000 + 42
    // 000.
    EXPECT_EQ(StagedHeat(kIce, 2, -10, 10).perKilogram, 403000);
    // Of the 191 000 J, 21 000 warm the ice to 0 and 170 000 melt half of it. Only the warming
    // involves the whole kilogram, so only it is counted.
    EXPECT_EQ(StagedFinalTemperature(kIce, 1, 191000, -10).perKilogram, 21000)
        << Describe(StagedFinalTemperature(kIce, 1, 191000, -10));
    // Traced back from 20, the water took 84 000 J after 0 and the other 100 000 J melted part of
    // the mass, which is left out in the same way.
    EXPECT_EQ(StagedInitialTemperature(kWater, 1, 184000, 20).perKilogram, 84000)
        << Describe(StagedInitialTemperature(kWater, 1, 184000, 20));
    // When the change is complete it counts, and the sum keeps the sign of heat given off.
    EXPECT_EQ(StagedFinalTemperature(kWater, 1, -445000, 20).perKilogram, -445000);
}

// Heat is spent stage by stage along the path. If it runs out inside a change, the remainder over
// the heat per kilogram is the changed mass: 78 880 / 340 000 = 0.232 kg. Running out exactly at
// the transition is not yet a change, so lead with 126 · 307 J stays with the plain formula, 12
// 500 J more melts half, and 25 001 J more melts it all and then lacks a c.
TEST(StagedFinalTemperature, EndsInsideAChangeOrWithinAState) {
    CheckCases({
        {"ice at 0 with 78 880 J: 0,232 kg melts", [] { return StagedFinalTemperature(kIce, 1, 78880, 0); },
         {Staging::Staged, {{kMelting, kSolid, 0, 0, 3.4e5, 0.232, 78880}}, 0, None(), std::nullopt,
          PartialChange{kMelting, 0, 0.232}}},
        {"ice from −10: half of it melts", [] { return StagedFinalTemperature(kIce, 1, 191000, -10); },
         {Staging::Staged,
          {{kHeating, kSolid, -10, 0, 2100, 1, 21000}, {kMelting, kSolid, 0, 0, 3.4e5, 0.5, 170000}}, 0, None(),
          std::nullopt, PartialChange{kMelting, 0, 0.5}}},
        {"ice from −10 with 403 000 J ends as water at 10",
         [] { return StagedFinalTemperature(kIce, 1, 403000, -10); },
         {Staging::Staged,
          {{kHeating, kSolid, -10, 0, 2100, 1, 21000},
           {kMelting, kSolid, 0, 0, 3.4e5, 1, 340000},
           {kHeating, kLiquid, 0, 10, 4200, 1, 42000}},
          10}},
        {"water at 90 with 1 192 000 J: half of it boils away",
         [] { return StagedFinalTemperature(kWater, 1, 1192000, 90); },
         {Staging::Staged,
          {{kHeating, kLiquid, 90, 100, 4200, 1, 42000}, {kBoiling, kLiquid, 100, 100, 2.3e6, 0.5, 1150000}},
          100, None(), std::nullopt, PartialChange{kBoiling, 100, 0.5}}},
        {"water cooled from 20 below 0", [] { return StagedFinalTemperature(kWater, 1, -445000, 20); },
         {Staging::Staged,
          {{kCooling, kLiquid, 20, 0, 4200, 1, -84000},
           {kSolidifying, kLiquid, 0, 0, 3.4e5, 1, -340000},
           {kCooling, kSolid, 0, -10, 2100, 1, -21000}},
          -10}},
        {"water cooled from 20: half of it freezes", [] { return StagedFinalTemperature(kWater, 1, -254000, 20); },
         {Staging::Staged,
          {{kCooling, kLiquid, 20, 0, 4200, 1, -84000}, {kSolidifying, kLiquid, 0, 0, 3.4e5, 0.5, -170000}}, 0,
          None(), std::nullopt, PartialChange{kSolidifying, 0, 0.5}}},
        {"water cooled exactly to 0 stays water: the plain formula",
         [] { return StagedFinalTemperature(kWater, 1, -84000, 20); }, {Staging::NoTransition}},
        {"lead heated exactly to its melting point stays solid",
         [] { return StagedFinalTemperature(kLead, 1, 126 * 307, 20); }, {Staging::NoTransition}},
        {"lead with half the heat of melting on top: half melts",
         [] { return StagedFinalTemperature(kLead, 1, 126 * 307 + 12500, 20); },
         {Staging::Staged,
          {{kHeating, kSolid, 20, 327, 126, 1, 126 * 307}, {kMelting, kSolid, 327, 327, 0.25e5, 0.5, 12500}}, 327,
          None(), std::nullopt, PartialChange{kMelting, 327, 0.5}}},
        {"lead melted with 1 J to spare needs the c of liquid lead",
         [] { return StagedFinalTemperature(kLead, 1, 126 * 307 + 25001, 20); },
         {Staging::StagedUpToMissing,
          {{kHeating, kSolid, 20, 327, 126, 1, 126 * 307}, {kMelting, kSolid, 327, 327, 0.25e5, 1, 25000}},
          None(), 327, Lacks(TableValue::Capacity, kLiquid, kLead, 327)}},
        {"alcohol past 78 needs the c of its vapour",
         [] { return StagedFinalTemperature(kAlcohol, 1, 2e6, 20); },
         {Staging::StagedUpToMissing,
          {{kHeating, kLiquid, 20, 78, 2425, 1, 140650}, {kBoiling, kLiquid, 78, 78, 0.9e6, 1, 900000}},
          None(), 78, Lacks(TableValue::Capacity, kGas, kAlcohol, 78)}},
        {"naphthalene reaching 80 with heat to spare needs λ",
         [] { return StagedFinalTemperature(kNaphthalene, 1, 1e5, 20); },
         {Staging::StagedUpToMissing, {{kHeating, kSolid, 20, 80, 1300, 1, 78000}}, None(), 80,
          Lacks(TableValue::FusionHeat, kSolid, kNaphthalene, 80)}},
        {"«Лёд» at +10 is water: one stage with the c of water",
         [] { return StagedFinalTemperature(kIce, 1, 42000, 10); },
         {Staging::Staged, {{kHeating, kLiquid, 10, 20, 4200, 1, 42000}}, 20}},
        {"water within its own state: the plain formula", [] { return StagedFinalTemperature(kWater, 2, 84000, 20); },
         {Staging::NoTransition}},
        {"Q = 0: nothing happens", [] { return StagedFinalTemperature(kIce, 1, 0, 0); }, {Staging::NoTransition}},
    });
}

// ---------------------------------------------------------------------------
// Initial temperature

TEST(StagedInitialTemperature, TracedBackFromT2WithTheStagesInTimeOrder) {
    // The solver spends Q backwards from t2 but lists the stages forwards. Water at 20 accounts
    // for 84 000 of 184 000 J on the way back to 0, and the remaining 100 000 J melted 100 000 /
    // 340 000 = 0.294 kg. The partial mass is therefore the part that was in the other state at
    // the start. A negative Q means that the body was hotter before, so the trace goes upwards.
    CheckCases({
        {"water at 20 after 184 000 J: at the start 0,294 kg was ice at 0",
         [] { return StagedInitialTemperature(kWater, 1, 184000, 20); },
         {Staging::Staged,
          {{kMelting, kSolid, 0, 0, 3.4e5, 100000 / 3.4e5, 100000}, {kHeating, kLiquid, 0, 20, 4200, 1, 84000}}, 0,
          None(), std::nullopt, PartialChange{kMelting, 0, 100000 / 3.4e5}}},
        {"water at 10 after 403 000 J was ice at −10", [] { return StagedInitialTemperature(kWater, 1, 403000, 10); },
         {Staging::Staged,
          {{kHeating, kSolid, -10, 0, 2100, 1, 21000},
           {kMelting, kSolid, 0, 0, 3.4e5, 1, 340000},
           {kHeating, kLiquid, 0, 10, 4200, 1, 42000}},
          -10}},
        {"ice at −10 after giving off 445 000 J was water at 20",
         [] { return StagedInitialTemperature(kIce, 1, -445000, -10); },
         {Staging::Staged,
          {{kCooling, kLiquid, 20, 0, 4200, 1, -84000},
           {kSolidifying, kLiquid, 0, 0, 3.4e5, 1, -340000},
           {kCooling, kSolid, 0, -10, 2100, 1, -21000}},
          20}},
        {"ice at −10 after giving off 191 000 J: half of it was water at the start",
         [] { return StagedInitialTemperature(kIce, 1, -191000, -10); },
         {Staging::Staged,
          {{kSolidifying, kLiquid, 0, 0, 3.4e5, 0.5, -170000}, {kCooling, kSolid, 0, -10, 2100, 1, -21000}}, 0,
          None(), std::nullopt, PartialChange{kSolidifying, 0, 0.5}}},
        {"water at 90 after giving off 2 342 001 J was steam: its c is missing",
         [] { return StagedInitialTemperature(kWater, 1, -2342000 - 1, 90); },
         {Staging::StagedUpToMissing,
          {{kCondensing, kGas, 100, 100, 2.3e6, 1, -2300000}, {kCooling, kLiquid, 100, 90, 4200, 1, -42000}},
          None(), 100, Lacks(TableValue::Capacity, kGas, kWater, 100)}},
        {"lead at its melting point heated within the solid: the plain formula",
         [] { return StagedInitialTemperature(kLead, 1, 126 * 307, 327); }, {Staging::NoTransition}},
        {"molten lead at 400 needs the c of liquid lead at once",
         [] { return StagedInitialTemperature(kLead, 1, 1000, 400); },
         {Staging::StagedUpToMissing, {}, None(), 400, Lacks(TableValue::Capacity, kLiquid, kLead, 400)}},
    });
}

// ---------------------------------------------------------------------------
// Round trips

// Every row with phase data, on random data drawn around the row's own
// transition temperatures (a quarter of them exactly at one):
//  - whenever every stage of the staged Q of (m, t1, t2) is known, the mass,
//    final- and initial-temperature solvers give m, t2 and t1 back, through
//    the same kinds of stage and with no partial change (a Q from whole
//    stages ends exactly at a transition temperature, never inside one);
//  - whenever a value is missing, the heat of the stages before it carries
//    the body from t1 exactly to where it is missing, and any more heat
//    needs the missing value.
// Only water is ever staged whole: every other row lacks the c of its other
// states.
TEST(StagedSolvers, EachSolverUndoesTheStagedHeatOfRandomData) {
    // The seed is fixed, so a failure comes back on the next run with the same standard library.
    // Adding or reordering draws changes all the data after them.
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> unit(0, 1);
    int rows = 0, whole = 0, upToMissing = 0;
    for (int row = 0; row < 28; ++row) {
        // A null pointer means that the row has no phase data. Such rows are skipped here and
        // covered by the petrol cases above.
        const PhaseRow* phases = PhasesOf(row);
        if (!phases) continue;
        ++rows;
        // A row may have only one of the two temperatures, as glycerine has no melting point. The
        // code below takes the minimum and maximum and indexes modulo the size, so it relies on at
        // least one being present.
        std::vector<double> boundaries;
        for (const std::optional<double>& b : {phases->meltingPoint, phases->boilingPoint})
            if (b) boundaries.push_back(*b);
        // The range reaches 150 degrees beyond the transitions on both sides, so for water it is
        // −150 to 250. It is cut off at absolute zero because the solvers refuse anything colder
        // and such a draw would test nothing.
        const double low = std::max(-273.15, *std::min_element(boundaries.begin(), boundaries.end()) - 150);
        const double high = *std::max_element(boundaries.begin(), boundaries.end()) + 150;
        const auto temperature = [&] {
            // A uniform draw would practically never hit a transition temperature exactly, and
            // that is where the choice of state matters most.
            if (unit(random) < 0.25) return boundaries[random() % boundaries.size()];
            return low + unit(random) * (high - low);
        };
        const std::string substance(Substances[static_cast<std::size_t>(row)].Name);
        for (int i = 0; i < 4000; ++i) {
            // The exponent is uniform between −3 and 2, so masses from a gram to 100 kg are drawn
            // evenly by order of magnitude and not mostly as large ones.
            const double m = std::pow(10.0, -3 + 5 * unit(random));
            const double t1 = temperature(), t2 = temperature();
            const StagedSolution heat = StagedHeat(row, m, t1, t2);
            char args[200];
            // Seventeen digits let the failing arguments be pasted into a case and give back the
            // same doubles.
            std::snprintf(args, sizeof args, "%s: m = %.17g, t1 = %.17g, t2 = %.17g", substance.c_str(), m, t1, t2);
            SCOPED_TRACE(args + ("\n  staged heat: " + Describe(heat)));
            // Temperatures are compared relative to the larger of the two, with a floor of 1. Near
            // 0 a purely relative tolerance would shrink to nothing, though the rounding comes
            // from the larger numbers on the way.
            const double scale = std::max({1.0, std::fabs(t1), std::fabs(t2)});
            const auto kinds = [](const StagedSolution& s) {
                std::vector<StageKind> out;
                for (const Stage& stage : s.stages) out.push_back(stage.kind);
                return out;
            };
            // Draws that stay within the row's own state give NoTransition and enter neither
            // branch, since the plain formula and not the staged solvers answers them.
            if (heat.outcome == Staging::Staged) {
                ++whole;
                const double Q = *heat.result;
                // The three inverse solvers get the computed Q as it is, with its rounding, so
                // they also have to cope with a heat that misses the sum of their own stages by a
                // few last bits.
                const StagedSolution mass = StagedMass(row, Q, t1, t2);
                ASSERT_EQ(mass.outcome, Staging::Staged) << Describe(mass);
                ASSERT_LE(std::fabs(*mass.result - m), 1e-9 * m) << Describe(mass);
                const StagedSolution final = StagedFinalTemperature(row, m, Q, t1);
                ASSERT_EQ(final.outcome, Staging::Staged) << Describe(final);
                ASSERT_LE(std::fabs(*final.result - t2), 1e-9 * scale) << Describe(final);
                const StagedSolution initial = StagedInitialTemperature(row, m, Q, t2);
                ASSERT_EQ(initial.outcome, Staging::Staged) << Describe(initial);
                ASSERT_LE(std::fabs(*initial.result - t1), 1e-9 * scale) << Describe(initial);
                for (const StagedSolution* s : {&final, &initial}) {
                    // Comparing only the kinds, in order and number, catches a stage of almost no
                    // length that rounding adds or drops at a transition. Temperatures and heats
                    // may differ slightly and have their own tolerances.
                    ASSERT_EQ(kinds(*s), kinds(heat)) << Describe(*s);
                    ASSERT_FALSE(s->partial) << Describe(*s);
                    ASSERT_LE(std::fabs(s->heat - Q), 1e-9 * std::fabs(Q)) << Describe(*s);
                }
            } else if (heat.outcome == Staging::StagedUpToMissing && !heat.stages.empty() &&
                       heat.stages.back().to == heat.missing->at) {
                // (Stages after a missing c, which bound Q from beyond it, are
                // rows of their own above.)
                ++upToMissing;
                // The condition above requires the last known stage to end exactly where the value
                // is missing. Aluminium cooled from 700 to 20 fails it: its last stage ends at 20
                // while the c is missing at 700, so its bound does not describe a path that starts
                // at t1.
                const MissingValue& missing = *heat.missing;
                // The bound is fed back as a complete Q, which should bring the body to the point
                // of the missing value without needing that value.
                const StagedSolution reach = StagedFinalTemperature(row, m, *heat.bound, t1);
                if (reach.outcome == Staging::NoTransition) {
                    // Within the row's own state the plain formula takes it there.
                    const double c = Substances[static_cast<std::size_t>(row)].HeatCapacity;
                    // This happens when the value is missing at the first transition. Naphthalene
                    // from 20 has a bound of 78 000 J per kilogram, and 20 + 78 000 / 1300 = 80 is
                    // where λ is lacking.
                    ASSERT_LE(std::fabs(t1 + *heat.bound / (c * m) - missing.at), 1e-9 * scale) << Describe(reach);
                } else {
                    ASSERT_EQ(reach.outcome, Staging::Staged) << Describe(reach);
                    ASSERT_LE(std::fabs(*reach.result - missing.at), 1e-9 * scale) << Describe(reach);
                    ASSERT_FALSE(reach.partial) << Describe(reach);
                }
                // A millionth more is well above rounding, so the solver may not treat it as none.
                // Multiplying enlarges the bound in its own direction, so the same line serves for
                // heating and for cooling.
                const StagedSolution past = StagedFinalTemperature(row, m, *heat.bound * (1 + 1e-6), t1);
                // Checked first, because the lines below read the missing value and it is present
                // only with this outcome.
                ASSERT_EQ(past.outcome, Staging::StagedUpToMissing) << Describe(past);
                ASSERT_EQ(past.missing->value, missing.value) << Describe(past);
                ASSERT_EQ(past.missing->state, missing.state) << Describe(past);
                ASSERT_EQ(past.missing->at, missing.at) << Describe(past);
            }
        }
    }
    // Changes when a row gains or loses phase data. It also catches a lookup that starts to return
    // null and would otherwise leave the loop with nothing to check.
    EXPECT_EQ(rows, 17);
    // Enough of each kind was drawn for the checks to mean something.
    EXPECT_GT(whole, 1000);
    // Without these minimums a solver that answered NoTransition too often would pass, as neither
    // branch of the loop would run.
    EXPECT_GT(upToMissing, 10000);
}

// ---------------------------------------------------------------------------
// The floating-point environment

// The solvers, under the program's floating-point environment, on every row
// and on arguments from the tiniest to the largest doubles, infinities and
// NaNs: none raises an exception, none sets the invalid-operation,
// division-by-zero or overflow flag (what would trap were they unmasked),
// and every number they give is finite.
TEST(StagedSolvers, NoArgumentsRaiseAFloatingPointConditionOrGiveANonFiniteNumber) {
    SetFloatingPointEnvironment();
    // The values sit at edges: both zeros, the smallest subnormal and normal numbers, the two
    // sides of absolute zero, lead's melting point, and sizes whose products overflow or
    // underflow. An ordered comparison with a NaN already raises the invalid flag, so the solvers
    // have to sort NaNs out before comparing.
    const double values[] = {0.0,
                             -0.0,
                             std::numeric_limits<double>::denorm_min(),
                             DBL_MIN,
                             1e-300,
                             1e-5,
                             0.5,
                             1,
                             -1,
                             100,
                             327,
                             -273.15,
                             -273.16,
                             1e5,
                             2.3e6,
                             -2.3e6,
                             1e150,
                             1e300,
                             -1e300,
                             DBL_MAX,
                             -DBL_MAX,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             FromBits(0x7FF0000000000001ULL)};  // a signalling NaN
    // The optional result and bound are looked at only when present. The stages are checked one by
    // one, since an overflow inside one need not show in the totals.
    const auto finite = [](const StagedSolution& s) {
        bool ok = std::isfinite(s.heat) && std::isfinite(s.perKilogram) && (!s.result || std::isfinite(*s.result)) &&
                  (!s.bound || std::isfinite(*s.bound));
        for (const Stage& st : s.stages)
            ok = ok && std::isfinite(st.from) && std::isfinite(st.to) && std::isfinite(st.perKilogram) &&
                 std::isfinite(st.mass) && std::isfinite(st.heat);
        return ok;
    };
    using Solver = StagedSolution (*)(int, double, double, double);
    const std::pair<const char*, Solver> solvers[] = {{"StagedHeat", StagedHeat},
                                                      {"StagedMass", StagedMass},
                                                      {"StagedFinalTemperature", StagedFinalTemperature},
                                                      {"StagedInitialTemperature", StagedInitialTemperature}};
    // Counts the failing calls, of which only the first ten are reported in detail. The loops make
    // 30 · 4 · 25³ = 1 875 000 calls, and one broken check could otherwise flood the log.
    int flagged = 0;
    // Starts one before the first row and ends one past the last, so the row check is put through
    // the same arguments as the data.
    for (int row = -1; row <= 28; ++row) {
        for (const auto& [name, solve] : solvers) {
            for (const double a : values) {
                for (const double b : values) {
                    for (const double c : values) {
                        // The flags are sticky: once raised they stay until cleared. Without this,
                        // one bad call would be blamed on each call after it.
                        std::feclearexcept(FE_ALL_EXCEPT);
                        // Declared outside the macro so that it can still be inspected and
                        // described after the call.
                        StagedSolution s;
                        EXPECT_NO_THROW(s = solve(row, a, b, c));
                        // Read straight after the call, before the checks and the printing do any
                        // floating-point work of their own. Inexact and underflow are left out
                        // because ordinary rounding and tiny arguments raise them.
                        const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
                        // The increment stands behind the test for a bad call, so good calls do
                        // not count, and bad ones go on counting after the tenth without being
                        // printed.
                        if ((raised != 0 || !finite(s)) && ++flagged <= 10) {
                            ADD_FAILURE() << name << "(" << row << ", " << a << ", " << b << ", " << c << ")"
                                          << (raised & FE_INVALID ? " raised invalid" : "")
                                          << (raised & FE_DIVBYZERO ? " raised division by zero" : "")
                                          << (raised & FE_OVERFLOW ? " raised overflow" : "")
                                          << (finite(s) ? "" : " gave a non-finite number") << "\n  "
                                          << Describe(s);
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(flagged, 0);
    // The flags belong to the thread and not to the test, so they are cleared for whatever runs
    // next in the same process.
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
}  // namespace kalorin
