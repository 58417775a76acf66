// Heat exchange between bodies, with and without a source of heat: the
// textbook's problems, every outcome and regime, and the balance solved for
// each unknown in turn on random data.
#include "core/physics/heat_exchange.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <iomanip>
#include <cstdio>
#include <limits>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/number/working_format.h"
#include "core/physics/fuels.h"
#include "core/physics/substances.h"
#include "tests/core/double_bits.h"
#include "tests/core/state_names.h"

namespace kalorin {

// The switch has no default, so a compiler that warns about enumerators left out can point here
// when an outcome is added. A value outside the enumeration falls through to the "?" below.
const char* Name(Balance b) {
    switch (b) {
        case Balance::Invalid: return "Invalid";
        case Balance::Balanced: return "Balanced";
        case Balance::Undetermined: return "Undetermined";
        case Balance::MissingValue: return "MissingValue";
        case Balance::BelowAbsoluteZero: return "BelowAbsoluteZero";
        case Balance::SourceCannotGive: return "SourceCannotGive";
        case Balance::NoPositiveValue: return "NoPositiveValue";
        case Balance::ChangesState: return "ChangesState";
    }
    return "?";
}

// Whatever is neither NoChange nor Whole prints as "InPart", so a new regime would need a branch
// of its own here.
const char* Name(Regime r) { return r == Regime::NoChange ? "NoChange" : r == Regime::Whole ? "Whole" : "InPart"; }

// googletest finds PrintTo by argument-dependent lookup, which does not look inside an unnamed
// namespace. These two therefore stand before the unnamed namespace opens; moved into it, a failed
// comparison would no longer print the names.
void PrintTo(Balance b, std::ostream* os) { *os << Name(b); }
void PrintTo(Regime r, std::ostream* os) { *os << Name(r); }

namespace {

using namespace row;
// The zero-based row of «Спирт» in the fuel table, with q = 2.7·10⁷ J/kg. The worked numbers below
// rest on that row, so a fuel inserted before it would shift them all.
constexpr int kAlcoholFuel = 4;

// Writes a solution out for the failure messages. Optional parts appear where the solution has
// them, so the text also shows which of range, missing value, bound and partial change were set.
std::string Describe(const ExchangeSolution& s) {
    std::ostringstream out;
    // 17 significant digits tell any two doubles apart, so a value that misses by its last bit
    // does not print the same as the one expected.
    out.precision(17);
    out << Name(s.outcome) << " value " << s.value << " θ " << s.finalTemperature << " regime " << Name(s.regime)
        << " source " << s.sourceHeat;
    if (s.range) out << " range " << s.range->from << " … " << s.range->to;
    if (s.missing) out << " missing (body " << s.missingBody << ", row " << s.missing->row << ", at " << s.missing->at << ")";
    if (s.bound) out << " bound " << *s.bound << (s.boundAbove ? " above" : " below");
    for (const HeatPath& path : s.bodies) {
        out << "\n  body heat " << path.heat << ", " << path.stages.size() << " stages";
        if (path.partial) out << ", partial " << path.partial->mass << " kg at " << path.partial->temperature;
    }
    return out.str();
}

// Sets the bodies and leaves the other fields at their defaults: no source, and θ as the unknown,
// which is why the tests built on it read the answer as a temperature.
Exchange Bodies(std::vector<Body> bodies) {
    Exchange ex;
    ex.bodies = std::move(bodies);
    return ex;
}

// Builds a problem where θ is given and another quantity is sought. The field of the sought
// quantity still needs some number, mostly 0, as in {kWater, 0, 20} for a mass. `body` is the
// index of the body whose mass, temperature or c is sought; the tests leave it at 0 when the
// unknown belongs to the source.
Exchange Seeking(ExchangeUnknown unknown, double theta, std::vector<Body> bodies, HeatSource source = {}, int body = 0) {
    Exchange ex = Bodies(std::move(bodies));
    ex.unknown = unknown;
    ex.finalTemperature = theta;
    ex.source = source;
    ex.body = body;
    return ex;
}

// The braces fill HeatSource by position: kind, fuel row, fuel mass, power, time, efficiency.
// Reordering those fields would still compile here, since the neighbours are numbers too. Power
// and time are 0 for a fuel.
HeatSource Fuel(int row, double mass, double efficiency = 1) {
    return {SourceKind::Fuel, row, mass, 0, 0, efficiency};
}

// The same positions as in Fuel, with row −1 for no fuel and a fuel mass of 0. The heat that
// reaches the bodies is efficiency · power · time.
HeatSource Heater(double power, double time, double efficiency = 1) {
    return {SourceKind::Heater, -1, 0, power, time, efficiency};
}

// θ stays the unknown here, unlike in Seeking; the source is fully known and its heat raises the
// bodies to the θ looked for.
Exchange Heated(std::vector<Body> bodies, HeatSource source) {
    Exchange ex = Bodies(std::move(bodies));
    ex.source = source;
    return ex;
}

// The residue of the balance, which is 0 but for rounding when the solution is right. A body's
// heat is positive when it takes heat in and negative when it gives heat off, and the source's
// heat is taken off the sum: −50 400 + 50 400 − 0 = 0 for the first mixing problem below.
double Sum(const ExchangeSolution& s) {
    double sum = -s.sourceHeat;
    for (const HeatPath& path : s.bodies) sum += path.heat;
    return sum;
}

// ---------------------------------------------------------------------------
// The textbook's problems

// The fuels against the school table their header names: q in 10⁷ J/kg,
// in the table's order.
TEST(Fuels, EveryRowIsTheSchoolTablesFuelAndItsHeatOfCombustion) {
    const struct {
        const char* name;
        double q;  // ·10⁷ J/kg
    } school[] = {
        {"Порох", 0.38}, {"Дрова", 1.0}, {"Торф", 1.4}, {"Каменный уголь", 2.7}, {"Спирт", 2.7},
        {"Антрацит", 3.0}, {"Древесный уголь", 3.4}, {"Дизельное топливо", 4.2}, {"Природный газ", 4.4},
        {"Нефть", 4.4}, {"Бензин", 4.6}, {"Керосин", 4.6}, {"Водород", 12},
    };
    // An ASSERT, since the loop below runs over Fuels and would read past the end of `school` if
    // the table had grown.
    ASSERT_EQ(Fuels.size(), std::size(school)) << "the table has another number of fuels than the school's";
    for (std::size_t i = 0; i < Fuels.size(); ++i) {
        const std::string name(Fuels[i].Name);
        EXPECT_TRUE(name == school[i].name) << "row " << i << ": «" << name << "», the school table has «"
                                            << school[i].name << "»";
        // Whole numbers of J/kg: the table's digits times 10⁷, exactly.
        EXPECT_EQ(Fuels[i].HeatOfCombustion, std::round(school[i].q * 1e7))
            << "row " << i << " («" << name << "»): q = " << std::fixed << std::setprecision(0)
            << Fuels[i].HeatOfCombustion << " J/kg, the school table has " << std::defaultfloat << std::setprecision(3)
            << school[i].q << "·10⁷";
    }
    // Rows on either side of the table give null: −1, which stands for no fuel, and the size
    // itself, one past the last row.
    EXPECT_EQ(FuelOf(-1), nullptr);
    EXPECT_EQ(FuelOf(static_cast<int>(Fuels.size())), nullptr);
    // The addresses are compared, not the contents: FuelOf hands out the table's own entry rather
    // than a copy.
    EXPECT_EQ(FuelOf(kAlcoholFuel), &Fuels[kAlcoholFuel]);
}

TEST(HeatExchange, HotAndColdWaterMeetAtFortyDegrees) {
    // Both bodies are water, so c cancels: θ = (0.2 · 100 + 0.8 · 25) / 1.0 = 40. The hot water
    // gives off 4200 · 0.2 · 60 = 50 400 J and the cold takes in 4200 · 0.8 · 15, the same.
    const ExchangeSolution s = SolveExchange(Bodies({{kWater, 0.2, 100}, {kWater, 0.8, 25}}));
    ASSERT_EQ(s.outcome, Balance::Balanced) << Describe(s);
    EXPECT_NEAR(s.value, 40, 1e-12);
    // When θ is the unknown, the answer and the final temperature are one number, so they must
    // agree to the last bit.
    EXPECT_EQ(s.finalTemperature, s.value);
    ASSERT_EQ(s.bodies.size(), 2u);
    EXPECT_NEAR(s.bodies[0].heat, -50400, 1e-8);
    EXPECT_NEAR(s.bodies[1].heat, 50400, 1e-8);
    EXPECT_EQ(s.regime, Regime::NoChange);
    EXPECT_EQ(s.sourceHeat, 0);
}

// Where the heat runs out inside melting, θ is 0 °С and part of the ice melts:
// the plain formula's answer (below zero for the second pair) is wrong.
TEST(HeatExchange, IceAndWaterEndAtZeroWithPartOfTheIceMelted) {
    struct Case {
        double ice, water, t, melted;
    };
    // The water cooling to 0 °С gives 4200 · 0.2 · 20 = 16 800 J, and 16 800 / 340 000 = 0.0494
    // kg, just short of the 0.05 kg of ice. In the second pair 4200 · 3.1 · 90 = 1 171 800 J melts
    // 3.446 kg of the 8.36.
    for (const Case c : {Case{0.05, 0.2, 20, 0.0494117647}, Case{8.36, 3.1, 90, 3.44647059}}) {
        const ExchangeSolution s = SolveExchange(Bodies({{kIce, c.ice, 0}, {kWater, c.water, c.t}}));
        SCOPED_TRACE(Describe(s));
        ASSERT_EQ(s.outcome, Balance::Balanced);
        // Compared exactly: θ has to be the melting point itself, not a sum that comes out near
        // it.
        EXPECT_EQ(s.value, 0);
        EXPECT_EQ(s.regime, Regime::InPart);
        ASSERT_TRUE(s.bodies[0].partial);
        EXPECT_EQ(s.bodies[0].partial->kind, StageKind::Melting);
        EXPECT_EQ(s.bodies[0].partial->temperature, 0);
        EXPECT_NEAR(s.bodies[0].partial->mass, c.melted, 1e-8);
        // The change in part belongs to the ice alone; the water reaches 0 °С and does not begin
        // to freeze.
        EXPECT_FALSE(s.bodies[1].partial);
        // The tolerance grows with the heat exchanged, since rounding does too: the second pair
        // moves over a million joules.
        EXPECT_NEAR(Sum(s), 0, 1e-9 * std::fabs(s.bodies[1].heat));
    }
}

TEST(HeatExchange, WholeChangesOfStateOnEitherSideOfZero) {
    // The ice warms, melts whole and its water warms; the water cools to
    // 0 °С, freezes whole and its ice cools with the cold ice.
    struct Case {
        Body a, b;
        double theta;
        StageKind change;
    };
    // First case: the water holds 210 000 J above 0 °С, the ice spends 2100 to warm and 34 000 to
    // melt, which leaves 173 900 J over 4200 · 1.1 = 4620 J/°С, so θ ≈ 37.6. Second case: the
    // water gives 4200 + 34 000 J against the 105 000 J the ice needs to reach 0 °С, so θ = −66
    // 800 / 2310 ≈ −28.9.
    for (const Case& c : {Case{{kIce, 0.1, -10}, {kWater, 1, 50}, 173900.0 / 4620, StageKind::Melting},
                         Case{{kWater, 0.1, 10}, {kIce, 1, -50}, -66800.0 / 2310, StageKind::Solidifying}}) {
        const ExchangeSolution s = SolveExchange(Bodies({c.a, c.b}));
        SCOPED_TRACE(Describe(s));
        ASSERT_EQ(s.outcome, Balance::Balanced);
        EXPECT_NEAR(s.value, c.theta, 1e-12);
        EXPECT_EQ(s.regime, Regime::Whole);
        // Three stages in the order they happen: up or down to 0 °С, the change itself, then on to
        // θ in the new state. The change is thus at index 1.
        ASSERT_EQ(s.bodies[0].stages.size(), 3u);
        EXPECT_EQ(s.bodies[0].stages[1].kind, c.change);
        // A whole change carries the body's own mass over untouched, hence the exact comparison.
        EXPECT_EQ(s.bodies[0].stages[1].mass, c.a.mass);
        EXPECT_NEAR(Sum(s), 0, 1e-9);
    }
}

TEST(HeatExchange, WaterBoilsInPartWhenHotIronIsDroppedIntoIt) {
    const ExchangeSolution s = SolveExchange(Bodies({{kIron, 1, 500}, {kWater, 0.1, 20}}));
    ASSERT_EQ(s.outcome, Balance::Balanced) << Describe(s);
    EXPECT_EQ(s.value, 100);
    EXPECT_EQ(s.regime, Regime::InPart);
    ASSERT_TRUE(s.bodies[1].partial);
    EXPECT_EQ(s.bodies[1].partial->kind, StageKind::Boiling);
    // The iron gives 460 · 400 = 184 000 J in cooling to 100 °С and the water takes 33 600 J to
    // get there. The remaining 150 400 J boils 0.0654 kg of the 0.1 kg, so θ stays at 100 °С.
    EXPECT_NEAR(s.bodies[1].partial->mass, (460.0 * 400 - 4200 * 0.1 * 80) / 2.3e6, 1e-12);
}

// A body given in the state its temperature alone does not tell: steam
// condenses and molten lead solidifies on the way to θ, where boiling water
// and solid lead at the same temperatures only cool.
TEST(HeatExchange, SteamAndMoltenLeadChangeStateOnTheWayDownWhereBoilingWaterAndSolidLeadOnlyCool) {
    struct Case {
        const char* what;
        Body hot;
        Body cold;
        double theta;
        StageKind first;  // the hot body's first stage
    };
    // Steam: 46 000 J from condensing, 8400 J counted from 0 °С for its water and 25 200 J for the
    // cold water make 79 600 J over 1764 J/°С, θ ≈ 45.1; boiling water without the 46 000 J gives
    // about 19.0. The two lead cases likewise differ by the 2500 J that 0.1 kg gives off in
    // solidifying.
    const Case cases[] = {
        {"20 g of steam at 100 °С into 0,4 kg of water at 15 °С", {kWater, 0.02, 100, State::Gas}, {kWater, 0.4, 15},
         79600.0 / 1764, StageKind::Condensing},
        {"20 g of boiling water instead", {kWater, 0.02, 100}, {kWater, 0.4, 15}, 8.0 / 0.42, StageKind::Cooling},
        {"0,1 kg of molten lead at 327 °С into 0,2 kg of water at 20 °С", {kLead, 0.1, 327, State::Liquid},
         {kWater, 0.2, 20}, 23420.2 / 852.6, StageKind::Solidifying},
        {"solid lead at its melting point instead", {kLead, 0.1, 327}, {kWater, 0.2, 20}, 20920.2 / 852.6,
         StageKind::Cooling},
        {"the row «Лёд» given as water at 0 °С", {kIce, 1, 0, State::Liquid}, {kWater, 1, 20}, 10, StageKind::Heating},
    };
    for (const Case& c : cases) {
        const ExchangeSolution s = SolveExchange(Bodies({c.hot, c.cold}));
        SCOPED_TRACE(std::string(c.what) + "\n" + Describe(s));
        ASSERT_EQ(s.outcome, Balance::Balanced);
        EXPECT_NEAR(s.value, c.theta, 1e-12);
        // An ASSERT, because front() on an empty vector is undefined behaviour.
        ASSERT_FALSE(s.bodies[0].stages.empty());
        EXPECT_EQ(s.bodies[0].stages.front().kind, c.first);
        EXPECT_NEAR(Sum(s), 0, 1e-9);
    }
    // The mass of steam that heats the water so far is the 20 g again.
    const ExchangeSolution steam = SolveExchange(
        Seeking(ExchangeUnknown::BodyMass, 79600.0 / 1764, {{kWater, 0, 100, State::Gas}, {kWater, 0.4, 15}}));
    ASSERT_EQ(steam.outcome, Balance::Balanced) << Describe(steam);
    EXPECT_NEAR(steam.value, 0.02, 1e-15);
}

// Where θ is a transition temperature, the answer is the value that just
// brings the bodies to θ (the water to the boil and no further); the range's
// other end, where it has one, is kept for the words and the check. Where
// the least value is no body at all, the answer is the most the data allow.
TEST(HeatExchange, AtATransitionTheAnswerJustBringsTheBodiesToThetaAndTheOtherEndIsKept) {
    struct Case {
        const char* what;
        Exchange exchange;
        Balance outcome;
        double value;
        // The end of the range that is not the answer. It is empty where that end is 0 or
        // infinity, as for the ice and the water sought at 0 °С, and the outcome is then
        // Undetermined.
        std::optional<double> otherEnd;
        // At the end the words derive: the change the first body's path
        // ends with there, and the bodies' heat (none: no such end).
        std::optional<StageKind> endChange;
        // With a source this is the heat the bodies take in at that end. Where there is no source
        // the bodies' heats cancel, so it is 0.
        double endHeat;
    };
    // The near end uses the heat up to θ, the far end adds the whole change. For the alcohol, 4200
    // · 2 · 85 = 714 000 J, and 2 · 2.3·10⁶ more make 5 314 000 J, each over 0.3 · 2.7·10⁷. For a
    // sought mass of water the order turns round: the heater's 672 000 J just warms 2 kg, but
    // warms and boils away 0.255 kg, so the answer is the larger end.
    const Case cases[] = {
        {"alcohol at 30 % to bring 2 kg of water from 15 °С to the boil",
         Seeking(ExchangeUnknown::FuelMass, 100, {{kWater, 2, 15}}, Fuel(kAlcoholFuel, 0, 0.3)), Balance::Balanced,
         714000 / 8.1e6, 5314000 / 8.1e6, StageKind::Boiling, 5314000},
        {"a 1 kW heater for 2 kg of water from 20 °С",
         Seeking(ExchangeUnknown::HeaterTime, 100, {{kWater, 2, 20}}, Heater(1000, 0)), Balance::Balanced, 672, 5272,
         StageKind::Boiling, 5272000},
        {"the power that boils 2 kg of water from 20 °С in 672 s",
         Seeking(ExchangeUnknown::HeaterPower, 100, {{kWater, 2, 20}}, Heater(0, 672)), Balance::Balanced, 1000,
         5272000.0 / 672, StageKind::Boiling, 5272000},
        {"the η of 0,1 kg of alcohol on 1 kg of water from 20 °С",
         Seeking(ExchangeUnknown::Efficiency, 100, {{kWater, 1, 20}}, Fuel(kAlcoholFuel, 0.1)), Balance::Balanced,
         336000 / 2.7e6, 2636000 / 2.7e6, StageKind::Boiling, 2636000},
        {"the water a 1 kW heater brings from 20 °С to the boil in 672 s",
         Seeking(ExchangeUnknown::BodyMass, 100, {{kWater, 0, 20}}, Heater(1000, 672)), Balance::Balanced, 2,
         672000.0 / 2636000, StageKind::Boiling, 672000},
        {"the least ice at 0 °С that cools 0,2 kg of water from 20 °С to 0 °С",
         Seeking(ExchangeUnknown::BodyMass, 0, {{kIce, 0, 0}, {kWater, 0.2, 20}}), Balance::Undetermined,
         16800.0 / 340000, std::nullopt, StageKind::Melting, 0},
        {"the most water at 20 °С that 50 g of ice at 0 °С cools to 0 °С",
         Seeking(ExchangeUnknown::BodyMass, 0, {{kIce, 0.05, 0}, {kWater, 0, 20}}, {}, 1), Balance::Undetermined,
         17000.0 / 84000, std::nullopt, StageKind::Melting, 0},
        {"the start of 0,2 kg of water that just warms 50 g of ice from −10 °С to 0 °С",
         Seeking(ExchangeUnknown::BodyTemperature, 0, {{kIce, 0.05, -10}, {kWater, 0.2, 0}}, {}, 1), Balance::Balanced,
         1.25, 18050.0 / 840, StageKind::Melting, 0},
        {"the c of 0,5 kg at 300 °С that brings 2 kg of water from 15 °С to the boil",
         Seeking(ExchangeUnknown::BodyCapacity, 100, {{kWater, 2, 15}, {-1, 0.5, 300}}, {}, 1), Balance::Balanced, 7140,
         53140, StageKind::Boiling, 0},
        {"the most c of 0,2 kg at 20 °С that 50 g of ice at 0 °С leaves at 0 °С",
         Seeking(ExchangeUnknown::BodyCapacity, 0, {{kIce, 0.05, 0}, {-1, 0.2, 20}}, {}, 1), Balance::Undetermined, 4250,
         std::nullopt, StageKind::Melting, 0},
        // Iron hotter than 1539 °С would be molten: the range's end is its
        // melting point, where the water has boiled off only in part.
        {"the start of 5 kg of iron that brings 2 kg of water from 15 °С to the boil",
         Seeking(ExchangeUnknown::BodyTemperature, 100, {{kWater, 2, 15}, {kIron, 5, 0}}, {}, 1), Balance::Balanced,
         100 + 714000.0 / 2300, 1539, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const ExchangeSolution s = SolveExchange(c.exchange);
        SCOPED_TRACE(std::string(c.what) + "\n" + Describe(s));
        ASSERT_EQ(s.outcome, c.outcome);
        // The tolerance is relative because the answers run from hundredths of a kilogram to
        // thousands of J/(kg·°С).
        EXPECT_NEAR(s.value, c.value, 1e-12 * c.value);
        EXPECT_GT(s.value, 0);
        ASSERT_EQ(s.otherEnd.has_value(), c.otherEnd.has_value());
        if (c.otherEnd) {
            EXPECT_NEAR(*s.otherEnd, *c.otherEnd, 1e-12 * *c.otherEnd);
        }
        // The bodies at the far end are given exactly when the case names a change there. The iron
        // case has a far end at 1539 °С but no such bodies.
        ASSERT_EQ(s.endBodies.empty(), !c.endChange);
        if (c.endChange) {
            ASSERT_EQ(s.endBodies.size(), s.bodies.size());
            ASSERT_FALSE(s.endBodies[0].stages.empty());
            EXPECT_EQ(s.endBodies[0].stages.back().kind, *c.endChange);
            // At the end of the range the change has just been completed, so nothing may be left
            // in part.
            EXPECT_FALSE(s.endBodies[0].partial);
            // The floor of 1 keeps the tolerance from shrinking to 0 in the cases without a
            // source, where the expected heat is 0.
            EXPECT_NEAR(s.endHeat, c.endHeat, 1e-9 * std::max(1.0, c.endHeat));
        }
    }
}

TEST(HeatExchange, FuelBurntWithAnEfficiency) {
    // 290 g of water from 20 to 80 °С by 8 g of alcohol: 73 080 of 216 000 J.
    const ExchangeSolution efficiency =
        SolveExchange(Seeking(ExchangeUnknown::Efficiency, 80, {{kWater, 0.29, 20}}, Fuel(kAlcoholFuel, 0.008)));
    ASSERT_EQ(efficiency.outcome, Balance::Balanced) << Describe(efficiency);
    EXPECT_NEAR(efficiency.value, 73080.0 / 216000, 1e-12);
    // `released` is what the fuel gives in burning, 0.008 · 2.7·10⁷ J, before the efficiency is
    // applied; `sourceHeat` below is the share that reached the water, and their ratio is the η
    // sought, about 0.338.
    EXPECT_NEAR(efficiency.released, 216000, 1e-6);
    EXPECT_NEAR(efficiency.sourceHeat, 73080, 1e-6);
    // 3,5 kg of water from 25 to 60 °С at 40 %: ≈ 47,6 g of alcohol.
    const ExchangeSolution fuel = SolveExchange(Seeking(
        ExchangeUnknown::FuelMass, 60, {{kWater, 3.5, 25}}, Fuel(kAlcoholFuel, 0, 0.4)));
    ASSERT_EQ(fuel.outcome, Balance::Balanced) << Describe(fuel);
    EXPECT_NEAR(fuel.value, 514500 / (0.4 * 2.7e7), 1e-15);
    // Water at 60 °С is far from any transition, so one mass alone fits and there is no range.
    EXPECT_FALSE(fuel.range);
    EXPECT_NEAR(Sum(fuel), 0, 1e-9);
}

// Heated to 100 °С, water does not boil; but anything up to boiling it all
// away leaves it at 100 °С.
TEST(HeatExchange, AHeaterBringsWaterToTheBoilWithoutBoilingIt) {
    const ExchangeSolution s = SolveExchange(
        Seeking(ExchangeUnknown::HeaterTime, 100, {{kWater, 2, 20}}, Heater(1000, 0)));
    ASSERT_EQ(s.outcome, Balance::Balanced) << Describe(s);
    EXPECT_NEAR(s.value, 672, 1e-9);
    ASSERT_TRUE(s.range);
    EXPECT_NEAR(s.range->from, 672, 1e-9);
    // Boiling away all 2 kg takes 4 600 000 J, which is 4600 s more at 1000 W. Anywhere between
    // the two ends the water is still at 100 °С.
    EXPECT_NEAR(s.range->to, 672 + 4600, 1e-9);
    // The regime describes the answer, the near end of the range, where boiling has not begun.
    EXPECT_EQ(s.regime, Regime::NoChange);
    const ExchangeSolution power = SolveExchange(
        Seeking(ExchangeUnknown::HeaterPower, 60, {{kWater, 2, 20}}, Heater(0, 336, 0.5)));
    ASSERT_EQ(power.outcome, Balance::Balanced) << Describe(power);
    // 4200 · 2 · 40 = 336 000 J in 336 s would need 1000 W, and twice that at an efficiency of one
    // half.
    EXPECT_NEAR(power.value, 2000, 1e-9);
}

TEST(HeatExchange, AnUnknownMetalIsNamedByItsCapacity) {
    const ExchangeSolution s = SolveExchange(
        Seeking(ExchangeUnknown::BodyCapacity, 25.5, {{-1, 0.2, 100}, {kWater, 0.3, 20}}, {}, 0));
    ASSERT_EQ(s.outcome, Balance::Balanced) << Describe(s);
    // The water takes in 4200 · 0.3 · 5.5 = 6930 J and the metal cools by 74.5 °С, so c ≈ 465
    // J/(kg·°С). The table's iron, at 460, is the substance suggested.
    EXPECT_NEAR(s.value, 6930 / (0.2 * 74.5), 1e-9);
    ASSERT_TRUE(s.suggested);
    EXPECT_EQ(Substances[static_cast<std::size_t>(*s.suggested)].Name, "Железо");
    ASSERT_EQ(s.bodies[0].stages.size(), 1u);
    EXPECT_EQ(s.bodies[0].stages[0].kind, StageKind::Cooling);
    // A body with row −1 has no table row behind it, so it has no transitions to pass through and
    // its path is a single stage of cooling.
    EXPECT_FALSE(s.bodies[0].phases);
    EXPECT_NEAR(Sum(s), 0, 1e-9);
}

TEST(HeatExchange, TheMassOfIceThatMeltsWholeAndTheStartOfAHotBody) {
    // Ice at −10 °С cooling 1 kg of water from 50 to 20 °С melts whole:
    // 126 000 J at 21 000 + 340 000 + 84 000 J/kg.
    const ExchangeSolution ice =
        SolveExchange(Seeking(ExchangeUnknown::BodyMass, 20, {{kIce, 0, -10}, {kWater, 1, 50}}, {}, 0));
    ASSERT_EQ(ice.outcome, Balance::Balanced) << Describe(ice);
    EXPECT_NEAR(ice.value, 126000.0 / 445000, 1e-15);
    EXPECT_EQ(ice.regime, Regime::Whole);
    // Where did 0,5 kg of water start if it brought 1 kg from 20 to 40 °С?
    const ExchangeSolution start =
        SolveExchange(Seeking(ExchangeUnknown::BodyTemperature, 40, {{kWater, 0.5, 0}, {kWater, 1, 20}}, {}, 0));
    ASSERT_EQ(start.outcome, Balance::Balanced) << Describe(start);
    // The second body takes in 4200 · 1 · 20 = 84 000 J, and half a kilogram gives 2100 J per
    // degree, so the start lies 40 °С above θ.
    EXPECT_NEAR(start.value, 80, 1e-12);
}

// ---------------------------------------------------------------------------
// Data that cannot balance

TEST(HeatExchange, DataThatCannotBalanceAreSaidNotComputed) {
    struct Case {
        const char* what;
        Exchange exchange;
        Balance outcome;
    };
    // The first two cases are read again by index after the loop, so they must stay first. Some of
    // the numbers: the start beyond boiling would be 50 + 210 000 / 420 = 550 °С; for the negative
    // mass the heater gives 10⁶ J, the known water takes 42 000, and the body sought only cools
    // and cannot take the rest.
    const Case cases[] = {
        {"bodies that give heat off need no heater", Seeking(ExchangeUnknown::HeaterTime, 10, {{kWater, 1, 20}, {kWater, 1, 30}}, Heater(1000, 0)),
         Balance::SourceCannotGive},
        {"η would be over 100 %", Seeking(ExchangeUnknown::Efficiency, 100, {{kWater, 1, 20}, {kWater, 1, 20}}, Fuel(kAlcoholFuel, 0.001)),
         Balance::SourceCannotGive},
        {"the start below absolute zero", Seeking(ExchangeUnknown::BodyTemperature, 20, {{kPetrol, 0.01, 0}, {kWater, 1, 10}}, Heater(100, 1000)),
         Balance::BelowAbsoluteZero},
        {"the start beyond boiling", Seeking(ExchangeUnknown::BodyTemperature, 50, {{kWater, 0.1, 0}, {kWater, 1, 0}}),
         Balance::ChangesState},
        {"a mass that would be negative", Seeking(ExchangeUnknown::BodyMass, 30, {{kWater, 0, 40}, {kWater, 1, 20}}, Heater(1000, 1000)),
         Balance::NoPositiveValue},
        {"a body at θ that takes no heat", Seeking(ExchangeUnknown::BodyMass, 30, {{kWater, 1, 30}, {kWater, 1, 40}}),
         Balance::NoPositiveValue},
        {"a c that would be negative", Seeking(ExchangeUnknown::BodyCapacity, 30, {{-1, 1, 20}, {kWater, 1, 20}}),
         Balance::NoPositiveValue},
        {"no fuel burnt when the bodies need nothing", Seeking(ExchangeUnknown::FuelMass, 20, {{kWater, 1, 20}, {kWater, 1, 20}}, Fuel(0, 0)),
         Balance::NoPositiveValue},
    };
    for (const Case& c : cases) {
        const ExchangeSolution s = SolveExchange(c.exchange);
        EXPECT_EQ(s.outcome, c.outcome) << c.what << "\n" << Describe(s);
        // A refusal carries no heat paths, so a caller cannot take a half-built solution for an
        // answer.
        EXPECT_TRUE(s.bodies.empty()) << c.what;
    }
    // Which of the two a source cannot give: η over 100 %, and how far, or
    // bodies that give heat off.
    EXPECT_NEAR(SolveExchange(cases[1].exchange).neededEfficiency, 672000 / 2.7e4, 1e-9);
    EXPECT_EQ(SolveExchange(cases[0].exchange).neededEfficiency, 0);
}

TEST(HeatExchange, DataThatMakeNoSenseAreInvalid) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        Exchange exchange;
    };
    // Several cases sit just past a limit: five bodies where four are allowed, row 28 after the
    // last row 27, fuel 13 after the last row 12, −273.16 °С just below absolute zero. In the case
    // beyond the double range every number is finite, but m · t = 10⁶⁰⁰ is not.
    const Case cases[] = {
        {"one body and no source", Bodies({{kWater, 1, 20}})},
        {"no bodies", Seeking(ExchangeUnknown::HeaterTime, 30, {}, Heater(1, 1))},
        {"five bodies", Bodies({{kWater, 1, 20}, {kWater, 1, 20}, {kWater, 1, 20}, {kWater, 1, 20}, {kWater, 1, 20}})},
        {"no substance", Bodies({{-1, 1, 20}, {kWater, 1, 20}})},
        {"row 28", Bodies({{28, 1, 20}, {kWater, 1, 20}})},
        {"a mass of 0", Bodies({{kWater, 0, 20}, {kWater, 1, 20}})},
        {"ice at +20 °С", Bodies({{kIce, 1, 20, State::Solid}, {kWater, 1, 20}})},
        {"steam at 50 °С", Bodies({{kWater, 1, 50, State::Gas}, {kWater, 1, 20}})},
        {"a NaN mass", Bodies({{kWater, nan, 20}, {kWater, 1, 20}})},
        {"below absolute zero", Bodies({{kWater, 1, -273.16}, {kWater, 1, 20}})},
        {"an infinite temperature", Bodies({{kWater, 1, inf}, {kWater, 1, 20}})},
        {"θ below absolute zero", Seeking(ExchangeUnknown::BodyMass, -300, {{kWater, 1, 20}, {kWater, 1, 20}})},
        {"the body sought is not there", Seeking(ExchangeUnknown::BodyMass, 30, {{kWater, 1, 20}, {kWater, 1, 40}}, {}, 2)},
        {"fuel's mass without fuel", Seeking(ExchangeUnknown::FuelMass, 30, {{kWater, 1, 20}, {kWater, 1, 40}}, Heater(1, 1))},
        {"a heater's time without a heater", Seeking(ExchangeUnknown::HeaterTime, 30, {{kWater, 1, 20}, {kWater, 1, 40}})},
        {"η without a source", Seeking(ExchangeUnknown::Efficiency, 30, {{kWater, 1, 20}, {kWater, 1, 40}})},
        {"η over 1", Heated({{kWater, 1, 20}}, Heater(1, 1, 1.5))},
        {"no such fuel", Heated({{kWater, 1, 20}}, Fuel(13, 1))},
        {"fuel of no mass", Heated({{kWater, 1, 20}}, Fuel(0, 0))},
        {"a heater of no power", Heated({{kWater, 1, 20}}, Heater(0, 10))},
        {"numbers beyond the double range", Bodies({{kPetrol, 1e300, 1e300}, {kPetrol, 1e300, -100}})},
        // Products below the normal doubles keep a few digits or none: the c
        // divided by m·(θ − t) = 10⁻³²⁰ would be wrong in its fifth digit,
        // the τ found as 2⁻¹⁰⁵⁹ s would not give the heat back, and
        // m·(θ − t) = 10⁻³²⁴ would read as no c at all.
        {"a sought c over a product below the normal doubles",
         Seeking(ExchangeUnknown::BodyCapacity, 2e-160, {{-1, 1e-160, 1e-160}, {kWater, 1e-160, 20}})},
        {"a sought c over a product that underflows to 0",
         Seeking(ExchangeUnknown::BodyCapacity, 2e-162, {{-1, 1e-162, 1e-162}, {kWater, 1e-162, 20}})},
        {"a sought τ below the normal doubles",
         Seeking(ExchangeUnknown::HeaterTime, 0x1p-236, {{kWater, 0x1p-108, 0x1p-268}}, Heater(0x1p931, 1, 0x1p-204))},
        {"a sought P over η·τ below the normal doubles",
         Seeking(ExchangeUnknown::HeaterPower, 1e-160, {{kWater, 1e-100, 0}}, Heater(1, 1e-160, 1e-150))},
        {"a subnormal mass", Bodies({{kWater, 1e-310, 20}, {kWater, 1, 40}})},
        {"a sought mass whose heating falls below the normal doubles",
         Seeking(ExchangeUnknown::BodyMass, 1e-300, {{kMercury, 1e-200, 1e-100}, {kIce, 1, 0}}, {}, 1)},
    };
    for (const Case& c : cases) {
        const ExchangeSolution s = SolveExchange(c.exchange);
        EXPECT_EQ(s.outcome, Balance::Invalid) << c.what << "\n" << Describe(s);
        EXPECT_TRUE(s.bodies.empty()) << c.what;
    }
}

// Products as small as the normal doubles allow are solved in full.
TEST(HeatExchange, TinyDataWhoseProductsStayNormalAreSolvedToTheirDigits) {
    // Here m · (θ − t) = 10⁻¹⁵⁰ · 10⁻¹⁵⁰ = 10⁻³⁰⁰, still above the smallest normal double of about
    // 2.2·10⁻³⁰⁸, so the quotient keeps its full precision. This is the near side of the limit
    // whose far side the cases above refuse.
    const ExchangeSolution s =
        SolveExchange(Seeking(ExchangeUnknown::BodyCapacity, 2e-150, {{-1, 1e-150, 1e-150}, {kWater, 1e-150, 20}}));
    ASSERT_EQ(s.outcome, Balance::Balanced) << Describe(s);
    // The two masses are equal and cancel, so the expected c is written without them and never
    // forms the tiny product itself. It comes to about 8.4·10¹⁵⁴.
    EXPECT_NEAR(s.value, 4200.0 * (20 - 2e-150) / 1e-150, 1e-13 * s.value);
    // The heats are about 8.4·10⁻¹⁴⁶ J, so an absolute tolerance would pass whatever the sum was.
    EXPECT_NEAR(Sum(s), 0, 1e-12 * std::fabs(s.bodies[1].heat));
}

// The sums the worked solution writes are the balance's, each computed once:
// the bodies' heat together, the balance's residue, the heat Q′ the changes
// of state fix, and the masses where a change stopped part way.
TEST(HeatExchange, TheSumsTheSolutionWritesComeFromTheBalance) {
    const ExchangeSolution mixed = SolveExchange(Bodies({{kWater, 0.2, 100}, {kWater, 0.8, 25}}));
    ASSERT_EQ(mixed.outcome, Balance::Balanced) << Describe(mixed);
    // Exactly 0, where the heat of each body was checked only within a tolerance: the written sum
    // must not show a stray rounding residue.
    EXPECT_EQ(mixed.sums.bodies, 0);
    EXPECT_EQ(mixed.sums.balance, 0);
    EXPECT_EQ(mixed.sums.lead, 0);

    const ExchangeSolution melted = SolveExchange(Bodies({{kIce, 0.1, -10}, {kWater, 1, 50}}));
    ASSERT_EQ(melted.outcome, Balance::Balanced) << Describe(melted);
    // The ice's fixed heat, which does not depend on θ: 2100 J to warm it to 0 °С and 34 000 J to
    // melt it. Only the warming of the melted water from 0 °С contains θ.
    EXPECT_DOUBLE_EQ(melted.sums.lead, 2100 + 34000);
    // There is one entry for each body, in their order. The water only cools without a change, so
    // its entry is 0.
    ASSERT_EQ(melted.sums.leads.size(), 2u);
    EXPECT_DOUBLE_EQ(melted.sums.leads[0], 2100 + 34000);
    EXPECT_EQ(melted.sums.leads[1], 0);
    EXPECT_EQ(melted.sums.balance, 0);

    const ExchangeSolution fuel =
        SolveExchange(Seeking(ExchangeUnknown::FuelMass, 60, {{kWater, 3.5, 25}}, Fuel(kAlcoholFuel, 1, 0.4)));
    ASSERT_EQ(fuel.outcome, Balance::Balanced) << Describe(fuel);
    // The bodies' sum leaves the source out: it is the 514 500 J the fuel must supply. The balance
    // below includes the source and so closes at 0.
    EXPECT_DOUBLE_EQ(fuel.sums.bodies, 4200 * 3.5 * 35);
    EXPECT_EQ(fuel.sums.balance, 0);

    // The third body, water at 0 °С, neither gives nor takes heat. It is there so that the mass of
    // water at the end has a part that comes neither from the ice nor from the hot water.
    const ExchangeSolution part = SolveExchange(Bodies({{kIce, 8.36, 0}, {kWater, 3.1, 90}, {kWater, 1, 0}}));
    ASSERT_EQ(part.outcome, Balance::Balanced) << Describe(part);
    ASSERT_EQ(part.splits.size(), 1u);
    const PartSplit& split = part.splits[0];
    EXPECT_EQ(split.body, 0u);
    // Melting all the ice would take 2 842 400 J, more than the 1 171 800 J the hot water can
    // give, which is why it melts in part.
    EXPECT_DOUBLE_EQ(split.wholeHeat, 3.4e5 * 8.36);
    // The heat melts 1 171 800 / 340 000 = 3.44647 kg, and the split holds it rounded to 3.45. The
    // masses left and entered are worked out from the rounded number, 4.91 and 7.55 kg, so the
    // written sums agree with one another.
    EXPECT_DOUBLE_EQ(split.changed, 3.45);
    EXPECT_DOUBLE_EQ(split.left, 8.36 - 3.45);
    // The melted ice and both waters at 0 °С.
    EXPECT_DOUBLE_EQ(split.entered, 3.45 + 3.1 + 1);
}

TEST(HeatExchange, AMissingTableValueIsNamedWithWhereThetaLies) {
    struct Case {
        const char* what;
        Exchange exchange;
        int body;
        TableValue value;
        State state;
        double at;
        // The temperature θ is known to lie beyond, with `above` telling on which side. It is
        // empty where the value is missing at the body's own start, as for iron given at 1600 °С,
        // before anything about θ is known.
        std::optional<double> bound;
        bool above;
    };
    // The steam case: iron cooling from 1500 to 100 °С gives 644 000 J, while warming and boiling
    // away the water takes 263 600 J. So θ lies above 100 °С, and going on needs the heat capacity
    // of steam, which the table does not have.
    const Case cases[] = {
        {"liquid iron", Bodies({{kIron, 1, 1600}, {kWater, 1, 20}}), 0, TableValue::Capacity, State::Liquid, 1600, {}, false},
        {"steam", Bodies({{kIron, 1, 1500}, {kWater, 0.1, 20}}), 1, TableValue::Capacity, State::Gas, 100, 100, true},
        {"naphthalene's λ", Heated({{kNaphthalene, 1, 20}, {kWater, 1, 20}}, Heater(10000, 100)), 0, TableValue::FusionHeat, State::Solid, 80, 80, true},
        {"glycerine's L", Heated({{kGlycerine, 1, 20}, {kAluminium, 1, 20}}, Heater(10000, 1000)), 0, TableValue::VaporisationHeat, State::Liquid, 290, 290, true},
        {"liquid aluminium", Heated({{kAluminium, 1, 20}}, Heater(1e5, 1e5)), 0, TableValue::Capacity, State::Liquid, 660, 660, true},
        {"solid alcohol", Bodies({{kAlcohol, 1, -100}, {kIce, 10, -200}}), 0, TableValue::Capacity, State::Solid, -114, -114, false},
    };
    for (const Case& c : cases) {
        const ExchangeSolution s = SolveExchange(c.exchange);
        SCOPED_TRACE(std::string(c.what) + "\n" + Describe(s));
        ASSERT_EQ(s.outcome, Balance::MissingValue);
        ASSERT_TRUE(s.missing);
        EXPECT_EQ(s.missingBody, c.body);
        EXPECT_EQ(s.missing->value, c.value);
        EXPECT_EQ(s.missing->state, c.state);
        EXPECT_EQ(s.missing->at, c.at);
        EXPECT_EQ(s.bound, c.bound);
        // The side means something only together with a bound, so it is not compared without one.
        if (c.bound) {
            EXPECT_EQ(s.boundAbove, c.above);
        }
    }
}

// θ given at 0 °С with ice in the water: the data fix the water only within
// a range, or the ice only from below.
TEST(HeatExchange, ThetaAtATransitionLeavesTheUnknownInARange) {
    const ExchangeSolution water =
        SolveExchange(Seeking(ExchangeUnknown::BodyMass, 0, {{kIce, 0.05, 0}, {kWater, 0, 20}}, {}, 1));
    ASSERT_EQ(water.outcome, Balance::Undetermined) << Describe(water);
    ASSERT_TRUE(water.range);
    EXPECT_EQ(water.range->from, 0);
    // All the ice can take 17 000 J in melting and each kilogram of water gives 84 000 J in
    // cooling to 0 °С. Any smaller mass also ends at 0 °С, with some ice left.
    EXPECT_NEAR(water.range->to, 17000.0 / 84000, 1e-15);
    const ExchangeSolution ice =
        SolveExchange(Seeking(ExchangeUnknown::BodyMass, 0, {{kIce, 0, 0}, {kWater, 0.2, 20}}, {}, 0));
    ASSERT_EQ(ice.outcome, Balance::Undetermined) << Describe(ice);
    EXPECT_NEAR(ice.range->from, 16800.0 / 340000, 1e-15);
    // The ice must take in 16 800 J, and any ice beyond the least just stays unmelted at 0 °С, so
    // nothing limits it from above.
    EXPECT_EQ(ice.range->to, std::numeric_limits<double>::infinity());
}

// ---------------------------------------------------------------------------
// The balance solved for each unknown on random data

struct Drawn {
    Exchange exchange;
    // The drawn data in words, shown when a check fails, with enough digits to enter the same
    // problem by hand.
    std::string text;
};

class RandomExchanges {
public:
    // The seed fixes the run of the generator. The draws share one generator, so an extra call
    // anywhere in this class changes every problem after it.
    explicit RandomExchanges(std::uint64_t seed) : random_(seed) {
        for (int row = 0; row < 28; ++row) {
            // Keeps the rows that have phase data; Temperature relies on this when it dereferences
            // PhasesOf without a check.
            if (PhasesOf(row)) rows_.push_back(row);
        }
    }

    Drawn Next() {
        Drawn d;
        const int count = 1 + static_cast<int>(random_() % 4);
        std::ostringstream text;
        text.precision(17);
        for (int i = 0; i < count; ++i) {
            const int row = rows_[random_() % rows_.size()];
            // The exponent is drawn evenly from −2 to 1, so masses from 10 g to 10 kg come up
            // equally often in each decade. The state is not given, so it is left to its default.
            const Body body{row, std::pow(10.0, -2 + 3 * Unit()), Temperature(row)};
            d.exchange.bodies.push_back(body);
            text << "{" << Substances[static_cast<std::size_t>(row)].Name << ", " << body.mass << ", " << body.temperature
                 << "} ";
        }
        HeatSource& source = d.exchange.source;
        // A single body without a source is invalid input, so it draws 1 or 2, fuel or heater. Two
        // bodies or more draw 0, 1 or 2, where 0 leaves them without a source.
        switch (count == 1 ? 1 + random_() % 2 : random_() % 3) {
            case 1: source = Fuel(static_cast<int>(random_() % Fuels.size()), std::pow(10.0, -4 + 2 * Unit())); break;
            case 2: source = Heater(100 + 2900 * Unit(), 10 + 990 * Unit()); break;
            default: break;
        }
        // About half the sources keep an efficiency of 1; the others get one from 0.1 up to 1. It
        // never nears 0, where the heat would vanish.
        if (source.kind != SourceKind::None && Unit() < 0.5) source.efficiency = 0.1 + 0.9 * Unit();
        text << "source " << static_cast<int>(source.kind) << " fuel " << source.fuel << " " << source.fuelMass << " P "
             << source.power << " τ " << source.time << " η " << source.efficiency;
        d.text = text.str();
        return d;
    }

private:
    double Unit() { return std::uniform_real_distribution<double>(0, 1)(random_); }

    // Near the row's transitions, often exactly at one.
    double Temperature(int row) {
        const PhaseRow& phases = *PhasesOf(row);
        std::vector<double> marks;
        for (const std::optional<double>& t : {phases.meltingPoint, phases.boilingPoint})
            if (t) marks.push_back(*t);
        // Three draws in ten, and every draw for a row without transitions, ignore the marks and
        // fall between −50 and 100 °С.
        if (marks.empty() || Unit() < 0.3) return -50 + 150 * Unit();
        const double mark = marks[random_() % marks.size()];
        // A start exactly at a transition is almost never met by an even draw, yet it is the edge
        // case where the state matters, so it is forced in about one draw in five.
        if (Unit() < 0.3) return mark;
        // Within 60 °С of the transition on either side. The floor matters for transitions at very
        // low temperatures: a start below absolute zero would be refused as invalid, and the test
        // accepts no such outcome.
        return std::max(kAbsoluteZero, mark - 60 + 120 * Unit());
    }

    std::mt19937_64 random_;
    std::vector<int> rows_;
};

// Whether a solution gives `expected` back: its value, or within its range.
testing::AssertionResult GivesBack(const ExchangeSolution& s, double expected) {
    // Relative for values above 1 and absolute below, so that small masses and temperatures near 0
    // °С are not held to a tolerance of nearly nothing.
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(expected));
    if (s.outcome == Balance::Balanced && std::fabs(s.value - expected) <= tolerance)
        return testing::AssertionSuccess();
    // At a transition the solver answers with one end of the range, not with the number drawn. A 1
    // kW heater run for 3000 s on 2 kg of water at 20 °С leaves it at 100 °С; solved back, the
    // time is 672 s with a range up to 5272, and 3000 lies inside it.
    if ((s.outcome == Balance::Balanced || s.outcome == Balance::Undetermined) && s.range &&
        s.range->from - tolerance <= expected && expected <= s.range->to + tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "expected " << expected << ", got " << Describe(s);
}

bool ChangesState(const HeatPath& path) {
    // True when any stage is more than plain warming or cooling, whether the change is whole or in
    // part.
    for (const Stage& stage : path.stages) {
        if (stage.kind != StageKind::Heating && stage.kind != StageKind::Cooling) return true;
    }
    return false;
}

TEST(HeatExchange, EachUnknownSolvedFromTheFoundThetaGivesTheDataBack) {
    // A fixed seed, so a failure can be met again by running the test once more.
    RandomExchanges draw(20261217);
    int balanced = 0, inPart = 0, sought = 0;
    for (int n = 0; n < 20000; ++n) {
        const Drawn d = draw.Next();
        const ExchangeSolution found = SolveExchange(d.exchange);
        SCOPED_TRACE(d.text + "\n  θ: " + Describe(found));
        if (found.outcome != Balance::Balanced) {
            // Since the drawn data are valid by construction, the one excuse for not finding θ is
            // a value the table lacks. Any other outcome ends the test.
            ASSERT_TRUE(found.outcome == Balance::MissingValue) << Name(found.outcome);
            continue;
        }
        ++balanced;
        if (found.regime == Regime::InPart) ++inPart;
        const double theta = found.value;
        double largest = found.sourceHeat;
        // The largest single heat sets the scale of the rounding, so the residue is judged against
        // it. The source's heat counts as well, as a lone body has nothing else to balance it.
        for (const HeatPath& path : found.bodies) largest = std::max(largest, std::fabs(path.heat));
        ASSERT_LE(std::fabs(Sum(found)), 1e-9 * largest);
        // Turns the problem round: works on a copy with the found θ put in as given and the named
        // quantity made the unknown, and counts the problems solved this way.
        const auto solve = [&](ExchangeUnknown unknown, int body = 0) {
            Exchange ex = d.exchange;
            ex.unknown = unknown;
            ex.body = body;
            ex.finalTemperature = theta;
            ++sought;
            return SolveExchange(ex);
        };
        for (int i = 0; i < static_cast<int>(d.exchange.bodies.size()); ++i) {
            const Body& body = d.exchange.bodies[static_cast<std::size_t>(i)];
            SCOPED_TRACE("body " + std::to_string(i));
            EXPECT_TRUE(GivesBack(solve(ExchangeUnknown::BodyMass, i), body.mass));
            const HeatPath& path = found.bodies[static_cast<std::size_t>(i)];
            // A body that changed state has more than one table value along its path, so neither
            // its start nor a single c can be asked of it. An empty path means the body began at θ
            // and exchanged no heat, so any c would fit. Leaving here also makes stages[0] below
            // exist.
            if (ChangesState(path) || path.stages.empty()) continue;
            EXPECT_TRUE(GivesBack(solve(ExchangeUnknown::BodyTemperature, i), body.temperature));
            Exchange noRow = d.exchange;
            // The capacity is sought for a body with no substance, so its row is taken away. The
            // answer must then be the c the table supplied for its one stage.
            noRow.bodies[static_cast<std::size_t>(i)].row = -1;
            noRow.unknown = ExchangeUnknown::BodyCapacity;
            noRow.body = i;
            noRow.finalTemperature = theta;
            EXPECT_TRUE(GivesBack(SolveExchange(noRow), path.stages[0].tableValue));
        }
        const HeatSource& source = d.exchange.source;
        if (source.kind == SourceKind::None) continue;
        EXPECT_TRUE(GivesBack(solve(ExchangeUnknown::Efficiency), source.efficiency));
        if (source.kind == SourceKind::Fuel) {
            EXPECT_TRUE(GivesBack(solve(ExchangeUnknown::FuelMass), source.fuelMass));
        }
        if (source.kind == SourceKind::Heater) {
            EXPECT_TRUE(GivesBack(solve(ExchangeUnknown::HeaterTime), source.time));
            EXPECT_TRUE(GivesBack(solve(ExchangeUnknown::HeaterPower), source.power));
        }
    }
    // Enough of each kind was drawn for the checks to mean something.
    EXPECT_GT(balanced, 2000);
    // Without these floors the loop could pass having skipped nearly everything as MissingValue,
    // or without meeting the partial changes that give ranges.
    EXPECT_GT(inPart, 200);
    EXPECT_GT(sought, 10000);
}

// ---------------------------------------------------------------------------
// The floating-point environment

TEST(HeatExchange, NoArgumentsRaiseAFloatingPointCondition) {
    SetFloatingPointEnvironment();
    // The values pair ordinary numbers with the edges: both zeros, the smallest subnormal, either
    // side of absolute zero, the largest doubles, infinity and NaN. The last is a signalling NaN,
    // built from its bits; arithmetic on it raises FE_INVALID, so the solver has to turn it away
    // before calculating.
    const double values[] = {0.0, -0.0, std::numeric_limits<double>::denorm_min(), 1e-300, 0.5, 20, 100, -273.15,
                             -273.16, 1e300, DBL_MAX, -DBL_MAX, std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(), FromBits(0x7FF0000000000001ULL)};
    const ExchangeUnknown unknowns[] = {ExchangeUnknown::FinalTemperature, ExchangeUnknown::BodyMass,
                                        ExchangeUnknown::BodyTemperature,  ExchangeUnknown::BodyCapacity,
                                        ExchangeUnknown::FuelMass,         ExchangeUnknown::HeaterTime,
                                        ExchangeUnknown::HeaterPower,      ExchangeUnknown::Efficiency};
    int flagged = 0;
    for (const ExchangeUnknown unknown : unknowns) {
        for (const double a : values) {
            for (const double b : values) {
                for (const int row : {kIce, kPetrol, kIron}) {
                    // Each number plays several parts at once: `a` is a mass, a temperature and a
                    // power or fuel mass, `b` a temperature, θ and a time. A sought fuel mass gets
                    // a fuel for its source, as with a heater it would be refused as invalid at
                    // once.
                    Exchange ex = Seeking(unknown, b, {{row, a, b}, {kWater, 1, a}},
                                          unknown == ExchangeUnknown::FuelMass ? Fuel(1, a, 0.5) : Heater(a, b, 0.5));
                    // Cleared after the problem is built and right before the solve, so the flags
                    // read below come from SolveExchange alone.
                    std::feclearexcept(FE_ALL_EXCEPT);
                    ExchangeSolution s;
                    EXPECT_NO_THROW(s = SolveExchange(ex));
                    // Inexact is left out because ordinary rounding raises it, and underflow is
                    // not tested either. The flags are read before anything is printed, as
                    // formatting could raise some of its own.
                    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
                    // Every raised condition is counted but only the first ten are reported, since
                    // there are 8 · 15 · 15 · 3 = 5400 combinations and one fault could fill the
                    // log.
                    if (raised != 0 && ++flagged <= 10)
                        ADD_FAILURE() << "unknown " << static_cast<int>(unknown) << " a " << a << " b " << b << " row "
                                      << row << " raised " << raised << "\n" << Describe(s);
                }
            }
        }
    }
    EXPECT_EQ(flagged, 0);
    // The flags belong to the thread and outlive the test, so they are cleared for whatever runs
    // next.
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
}  // namespace kalorin
