// Checking the pupil's own answer: right within 1 %, the typical mistakes
// named in their order for each window, data the calculate button cannot
// solve, phase-change answers, and the verdicts' texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/check/answer_check.h"
#include "core/check/solved_texts.h"
#include "core/number/number_text.h"
#include "core/physics/phase_stages.h"
#include "core/physics/phase_table.h"
#include "core/physics/substances.h"
#include "core/notebook/staged_text.h"
#include "core/notebook/substance_names.h"
#include "tests/core/school_text.h"

namespace kalorin {
namespace {

using namespace row;

// The row must be a valid index into Substances: the cast and the plain subscript check nothing,
// and a negative row would turn into a huge index. The whole-number return type also lets the lead
// bound further down be worked out in exact integer arithmetic.
std::int32_t Capacity(int row) { return Substances[static_cast<std::size_t>(row)].HeatCapacity; }

// The four builders fill what their window is given and leave the sought quantity at its default.
// Here that is Q, so a row of the table below states the answer through the data: HeatTask(2, 20,
// 100, kWater) means 2 · 4200 · 80 = 672 000. The capacity and the row are set together, so both
// must come from the same substance.
AnswerTask HeatTask(double m, double t1, double t2, int row) {
    return {.unknown = Quantity::Q, .m = m, .t1 = t1, .t2 = t2, .c = Capacity(row), .row = row};
}
// Designated initializers have to follow the order in which AnswerTask declares its fields, so Q
// stands before the temperatures. A field moved in AnswerTask would have to be moved in these
// builders too, or they stop compiling.
AnswerTask MassTask(double Q, double t1, double t2, int row) {
    return {.unknown = Quantity::m, .Q = Q, .t1 = t1, .t2 = t2, .c = Capacity(row), .row = row};
}
// The arguments are plain doubles, so a mass and a temperature passed in the wrong places still
// compile. The order is heat, mass, then the temperature that is given, here the final one.
AnswerTask InitialTask(double Q, double m, double t2, int row) {
    return {.unknown = Quantity::t1, .Q = Q, .m = m, .t2 = t2, .c = Capacity(row), .row = row};
}
AnswerTask FinalTask(double Q, double m, double t1, int row) {
    return {.unknown = Quantity::t2, .Q = Q, .m = m, .t1 = t1, .c = Capacity(row), .row = row};
}
// This window has neither a capacity nor a row: c is what is sought, and with no row the task
// names no substance to compare with others. That is why 2100 for water is expected to match no
// typical mistake in this window.
AnswerTask CapacityTask(double Q, double m, double t1, double t2) {
    return {.unknown = Quantity::c, .Q = Q, .m = m, .t1 = t1, .t2 = t2};
}
// The task is taken by value, so a shared constant such as kIceHeat stays unchanged and can be
// given a different staged value or expectation in the next row. The two phrases are fixed to ice
// melting and turn up word for word in the expected verdicts, so changing them here means changing
// those verdicts as well.
AnswerTask WithStaged(AnswerTask task, double value, StagedAnswer::Expected expected) {
    task.staged = StagedAnswer{value, "с учётом плавления", "лёд при этом тает", expected};
    return task;
}

// The textbook's water: 2 kg from 20 to 100 °С, Q = 672 000 J, in each window.
const AnswerTask kWaterHeat = HeatTask(2, 20, 100, kWater);
// 672 000 / (4200 · 80) gives 2 kg, the mass that kWaterHeat starts from. The five constants
// describe one process, which lets the same mistake be compared from window to window.
const AnswerTask kWaterMass = MassTask(672000, 20, 100, kWater);
// 672 000 / (2 · 80) gives 4200, water's capacity in the table, though the task itself does not
// say that the substance is water.
const AnswerTask kWaterCapacity = CapacityTask(672000, 2, 20, 100);
// The change is 672 000 / (2 · 4200) = 80, so the answer is 100 − 80 = 20.
const AnswerTask kWaterInitial = InitialTask(672000, 2, 100, kWater);
// The same change of 80 is added here: 20 + 80 = 100.
const AnswerTask kWaterFinal = FinalTask(672000, 2, 20, kWater);

// Used by the PrintTo functions below, so a failed row shows its data. The sought quantity is
// printed too, with whatever its field holds, and is not to be read as a given.
std::ostream& operator<<(std::ostream& os, const AnswerTask& task) {
    os << "{" << QuantitySymbol(task.unknown) << " sought; Q=" << task.Q << " m=" << task.m << " t1=" << task.t1
       << " t2=" << task.t2 << " c=" << task.c;
    // CapacityTask sets no row, so the optional has to be tested before it is read.
    if (task.row) os << " row=" << *task.row;
    // The expectation is a scoped enum and needs the cast to be streamed; it shows up as the
    // number of the enumerator.
    if (task.staged) os << " staged=" << task.staged->value << " expected=" << static_cast<int>(task.staged->expected);
    return os << "}";
}

// These names are what the mistake test compares, through Described, so they must differ from one
// another: two mistakes under one name would pass for each other.
const char* MistakeName(Mistake mistake) {
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // here when a mistake is added. Until it is listed, a new mistake would be described as "?".
    switch (mistake) {
        case Mistake::SwappedTemperatures: return "SwappedTemperatures";
        case Mistake::FinalTemperatureAlone: return "FinalTemperatureAlone";
        case Mistake::InitialTemperatureAlone: return "InitialTemperatureAlone";
        case Mistake::ChangeAsTemperature: return "ChangeAsTemperature";
        case Mistake::SumOfTemperatures: return "SumOfTemperatures";
        case Mistake::ThousandTimesMore: return "ThousandTimesMore";
        case Mistake::ThousandTimesLess: return "ThousandTimesLess";
        case Mistake::PhaseChangeLeftOut: return "PhaseChangeLeftOut";
        case Mistake::PhaseChangeCounted: return "PhaseChangeCounted";
        case Mistake::OtherRow: return "OtherRow";
        case Mistake::OperationsSwapped: return "OperationsSwapped";
        case Mistake::AnswerSign: return "AnswerSign";
        case Mistake::GivenSign: return "GivenSign";
    }
    return "?";
}

// Turns a mistake into text so that the expected and the found one can be compared and printed at
// once. The number that the mistake leads to is left out on purpose: the tables don't state it,
// and the test fills that field with 0.
std::string Described(const std::optional<MistakeAnswer>& mistake) {
    // Having no mistake gets a text of its own. A mistake named where none is expected therefore
    // fails just as one that goes unnamed.
    if (!mistake) return "no typical mistake";
    std::string out = MistakeName(mistake->mistake);
    // The row counts for this mistake alone, so the −1 that other table rows carry doesn't enter
    // the comparison. The same goes for the given quantity in the next line, whose default is t₁.
    if (mistake->mistake == Mistake::OtherRow) out += " of row " + std::to_string(mistake->row);
    if (mistake->mistake == Mistake::GivenSign) out += " of " + std::string(QuantitySymbol(mistake->given));
    return out;
}

// ---------------------------------------------------------------------------
// The typical mistakes

struct MistakeRow {
    // Becomes part of the test's name through the lambdas below. GoogleTest accepts letters,
    // digits and underscores there, and a name may stand once within an instantiation.
    const char* name;
    AnswerTask task;
    // Already a number in the window's base unit, J, kg, J/(kg·°С) or °С. It goes to Diagnose
    // directly, without the reading of text and units that CheckAnswer is tested for further down.
    double pupil;
    std::optional<Mistake> mistake;  // none: wrong, and like no typical mistake
    // A row that expects OtherRow must set this; −1 is no row of the table.
    int row = -1;                    // OtherRow
    // To set this field a table row has to fill the one before it as well, which is why the
    // lost-minus rows below write −1 first.
    Quantity given = Quantity::t1;   // GivenSign
};

// GoogleTest finds this overload by the type of its argument and prints it for a failed case. The
// expectation goes through Described, so it reads in the same words as the comparison that failed.
void PrintTo(const MistakeRow& row, std::ostream* os) {
    *os << row.name << ": pupil " << row.pupil << " on " << row.task << ", expected "
        << Described(row.mistake ? std::optional<MistakeAnswer>(MistakeAnswer{*row.mistake, 0, row.row, row.given})
                                 : std::nullopt);
}

// The fixture is empty and serves five instantiations, one for each window and one for changes of
// state. A rule added to the test body is thus checked in every one of them.
class TypicalMistakeTest : public ::testing::TestWithParam<MistakeRow> {};

// Checks three things about a wrong answer: the mark, the mistake named first, and that the
// verdict doesn't give the solution away. Where several mistakes lead to about the same number,
// the table row states which of them has to win.
TEST_P(TypicalMistakeTest, NamesTheFirstMistakeThatGivesThePupilsAnswerAndKeepsTheAnswerHidden) {
    const MistakeRow& row = GetParam();
    const Diagnosis d = Diagnose(row.task, row.pupil);
    // Stops the case here if the answer was taken as right, since the mistake and the wording of a
    // wrong verdict would then mean nothing. The message shows the answer that the pupil's number
    // was measured against.
    ASSERT_EQ(d.mark, Diagnosis::Mark::Wrong) << "the answer was " << d.answer;
    // Built in the order mistake, number, row, given. The 0 is a filler for the number, which
    // Described doesn't look at.
    const std::optional<MistakeAnswer> expected =
        row.mistake ? std::optional<MistakeAnswer>(MistakeAnswer{*row.mistake, 0, row.row, row.given}) : std::nullopt;
    // Comparing the texts rather than the structs keeps the fields that don't matter to a mistake
    // out of the check and makes a failure readable.
    EXPECT_EQ(Described(d.mistake), Described(expected));
    // The verdict never writes the answer after an equals sign.
    const std::string verdict = VerdictText(row.task, d);
    // The search finds the beginning of a number too: for an answer of 6, a step that starts "m =
    // 672 000 / …" would count as giving it away. A new table row therefore needs a first operand
    // that doesn't begin with the digits of its answer.
    EXPECT_EQ(verdict.find("= " + SchoolNumber(d.answer)), std::string::npos) << verdict;
    // The prefix covers both forms of the verdict, "Неверно: похоже, …" for a named mistake and
    // "Неверно. Это не похоже …" for none.
    EXPECT_TRUE(verdict.starts_with("Неверно")) << verdict;
}

// The numbers follow from 2 · 4200 · 80 = 672 000 with one thing changed. The final temperature
// alone gives 2 · 4200 · 100 = 840 000, the sum 2 · 4200 · 120 = 1 008 000, the capacity of ice 2
// · 2100 · 80 = 336 000, and a division by the change 2 · 4200 / 80 = 105. The rows with a comment
// fix which mistake wins when two of them meet.
INSTANTIATE_TEST_SUITE_P(
    HeatQuantityWindow, TypicalMistakeTest,
    ::testing::Values(
        MistakeRow{"temperatures_swapped", kWaterHeat, -672000, Mistake::SwappedTemperatures},
        MistakeRow{"final_temperature_alone", kWaterHeat, 840000, Mistake::FinalTemperatureAlone},
        // 4200 · 80 / 2 divides where the formula multiplies, and gives the same.
        MistakeRow{"initial_temperature_alone_before_a_division", kWaterHeat, 168000, Mistake::InitialTemperatureAlone},
        MistakeRow{"temperatures_added", kWaterHeat, 1008000, Mistake::SumOfTemperatures},
        MistakeRow{"grams_not_converted", kWaterHeat, 672000000, Mistake::ThousandTimesMore},
        MistakeRow{"an_answer_in_kilojoules", kWaterHeat, 672, Mistake::ThousandTimesLess},
        MistakeRow{"the_capacity_of_ice_for_water", kWaterHeat, 336000, Mistake::OtherRow, kIce},
        MistakeRow{"mass_and_capacity_divided_by_the_change", kWaterHeat, 105, Mistake::OperationsSwapped},
        // Ice from −40 to −10 °С: a minus lost from t₂ gives 2100·(10 + 40).
        MistakeRow{"a_minus_lost_from_the_final_temperature", HeatTask(1, -40, -10, kIce), 105000, Mistake::GivenSign,
                   -1, Quantity::t2},
        // A minus lost from t₁ is t₁ + t₂: the sum comes first.
        MistakeRow{"a_minus_lost_from_the_initial_temperature_is_the_sum", HeatTask(1, -40, -10, kIce), -105000,
                   Mistake::SumOfTemperatures},
        // −a is the swap's number too, and the swap comes first.
        MistakeRow{"the_answers_sign_is_the_swap", HeatTask(1, -40, -10, kIce), -63000, Mistake::SwappedTemperatures},
        // Ice from 50 to 100 °С: t₂ alone doubles the change, as water's c does.
        MistakeRow{"final_temperature_alone_before_the_capacity_of_water", HeatTask(2, 50, 100, kIce), 420000,
                   Mistake::FinalTemperatureAlone},
        // Iron: copper (380) lies nearer to 37 850 than brass (376), which
        // comes first in the table.
        MistakeRow{"of_two_rows_the_nearest", HeatTask(1, 20, 120, kIron), 37850, Mistake::OtherRow, kCopper},
        MistakeRow{"of_two_rows_at_the_same_distance_the_first", HeatTask(1, 20, 120, kIron), 37800, Mistake::OtherRow,
                   kBrass},
        MistakeRow{"no_typical_mistake", kWaterHeat, 123456, std::nullopt},
        // 2·4200·(−100 − 20): t₂ = 100 °С has no minus to lose.
        MistakeRow{"no_minus_lost_from_a_positive_temperature", kWaterHeat, -1008000, std::nullopt},
        // 4200·80/1,004 lies within 1 % of the answer 337 344, and the
        // pupil's number, 1,05 % off the answer, lies 0,26 % from it: named.
        MistakeRow{"a_mistake_within_one_percent_of_the_answer_is_named_where_the_pupil_lies_nearer_it",
                   HeatTask(1.004, 20, 100, kWater), 337344 * 0.9895, Mistake::OperationsSwapped}),
    [](const ::testing::TestParamInfo<MistakeRow>& info) { return std::string(info.param.name); });

// From 672 000 / (4200 · 80) = 2: dividing by 100, 20 or 120 degrees instead of 80 gives 1.6, 8
// and 1.3333, and 672 000 / 4200 · 80 gives 12 800. The formula upside down is 336 000 / 672 000 =
// 0.5. The value 1.3333 is cut short, so it also shows that a mistake is matched within a
// tolerance and not exactly.
INSTANTIATE_TEST_SUITE_P(
    MassWindow, TypicalMistakeTest,
    ::testing::Values(MistakeRow{"temperatures_swapped", kWaterMass, -2, Mistake::SwappedTemperatures},
                      MistakeRow{"final_temperature_alone", kWaterMass, 1.6, Mistake::FinalTemperatureAlone},
                      MistakeRow{"initial_temperature_alone", kWaterMass, 8, Mistake::InitialTemperatureAlone},
                      MistakeRow{"temperatures_added", kWaterMass, 1.3333, Mistake::SumOfTemperatures},
                      MistakeRow{"an_answer_in_grams", kWaterMass, 2000, Mistake::ThousandTimesMore},
                      MistakeRow{"kilojoules_not_converted", kWaterMass, 0.002, Mistake::ThousandTimesLess},
                      MistakeRow{"the_capacity_of_ice_for_water", kWaterMass, 4, Mistake::OtherRow, kIce},
                      MistakeRow{"divided_by_the_capacity_then_multiplied_by_the_change", kWaterMass, 12800,
                                 Mistake::OperationsSwapped},
                      MistakeRow{"the_formula_upside_down", kWaterMass, 0.5, Mistake::OperationsSwapped},
                      // Ice cooled from 30 to −10 °С giving off 168 000 J: 2 kg.
                      MistakeRow{"a_minus_lost_from_the_final_temperature", MassTask(-168000, 30, -10, kIce), 4,
                                 Mistake::GivenSign, -1, Quantity::t2},
                      MistakeRow{"no_typical_mistake", kWaterMass, 3.3, std::nullopt}),
    [](const ::testing::TestParamInfo<MistakeRow>& info) { return std::string(info.param.name); });

// From 672 000 / (2 · 80) = 4200: 100 degrees give 3360, 20 give 16 800 and 120 give 2800, while
// 672 000 / 2 · 80 gives 26 880 000. In the lost-minus row −168 000 is divided by 10 − 30 = −20
// instead of −40, which doubles the capacity to 8400.
INSTANTIATE_TEST_SUITE_P(
    SpecificHeatWindow, TypicalMistakeTest,
    ::testing::Values(
        MistakeRow{"temperatures_swapped", kWaterCapacity, -4200, Mistake::SwappedTemperatures},
        MistakeRow{"final_temperature_alone", kWaterCapacity, 3360, Mistake::FinalTemperatureAlone},
        // Q·m/(t₂ − t₁) gives 16 800 as well.
        MistakeRow{"initial_temperature_alone_before_a_multiplication", kWaterCapacity, 16800,
                   Mistake::InitialTemperatureAlone},
        MistakeRow{"temperatures_added", kWaterCapacity, 2800, Mistake::SumOfTemperatures},
        MistakeRow{"a_thousand_times_more", kWaterCapacity, 4200000, Mistake::ThousandTimesMore},
        MistakeRow{"an_answer_in_kilojoules", kWaterCapacity, 4.2, Mistake::ThousandTimesLess},
        MistakeRow{"divided_by_the_mass_then_multiplied_by_the_change", kWaterCapacity, 26880000,
                   Mistake::OperationsSwapped},
        // 168 000 J given off from 30 to −10 °С by 1 kg: 4200.
        MistakeRow{"a_minus_lost_from_the_final_temperature", CapacityTask(-168000, 1, 30, -10), 8400,
                   Mistake::GivenSign, -1, Quantity::t2},
        // No row in this window: the capacity of ice is no mistake here.
        MistakeRow{"no_other_row_in_this_window", kWaterCapacity, 2100, std::nullopt}),
    [](const ::testing::TestParamInfo<MistakeRow>& info) { return std::string(info.param.name); });

// The change is 80 and the answer 100 − 80 = 20, so a factor of a thousand touches the change and
// not the whole answer: 100 − 80 000 = −79 900 and 100 − 0.08 = 99.92. Ice doubles the change to
// 160 and gives −60. Multiplying by the mass gives 672 000 · 2 / 4200 = 320, hence −220. For
// copper 15 200 / (2 · 380) = 20, and the lost minus turns −10 + 20 into 10 + 20.
INSTANTIATE_TEST_SUITE_P(
    InitialTemperatureWindow, TypicalMistakeTest,
    ::testing::Values(
        MistakeRow{"temperatures_swapped", kWaterInitial, 180, Mistake::SwappedTemperatures},
        MistakeRow{"the_change_given_as_the_temperature", kWaterInitial, 80, Mistake::ChangeAsTemperature},
        // t₁ + t₂ = Q/(m·c) gives −t₁: the sum comes before the sign.
        MistakeRow{"temperatures_added_or_the_answers_sign_turned", kWaterInitial, -20, Mistake::SumOfTemperatures},
        MistakeRow{"a_change_a_thousand_times_more", kWaterInitial, -79900, Mistake::ThousandTimesMore},
        // 100 − 0,0125 (c·m/Q for the change) lies within 1 % too.
        MistakeRow{"a_change_a_thousand_times_less_before_the_formula_upside_down", kWaterInitial, 99.92,
                   Mistake::ThousandTimesLess},
        MistakeRow{"the_capacity_of_ice_for_water", kWaterInitial, -60, Mistake::OtherRow, kIce},
        MistakeRow{"multiplied_by_the_mass_and_divided_by_the_capacity", kWaterInitial, -220,
                   Mistake::OperationsSwapped},
        // Copper, 2 kg, cooled to −10 °С giving off 15 200 J: from 10 °С.
        MistakeRow{"a_minus_lost_from_the_final_temperature", InitialTask(-15200, 2, -10, kCopper), 30,
                   Mistake::GivenSign, -1, Quantity::t2},
        MistakeRow{"no_typical_mistake", kWaterInitial, 55, std::nullopt}),
    [](const ::testing::TestParamInfo<MistakeRow>& info) { return std::string(info.param.name); });

// The same change of 80 is added to 20 here: subtracting it gives −60, ice's 160 gives 180, and
// the swapped operations' 320 give 340. The pupil's 60 is 80 − 20, the initial temperature
// subtracted where it should be added. Turning the sign of 100 gives −100, which no earlier
// mistake produces, so AnswerSign is reached.
INSTANTIATE_TEST_SUITE_P(
    FinalTemperatureWindow, TypicalMistakeTest,
    ::testing::Values(
        MistakeRow{"temperatures_swapped", kWaterFinal, -60, Mistake::SwappedTemperatures},
        MistakeRow{"the_change_given_as_the_temperature", kWaterFinal, 80, Mistake::ChangeAsTemperature},
        MistakeRow{"temperatures_added", kWaterFinal, 60, Mistake::SumOfTemperatures},
        MistakeRow{"a_change_a_thousand_times_more", kWaterFinal, 80020, Mistake::ThousandTimesMore},
        MistakeRow{"a_change_a_thousand_times_less", kWaterFinal, 20.08, Mistake::ThousandTimesLess},
        MistakeRow{"the_capacity_of_ice_for_water", kWaterFinal, 180, Mistake::OtherRow, kIce},
        MistakeRow{"multiplied_by_the_mass_and_divided_by_the_capacity", kWaterFinal, 340, Mistake::OperationsSwapped},
        MistakeRow{"the_answers_sign_turned", kWaterFinal, -100, Mistake::AnswerSign},
        // Ice at −10 °С given 42 000 J per kg: to 10 °С. Losing t₁'s minus is
        // subtracting t₁: the sum comes first.
        MistakeRow{"a_minus_lost_from_the_initial_temperature_is_the_sum", FinalTask(42000, 1, -10, kIce), 30,
                   Mistake::SumOfTemperatures},
        MistakeRow{"no_typical_mistake", kWaterFinal, 50, std::nullopt}),
    [](const ::testing::TestParamInfo<MistakeRow>& info) { return std::string(info.param.name); });

// Ice, 1 kg from −10 to 10 °С: the formula gives 42 000 J, melting 403 000 J.
const AnswerTask kIceHeat = HeatTask(1, -10, 10, kIce);

// The staged 403 000 J are 21 000 for warming ice to 0 °С, 340 000 for melting it and 42 000 for
// warming the water. The pairs of rows show that the expectation decides what the same two numbers
// mean: each is a mistake where the other one is wanted. In the mass window 403 000 / 42 000 is
// about 9.595, and 9.6 matches it within the tolerance.
INSTANTIATE_TEST_SUITE_P(
    PhaseChange, TypicalMistakeTest,
    ::testing::Values(
        MistakeRow{"melting_left_out_where_it_is_expected",
                   WithStaged(kIceHeat, 403000, StagedAnswer::Expected::StagedOnly), 42000,
                   Mistake::PhaseChangeLeftOut},
        MistakeRow{"melting_counted_where_it_is_not_wanted",
                   WithStaged(kIceHeat, 403000, StagedAnswer::Expected::FormulaOnly), 403000,
                   Mistake::PhaseChangeCounted},
        // The mass of ice that 403 000 J melts and warms is 1 kg; the formula alone gives 9,6 kg.
        MistakeRow{"melting_left_out_in_the_mass_window",
                   WithStaged(MassTask(403000, -10, 10, kIce), 1, StagedAnswer::Expected::StagedOnly), 9.6,
                   Mistake::PhaseChangeLeftOut},
        // A mistake on the formula's way is still named where the staged answer is expected.
        MistakeRow{"a_swap_on_the_formulas_way", WithStaged(kIceHeat, 403000, StagedAnswer::Expected::StagedOnly),
                   -42000, Mistake::SwappedTemperatures}),
    [](const ::testing::TestParamInfo<MistakeRow>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Right answers

struct RightRow {
    // Forms the test's name like the names of the mistake rows, so it too keeps to letters, digits
    // and underscores.
    const char* name;
    AnswerTask task;
    // A number in the base unit, as for the mistakes. Typed answers with units are left to the
    // tables that go through CheckAnswer.
    double pupil;
    // The mark tells more than right or wrong: with a staged answer, RightStaged and
    // RightByFormula are kept apart from Right, because their verdicts are worded differently.
    Diagnosis::Mark mark;
};

void PrintTo(const RightRow& row, std::ostream* os) { *os << row.name << ": pupil " << row.pupil << " on " << row.task; }

class RightAnswerTest : public ::testing::TestWithParam<RightRow> {};

// Looks at the mark alone. A case at the edge can be marked wrong for two reasons, being too far
// off or lying nearer to a typical mistake, and the comments in the table say which one is meant.
TEST_P(RightAnswerTest, IsRightWithinOnePercentOfTheAnswer) {
    const RightRow& row = GetParam();
    // The casts make GoogleTest compare and print plain numbers, as the scoped enum has no text of
    // its own here.
    EXPECT_EQ(static_cast<int>(Diagnose(row.task, row.pupil).mark), static_cast<int>(row.mark));
}

using Mark = Diagnosis::Mark;

// One percent of 672 000 is 6720, so 678 720 and 665 280 are the last right answers and a single
// joule more is wrong: the limit itself belongs to the right side. For temperatures the percent is
// taken of the change, with half a degree as the least allowance. For an exact zero a percent
// would allow nothing, so a fixed limit applies, and there 1e-9 itself is already wrong.
INSTANTIATE_TEST_SUITE_P(
    Edges, RightAnswerTest,
    ::testing::Values(RightRow{"the_answer_itself", kWaterHeat, 672000, Mark::Right},
                      RightRow{"one_percent_above_is_right", kWaterHeat, 678720, Mark::Right},
                      RightRow{"just_over_one_percent_above_is_wrong", kWaterHeat, 678721, Mark::Wrong},
                      RightRow{"one_percent_below_is_right", kWaterHeat, 665280, Mark::Right},
                      RightRow{"just_over_one_percent_below_is_wrong", kWaterHeat, 665279, Mark::Wrong},
                      // Cooling: the answer is −672 000 J.
                      RightRow{"one_percent_beyond_a_negative_answer_is_right", HeatTask(2, 100, 20, kWater), -678720,
                               Mark::Right},
                      RightRow{"just_over_one_percent_beyond_a_negative_answer_is_wrong", HeatTask(2, 100, 20, kWater),
                               -678721, Mark::Wrong},
                      RightRow{"a_rounded_mass", MassTask(100000, 20, 30, kWater), 2.38, Mark::Right},
                      // 20,8 °С: 0,8 is 1 % of the change of 80 °С; 21 °С is not.
                      RightRow{"a_temperature_within_one_percent_of_the_change", InitialTask(672000, 2, 100.8, kWater), 20,
                               Mark::Right},
                      RightRow{"a_temperature_beyond_one_percent_of_the_change", InitialTask(672000, 2, 101, kWater), 20,
                               Mark::Wrong},
                      // A small change: 0,5 °С is allowed all the same (lead,
                      // 2 kg from 20 °С given 252 J: 21 °С; no mistake lies near).
                      RightRow{"half_a_degree_off_a_small_change", FinalTask(252, 2, 20, kLead), 21.5, Mark::Right},
                      RightRow{"more_than_half_a_degree_off_a_small_change", FinalTask(252, 2, 20, kLead), 21.6,
                               Mark::Wrong},
                      // Water to 21 °С: paraffin's c (3000) gives 21,4 °С, nearer
                      // to 21,5 than the answer is.
                      RightRow{"half_a_degree_off_but_nearer_a_mistake", FinalTask(8400, 2, 20, kWater), 21.5,
                               Mark::Wrong},
                      // 1,0525 kg: two figures, 1,1, lie 4,5 % off and are right;
                      // a tie, 1,25 kg, rounds either way.
                      RightRow{"two_figures_of_the_answer", MassTask(44205, 20, 30, kWater), 1.1, Mark::Right},
                      RightRow{"two_figures_of_another_number", MassTask(44205, 20, 30, kWater), 1.2, Mark::Wrong},
                      RightRow{"two_figures_of_a_tie_rounded_up", MassTask(52500, 20, 30, kWater), 1.3, Mark::Right},
                      RightRow{"two_figures_of_a_tie_rounded_down", MassTask(52500, 20, 30, kWater), 1.2, Mark::Right},
                      // No change of temperature: the answer is exactly 0.
                      RightRow{"zero_for_an_exact_zero", HeatTask(2, 20, 20, kWater), 0, Mark::Right},
                      RightRow{"minus_zero_for_an_exact_zero", HeatTask(2, 20, 20, kWater), -0.0, Mark::Right},
                      RightRow{"just_under_a_billionth_for_an_exact_zero", HeatTask(2, 20, 20, kWater), 0.99e-9,
                               Mark::Right},
                      RightRow{"a_billionth_for_an_exact_zero_is_wrong", HeatTask(2, 20, 20, kWater), 1e-9,
                               Mark::Wrong},
                      // 4200 · 1e-20 · 10 is no zero: 0 is 100 % off.
                      RightRow{"zero_for_a_tiny_answer_is_wrong", HeatTask(1e-20, 10, 20, kWater), 0, Mark::Wrong}),
    [](const ::testing::TestParamInfo<RightRow>& info) { return std::string(info.param.name); });

// The same ice with each of the three expectations. 400 000 lies 3000 below 403 000, within its
// one percent of 4030, so the tolerance holds for the staged answer as well. Where the formula
// alone is expected its answer is plainly Right; where either will do it is RightByFormula, which
// leads to a verdict that adds the staged value.
INSTANTIATE_TEST_SUITE_P(
    StagedAnswers, RightAnswerTest,
    ::testing::Values(
        RightRow{"the_staged_answer_where_either_is_right", WithStaged(kIceHeat, 403000, StagedAnswer::Expected::Either),
                 403000, Mark::RightStaged},
        RightRow{"the_formulas_answer_where_either_is_right",
                 WithStaged(kIceHeat, 403000, StagedAnswer::Expected::Either), 42000, Mark::RightByFormula},
        RightRow{"the_staged_answer_where_only_it_is_expected",
                 WithStaged(kIceHeat, 403000, StagedAnswer::Expected::StagedOnly), 400000, Mark::RightStaged},
        RightRow{"the_formulas_answer_where_only_it_is_expected",
                 WithStaged(kIceHeat, 403000, StagedAnswer::Expected::FormulaOnly), 42000, Mark::Right},
        RightRow{"neither_answer", WithStaged(kIceHeat, 403000, StagedAnswer::Expected::Either), 200000, Mark::Wrong}),
    [](const ::testing::TestParamInfo<RightRow>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Data the calculate button cannot solve

struct UnsolvableRow {
    // Names the fault and the window. Some faults, such as equal temperatures, appear in more than
    // one window, and the name has to stay unique within the instantiation.
    const char* name;
    AnswerTask task;
    // The complete verdict, compared character for character. None of these texts holds a number
    // with grouped digits, so the ~ mark used in the later tables is not needed.
    const char* verdict;
};

void PrintTo(const UnsolvableRow& row, std::ostream* os) { *os << row.name << ": " << row.task; }

// Kept apart from the other fixtures because these tasks have no answer at all, so there is
// neither a mark of right or wrong nor a mistake to expect.
class UnsolvableTest : public ::testing::TestWithParam<UnsolvableRow> {};

// A fault in the data must win over everything about the answer. The first check covers the
// diagnosis of a number, the other two the text shown to the pupil.
TEST_P(UnsolvableTest, SaysWhyInWordsAndChecksNothing) {
    const UnsolvableRow& row = GetParam();
    // The 0 is just some number, as the mark has to come from the data.
    EXPECT_EQ(Diagnose(row.task, 0).mark, Diagnosis::Mark::Unsolvable);
    // Whatever the pupil typed, a number or not.
    EXPECT_EQ(CheckAnswer(row.task, "672 000"), row.verdict);
    // For data that can be solved, an unreadable answer gets a verdict of its own, "Не понял
    // ответ…". Here the reason the task fails must come before that.
    EXPECT_EQ(CheckAnswer(row.task, "не знаю"), row.verdict);
}

// Stands for a given value that has already run out of the double range. Multiplied by a zero
// change it would give NaN, and a row below makes sure that this too is reported as numbers that
// are too large.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The wording depends on more than the zero divisor: with Q = 0 as well, any value fits, so the
// text says that and not that one cannot divide by zero. 1e305 · 4200 · 100 000 is 4.2e313, past
// the largest double of about 1.8e308. The last row shows the order of two faults: an infinite
// heat is reported before equal temperatures.
INSTANTIATE_TEST_SUITE_P(
    Faults, UnsolvableTest,
    ::testing::Values(
        UnsolvableRow{"mass_with_equal_temperatures", MassTask(672000, 20, 20, kWater),
                      "С такими данными задача не решается: t₂ = t₁, а делить на t₂ − t₁ = 0 нельзя."},
        UnsolvableRow{"mass_with_equal_temperatures_and_no_heat", MassTask(0, 20, 20, kWater),
                      "С такими данными задача не решается: Q = 0 и t₂ = t₁, так что подходит любое значение m."},
        UnsolvableRow{"mass_with_no_substance_picked",
                      AnswerTask{.unknown = Quantity::m, .Q = 672000, .t1 = 20, .t2 = 100},
                      "С такими данными задача не решается: c = 0 (вещество не выбрано), а делить на ноль нельзя."},
        UnsolvableRow{"initial_temperature_with_no_substance_and_no_heat",
                      AnswerTask{.unknown = Quantity::t1, .m = 2, .t2 = 100},
                      "С такими данными задача не решается: Q = 0 и c = 0 (вещество не выбрано), так что подходит "
                      "любое значение t₁."},
        UnsolvableRow{"final_temperature_with_no_mass", FinalTask(672000, 0, 20, kWater),
                      "С такими данными задача не решается: m = 0, а делить на ноль нельзя."},
        UnsolvableRow{"capacity_with_equal_temperatures", CapacityTask(672000, 2, 50, 50),
                      "С такими данными задача не решается: t₂ = t₁, а делить на t₂ − t₁ = 0 нельзя."},
        UnsolvableRow{"capacity_with_no_mass", CapacityTask(672000, 0, 20, 100),
                      "С такими данными задача не решается: m = 0, а делить на ноль нельзя."},
        // 1e-200 · 1e-200 rounds to 0 as a double.
        UnsolvableRow{"capacity_with_a_divisor_that_rounds_to_zero", CapacityTask(672000, 1e-200, 0, 1e-200),
                      "С такими данными задача не решается: m·(t₂ − t₁) так мало, что программа считает его нулём, а "
                      "делить на ноль нельзя."},
        UnsolvableRow{"heat_beyond_the_double_range", HeatTask(1e305, 0, 100000, kWater),
                      "С такими данными задача не решается: числа слишком велики: ответ выходит за пределы того, что "
                      "программа может вычислить."},
        UnsolvableRow{"heat_of_an_infinite_mass", HeatTask(kInfinity, 20, 100, kWater),
                      "С такими данными задача не решается: числа слишком велики: ответ выходит за пределы того, что "
                      "программа может вычислить."},
        UnsolvableRow{"heat_of_an_infinite_mass_with_no_change", HeatTask(kInfinity, 20, 20, kWater),
                      "С такими данными задача не решается: числа слишком велики: ответ выходит за пределы того, что "
                      "программа может вычислить."},
        UnsolvableRow{"mass_from_an_infinite_heat_and_equal_temperatures", MassTask(kInfinity, 20, 20, kWater),
                      "С такими данными задача не решается: числа слишком велики: ответ выходит за пределы того, что "
                      "программа может вычислить."}),
    [](const ::testing::TestParamInfo<UnsolvableRow>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The verdicts' texts

struct VerdictRow {
    // A name for the verdict being shown, under the same rules for characters and uniqueness as in
    // the tables above.
    const char* name;
    AnswerTask task;
    // What the pupil types, unit and all, passed to CheckAnswer as it stands. Unlike the numbers
    // of the earlier tables it first has to be read, so these rows cover the reading of an answer
    // as well.
    const char* pupil;
    const char* verdict;  // "~" stands for the no-break space that groups digits
};

// Puts the pupil's text in quotes, so that an empty answer or a stray space can be seen in a
// failure.
void PrintTo(const VerdictRow& row, std::ostream* os) {
    *os << row.name << ": CheckAnswer(" << row.task << ", \"" << row.pupil << "\")";
}

class VerdictTextTest : public ::testing::TestWithParam<VerdictRow> {};

// The whole text is compared, so a change of one word in a verdict fails here. The ~ marks are
// turned into no-break spaces in the expected text alone; the pupil's "26 880 000" keeps the
// ordinary spaces of a keyboard and has to be read all the same.
TEST_P(VerdictTextTest, ExplainsInOneShortText) { EXPECT_EQ(CheckAnswer(GetParam().task, GetParam().pupil), Nb(GetParam().verdict)); }

// Between them the rows cover the ways of writing a number: with a unit, with the typographic or
// the keyboard minus, with a power of ten and with spaces. A right step shows the given numbers
// put in, with negative ones in brackets after an operator, and stops before the result. The
// melting that was left out gets no step, as the formula's step would lead to the wrong number
// again. A staged 1/3 appears as "≈ 0,333", whereas the exact 403 000 has no such sign.
INSTANTIATE_TEST_SUITE_P(
    Texts, VerdictTextTest,
    ::testing::Values(
        VerdictRow{"right", kWaterHeat, "672 кДж", "Верно."},
        VerdictRow{"swapped_with_the_substitution_as_the_right_step", kWaterHeat, "−672 000",
                   "Неверно: похоже, перепутаны t₁ и t₂: изменение температуры — это t₂ − t₁, конечная минус "
                   "начальная. Верный шаг: Q = 2 · 4200 · (100 − 20)."},
        VerdictRow{"another_row_named_in_the_genitive", kWaterHeat, "3,36·10⁵",
                   "Неверно: похоже, взята удельная теплоёмкость льда, 2100, а не воды, 4200. Верный шаг: Q = 2 · "
                   "4200 · (100 − 20)."},
        VerdictRow{"a_lost_minus_names_the_value", HeatTask(1, -40, -10, kIce), "105000",
                   "Неверно: похоже, потерян знак минус у t₂ = −10 °С. Верный шаг: Q = 1 · 2100 · (−10 − (−40))."},
        VerdictRow{"the_sum_with_a_negative_initial_temperature_names_its_minus_too", HeatTask(1, -40, -10, kIce),
                   "-105000",
                   "Неверно: похоже, потерян знак минус у t₁ = −40 °С или температуры сложены, а изменение "
                   "температуры — это разность t₂ − t₁. Верный шаг: Q = 1 · 2100 · (−10 − (−40))."},
        VerdictRow{"the_sum_in_the_initial_temperature_window", kWaterInitial, "-20",
                   "Неверно: похоже, вычитание сделано наоборот: t₁ = t₂ − Q / (m·c), а не Q / (m·c) − t₂. Верный "
                   "шаг: t₁ = 100 − 672~000 / (2 · 4200)."},
        VerdictRow{"the_sum_in_the_final_temperature_window", kWaterFinal, "60 °С",
                   "Неверно: похоже, t₁ вычтена, а её надо прибавить: t₂ = Q / (m·c) + t₁. Верный шаг: t₂ = 672~000 "
                   "/ (2 · 4200) + 20."},
        VerdictRow{"the_change_given_as_the_final_temperature", kWaterFinal, "80",
                   "Неверно: похоже, в ответе изменение температуры Q / (m·c), а не сама t₂. Верный шаг: t₂ = "
                   "672~000 / (2 · 4200) + 20."},
        VerdictRow{"an_answer_in_grams", kWaterMass, "2000",
                   "Неверно: похоже, ответ записан в граммах, а его просят в килограммах. Верный шаг: m = 672~000 / "
                   "(4200 · (100 − 20))."},
        VerdictRow{"operations_swapped_names_the_divisor", kWaterCapacity, "26 880 000",
                   "Неверно: похоже, перепутаны умножение и деление: в c = Q / (m·(t₂ − t₁)) Q делится на "
                   "произведение m и (t₂ − t₁). Верный шаг: c = 672~000 / (2 · (100 − 20))."},
        VerdictRow{"an_extra_minus", kWaterFinal, "−100",
                   "Неверно: похоже, в ответе лишний знак минус. Верный шаг: t₂ = 672~000 / (2 · 4200) + 20."},
        VerdictRow{"no_typical_mistake", kWaterHeat, "123",
                   "Неверно. Это не похоже ни на одну из типичных ошибок: сравните своё решение с решением "
                   "программы."},
        VerdictRow{"the_staged_answer", WithStaged(kIceHeat, 403000, StagedAnswer::Expected::Either), "403 кДж",
                   "Верно с учётом плавления."},
        VerdictRow{"the_formulas_answer_gives_the_staged_one", WithStaged(kIceHeat, 403000, StagedAnswer::Expected::Either),
                   "42 000", "Верно по формуле, но лёд при этом тает: с учётом плавления ответ 403~000 Дж."},
        // A staged mass where the formula's is accepted too, as the solution rounds it.
        VerdictRow{"a_staged_mass_rounded_to_three_figures",
                   WithStaged(MassTask(403000, -10, 10, kIce), 1.0 / 3, StagedAnswer::Expected::Either), "9,6",
                   "Верно по формуле, но лёд при этом тает: с учётом плавления ответ ≈ 0,333 кг."},
        VerdictRow{"the_phase_change_left_out_shows_no_formula_step",
                   WithStaged(kIceHeat, 403000, StagedAnswer::Expected::StagedOnly), "42 000",
                   "Неверно: похоже, не учтено, что лёд при этом тает: нужен ответ с учётом плавления."},
        VerdictRow{"the_phase_change_counted", WithStaged(kIceHeat, 403000, StagedAnswer::Expected::FormulaOnly),
                   "403 000",
                   "Неверно: похоже, ответ дан с учётом плавления, а в этой задаче так считать не нужно. Верный шаг: "
                   "Q = 1 · 2100 · (10 − (−10))."},
        VerdictRow{"an_answer_that_is_not_read", kWaterHeat, "шестьсот",
                   "Не понял ответ: «шестьсот». Напишите число, например 672~000 или 6,72·10⁵."},
        VerdictRow{"a_unit_of_another_quantity", kWaterMass, "2 Дж",
                   "В ответе «2 Дж» стоит единица количества теплоты, а в этом окне ищется масса m: напишите ответ "
                   "в кг или г."}),
    [](const ::testing::TestParamInfo<VerdictRow>& info) { return std::string(info.param.name); });

// The verdict names another row by its genitive: each row's stands in the
// table's order.
TEST(OtherRowNameTest, EachRowsGenitiveIsItsOwnInTheTablesOrder) {
    // The table of names and the table of genitives are both addressed by row, and nothing in the
    // types ties them together. The loop compares first letters, so it catches a genitive shifted
    // against its name wherever the neighbours start with different letters; rows that share a
    // first letter would pass either way.
    for (int row = 0; row < static_cast<int>(Substances.size()); ++row) {
        const std::string_view name = Substances[static_cast<std::size_t>(row)].Name;
        // The verdict takes its wording from here, as in "удельная теплоёмкость льда … а не воды",
        // so a row out of step would name the wrong substance to the pupil.
        const std::string_view genitive = NameOf(row).genitive;
        // The first letter, lower-cased: Cyrillic capitals А…П are D0 90…9F
        // and their small letters D0 B0…BF; Р…Я are D0 A0…AF, small D1 80…8F.
        ASSERT_GE(genitive.size(), 2u) << name;
        // The second byte of the UTF-8 letter. Without the cast a signed char would be negative
        // for bytes from 0x80 up and would pass the test against 0xA0 whatever the letter is.
        const auto second = static_cast<unsigned char>(name[1]);
        // Л is D0 9B and becomes D0 BB, л; С is D0 A1 and becomes D1 81, с. The lead byte changes
        // in the second half of the alphabet, hence two branches. This holds for names that start
        // with a capital from А to Я.
        const std::string first = second < 0xA0 ? std::string{name[0], static_cast<char>(second + 0x20)}
                                                : std::string{'\xD1', static_cast<char>(second - 0x20)};
        // Two bytes are one Cyrillic letter. The message prints both words, which shows at once
        // how far the tables have slipped.
        EXPECT_EQ(genitive.substr(0, 2), first) << "row " << row << ": " << name << " -> " << genitive;
    }
}

}  // namespace
}  // namespace kalorin

namespace kalorin {
namespace {

// The staged answer of a press, as the check takes it: ice warmed from −10
// to 10 °С: 403 000 (through melting) alone is right, and the formula's
// 42 000 is melting left out.
TEST(StagedAnswerOfTest, ThePressThroughMeltingGivesItsStagedAnswerAndWordsToTheCheck) {
    // The substance is looked up by its name in the table, as a pupil would pick it, so the test
    // doesn't depend on where the row stands.
    const int ice = RowNamed("Лёд");
    // The arguments after the row are Q, m, t₁ and t₂. The sought Q is passed as 0, a filler.
    // Warming the ice takes 21 000, melting 340 000 and warming the water 42 000, together 403
    // 000.
    const std::optional<StagedAnswer> staged = StagedAnswerOf(Quantity::Q, ice, 0, 1, -10, 10);
    ASSERT_TRUE(staged.has_value());
    // An exact comparison is fine here: the stages are products and sums of whole numbers, which a
    // double holds without rounding.
    EXPECT_EQ(staged->value, 403000);
    // A real press through a change of state accepts the staged answer alone. The other two
    // expectations appear in the tables above because WithStaged sets them by hand.
    EXPECT_EQ(staged->expected, StagedAnswer::Expected::StagedOnly);
    // The phrase is put straight after "Верно" in the verdict checked below, so it has to start in
    // lower case and carry no full stop.
    EXPECT_EQ(staged->takesIntoAccount, "с учётом плавления");
    // This one follows "не учтено, что" in the verdict, so it has to be a complete clause. It
    // names the temperature, which the fixed phrase in WithStaged doesn't.
    EXPECT_EQ(staged->whatHappens, "при 0 °С лёд плавится");
    // Built by hand from the same values, with the staged answer just obtained. This ties the two
    // halves together: what StagedAnswerOf returns is what CheckAnswer puts into its text.
    const AnswerTask task{.unknown = Quantity::Q, .m = 1, .t1 = -10, .t2 = 10, .c = 2100, .row = ice, .staged = staged};
    EXPECT_EQ(CheckAnswer(task, "403 000"), "Верно с учётом плавления.");
    // 42 000 is 2100 · 20, the formula used as if the ice stayed ice.
    EXPECT_EQ(CheckAnswer(task, "42000 Дж"),
              "Неверно: похоже, не учтено, что при 0 °С лёд плавится: нужен ответ с учётом плавления.");
}

// Two separate reasons for having no staged answer. Water from 20 to 50 °С stays liquid, so the
// formula is enough. The second case does cross the melting point, yet a sought capacity gets no
// staged answer.
TEST(StagedAnswerOfTest, NoStagedAnswerWithoutAChangeOfState) {
    EXPECT_FALSE(StagedAnswerOf(Quantity::Q, RowNamed("Вода"), 0, 1, 20, 50).has_value());
    EXPECT_FALSE(StagedAnswerOf(Quantity::c, RowNamed("Лёд"), 1000, 1, -10, 10).has_value());
}

TEST(StagedAnswerOfTest, PastAMissingValueOnlyTheBoundTheStagesGive) {
    // Lead, 1 kg from 20 to 400 °С: heated to 327 °С and melted; liquid
    // lead has no c in the tables.
    const std::optional<StagedAnswer> staged = StagedAnswerOf(Quantity::Q, RowNamed("Свинец"), 0, 1, 20, 400);
    ASSERT_TRUE(staged.has_value());
    // When the tables lack a value there is no staged number, and NaN marks that. It is unequal
    // even to itself, so it has to be tested with isnan, and code that uses the value must look at
    // the bound first.
    EXPECT_TRUE(std::isnan(staged->value));
    ASSERT_TRUE(staged->bound.has_value());
    // The stages that can be worked out give a sum, and heating the liquid lead further can but
    // add to it. The true heat is therefore not below that sum.
    EXPECT_EQ(staged->bound->side, StagedAnswer::Bound::Side::AtLeast);
    // 126 · 307 = 38 682 for heating to the melting point, plus 25 000 for melting 1 kg, makes 63
    // 682. The operands are whole numbers, so the product carries no rounding error.
    EXPECT_EQ(staged->bound->value, Capacity(RowNamed("Свинец")) * (327 - 20) + 25000);
    // The no-break space is written as an escape here because the text is compared directly. The
    // escape takes exactly four hex digits, so the 682 after it stays ordinary text.
    EXPECT_EQ(staged->bound->statement, "Q не меньше 63\u00A0682 Дж");
    // The reason is a clause without a capital or a full stop, as verdicts set it after a colon or
    // inside brackets. The adjective has to agree with the substance: "жидкого свинца", but
    // "жидкой меди".
    EXPECT_EQ(staged->bound->why, "удельной теплоёмкости жидкого свинца в таблице нет");
}

}  // namespace
}  // namespace kalorin

namespace kalorin {
namespace {

// ---------------------------------------------------------------------------
// The check against the worked solution: a press's fields as typed, the
// task as the calculator builds it, and the verdict the pupil reads.

GivenField Typed(Quantity quantity, std::string text) {
    // The text has to be read before it is moved into the field in the next line; afterwards it
    // could be empty.
    const NumberReading reading = ReadNumber(text);
    return {quantity, std::move(text), reading.value, reading.position == 0};
}

// Builds a task the way a press does, through TaskOf with the typed fields, where the builders at
// the top fill in plain numbers. Just this way keeps the typed text, so the cases about grams,
// kelvins and decimal commas have to use it. The fields name their own quantity, and the sought
// one is left out.
AnswerTask PressOf(Quantity unknown, const char* substance, std::vector<GivenField> fields) {
    // The name must be spelled as in the table, with its capital letter, as the row found here is
    // used as an index right away.
    const int row = RowNamed(substance);
    return TaskOf(unknown, fields, Substances[static_cast<std::size_t>(row)].HeatCapacity, row);
}

struct SolutionCase {
    // Also states the point of the case in words, since most of the verdicts differ in a single
    // clause.
    const char* name;
    AnswerTask task;
    // Typed text, as in VerdictRow, so units, a decimal comma and even an empty answer can be
    // tried.
    const char* pupil;
    // A string and not a pointer like the other verdicts, because several expectations are put
    // together from a sentence and the shared kIceStep.
    std::string verdict;  // "~" stands for the no-break space that groups digits
};

// Leaves the expected verdict out: it is long, and the failed comparison prints it anyway.
void PrintTo(const SolutionCase& row, std::ostream* os) { *os << row.name << ": \"" << row.pupil << "\" on " << row.task; }

class SolutionAgreementTest : public ::testing::TestWithParam<SolutionCase> {};

// The same comparison as for VerdictTextTest, but on tasks that went through TaskOf, so a failure
// can come from the building of the task as well as from the verdict.
TEST_P(SolutionAgreementTest, TheVerdictAgreesWithTheWorkedSolution) {
    EXPECT_EQ(CheckAnswer(GetParam().task, GetParam().pupil), Nb(GetParam().verdict));
}

// Short forms for the tables below, where the window and the fields are named in nearly each row.
constexpr Quantity kQ = Quantity::Q, kM = Quantity::m, kT1 = Quantity::t1, kT2 = Quantity::t2;

// Lead, 0,5 kg from 100 to 350 °С: liquid lead has no c in the tables.
const AnswerTask kLeadHeated = PressOf(kQ, "Свинец", {Typed(kM, "0.5"), Typed(kT1, "100"), Typed(kT2, "350")});
// Water, 1 kg from 20 °С given 5 MJ: it boils away, steam has no c.
const AnswerTask kWaterBoiled = PressOf(kT2, "Вода", {Typed(kQ, "5000000"), Typed(kM, "1"), Typed(kT1, "20")});
// Naphthalene, 1 kg from 20 °С given 100 kJ: no λ of naphthalene.
const AnswerTask kNaphthalene = PressOf(kT2, "Нафталин", {Typed(kQ, "100000"), Typed(kM, "1"), Typed(kT1, "20")});
// Ice, 1 kg from −10 °С given 100 kJ: it stops at 0 °С, part of it melted.
const AnswerTask kIceWarmed = PressOf(kT2, "Лёд", {Typed(kQ, "100000"), Typed(kM, "1"), Typed(kT1, "-10")});
// Ice, 0,5 kg from −20 to 30 °С: 21 000 + 170 000 + 63 000 = 254 000 J.
const AnswerTask kIceMelted = PressOf(kQ, "Лёд", {Typed(kM, "0.5"), Typed(kT1, "-20"), Typed(kT2, "30")});
// Mercury, 2 kg cooled from 20 to −50 °С: solid mercury has no c.
const AnswerTask kMercuryCooled = PressOf(kQ, "Ртуть", {Typed(kM, "2"), Typed(kT1, "20"), Typed(kT2, "-50")});
// Mercury, 1 kg heated to 20 °С by 50 kJ: it was solid below −39 °С.
const AnswerTask kMercuryBefore = PressOf(kT1, "Ртуть", {Typed(kQ, "50000"), Typed(kM, "1"), Typed(kT2, "20")});
// Aluminium, 2 kg cooled from 700 to 20 °С: liquid aluminium has no c.
const AnswerTask kAluminiumCooled = PressOf(kQ, "Алюминий", {Typed(kM, "2"), Typed(kT1, "700"), Typed(kT2, "20")});
// The data of kWaterHeat, this time as typed fields. The answer is again 672 000, which allows the
// verdicts of the two ways of building a task to be compared.
const AnswerTask kWaterTwoKg = PressOf(kQ, "Вода", {Typed(kM, "2"), Typed(kT1, "20"), Typed(kT2, "100")});

// Begins with a space because it is added to a finished sentence. It holds ~ marks, so it has to
// be joined on before the marks are replaced, as the test does. The parts are 0,5 · 2100 · 20, 0,5
// · 340 000 and 0,5 · 4200 · 30; their sum, the answer, is left unsaid.
constexpr const char* kIceStep = " Верный шаг: Q = Q₁ + Q₂ + Q₃ = 21~000 + 170~000 + 63~000.";

// For lead the formula gives 0,5 · 126 · 250 = 15 750, while heating to 327 °С and melting alone
// take 14 301 + 12 500 = 26 801. So 15 750 is recognised as the formula, 20 000 is merely too low,
// and 30 000 is possible but cannot be confirmed. For the ice given 100 000 J, 21 000 warm it to 0
// °С and the remaining 79 000 are less than the 340 000 needed to melt it, so it stops there.
INSTANTIATE_TEST_SUITE_P(
    OneRightAnswer, SolutionAgreementTest,
    ::testing::Values(
        // Past a value the tables lack: never «Верно».
        SolutionCase{"the_formula_below_the_bound_is_the_melting_left_out", kLeadHeated, "15750",
                     "Неверно: похоже, не учтено, что при 327 °С свинец плавится: так считает формула Q = m·c·(t₂ − "
                     "t₁), а по таблицам учебника Q не меньше 26~801 Дж."},
        SolutionCase{"an_answer_within_the_bound_cannot_be_checked_exactly", kLeadHeated, "30 кДж",
                     "Ответ не противоречит таблицам учебника: Q не меньше 26~801 Дж. Но точно проверить его нельзя: "
                     "удельной теплоёмкости жидкого свинца в таблице нет."},
        SolutionCase{"an_answer_beyond_the_bound_is_wrong", kLeadHeated, "20000",
                     "Неверно: по таблицам учебника Q не меньше 26~801 Дж (точнее посчитать нельзя: удельной "
                     "теплоёмкости жидкого свинца в таблице нет)."},
        SolutionCase{"the_formula_above_the_boiling_point_is_still_the_boiling_left_out", kWaterBoiled, "1210,48",
                     "Неверно: похоже, не учтено, что при 100 °С вода кипит: так считает формула t₂ = Q / (m·c) + t₁, "
                     "а по таблицам учебника t₂ выше 100 °С."},
        SolutionCase{"a_final_temperature_below_the_boiling_point_is_wrong", kWaterBoiled, "90",
                     "Неверно: по таблицам учебника t₂ выше 100 °С (точнее посчитать нельзя: удельной теплоёмкости "
                     "водяного пара в таблице нет)."},
        SolutionCase{"the_formula_through_a_melting_point_without_its_lambda", kNaphthalene, "96,92",
                     "Неверно: похоже, не учтено, что при 80 °С нафталин плавится: так считает формула t₂ = Q / (m·c) + "
                     "t₁, а по таблицам учебника t₂ не ниже 80 °С."},
        SolutionCase{"the_melting_point_itself_is_within_a_bound_of_not_below", kNaphthalene, "80",
                     "Ответ не противоречит таблицам учебника: t₂ не ниже 80 °С. Но точно проверить его нельзя: "
                     "удельной теплоты плавления нафталина в таблице нет."},
        // Through a change of state the staged answer alone is right.
        SolutionCase{"ice_does_not_get_past_its_melting_point", kIceWarmed, "37,6",
                     "Неверно: похоже, не учтено, что при 0 °С лёд плавится: нужен ответ с учётом плавления."},
        SolutionCase{"ice_stops_at_its_melting_point", kIceWarmed, "0", "Верно с учётом плавления."},
        SolutionCase{"a_given_temperature_copied_is_named_as_such", kIceWarmed, "-10",
                     "Неверно: похоже, взята t₁ = −10 °С, а не найдена t₂. Верный шаг: Q₂ = Q − Q₁ = 100~000 − 21~000."},
        SolutionCase{"the_staged_answer", kIceMelted, "254 000 Дж.", "Верно с учётом плавления."},
        SolutionCase{"the_staged_answer_in_kilojoules", kIceMelted, "254 кДж", "Верно с учётом плавления."},
        SolutionCase{"the_formulas_answer", kIceMelted, "52500",
                     "Неверно: похоже, не учтено, что при 0 °С лёд плавится: нужен ответ с учётом плавления."}),
    [](const ::testing::TestParamInfo<SolutionCase>& info) { return std::string(info.param.name); });

// The right sum is 21 000 + 170 000 + 63 000 = 254 000, and dropping one part at a time gives 233
// 000, 84 000 and 191 000. Water's capacity over the whole range is 0,5 · 4200 · 50 = 105 000. One
// side of each join is made a std::string, since two character pointers cannot be added.
INSTANTIATE_TEST_SUITE_P(
    StagedMistakes, SolutionAgreementTest,
    ::testing::Values(
        SolutionCase{"the_capacity_of_water_over_the_whole_range", kIceMelted, "105000",
                     std::string("Неверно: похоже, на всём промежутке от −20 до 30 °С взята удельная теплоёмкость воды, 4200.") + kIceStep},
        SolutionCase{"the_heat_of_melting_left_out", kIceMelted, "84000",
                     std::string("Неверно: похоже, не учтена теплота плавления.") + kIceStep},
        SolutionCase{"the_ice_not_warmed_to_its_melting_point", kIceMelted, "233000",
                     std::string("Неверно: похоже, не учтено нагревание льда от −20 до 0 °С.") + kIceStep},
        SolutionCase{"the_meltwater_not_warmed", kIceMelted, "191000",
                     std::string("Неверно: похоже, не учтено нагревание воды от 0 до 30 °С.") + kIceStep},
        SolutionCase{"the_staged_answer_in_kilojoules_without_its_unit", kIceMelted, "254",
                     "Неверно: похоже, ответ записан в килоджоулях, а его просят в джоулях." + std::string(kIceStep)},
        SolutionCase{"the_staged_answers_sign_turned", kIceMelted, "−254 000",
                     std::string("Неверно: похоже, в ответе лишний знак минус.") + kIceStep},
        SolutionCase{"no_staged_mistake", kIceMelted, "300000",
                     "Неверно. Это не похоже ни на одну из типичных ошибок: сравните своё решение с решением "
                     "программы."}),
    [](const ::testing::TestParamInfo<SolutionCase>& info) { return std::string(info.param.name); });

// The answer is judged by what the field was meant to say, and the verdict then tells how the
// calculator read it. 200 g are 0,2 kg, so 0,2 · 4200 · 30 = 25 200 is right although the
// calculator used 200 kg. 84 kJ warm 1 kg of water by 20 degrees, to 40. In the tonnes case the
// answer is 1 kg, so "1 т" has the right figure with the wrong unit and is counted as wrong.
INSTANTIATE_TEST_SUITE_P(
    WhatThePupilMeant, SolutionAgreementTest,
    ::testing::Values(
        SolutionCase{"grams_in_the_mass_field",
                     PressOf(kQ, "Вода", {Typed(kM, "200 г"), Typed(kT1, "20"), Typed(kT2, "50")}), "25200",
                     "Верно для m = 0,2 кг: в поле m записано «200 г», а калькулятор прочитал 200 кг."},
        SolutionCase{"a_mistake_on_what_was_meant",
                     PressOf(kQ, "Вода", {Typed(kM, "200 г"), Typed(kT1, "20"), Typed(kT2, "50")}), "25,2",
                     "Неверно: похоже, ответ записан в килоджоулях, а его просят в джоулях. Верный шаг: Q = 0,2 · 4200 "
                     "· (50 − 20). Ответ проверен для m = 0,2 кг: в поле m записано «200 г», а калькулятор прочитал "
                     "200 кг."},
        SolutionCase{"a_decimal_comma_in_the_mass_field",
                     PressOf(kQ, "Вода", {Typed(kM, "0,2"), Typed(kT1, "20"), Typed(kT2, "50")}), "25200",
                     "Верно для m = 0,2 кг: в поле m записано «0,2», а калькулятор прочитал 0 кг."},
        SolutionCase{"kilojoules_in_the_heat_field",
                     PressOf(kT2, "Вода", {Typed(kQ, "84 кДж"), Typed(kM, "1"), Typed(kT1, "20")}), "40",
                     "Верно для Q = 84~000 Дж: в поле Q записано «84 кДж», а калькулятор прочитал 84 Дж."},
        // The staged answer too: −10,15 → 19,85 °С is 21 315 + 340 000 + 83 370 J.
        SolutionCase{"kelvins_in_the_temperature_fields",
                     PressOf(kQ, "Лёд", {Typed(kM, "1"), Typed(kT1, "263 К"), Typed(kT2, "293 К")}), "444 685",
                     "Верно с учётом плавления для t₁ = −10,15 °С, t₂ = 19,85 °С: в поле t₁ записано «263 К», а "
                     "калькулятор прочитал 263 °С; в поле t₂ записано «293 К», а калькулятор прочитал 293 °С."},
        SolutionCase{"tonnes_are_judged_as_tonnes",
                     PressOf(kM, "Вода", {Typed(kQ, "4200"), Typed(kT1, "20"), Typed(kT2, "21")}), "1 т",
                     "Неверно: похоже, перепутаны единицы: 1 т = 1000 кг. Верный шаг: m = 4200 / (4200 · (21 − 20))."},
        SolutionCase{"an_empty_answer", kWaterTwoKg, "", "Введите ответ."}),
    [](const ::testing::TestParamInfo<SolutionCase>& info) { return std::string(info.param.name); });

// These cases decide between explanations that fit the same number. The nearest one wins: −10
// itself beats −10,02. At equal distance the order of the mistakes decides: −168 000 divided by
// 4200 · 20 is −2 both for swapped temperatures and for their sum. The two factors of a thousand
// show that one mistake is worded by what probably caused it, grams in the mass or kilojoules in
// the answer.
INSTANTIATE_TEST_SUITE_P(
    NearestMistake, SolutionAgreementTest,
    ::testing::Values(
        // Alcohol: t₁ = −10 − 48 500 / 2425 = −30 °С; −10 − 0,02 (the change
        // a thousand times less) lies within tolerance of −10 as well.
        SolutionCase{"the_final_temperature_copied_rather_than_a_factor_of_a_thousand",
                     PressOf(kT1, "Спирт", {Typed(kQ, "48500"), Typed(kM, "1"), Typed(kT2, "-10")}), "-10",
                     "Неверно: похоже, взята t₂ = −10 °С, а не найдена t₁. Верный шаг: t₁ = −10 − 48~500 / (1 · 2425)."},
        SolutionCase{"grams_not_converted_named_in_its_own_words", kWaterTwoKg, "672 000 000",
                     "Неверно: похоже, масса взята в граммах, а её надо перевести в килограммы. Верный шаг: Q = 2 · 4200 "
                     "· (100 − 20)."},
        SolutionCase{"kilojoules_named_in_their_own_words", kWaterTwoKg, "672",
                     "Неверно: похоже, ответ записан в килоджоулях, а его просят в джоулях. Верный шаг: Q = 2 · 4200 · "
                     "(100 − 20)."},
        // m = −168 000 / (4200 · (0 − 20)) = 2 kg; −2 is the swap and the
        // sum alike, and the swap comes first.
        SolutionCase{"swapped_temperatures_before_their_sum",
                     PressOf(kM, "Вода", {Typed(kQ, "-168000"), Typed(kT1, "20"), Typed(kT2, "0")}), "-2",
                     "Неверно: похоже, перепутаны t₁ и t₂: изменение температуры — это t₂ − t₁, конечная минус "
                     "начальная. Верный шаг: m = −168~000 / (4200 · (0 − 20))."}),
    [](const ::testing::TestParamInfo<SolutionCase>& info) { return std::string(info.param.name); });

// The pupil's number is what the arithmetic gives, and it still isn't called right. For the water
// 84 000 J go to cooling and 340 000 to freezing; the last 576 000 would cool the ice by 576 000 /
// 2100 = 274,3 degrees. The mass is −100 000 / 42 000, about −2,38, and the petrol would reach 20
// − 500 = −480.
INSTANTIATE_TEST_SUITE_P(
    ImpossibleData, SolutionAgreementTest,
    ::testing::Values(
        SolutionCase{"a_staged_temperature_below_absolute_zero",
                     PressOf(kT2, "Вода", {Typed(kQ, "-1000000"), Typed(kM, "1"), Typed(kT1, "20")}), "−274,3",
                     "Таких данных быть не может: температура t₂ выходит ниже −273,15 °С, а такой температуры не "
                     "бывает. Верного ответа у этой задачи нет."},
        SolutionCase{"a_negative_mass", PressOf(kM, "Вода", {Typed(kQ, "-100000"), Typed(kT1, "20"), Typed(kT2, "30")}),
                     "−2,38",
                     "Таких данных быть не может: масса выходит нулевой или отрицательной, а так не бывает. Верного "
                     "ответа у этой задачи нет."},
        SolutionCase{"a_formulas_temperature_below_absolute_zero",
                     PressOf(kT2, "Бензин", {Typed(kQ, "-700000"), Typed(kM, "1"), Typed(kT1, "20")}), "−480",
                     "Таких данных быть не может: температура t₂ выходит ниже −273,15 °С, а такой температуры не "
                     "бывает. Верного ответа у этой задачи нет."}),
    [](const ::testing::TestParamInfo<SolutionCase>& info) { return std::string(info.param.name); });

// Cooling gives 2 · 4200 · (30 − 80) = −420 000. A textbook often prints the heat given out
// without a minus, so the positive number is accepted with an explanation, and the same leniency
// holds for an answer in kilojoules: 420 without a unit is named as such and not as a wrong sign.
// 273 К is −0,15 °С, close enough to the answer 0.
INSTANTIATE_TEST_SUITE_P(
    TextbookTemperaturesAndSigns, SolutionAgreementTest,
    ::testing::Values(
        SolutionCase{"the_heat_given_out_as_the_textbook_prints_it",
                     PressOf(kQ, "Вода", {Typed(kM, "2"), Typed(kT1, "80"), Typed(kT2, "30")}), "420000",
                     "Верно: тело отдаёт 420~000 Дж; по формуле Q = m·c·(t₂ − t₁) выходит −420~000 Дж: минус значит, "
                     "что теплота отдана."},
        SolutionCase{"the_heat_given_out_in_kilojoules_without_its_minus",
                     PressOf(kQ, "Вода", {Typed(kM, "2"), Typed(kT1, "80"), Typed(kT2, "30")}), "420",
                     "Неверно: похоже, ответ записан в килоджоулях, а его просят в джоулях. Верный шаг: Q = 2 · 4200 · "
                     "(30 − 80)."},
        SolutionCase{"the_heat_given_out_with_its_sign",
                     PressOf(kQ, "Вода", {Typed(kM, "2"), Typed(kT1, "80"), Typed(kT2, "30")}), "−420000", "Верно."},
        // Water, 1 kg from 20 to −10 °С: 84 000 + 340 000 + 21 000 given out.
        SolutionCase{"the_staged_heat_given_out",
                     PressOf(kQ, "Вода", {Typed(kM, "1"), Typed(kT1, "20"), Typed(kT2, "-10")}), "445 кДж",
                     "Верно с учётом отвердевания: тело отдаёт 445~000 Дж; в решении Q = −445~000 Дж: минус значит, что "
                     "теплота отдана."},
        SolutionCase{"zero_degrees_in_kelvins",
                     PressOf(kT2, "Вода", {Typed(kQ, "-84000"), Typed(kM, "1"), Typed(kT1, "20")}), "273 К", "Верно."}),
    [](const ::testing::TestParamInfo<SolutionCase>& info) { return std::string(info.param.name); });

// Each bound's direction: the side the solution states is within it, the
// other beyond it.
INSTANTIATE_TEST_SUITE_P(
    BoundsDirections, SolutionAgreementTest,
    ::testing::Values(
        SolutionCase{"heat_given_out_at_least", kMercuryCooled, "45000",
                     "Ответ не противоречит таблицам учебника: тело отдаёт не меньше 40~520 Дж. Но точно проверить его "
                     "нельзя: удельной теплоёмкости твёрдой ртути в таблице нет."},
        SolutionCase{"heat_given_out_too_little", kMercuryCooled, "-30000",
                     "Неверно: по таблицам учебника тело отдаёт не меньше 40~520 Дж (точнее посчитать нельзя: удельной "
                     "теплоёмкости твёрдой ртути в таблице нет)."},
        SolutionCase{"an_initial_temperature_below_the_bound", kMercuryBefore, "-50",
                     "Ответ не противоречит таблицам учебника: t₁ ниже −39 °С. Но точно проверить его нельзя: удельной "
                     "теплоёмкости твёрдой ртути в таблице нет."},
        SolutionCase{"an_initial_temperature_below_absolute_zero_is_never_within_the_bound", kMercuryBefore, "-300",
                     "Неверно: температуры ниже −273,15 °С не бывает."},
        SolutionCase{"an_initial_temperature_above_the_bound", kMercuryBefore, "0",
                     "Неверно: по таблицам учебника t₁ ниже −39 °С (точнее посчитать нельзя: удельной теплоёмкости "
                     "твёрдой ртути в таблице нет)."},
        SolutionCase{"an_initial_temperature_not_below_a_solidifying_point",
                     PressOf(kT1, "Латунь", {Typed(kQ, "-1000000"), Typed(kM, "1"), Typed(kT2, "900")}), "1100",
                     "Ответ не противоречит таблицам учебника: t₁ не ниже 1000 °С. Но точно проверить его нельзя: "
                     "удельной теплоты плавления латуни в таблице нет."},
        SolutionCase{"a_final_temperature_above_the_bound_on_cooling",
                     PressOf(kT2, "Ртуть", {Typed(kQ, "-50000"), Typed(kM, "1"), Typed(kT1, "20")}), "-30",
                     "Неверно: по таблицам учебника t₂ ниже −39 °С (точнее посчитать нельзя: удельной теплоёмкости "
                     "твёрдой ртути в таблице нет)."},
        SolutionCase{"a_final_temperature_not_below_a_melting_point_on_heating",
                     PressOf(kT2, "Цинк", {Typed(kQ, "200000"), Typed(kM, "1"), Typed(kT1, "20")}), "419",
                     "Ответ не противоречит таблицам учебника: t₂ не ниже 420 °С. Но точно проверить его нельзя: "
                     "удельной теплоты плавления цинка в таблице нет."},
        SolutionCase{"a_mass_at_most", PressOf(kM, "Железо", {Typed(kQ, "1937480"), Typed(kT1, "20"), Typed(kT2, "1600")}),
                     "2,5",
                     "Неверно: по таблицам учебника m не больше 2 кг (точнее посчитать нельзя: удельной теплоёмкости "
                     "жидкого железа в таблице нет)."},
        SolutionCase{"a_mass_below_zero_is_never_within_the_bound",
                     PressOf(kM, "Железо", {Typed(kQ, "1937480"), Typed(kT1, "20"), Typed(kT2, "1600")}), "-1",
                     "Неверно: масса не может быть нулевой или отрицательной."},
        SolutionCase{"the_stages_after_a_missing_capacity_bound_the_heat", kAluminiumCooled, "1 932 000",
                     "Ответ не противоречит таблицам учебника: тело отдаёт не меньше 1~932~000 Дж. Но точно проверить "
                     "его нельзя: удельной теплоёмкости жидкого алюминия в таблице нет."}),
    [](const ::testing::TestParamInfo<SolutionCase>& info) { return std::string(info.param.name); });

// The staged text as a pupil reads it: the state's name, the bound's side
// and the stages in the order they happened.
struct StagedWordsRow {
    // Names the phrase or the rule of grammar that the row is about.
    const char* name;
    Quantity unknown;
    const char* substance;
    // The order is that of StagedSolutionText's arguments. The sought quantity is given as 0, a
    // filler, so the 0 in a t₁ row is no temperature of the task.
    double Q, m, t1, t2;
    const char* words;  // a line of the section or the remark; "~" the no-break space
};

// The name is enough here, because the test's own message prints the phrase that was looked for
// and the whole text.
void PrintTo(const StagedWordsRow& row, std::ostream* os) { *os << row.name; }

class StagedWordsTest : public ::testing::TestWithParam<StagedWordsRow> {};

// Looks for a phrase instead of comparing the complete solution. The rest of the wording may
// change without touching this table, but a phrase has to stand in one piece.
TEST_P(StagedWordsTest, TheSolutionSaysIt) {
    const StagedWordsRow& row = GetParam();
    const std::optional<StagedText> text =
        StagedSolutionText(row.unknown, RowNamed(row.substance), row.Q, row.m, row.t1, row.t2);
    // Without a staged text there is nothing to search, and the lines below would read an empty
    // optional.
    ASSERT_TRUE(text.has_value());
    // Searched as one text, so a row needn't say where its phrase belongs. The line break keeps a
    // phrase from being found across the seam of the two parts.
    const std::string all = text->remark + "\n" + text->section;
    EXPECT_NE(all.find(Nb(row.words)), std::string::npos) << "no «" << Nb(row.words) << "» in:\n" << all;
}

// The words depend on the substance's gender and case, on the side of the bound and on heating or
// cooling. The mass of ice is 100 000 / 403 000, about 0,248. In the lead row the part that cannot
// be worked out is the first one in time, so the text has to begin with it, though the calculation
// runs back from the final temperature.
INSTANTIATE_TEST_SUITE_P(
    Texts, StagedWordsTest,
    ::testing::Values(
        StagedWordsRow{"liquid_iron_in_the_neuter", kQ, "Железо", 0, 1, 1600, 1700, "При 1600 °С это жидкое железо"},
        StagedWordsRow{"liquid_copper_in_the_feminine_genitive", kQ, "Медь", 0, 1, 1000, 1100,
                       "удельной теплоёмкости жидкой меди в таблице нет"},
        StagedWordsRow{"an_initial_temperature_below_a_melting_point", kT1, "Ртуть", 50000, 1, 0, 20,
                       "Ответ с учётом плавления: t₁ ниже −39 °С."},
        StagedWordsRow{"heat_given_out_on_cooling", kQ, "Ртуть", 0, 2, 20, -50,
                       "Ответ с учётом отвердевания: тело отдаёт не меньше 40~520 Дж."},
        StagedWordsRow{"a_final_temperature_not_below_a_melting_point", kT2, "Нафталин", 100000, 1, 20, 0,
                       "Ответ с учётом плавления: t₂ не ниже 80 °С."},
        StagedWordsRow{"the_stage_before_those_written_comes_first", kT1, "Свинец", 50000, 1, 0, 400,
                       "Сначала, до 400 °С, шло нагревание жидкого свинца, но удельной теплоёмкости жидкого свинца в "
                       "таблице нет."},
        StagedWordsRow{"a_staged_mass_rounded_to_three_figures", kM, "Лёд", 100000, 0, -10, 10,
                       "Ответ с учётом плавления: m ≈ 0,248 кг."}),
    [](const ::testing::TestParamInfo<StagedWordsRow>& info) { return std::string(info.param.name); });

// Temperatures typed in kelvins: the staged solution works with what the
// remark says was meant, not with 263 °С.
TEST(StagedWordsTest, TheStagedSolutionTakesTheFieldsAsMeant) {
    // The formula gives 2100 · 1 · (293 − 263) = 63 000 whether the fields are taken as kelvins or
    // degrees, since the difference is the same. The result therefore doesn't show how they were
    // understood; the stages do, as 263 °С would be far above the melting point.
    const Press press{.unknown = Quantity::Q,
                      .fields = {Typed(Quantity::m, "1"), Typed(Quantity::t1, "263 К"), Typed(Quantity::t2, "293 К")},
                      .substance = PickedSubstance{.name = "Лёд", .capacity = 2100, .shown = "Лёд"},
                      .result = 63000,
                      .resultText = "63000"};
    const std::string solution = WorkedSolution(press);
    // 263 − 273,15 = −10,15, and 2100 · 10,15 = 21 315. Finding this line proves that the
    // conversion reached the first stage.
    EXPECT_NE(solution.find("Q₁ = cльда·m·(tпл − t₁) = 2100 · 1 · (0 − (−10,15)) = 21\u00A0315 Дж"), std::string::npos)
        << solution;
    // The opposite check: a solution that took the field literally would describe the substance at
    // 263 °С.
    EXPECT_EQ(solution.find("При 263 °С"), std::string::npos) << solution;
}

TEST(StagedWordsTest, NoAnswerAfterSayingTheDataCannotBe) {
    // The same water as in the impossible-data table: cooled and frozen, it would have to end at
    // about −274,3 °С, below absolute zero. The last 0 stands for the sought t₂.
    const std::optional<StagedText> text = StagedSolutionText(Quantity::t2, RowNamed("Вода"), -1000000, 1, 20, 0);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->section.find("не бывает"), std::string::npos) << text->section;
    // The search is for the word with its capital letter, as it opens the line with the answer. A
    // solution that has just said the data cannot be must not go on to give one.
    EXPECT_EQ(text->section.find("Ответ"), std::string::npos) << text->section;
}

// For random data through changes of state, in every window and for every
// row with phase data: the solution's own answer is right as written, in
// kJ, g or K, and rounded to three figures; the formula's answer is not,
// where it differs; past a missing value nothing is «Верно».
TEST(SolutionAgreementProperty, TheCheckSaysRightToTheSolutionsAnswerAndToNoOther) {
    // A fixed seed repeats the same sequence on every run, so a failure can be reproduced and the
    // two counts at the end don't wander.
    std::mt19937_64 random(22);
    std::uniform_real_distribution<double> unit(0, 1);
    // The loops skip a good deal: rows without phase data, tasks without a change of state,
    // impossible ones. The two counters show that enough cases are left, as otherwise the test
    // could pass without having checked anything.
    int checked = 0;
    int bounded = 0;
    for (int row = 0; row < static_cast<int>(Substances.size()); ++row) {
        const PhaseRow* phases = PhasesOf(row);
        // A null pointer means that the row has no phase data, so no temperature could lead it
        // through a change of state.
        if (!phases) continue;
        std::vector<double> points;
        // The melting point goes in before the boiling point, which leaves the list in rising
        // order. The first and last elements used below are therefore its lowest and highest
        // points, also when just one of them is known.
        for (const std::optional<double>& point : {phases->meltingPoint, phases->boilingPoint}) {
            if (point) points.push_back(*point);
        }
        // A row may have phase data and still neither of the two temperatures; the first element
        // of an empty list must not be read.
        if (points.empty()) continue;
        // A margin of 150 degrees on both sides makes it likely that a random pair straddles a
        // point: mercury, melting at −39 °С, starts from −189. The lower limit of −270 keeps the
        // drawn temperatures above absolute zero.
        const double low = std::max(-270.0, points.front() - 150), high = points.back() + 150;
        for (int i = 0; i < 150; ++i) {
            // Between 0.1 and 10.1, so the mass is never zero and no task fails on its divisor.
            const double m = 0.1 + 10 * unit(random);
            // The two are drawn independently, so heating and cooling both occur, as do pairs that
            // stay within one state and are skipped later.
            const double t1 = low + unit(random) * (high - low), t2 = low + unit(random) * (high - low);
            const StagedSolution heat = StagedHeat(row, m, t1, t2);
            // Gives the other three windows a heat that belongs to these temperatures: the exact
            // one if the tables allow it, otherwise the bound. Where there is neither, 1000 J will
            // do, as the process is then worked out anew from that heat.
            const double Q = heat.result ? *heat.result : (heat.bound ? *heat.bound : 1000);
            for (const Quantity unknown : {kQ, kM, kT1, kT2}) {
                // All the values are filled in, the sought one too, unlike in the builders at the
                // top. The staged answer is then attached by hand, as the fields weren't typed.
                AnswerTask task{.unknown = unknown, .Q = Q, .m = m, .t1 = t1, .t2 = t2, .c = Capacity(row), .row = row};
                task.staged = StagedAnswerOf(unknown, row, Q, m, t1, t2);
                // Without a staged answer the formula is the solution, and impossible data have no
                // right answer, so neither fits what is checked below.
                if (!task.staged || task.staged->impossible) continue;
                // The 0 is no real attempt; the diagnosis is made for its answer field, which
                // holds the formula's result even where a staged one is attached.
                const double formula = Diagnose(task, 0).answer;
                // Used in failure messages alone. GoogleTest evaluates what is streamed after a
                // check just when it fails, so the second call to CheckAnswer costs nothing in a
                // passing run.
                const auto verdict = [&](const std::string& text) {
                    return CheckAnswer(task, text) + "  <- «" + text + "» on " + ::testing::PrintToString(task);
                };
                // The prefix takes in all forms of approval, such as "Верно с учётом…" and "Верно:
                // тело отдаёт…". "Неверно" has its own capital and doesn't match.
                const auto right = [&](const std::string& text) { return CheckAnswer(task, text).starts_with("Верно"); };
                if (task.staged->bound) {
                    ++bounded;
                    // A bound may come without a finite number, and then there is no text of it to
                    // type in.
                    if (std::isfinite(task.staged->bound->value)) {
                        // The number of the bound is what the solution states, yet it is just a
                        // limit. The verdict may say that it doesn't contradict the tables, but
                        // not that it is right.
                        EXPECT_FALSE(right(SchoolNumber(task.staged->bound->value))) << verdict(SchoolNumber(task.staged->bound->value));
                    }
                    // The formula ignores the change of state, so it must not be approved merely
                    // because the exact answer is unknown.
                    EXPECT_FALSE(right(SchoolNumber(formula))) << verdict(SchoolNumber(formula));
                    // The rest of the body needs the staged value, which is NaN where a bound
                    // stands in for it.
                    continue;
                }
                ++checked;
                const double s = task.staged->value;
                // A pupil who copies the solution's number as the program writes it must be told
                // that it is right.
                EXPECT_TRUE(right(SchoolNumber(s))) << verdict(SchoolNumber(s));
                // Rounding to three figures moves a number by at most half a percent, as with
                // 1.005 written as 1.00, so for a heat or a mass it stays within the one percent
                // allowed.
                EXPECT_TRUE(right(SchoolNumberRounded(s, 3))) << verdict(SchoolNumberRounded(s, 3));
                // The units a pupil may well choose instead of J, kg and °С: 254 000 J becomes
                // "254 кДж", and 20 °С becomes 293,15 К. The last branch serves both temperatures.
                const std::string inUnit = unknown == kQ   ? SchoolNumber(s / 1000) + " кДж"
                                           : unknown == kM ? SchoolNumber(s * 1000) + " г"
                                                           : SchoolNumber(s + 273.15) + " К";
                EXPECT_TRUE(right(inUnit)) << verdict(inUnit);
                // The formula may come close to the staged answer by chance, and then accepting it
                // is correct. Closeness has to be measured as the check does it: for a temperature
                // by the tolerance on the change, for a heat or a mass by one percent of the
                // value.
                const bool differs = unknown == kT1 || unknown == kT2
                                         ? std::fabs(formula - s) > TemperatureTolerance(task, s)
                                         : !WithinOnePercent(formula, s);
                // Beyond the tolerance the formula's number must not be approved under any
                // wording, since a press through a change of state has the staged answer as its
                // one right answer.
                if (differs) EXPECT_FALSE(right(SchoolNumber(formula))) << verdict(SchoolNumber(formula));
            }
        }
    }
    // The data reach both kinds of staged answers.
    EXPECT_GT(checked, 500);
    // Cases with a bound are rarer, as they need a row with a value missing from the tables, hence
    // the lower threshold. If rows gain the missing values, this count falls and the limit has to
    // be looked at again.
    EXPECT_GT(bounded, 100);
}

}  // namespace
}  // namespace kalorin
