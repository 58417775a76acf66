// The typical wrong physics: what each mistake makes of a task's data, on
// the formula, the stages and the heat balance, and that no value leaves the
// double range or raises a floating-point condition.
#include "core/physics/typical_mistakes.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/physics/substances.h"

namespace kalorin {
namespace {

using namespace row;

// Water, 2 kg from 20 to 100 °С, 672 000 J.
constexpr FormulaData kTwoKgOfWater{.Q = 672000, .m = 2, .t1 = 20, .t2 = 100, .c = 4200};

// One case of the parameterized test. The call is stored and not its result, so the mistake is
// computed inside the test body, and functions with different parameters fit one table once
// wrapped in a lambda.
struct FormulaRow {
    // Becomes part of the test's name through the generator at the end of the suite, so it has to
    // be unique and made of letters, digits and underscores.
    const char* name;
    std::function<std::optional<double>()> value;
    std::optional<double> expected;  // none: the mistake has no value on these data
};

// googletest finds the overload through the argument's type and prints the row by name; without it
// a failure would show the raw bytes of the struct.
void PrintTo(const FormulaRow& row, std::ostream* os) { *os << row.name; }

class FormulaMistakeTest : public ::testing::TestWithParam<FormulaRow> {};

TEST_P(FormulaMistakeTest, GivesTheNumberOfTheMistakeOnTheData) {
    const FormulaRow& row = GetParam();
    const std::optional<double> value = row.value();
    if (!row.expected) {
        // The value is read only when the check fails, since the message is evaluated only then,
        // and a failure here means that a value is present.
        EXPECT_FALSE(value.has_value()) << row.name << ": a value " << *value << " where none is meant";
        return;
    }
    // Has to end the test on failure, because the next line reads the value.
    ASSERT_TRUE(value.has_value()) << row.name << ": no value, " << *row.expected << " meant";
    // The tolerance is relative: for 672 000 J it is about 0.0007 J. A row expecting zero would
    // get no tolerance at all.
    EXPECT_NEAR(*value, *row.expected, 1e-9 * std::fabs(*row.expected)) << row.name;
}

using namespace typical;
// Short names for the quantity sought, called a window in these tests. The heat capacity has none
// and is written out where it is needed.
constexpr Quantity kQ = Quantity::Q, kM = Quantity::m, kT1 = Quantity::t1, kT2 = Quantity::t2;

// The numbers follow from Q = c·m·(t2 − t1) = 4200·2·80 = 672 000. With t2 alone it is 8400·100 =
// 840 000, with the temperatures added 8400·120 = 1 008 000. Seeking t2, the change is 672 000 /
// 8400 = 80: swapped it gives 20 − 80 = −60, and a thousand times less gives 20.08. A lost minus
// turns −10 into 10, so ice is warmed by 50 degrees, not 30: 2100·50 = 105 000.
INSTANTIATE_TEST_SUITE_P(
    Formula, FormulaMistakeTest,
    ::testing::Values(
        FormulaRow{"the_answer", [] { return FormulaOn(kQ, kTwoKgOfWater); }, 672000},
        FormulaRow{"swapped_temperatures", [] { return SwappedTemperatures(kQ, kTwoKgOfWater); }, -672000},
        FormulaRow{"the_final_temperature_alone", [] { return FinalTemperatureAlone(kQ, kTwoKgOfWater); }, 840000},
        FormulaRow{"the_initial_temperature_alone", [] { return InitialTemperatureAlone(kQ, kTwoKgOfWater); }, 168000},
        FormulaRow{"the_temperatures_added", [] { return SumOfTemperatures(kQ, kTwoKgOfWater); }, 1008000},
        FormulaRow{"a_thousand_times_more", [] { return ThousandTimes(kQ, kTwoKgOfWater, 672000, true); }, 672000000},
        FormulaRow{"the_capacity_of_ice", [] { return OtherCapacities(kQ, kTwoKgOfWater)[kIce]; }, 336000},
        FormulaRow{"no_minus_to_lose_from_a_positive_temperature", [] { return GivenSignLost(kQ, kTwoKgOfWater, kT2); },
                   std::nullopt},
        FormulaRow{"a_minus_lost_from_the_final_temperature",
                   [] { return GivenSignLost(kQ, {.m = 1, .t1 = -40, .t2 = -10, .c = 2100}, kT2); }, 105000},
        FormulaRow{"the_mass_window", [] { return FormulaOn(kM, kTwoKgOfWater); }, 2},
        FormulaRow{"the_mass_window_upside_down", [] { return OperationsSwapped(kM, kTwoKgOfWater)[3]; }, 0.5},
        FormulaRow{"the_final_temperature", [] { return FormulaOn(kT2, kTwoKgOfWater); }, 100},
        FormulaRow{"the_final_temperature_swapped", [] { return SwappedTemperatures(kT2, kTwoKgOfWater); }, -60},
        FormulaRow{"the_change_given_as_the_temperature", [] { return ChangeAsTemperature(kT2, kTwoKgOfWater); }, 80},
        FormulaRow{"the_initial_temperature_subtracted_the_wrong_way", [] { return SumOfTemperatures(kT1, kTwoKgOfWater); },
                   -20},
        FormulaRow{"the_given_temperature_copied", [] { return GivenTemperature(kT1, kTwoKgOfWater); }, 100},
        FormulaRow{"a_change_a_thousand_times_less", [] { return ThousandTimes(kT2, kTwoKgOfWater, 100, false); }, 20.08},
        // Past the double range, and a division by zero: no value.
        FormulaRow{"beyond_the_double_range", [] { return FormulaOn(kQ, {.m = 1e300, .t1 = 0, .t2 = 1e300, .c = 4200}); },
                   std::nullopt},
        FormulaRow{"a_zero_divisor", [] { return FormulaOn(kM, {.Q = 1, .t1 = 20, .t2 = 20, .c = 4200}); }, std::nullopt},
        FormulaRow{"an_infinite_value", [] { return SwappedTemperatures(kQ, {.m = 1, .t1 = 0, .t2 = 1e308 * 10, .c = 1}); },
                   std::nullopt}),
    [](const ::testing::TestParamInfo<FormulaRow>& info) { return std::string(info.param.name); });

// Each row's capacity gives to the last bit what the formula gives with
// that capacity put in, in every window, a zero divisor giving none; and
// the data past the quick path's range give the same as the guarded one.
TEST(OtherCapacitiesTest, EachRowIsTheFormulaWithItsCapacity) {
    // The fourth set has equal temperatures, so the mass window divides by zero and must give no
    // value in each row. The last mixes 1e200 with 1e-200 to go far beyond ordinary magnitudes.
    const FormulaData data[] = {kTwoKgOfWater,
                                {.Q = 12345.678, .m = 0.37, .t1 = -17.3, .t2 = 81.9, .c = 2100},
                                {.Q = 1e-7, .m = 3e-5, .t1 = 0.1, .t2 = 0.3, .c = 130},
                                {.Q = 1000, .m = 2, .t1 = 20, .t2 = 20, .c = 4200},
                                {.Q = 1e200, .m = 1e-200, .t1 = -1e100, .t2 = 1e100, .c = 4200}};
    for (const FormulaData& d : data) {
        for (const Quantity u : {kQ, kM, kT1, kT2}) {
            const auto values = OtherCapacities(u, d);
            for (std::size_t r = 0; r < Substances.size(); ++r) {
                // Works on a copy with only the capacity replaced, so the expected value comes
                // from FormulaOn and not from the function under test.
                FormulaData w = d;
                w.c = Substances[r].HeatCapacity;
                const std::optional<double> expected = FormulaOn(u, w);
                const std::string where = "window " + std::to_string(static_cast<int>(u)) + ", row " +
                                          std::to_string(r) + ", Q " + std::to_string(d.Q) + ", m " + std::to_string(d.m);
                ASSERT_EQ(values[r].has_value(), expected.has_value()) << where;
                // Compares exactly, with no tolerance, so a change in the order of multiplications
                // or divisions in OtherCapacities can fail here through rounding alone.
                if (expected) EXPECT_EQ(*values[r], *expected) << where;
            }
        }
    }
}

// Ice, 0,5 kg from −20 to 30 °С: 21 000 + 170 000 + 63 000 = 254 000 J.
TEST(StagedSlipsTest, EachSlipOfTheStagesInTurn) {
    // Without the melting 21 000 + 63 000 = 84 000 is left; without the ice's warming 233 000,
    // without the water's 191 000. The other state's capacity is put into the plain formula over
    // the whole change: 4200·0.5·50 = 105 000. The order of the slips is part of what is checked.
    const std::vector<StagedSlip> slips = StagedSlips(kQ, kIce, {.m = 0.5, .t1 = -20, .t2 = 30, .c = 2100});
    using Kind = StagedSlip::Kind;
    const struct {
        Kind kind;
        double value;
    } expected[] = {{Kind::ChangeLeftOut, 84000},      {Kind::StageLeftOut, 233000},      {Kind::StageLeftOut, 191000},
                    {Kind::OtherStateCapacity, 105000}, {Kind::ThousandTimesMore, 254e6}, {Kind::ThousandTimesLess, 254}};
    // Stops on a different count, since the loop indexes the expected array by the position in
    // slips.
    ASSERT_EQ(slips.size(), std::size(expected));
    for (std::size_t i = 0; i < slips.size(); ++i) {
        EXPECT_EQ(static_cast<int>(slips[i].kind), static_cast<int>(expected[i].kind)) << "slip " << i;
        EXPECT_DOUBLE_EQ(slips[i].value, expected[i].value) << "slip " << i;
    }
    // The stage each is about: the melting left out, the ice's warming, then
    // the meltwater's.
    EXPECT_EQ(slips[0].stages.size(), 1u);
    EXPECT_EQ(slips[1].stages.front().kind, StageKind::Heating);
    EXPECT_EQ(slips[1].stages.front().state, State::Solid);
    EXPECT_EQ(slips[2].stages.front().state, State::Liquid);
    // No stages, no slips: water staying water.
    EXPECT_TRUE(StagedSlips(kQ, kWater, {.m = 1, .t1 = 20, .t2 = 50, .c = 4200}).empty());
}

// Sets only the bodies and leaves the other fields at their defaults. The table below relies on
// that to seek the final temperature; the sought-mass test sets the unknown itself.
Exchange Mixture(std::vector<Body> bodies) {
    Exchange exchange;
    exchange.bodies = std::move(bodies);
    return exchange;
}

// The function receives the solution as well as the exchange, because some mistakes start from the
// solved stages. The expected value is not optional: each mistake listed here must yield a number.
struct BalanceRow {
    const char* name;
    Exchange exchange;
    std::function<std::optional<double>(const Exchange&, const ExchangeSolution&)> value;
    double expected;
};

void PrintTo(const BalanceRow& row, std::ostream* os) { *os << row.name; }

class BalanceMistakeTest : public ::testing::TestWithParam<BalanceRow> {};

TEST_P(BalanceMistakeTest, GivesTheUnknownAsTheMistakeMakesIt) {
    const BalanceRow& row = GetParam();
    const ExchangeSolution solution = SolveExchange(row.exchange);
    // The mistakes are defined on a solved balance, so a row that does not balance ends here
    // before its function is called.
    ASSERT_EQ(solution.outcome, Balance::Balanced);
    const std::optional<double> value = row.value(row.exchange, solution);
    ASSERT_TRUE(value.has_value()) << row.name;
    EXPECT_NEAR(*value, row.expected, 0.05) << row.name << " (the right answer " << solution.value << ")";
}

// Ice left solid in the plain formula gives 1 171 800 / (13 020 + 17 556) = 38.32. Melting all of
// it takes 2 842 400 J, more than the water holds, hence (1 171 800 − 2 842 400) / 48 132 =
// −34.71. Without heating the meltwater, 36 100 J cool 1 kg of water by 8.6 degrees, to 41.40.
// With the sign flipped, 0.2·(t − 100) = 0.8·(t − 25) gives t = 0, where the right answer is 40.
INSTANTIATE_TEST_SUITE_P(
    Balance, BalanceMistakeTest,
    ::testing::Values(
        BalanceRow{"the_plain_formula_where_ice_melts_in_part", Mixture({{kIce, 8.36, 0}, {kWater, 3.1, 90}}),
                   PlainFormulaTemperature, 38.32},
        BalanceRow{"the_ice_taken_as_melted_whole", Mixture({{kIce, 8.36, 0}, {kWater, 3.1, 90}}),
                   WholeChangeTemperature, -34.71},
        BalanceRow{"the_meltwater_not_heated", Mixture({{kIce, 0.1, -10}, {kWater, 1, 50}}),
                   [](const Exchange& x, const ExchangeSolution& s) { return LastStageLeftOut(x, s, 0); }, 41.40},
        BalanceRow{"the_mass_average_through_melting", Mixture({{kIce, 1, 0}, {kWater, 4, 80}}),
                   [](const Exchange& x, const ExchangeSolution&) { return MassAverage(x); }, 64},
        BalanceRow{"the_vessel_left_out", Mixture({{kWater, 0.3, 20}, {kCopper, 0.1, 20}, {kIron, 0.05, 80}}),
                   [](const Exchange& x, const ExchangeSolution&) { return BodyLeftOut(x, 1); }, 21.08},
        BalanceRow{"one_bodys_sign_flipped", Mixture({{kWater, 0.2, 100}, {kWater, 0.8, 25}}),
                   [](const Exchange& x, const ExchangeSolution& s) { return SignFlipped(x, s, 0); }, 0}),
    [](const ::testing::TestParamInfo<BalanceRow>& info) { return std::string(info.param.name); });

// The mass of ice thrown into 5 kg of water at 60 °С, 10 °С in the end
// (≈ 2,75 kg): without the heat of melting 25 kg, without warming its
// meltwater ≈ 3,09 kg.
TEST(BalanceMistakeTest, TheHeatsLeftOutOfASoughtMass) {
    Exchange x = Mixture({{kIce, 1, 0}, {kWater, 5, 60}});
    // The unknown, the index of its body and the final temperature must all be set before solving.
    // The water gives 5·4200·50 = 1 050 000 J, and a kilogram of ice takes 340 000 + 42 000 J,
    // hence 2.7487 kg; the 1 kg in the list does not enter that figure.
    x.unknown = ExchangeUnknown::BodyMass;
    x.body = 0;
    x.finalTemperature = 10;
    const ExchangeSolution s = SolveExchange(x);
    ASSERT_EQ(s.outcome, Balance::Balanced);
    EXPECT_NEAR(s.value, 2.7487, 1e-4);
    // A missing value turns into 0, far from the expected mass, so it fails the check without an
    // empty optional being read.
    EXPECT_NEAR(ChangesLeftOut(x, s).value_or(0), 25, 1e-9);
    EXPECT_NEAR(LastStageLeftOut(x, s, 0).value_or(0), 3.0882, 1e-4);
}

TEST(TypicalMistakesTest, NoValueRaisesAFloatingPointCondition) {
    const double huge = std::numeric_limits<double>::max();
    // Each set strains the arithmetic differently: a temperature difference beyond the largest
    // double, a product of 1e600, zero divisors, and a NaN, which passes quietly through sums but
    // raises the invalid flag in an ordered comparison.
    const FormulaData data[] = {{.Q = huge, .m = 1e-300, .t1 = -huge, .t2 = huge, .c = 1e-300},
                                {.Q = 1e200, .m = 1e200, .t1 = 0, .t2 = 1e200, .c = 1e200},
                                {.Q = 1, .m = 0, .t1 = 5, .t2 = 5, .c = 0},
                                {.Q = std::numeric_limits<double>::quiet_NaN(), .m = 1, .t1 = 0, .t2 = 1, .c = 1}};
    for (const FormulaData& d : data) {
        for (const Quantity u : {kQ, kM, Quantity::c, kT1, kT2}) {
            // The flags stay set until cleared, so clearing them before each window ties a raised
            // flag to the data and window in the message.
            std::feclearexcept(FE_ALL_EXCEPT);
            (void)FormulaOn(u, d), (void)SwappedTemperatures(u, d), (void)SumOfTemperatures(u, d);
            (void)ThousandTimes(u, d, huge, true), (void)OtherCapacities(u, d), (void)OperationsSwapped(u, d);
            (void)GivenSignLost(u, d, kT1), (void)ChangeAsTemperature(u, d);
            // Underflow and inexact are left out of the mask, since ordinary rounding sets the
            // inexact flag and the tiny factors may underflow. Only the flags are checked here,
            // not the values returned.
            EXPECT_EQ(std::fetestexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID), 0)
                << "window " << static_cast<int>(u) << ", Q " << d.Q << ", m " << d.m << ", t1 " << d.t1;
        }
    }
}

}  // namespace
}  // namespace kalorin
