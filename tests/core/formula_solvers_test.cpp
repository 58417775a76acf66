// Faults, the checked working-format steps, the substance table, the five
// solvers and the nearest-substance search.
#include "core/physics/formula_solvers.h"
#include "core/physics/substances.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/number/faults.h"
#include "core/number/working_format.h"
#include "tests/core/double_bits.h"

namespace kalorin {
namespace {

// ---------------------------------------------------------------------------
// Helpers

enum class Fault { None, InvalidOp, ZeroDivide, Overflow, Other };

// Returns text, not the enumerator, so that a failed comparison in ExpectFault prints the fault in
// words. The cases cover the whole enum; the return after the switch only serves a value cast from
// outside it.
const char* FaultName(Fault f) {
    switch (f) {
        case Fault::None: return "no fault";
        case Fault::InvalidOp: return "EInvalidOp";
        case Fault::ZeroDivide: return "EZeroDivide";
        case Fault::Overflow: return "EOverflow";
        case Fault::Other: return "another exception";
    }
    return "?";
}

// Runs f and names the exact class of what it threw (a subclass or a sibling
// of the expected class does not count as a match).
template <typename F>
Fault Classify(F&& f) {
    // The exception is caught by reference, which keeps its dynamic type. Caught by value it would
    // be sliced to Exception, and none of the typeid comparisons below could match.
    try {
        f();
        return Fault::None;
    } catch (const Exception& e) {
        if (typeid(e) == typeid(EInvalidOp)) return Fault::InvalidOp;
        if (typeid(e) == typeid(EZeroDivide)) return Fault::ZeroDivide;
        if (typeid(e) == typeid(EOverflow)) return Fault::Overflow;
        // A class with no enumerator of its own ends here, EUnderflow for instance, and so does a
        // subclass of one of the three named classes.
        return Fault::Other;
    } catch (...) {
        // Takes whatever is not derived from Exception, such as the std::bad_function_call of an
        // empty std::function, so that nothing escapes and a stray throw is still reported as a
        // mismatch.
        return Fault::Other;
    }
}

// EXPECT_THROW on the exact class, and a check that nothing else was thrown.
template <typename F>
void ExpectFault(Fault expected, F&& f) {
    // f runs twice for each expected fault, once in the switch and once more in Classify, so it
    // must be repeatable: no moved-from captures and no state that changes between runs.
    switch (expected) {
        // EXPECT_THROW works like a catch clause and also accepts a subclass of the named class.
        // It gives the readable message, while the comparison after the switch pins the exact
        // class.
        case Fault::InvalidOp: EXPECT_THROW(f(), EInvalidOp); break;
        case Fault::ZeroDivide: EXPECT_THROW(f(), EZeroDivide); break;
        case Fault::Overflow: EXPECT_THROW(f(), EOverflow); break;
        case Fault::None: EXPECT_NO_THROW(f()); break;
        // Other is a result of Classify and can't be asked for: a row that expects it fails here
        // whatever f does, because it would not say which class is meant.
        case Fault::Other: ADD_FAILURE() << "bad test row"; break;
    }
    EXPECT_STREQ(FaultName(Classify(f)), FaultName(expected));
}


// Same value and same sign (so +0 and -0 differ); any NaN matches any NaN.
::testing::AssertionResult SameDouble(double expected, double actual) {
    // NaN has to be settled before the bits are compared, since two NaNs may differ in sign and
    // payload and the solvers are only asked for some NaN. If just one side is NaN, both tests
    // miss and the failure message is built.
    if (std::isnan(expected) && std::isnan(actual)) return ::testing::AssertionSuccess();
    if (Bits(expected) == Bits(actual)) return ::testing::AssertionSuccess();
    char buf[160];
    // The %a form shows each bit of the significand, which matters when two values differ only in
    // the last place. The %.17g form gives the same double in decimal with enough digits to
    // identify it.
    std::snprintf(buf, sizeof buf, "expected %a (%.17g), got %a (%.17g)", expected, expected,
                  actual, actual);
    return ::testing::AssertionFailure() << buf;
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = DBL_MAX;
// Passes through the arithmetic without a fault, unlike the signalling NaN below. As an expected
// value it stands for any NaN, because SameDouble ignores sign and payload.
const double kQuietNaN = std::numeric_limits<double>::quiet_NaN();
// A signalling NaN with a payload (quiet bit clear, payload nonzero).
const double kSignallingNaN = FromBits(0x7FF0000000000001ULL);
// Sign bit set, quiet bit set and 0x1234 in the payload. It checks that a NaN other than the
// default one is treated in the same way.
const double kNegativeQuietNaNPayload = FromBits(0xFFF8000000001234ULL);

// ---------------------------------------------------------------------------
// Fault classes

TEST(Faults, ClassesCarryTheirMessagesAndShareTheHierarchy) {
    struct Row {
        const char* name;
        // Throws a new object at each call, because every row is raised several times below, once
        // for each class it is caught as.
        std::function<void()> raise;
        const char* message;
    };
    const Row rows[] = {
        {"EInvalidOp", [] { throw EInvalidOp(); }, "Invalid floating point operation"},
        {"EZeroDivide", [] { throw EZeroDivide(); }, "Floating point division by zero"},
        {"EOverflow", [] { throw EOverflow(); }, "Floating point overflow"},
        {"EUnderflow", [] { throw EUnderflow(); }, "Floating point underflow"},
    };
    // The loop goes up the hierarchy from EMathError to std::exception. A class taken out of this
    // chain would slip past handlers written for the bases, and the row would fail at the base
    // that is lost.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Caught as each base in turn.
        EXPECT_THROW(row.raise(), EMathError);
        EXPECT_THROW(row.raise(), EExternal);
        EXPECT_THROW(row.raise(), Exception);
        EXPECT_THROW(row.raise(), std::exception);
        // Written out by hand because the caught object itself is needed: EXPECT_THROW checks the
        // type but gives no access to the message.
        try {
            row.raise();
            ADD_FAILURE() << "nothing thrown";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), row.message);
            // what() gives a C string, so the characters are compared with STREQ; EXPECT_EQ would
            // compare two addresses.
            EXPECT_STREQ(e.what(), row.message);
        }
    }
    // The three raised classes are siblings: none is caught as another.
    EXPECT_STREQ(FaultName(Classify([] { throw EInvalidOp(); })), "EInvalidOp");
    EXPECT_STREQ(FaultName(Classify([] { throw EZeroDivide(); })), "EZeroDivide");
    EXPECT_STREQ(FaultName(Classify([] { throw EOverflow(); })), "EOverflow");
}

// ---------------------------------------------------------------------------
// The checked working-format steps

TEST(WorkingFormat, EachStepRaisesItsFaultOrReturnsTheRoundedResult) {
    // Infinite operands are legal input. A step faults on them only where the result has no
    // meaning, as in inf - inf, and otherwise returns the exact infinity.
    const Working inf = std::numeric_limits<Working>::infinity();
    const Working big = LDBL_MAX;
    struct Row {
        const char* name;
        std::function<Working()> step;
        Fault fault;
        Working expected;  // compared when no fault; NaN means "any NaN"
    };
    // The rows fix which rule wins when several could apply. A signalling NaN faults even as a
    // divisor of 0, a quiet NaN passes through even over 0 or times infinity, 0 / 0 is invalid and
    // not a division by zero, and infinity over zero is an infinity with the sign of both
    // operands, without a fault. Underflow is silent: LDBL_MIN / LDBL_MAX is about 2^-32766, far
    // below the smallest subnormal, and gives +0.
    const Row rows[] = {
        {"1 + 2", [] { return Add(1, 2); }, Fault::None, 3},
        {"+inf + -inf", [=] { return Add(inf, -inf); }, Fault::InvalidOp, 0},
        {"-inf + +inf", [=] { return Add(-inf, inf); }, Fault::InvalidOp, 0},
        {"+inf + +inf", [=] { return Add(inf, inf); }, Fault::None, inf},
        {"+inf - +inf", [=] { return Sub(inf, inf); }, Fault::InvalidOp, 0},
        {"-inf - -inf", [=] { return Sub(-inf, -inf); }, Fault::InvalidOp, 0},
        {"+inf - -inf", [=] { return Sub(inf, -inf); }, Fault::None, inf},
        {"max + max", [=] { return Add(big, big); }, Fault::Overflow, 0},
        {"-max - max", [=] { return Sub(-big, big); }, Fault::Overflow, 0},
        {"max * 2", [=] { return Mul(big, 2); }, Fault::Overflow, 0},
        {"0 * inf", [=] { return Mul(0, inf); }, Fault::InvalidOp, 0},
        {"-inf * -0", [=] { return Mul(-inf, -0.0L); }, Fault::InvalidOp, 0},
        {"2 * -inf", [=] { return Mul(2, -inf); }, Fault::None, -inf},
        {"1 / 0", [] { return Div(1, 0); }, Fault::ZeroDivide, 0},
        {"-1 / -0", [] { return Div(-1, -0.0L); }, Fault::ZeroDivide, 0},
        {"0 / 0", [] { return Div(0, 0); }, Fault::InvalidOp, 0},
        {"inf / inf", [=] { return Div(inf, -inf); }, Fault::InvalidOp, 0},
        {"+inf / 0 is +inf", [=] { return Div(inf, 0); }, Fault::None, inf},
        {"+inf / -0 is -inf", [=] { return Div(inf, -0.0L); }, Fault::None, -inf},
        {"1 / +inf is +0", [=] { return Div(1, inf); }, Fault::None, 0.0L},
        {"-1 / +inf is -0", [=] { return Div(-1, inf); }, Fault::None, -0.0L},
        {"max / 0.5", [=] { return Div(big, 0.5L); }, Fault::Overflow, 0},
        {"min / max underflows quietly", [=] { return Div(LDBL_MIN, big); }, Fault::None, 0.0L},
        {"quiet NaN + 1", [] { return Add(Load(std::nan("")), 1); }, Fault::None,
         std::numeric_limits<Working>::quiet_NaN()},
        {"quiet NaN / 0", [] { return Div(Load(std::nan("")), 0); }, Fault::None,
         std::numeric_limits<Working>::quiet_NaN()},
        {"quiet NaN * inf", [=] { return Mul(Load(std::nan("")), inf); }, Fault::None,
         std::numeric_limits<Working>::quiet_NaN()},
        {"load a signalling NaN", [] { return Load(kSignallingNaN); }, Fault::InvalidOp, 0},
        {"signalling NaN in the working format",
         [] { return Add(std::numeric_limits<Working>::signaling_NaN(), 1); }, Fault::InvalidOp, 0},
        {"signalling NaN divisor",
         [] { return Div(0, std::numeric_limits<Working>::signaling_NaN()); }, Fault::InvalidOp, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectFault(row.fault, row.step);
        // For a fault row the expected value is a filler 0 and there is no result to compare;
        // calling the step once more would throw out of the test.
        if (row.fault != Fault::None) continue;
        const Working got = row.step();
        // NaN is unequal to itself, so EXPECT_EQ could never pass for these rows.
        if (std::isnan(row.expected)) {
            EXPECT_TRUE(std::isnan(got));
        } else {
            EXPECT_EQ(got, row.expected);
            // +0 and -0 compare equal, so the sign is checked apart: -1 / +inf must give -0.
            // SameDouble can't be used here, because it takes doubles and would round the
            // working-format result first.
            EXPECT_EQ(std::signbit(got), std::signbit(row.expected));
        }
    }
}

TEST(WorkingFormat, RoundingToDoubleOverflowsOnlyPastTheDoubleRange) {
    // The double range ends at DBL_MAX; values from DBL_MAX up to (but not
    // including) the midpoint 2^1024 - 2^970 still round down to it, the
    // midpoint itself rounds (ties to even) up to 2^1024, which overflows.
    const Working midpoint = std::ldexp(1.0L, 1024) - std::ldexp(1.0L, 970);
    // The midpoint equals 2^970 * (2^54 - 1) and needs 54 significant bits, one more than a double
    // has. With a 64-bit significand the next value towards zero lies 2^960 lower, which is enough
    // to make it round down to DBL_MAX.
    const Working below = std::nextafter(midpoint, Working{0});
    struct Row {
        const char* name;
        Working value;
        Fault fault;
        double expected;
    };
    // The ties come in pairs, so that neither truncation nor rounding halves up passes. 1.5 units
    // of 2^-1074 go up to 2 and 2.5 units go down to 2. Likewise 1 + 2^-53 goes down to 1, while 1
    // + 3*2^-53 lies between 1 + 2^-52 and 1 + 2*2^-52 and goes up to the second, whose last bit
    // is even.
    const Row rows[] = {
        {"1e400", 1e400L, Fault::Overflow, 0},
        {"-1e400", -1e400L, Fault::Overflow, 0},
        {"just below the midpoint above DBL_MAX", below, Fault::None, kMax},
        {"the midpoint above DBL_MAX", midpoint, Fault::Overflow, 0},
        {"1e-400 becomes zero quietly", 1e-400L, Fault::None, 0.0},
        {"-1e-400 becomes negative zero", -1e-400L, Fault::None, -0.0},
        {"2^-1074 * 1.5 ties to the even subnormal", std::ldexp(1.5L, -1074), Fault::None,
         std::ldexp(2.0, -1074)},
        {"2^-1074 * 2.5 ties to the even subnormal", std::ldexp(2.5L, -1074), Fault::None,
         std::ldexp(2.0, -1074)},
        {"infinity stays infinite", std::numeric_limits<Working>::infinity(), Fault::None, kInf},
        {"1 + 2^-53 ties to even", 1.0L + std::ldexp(1.0L, -53), Fault::None, 1.0},
        {"1 + 3*2^-53 ties to even", 1.0L + std::ldexp(3.0L, -53), Fault::None,
         1.0 + std::ldexp(2.0, -52)},
        {"signalling NaN", std::numeric_limits<Working>::signaling_NaN(), Fault::InvalidOp, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectFault(row.fault, [&] { return ToDouble(row.value); });
        if (row.fault == Fault::None) {
            // The comparison is by bits, so the two underflow rows also check the sign: 1e-400
            // must give +0 and -1e-400 must give -0.
            EXPECT_TRUE(SameDouble(row.expected, ToDouble(row.value)));
        }
    }
    // A quiet NaN goes through the rounding unharmed; the last row above shows the signalling one
    // raising EInvalidOp at the same step.
    EXPECT_TRUE(std::isnan(ToDouble(std::numeric_limits<Working>::quiet_NaN())));
}

// ---------------------------------------------------------------------------
// The substance table

TEST(Substances, NamesAndCapacitiesInListOrder) {
    struct Row {
        const char* name;
        std::int32_t capacity;
    };
    // The position in this list is part of what is checked: SuggestSubstance answers with an
    // index, and the row constants are indexes too. Inserting a substance in the middle therefore
    // shifts each later row and the expected indexes in the tests below.
    const Row expected[28] = {
        {"Алюминий", 900}, {"Бензин", 1400},  {"Бетон", 880},    {"Вода", 4200},
        {"Глицерин", 2400}, {"Дерево", 2400}, {"Железо", 460},   {"Керосин", 2130},
        {"Кирпич", 920},   {"Латунь", 376},   {"Лёд", 2100},     {"Медь", 380},
        {"Нафталин", 1300}, {"Никель", 460},  {"Олово", 230},    {"Парафин", 3000},
        {"Поливинилхлорид", 920}, {"Ртуть", 140}, {"Свинец", 126}, {"Стекло", 840},
        {"Смола", 2091},   {"Спирт", 2425},   {"Серебло", 200},  {"Сталь", 460},
        {"Фарфор", 1087},  {"Фреон-12", 840}, {"Цинк", 376},     {"Чугун", 543},
    };
    // ASSERT and not EXPECT, because the loop reads rows 0 to 27 and would run past the end of a
    // shorter table.
    ASSERT_EQ(Substances.size(), 28u);
    for (int i = 0; i < 28; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Substances[i].Name, expected[i].name);
        EXPECT_EQ(Substances[i].HeatCapacity, expected[i].capacity);
    }
}

// Ties the constants in row to the table by name. Code that picks a substance by constant would
// silently take a neighbour's heat capacity if the two drifted apart; the test above would not
// notice, as it uses bare indexes.
TEST(Substances, EachNamedRowIsTheSubstanceItsNameMeans) {
    const struct {
        int row;
        std::string_view name;
    } named[] = {
        {row::kAluminium, "Алюминий"}, {row::kPetrol, "Бензин"},    {row::kConcrete, "Бетон"},
        {row::kWater, "Вода"},         {row::kGlycerine, "Глицерин"}, {row::kWood, "Дерево"},
        {row::kIron, "Железо"},        {row::kKerosene, "Керосин"},  {row::kBrick, "Кирпич"},
        {row::kBrass, "Латунь"},       {row::kIce, "Лёд"},           {row::kCopper, "Медь"},
        {row::kNaphthalene, "Нафталин"}, {row::kNickel, "Никель"},   {row::kTin, "Олово"},
        {row::kParaffin, "Парафин"},   {row::kPvc, "Поливинилхлорид"}, {row::kMercury, "Ртуть"},
        {row::kLead, "Свинец"},        {row::kGlass, "Стекло"},      {row::kResin, "Смола"},
        {row::kAlcohol, "Спирт"},      {row::kSilver, "Серебло"},    {row::kSteel, "Сталь"},
        {row::kPorcelain, "Фарфор"},   {row::kFreon, "Фреон-12"},    {row::kZinc, "Цинк"},
        {row::kCastIron, "Чугун"},
    };
    for (const auto& n : named) EXPECT_EQ(Substances[n.row].Name, n.name) << "row " << n.row;
}

// Each row's name in the cases and gender a sentence needs: «жидкого
// свинца», «твёрдой ртути», «серебра» for the list's «Серебло».
TEST(Substances, EachRowsNameInTheCasesASentenceNeeds) {
    using enum Gender;
    // Each entry carries its own row constant, so the order here is free. The nominative is in
    // lower case for use inside a sentence and is held apart from the list's Name, from which it
    // may differ in more than the capital letter.
    const struct {
        int row;
        const char* nominative;
        const char* genitive;
        Gender gender;
    } cases[] = {
        {row::kAluminium, "алюминий", "алюминия", Masculine}, {row::kPetrol, "бензин", "бензина", Masculine},
        {row::kConcrete, "бетон", "бетона", Masculine},       {row::kWater, "вода", "воды", Feminine},
        {row::kGlycerine, "глицерин", "глицерина", Masculine}, {row::kWood, "дерево", "дерева", Neuter},
        {row::kIron, "железо", "железа", Neuter},             {row::kKerosene, "керосин", "керосина", Masculine},
        {row::kBrick, "кирпич", "кирпича", Masculine},        {row::kBrass, "латунь", "латуни", Feminine},
        {row::kIce, "лёд", "льда", Masculine},                {row::kCopper, "медь", "меди", Feminine},
        {row::kNaphthalene, "нафталин", "нафталина", Masculine}, {row::kNickel, "никель", "никеля", Masculine},
        {row::kTin, "олово", "олова", Neuter},                {row::kParaffin, "парафин", "парафина", Masculine},
        {row::kPvc, "поливинилхлорид", "поливинилхлорида", Masculine}, {row::kMercury, "ртуть", "ртути", Feminine},
        {row::kLead, "свинец", "свинца", Masculine},          {row::kGlass, "стекло", "стекла", Neuter},
        {row::kResin, "смола", "смолы", Feminine},            {row::kAlcohol, "спирт", "спирта", Masculine},
        {row::kSilver, "серебро", "серебра", Neuter},         {row::kSteel, "сталь", "стали", Feminine},
        {row::kPorcelain, "фарфор", "фарфора", Masculine},    {row::kFreon, "фреон-12", "фреона-12", Masculine},
        {row::kZinc, "цинк", "цинка", Masculine},             {row::kCastIron, "чугун", "чугуна", Masculine},
    };
    // A substance added to the table needs an entry here as well; without one the sizes differ and
    // the test stops before comparing anything.
    ASSERT_EQ(std::size(cases), Substances.size());
    // Indexed by the enumerator cast to int, so the words must stand in the order of the Gender
    // values. Both sides of the comparison use the same array.
    const char* genders[] = {"masculine", "feminine", "neuter"};
    for (const auto& c : cases) {
        const SubstanceName& name = Substances[static_cast<std::size_t>(c.row)].Cases;
        // The two cases and the gender are joined into one string, for example «свинец, свинца,
        // masculine», so a single check covers all three and a failure shows the whole entry
        // beside the one meant.
        const std::string got = std::string(name.nominative) + ", " + std::string(name.genitive) + ", " +
                                genders[static_cast<int>(name.gender)];
        const std::string meant = std::string(c.nominative) + ", " + c.genitive + ", " + genders[static_cast<int>(c.gender)];
        EXPECT_TRUE(got == meant) << "row " << c.row << " («" << Substances[static_cast<std::size_t>(c.row)].Name
                                  << "»): «" << got << "», meant «" << meant << "»";
    }
}

TEST(Substances, IceIsSpelledWithYoAndTheListIsNotSorted) {
    // "Лёд" in UTF-8: Л = D0 9B, ё = D1 91 (not е = D0 B5), д = D0 B4.
    EXPECT_EQ(Substances[10].Name, std::string_view("\xD0\x9B\xD1\x91\xD0\xB4"));
    // Rows 19 to 23 keep their list order, not the alphabetical one.
    EXPECT_EQ(Substances[19].Name, "Стекло");
    EXPECT_EQ(Substances[20].Name, "Смола");
    // Both names start with «С», so the second letter decides: т is D1 82 in UTF-8 and м is D0 BC,
    // which makes «Стекло» the greater although it stands first. A search that relies on sorted
    // names would miss rows in this table.
    EXPECT_GT(Substances[19].Name, Substances[20].Name);
    // Capacities are not sorted either.
    EXPECT_GT(Substances[3].HeatCapacity, Substances[4].HeatCapacity);
}

// Several substances share a heat capacity, so a capacity alone doesn't identify a row. The
// positions matter to SuggestSubstance, which takes the first of equally near rows: 460 gives row
// 6, not 13 or 23.
TEST(Substances, RepeatedCapacitiesStandWhereTheyStand) {
    struct Row {
        std::int32_t capacity;
        std::vector<int> rows;
    };
    const Row rows[] = {
        {460, {6, 13, 23}}, {920, {8, 16}}, {840, {19, 25}}, {2400, {4, 5}}, {376, {9, 26}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.capacity);
        // Gathers each row with this capacity in ascending order, so the expected lists must be
        // ascending and complete; one more substance with 460 would fail here.
        std::vector<int> found;
        for (int i = 0; i < 28; ++i)
            if (Substances[i].HeatCapacity == row.capacity) found.push_back(i);
        EXPECT_EQ(found, row.rows);
    }
}

// ---------------------------------------------------------------------------
// The five solvers: the water example

TEST(Solvers, WaterTwoKilogramsFromTwentyToHundred) {
    // One set of numbers goes through all five formulas: the rise is 100 - 20 = 80, and 4200 * 80
    // * 2 = 672000. Every intermediate value is a whole number that a double holds exactly, so the
    // results are compared bit for bit. Note the argument order, which changes with the unknown:
    // the mass solver takes c, Q, t1, t2, while the temperature solvers take c, m, Q and then the
    // known temperature.
    EXPECT_TRUE(SameDouble(672000, SolveHeatQuantity(4200, 2, 20, 100)));
    EXPECT_TRUE(SameDouble(2, SolveMass(4200, 672000, 20, 100)));
    EXPECT_TRUE(SameDouble(20, SolveInitialTemperature(4200, 2, 672000, 100)));
    EXPECT_TRUE(SameDouble(100, SolveFinalTemperature(4200, 2, 672000, 20)));
    // 672000 / (80 * 2) gives 4200 again. The result is then handed to SuggestSubstance, which is
    // how a computed heat capacity is turned into a substance, here row 3.
    const double c = SolveSpecificHeat(672000, 2, 20, 100);
    EXPECT_TRUE(SameDouble(4200, c));
    EXPECT_EQ(SuggestSubstance(c), std::optional<int>(3));
    EXPECT_EQ(Substances[*SuggestSubstance(c)].Name, "Вода");
}

TEST(Solvers, CooldownAndExtremeCapacitiesAreComputedLikeAnyOther) {
    // Heat given off while the temperature falls is negative; nothing is
    // checked for physical sense.
    EXPECT_TRUE(SameDouble(-672000, SolveHeatQuantity(4200, 2, 100, 20)));
    // A positive Q with a falling temperature: the rise is -80, and 672000 / (-80 * 4200) is -2.
    // The negative mass is returned as it is, with no fault.
    EXPECT_TRUE(SameDouble(-2, SolveMass(4200, 672000, 100, 20)));
    EXPECT_TRUE(SameDouble(-4200, SolveSpecificHeat(672000, 2, 100, 20)));
    // Every 32-bit capacity enters exactly.
    EXPECT_TRUE(SameDouble(-2147483648.0, SolveHeatQuantity(INT32_MIN, 1, 0, 1)));
    EXPECT_TRUE(SameDouble(2147483647.0, SolveHeatQuantity(INT32_MAX, 1, 0, 1)));
    // The divisor is 1 * -2^31 and Q is 2^31, so the quotient is exactly -1. Negating or taking
    // the absolute value of INT32_MIN in 32 bits would overflow, so the capacity has to be widened
    // before any arithmetic.
    EXPECT_TRUE(SameDouble(-1.0, SolveMass(INT32_MIN, 2147483648.0, 0, 1)));
}

// ---------------------------------------------------------------------------
// Operation order and the two roundings to double.
//
// Each row has operands for which one plausible but wrong way of computing
// the formula gives a different last bit. The expected bits were derived with
// exact rational arithmetic: round the exact result of each step to a 64-bit
// significand (ties to even), round d and the result to 53 bits. The test
// also recomputes the wrong way at run time and checks that it really differs,
// so each row is known to tell the right way from the wrong one.

struct OrderRow {
    // Goes to SCOPED_TRACE and names the property the row protects, so a failure tells which
    // rounding or grouping has changed.
    const char* name;
    std::function<double()> solve;
    double expected;
    // Describes the formula in wrong; printed only when that formula gives the same bits as the
    // expected value.
    const char* wrong_way;
    // Evaluated when the test runs. It should differ from the solver's way in just one respect, so
    // that a mismatch points at that respect.
    std::function<double()> wrong;
};

// Widening is exact, so W adds no rounding of its own. It has to be applied to the operands and
// not to the result: W(243.9) - W(0.005) is subtracted in the working format, whereas W(243.9 -
// 0.005) widens a difference already rounded to double.
Working W(double v) { return static_cast<Working>(v); }

TEST(Solvers, OperationOrderAndRoundingsDecideTheLastBit) {
    // Where operands and expected bits repeat, as in the two rows for SolveMass(4200, 3115.0,
    // 7571.6, -0.419), the same result is set against two different wrong ways. In the row for c
    // times d first, the wrong side subtracts in doubles before widening, so its d is already
    // rounded like the solver's and only the grouping of the product differs.
    const OrderRow rows[] = {
        // Q = (c·d)·m with d = double(t2 − t1) = 243.895 (rounded) and the
        // product c·d·m kept to 64 bits until the end.
        {"heat quantity: product kept wide",
         [] { return SolveHeatQuantity(2400, 834.57, 0.005, 243.9); }, 0x1.d1e21585c28f7p+28,
         "all in doubles: 2400 * (243.9 - 0.005) * 834.57",
         [] { return 2400.0 * (243.9 - 0.005) * 834.57; }},
        {"heat quantity: d rounded to double",
         [] { return SolveHeatQuantity(2400, 834.57, 0.005, 243.9); }, 0x1.d1e21585c28f7p+28,
         "d left in the working format",
         [] { return static_cast<double>(2400 * (W(243.9) - W(0.005)) * W(834.57)); }},
        {"heat quantity: c times d first",
         [] { return SolveHeatQuantity(4200, 2.8, 7119.0, -2.2); }, -0x1.3f7688p+26,
         "c times (d times m)",
         [] { return static_cast<double>(4200 * (W(-2.2 - 7119.0) * W(2.8))); }},
        {"mass: quotient rounded once",
         [] { return SolveMass(840, 0.4, -1.358, 35.2); }, 0x1.b51130e3ff962p-17,
         "all in doubles: 0.4 / ((35.2 - -1.358) * 840)",
         [] { return 0.4 / ((35.2 - -1.358) * 840); }},
        {"mass: d rounded to double", [] { return SolveMass(4200, 3115.0, 7571.6, -0.419); },
         -0x1.9ad339c9518b6p-14, "d left in the working format",
         [] { return static_cast<double>(W(3115.0) / ((W(-0.419) - W(7571.6)) * 4200)); }},
        {"mass: one division by d", [] { return SolveMass(4200, 3115.0, 7571.6, -0.419); },
         -0x1.9ad339c9518b6p-14, "Q / (t2 - t1) / c",
         [] { return static_cast<double>(W(3115.0) / (W(-0.419) - W(7571.6)) / 4200); }},
        {"initial temperature: quotient stays wide",
         [] { return SolveInitialTemperature(1087, 0.033, 779.017, -85.76); },
         -0x1.ade8a2237c3d1p+6, "quotient rounded to double: t2 - double(Q / d)",
         [] { return -85.76 - 779.017 / (1087 * 0.033); }},
        {"initial temperature: d rounded to double",
         [] { return SolveInitialTemperature(4200, 0.046, 31019.0, 0.02); },
         -0x1.41115232138c2p+7, "d left in the working format",
         [] { return static_cast<double>(W(0.02) - W(31019.0) / (4200 * W(0.046))); }},
        {"final temperature: quotient stays wide",
         [] { return SolveFinalTemperature(460, 1.0, -3384.6, -0.01); }, -0x1.d78a766d8602bp+2,
         "quotient rounded to double: double(Q / d) + t1",
         [] { return -3384.6 / (460 * 1.0) + -0.01; }},
        {"specific heat: d rounded to double",
         [] { return SolveSpecificHeat(-732.02, 4180.0, -659.56, 68155.1); },
         -0x1.5591161f3b209p-19, "d left in the working format",
         [] { return static_cast<double>(W(-732.02) / ((W(68155.1) - W(-659.56)) * W(4180.0))); }},
        {"specific heat: one division by d",
         [] { return SolveSpecificHeat(-732.02, 4180.0, -659.56, 68155.1); },
         -0x1.5591161f3b209p-19, "Q / (t2 - t1) / m",
         [] { return static_cast<double>(W(-732.02) / (W(68155.1) - W(-659.56)) / W(4180.0)); }},
    };
    for (const OrderRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(SameDouble(row.expected, row.solve()));
        // A failure here says nothing against the solver. It means the operands no longer separate
        // the two ways of computing, and the row needs other numbers to be of use.
        EXPECT_NE(Bits(row.expected), Bits(row.wrong()))
            << "the row does not tell the solver from: " << row.wrong_way;
    }
}

// ---------------------------------------------------------------------------
// Faults and special values, solver by solver

struct SolverRow {
    const char* name;
    // Called twice by ExpectFault and, when no fault is expected, once more by CheckRows, so it
    // must give the same outcome each time.
    std::function<double()> solve;
    Fault fault;
    double expected;  // when no fault; NaN means "any NaN"
};

// Shared by the tests of all five solvers. The fault is checked first and the value only when
// there is one, so a row that expects a fault may leave 0 as its expected value.
void CheckRows(const std::vector<SolverRow>& rows) {
    for (const SolverRow& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectFault(row.fault, row.solve);
        if (row.fault == Fault::None) {
            // Compared by bits, so rows that expect -0.0 fail on +0.0, while a row that expects
            // NaN takes any NaN.
            EXPECT_TRUE(SameDouble(row.expected, row.solve()));
        }
    }
}

// The rows follow the order d = double(t2 - t1), then c * d, then times m, with one rounding at
// the end. The rise from -DBL_MAX to DBL_MAX overflows at d even with c = 0. But 4 * DBL_MAX is
// fine in the working format, and times 0.25 it is DBL_MAX again. In the last row a signalling NaN
// mass would give EInvalidOp; the expected EOverflow shows that d is settled before m is touched.
TEST(SolveHeatQuantity, FaultsAndSpecialValues) {
    // The sign of a zero result follows the signs of the factors. With c = 0 and a fall of 10, 0 *
    // -10 is -0; times a mass of 1 it stays -0, and times -1 it becomes +0.
    CheckRows({
        {"product beyond the double range", [] { return SolveHeatQuantity(4200, 1e305, 0, 1); },
         Fault::Overflow, 0},
        {"t2 - t1 beyond the double range: fault at d even though c = 0",
         [] { return SolveHeatQuantity(0, 1, -kMax, kMax); }, Fault::Overflow, 0},
        {"c·d beyond the double range but the product back inside it",
         [] { return SolveHeatQuantity(4, 0.25, 0, kMax); }, Fault::None, kMax},
        {"c = 0 and a fall in temperature give -0", [] { return SolveHeatQuantity(0, 1, 10, 0); },
         Fault::None, -0.0},
        {"c = 0, fall, negative mass give +0", [] { return SolveHeatQuantity(0, -1, 10, 0); },
         Fault::None, 0.0},
        {"c = 0, rise, negative mass give -0", [] { return SolveHeatQuantity(0, -1, 0, 10); },
         Fault::None, -0.0},
        {"t1 = t2 gives +0", [] { return SolveHeatQuantity(4200, 3, 5, 5); }, Fault::None, 0.0},
        {"subnormal result is quiet",
         [] { return SolveHeatQuantity(1, 0x1p-1000, 0, 0x1p-60); }, Fault::None, 0x1p-1060},
        {"result below the subnormals becomes +0 quietly",
         [] { return SolveHeatQuantity(1, 0x1p-1000, 0, 0x1p-100); }, Fault::None, 0.0},
        {"inf - inf", [] { return SolveHeatQuantity(4200, 1, kInf, kInf); }, Fault::InvalidOp, 0},
        {"-inf - -inf", [] { return SolveHeatQuantity(4200, 1, -kInf, -kInf); }, Fault::InvalidOp,
         0},
        {"0 · inf (c = 0, infinite rise)", [] { return SolveHeatQuantity(0, 1, 0, kInf); },
         Fault::InvalidOp, 0},
        {"inf · 0 (infinite rise, m = 0)", [] { return SolveHeatQuantity(4200, 0, 0, kInf); },
         Fault::InvalidOp, 0},
        {"infinite rise", [] { return SolveHeatQuantity(4200, 2, 0, kInf); }, Fault::None, kInf},
        {"infinite rise, negative mass", [] { return SolveHeatQuantity(4200, -2, -kInf, 0); },
         Fault::None, -kInf},
        {"infinite mass", [] { return SolveHeatQuantity(4200, kInf, 0, 1); }, Fault::None, kInf},
        {"quiet NaN mass propagates", [] { return SolveHeatQuantity(4200, kQuietNaN, 0, 1); },
         Fault::None, kQuietNaN},
        {"signalling NaN mass", [] { return SolveHeatQuantity(4200, kSignallingNaN, 0, 1); },
         Fault::InvalidOp, 0},
        {"signalling NaN t1", [] { return SolveHeatQuantity(4200, 1, kSignallingNaN, 1); },
         Fault::InvalidOp, 0},
        {"d faults before the mass is used",
         [] { return SolveHeatQuantity(4200, kSignallingNaN, -kMax, kMax); }, Fault::Overflow, 0},
    });
}

// Here d is (t2 - t1) * c, and the difference stays wide until the product is rounded to double.
// So the rise of 2 * DBL_MAX with c = 0 gives d = 0 and a division by zero, where the heat formula
// overflows on the same temperatures. The rounded d must fit a double even if the mass would be
// tiny: 1e305 * 4200 is 4.2e308 and faults.
TEST(SolveMass, FaultsAndSpecialValues) {
    // A zero divisor has three outcomes, chosen by Q: a nonzero finite Q raises EZeroDivide, a
    // zero of either sign raises EInvalidOp, and an infinite Q gives an infinity without a fault.
    // In the subnormal row 3 units of 2^-1074 over 2 make 1.5 units, and the tie goes to the even
    // 2.
    CheckRows({
        {"no substance picked (c = 0), Q != 0", [] { return SolveMass(0, 672000, 20, 100); },
         Fault::ZeroDivide, 0},
        {"no substance picked (c = 0), Q = 0", [] { return SolveMass(0, 0, 20, 100); },
         Fault::InvalidOp, 0},
        {"t1 = t2, Q != 0", [] { return SolveMass(4200, -5, 37, 37); }, Fault::ZeroDivide, 0},
        {"t1 = t2, Q = -0", [] { return SolveMass(4200, -0.0, 37, 37); }, Fault::InvalidOp, 0},
        {"d beyond the double range, m would be tiny",
         [] { return SolveMass(4200, 1e300, 0, 1e305); }, Fault::Overflow, 0},
        {"m beyond the double range", [] { return SolveMass(4200, 1e308, 0, 1e-10); },
         Fault::Overflow, 0},
        {"t2 - t1 beyond the double range times c = 0 is a zero d",
         [] { return SolveMass(0, 1, -kMax, kMax); }, Fault::ZeroDivide, 0},
        {"Q = 0 over a fall gives -0", [] { return SolveMass(4200, 0, 1, 0); }, Fault::None, -0.0},
        {"underflow to +0 is quiet", [] { return SolveMass(4200, 0x1p-1074, 0, 1); }, Fault::None,
         0.0},
        {"subnormal tie goes to even",
         [] { return SolveMass(2, std::ldexp(3.0, -1074), 0, 1); }, Fault::None,
         std::ldexp(2.0, -1074)},
        {"inf / 0 is inf without a fault", [] { return SolveMass(4200, kInf, 5, 5); },
         Fault::None, kInf},
        {"-inf / +0 is -inf", [] { return SolveMass(4200, -kInf, 5, 5); }, Fault::None, -kInf},
        {"finite / inf is +0", [] { return SolveMass(4200, 1, 0, kInf); }, Fault::None, 0.0},
        {"negative finite / inf is -0", [] { return SolveMass(4200, -1, 0, kInf); }, Fault::None,
         -0.0},
        {"inf / inf", [] { return SolveMass(4200, kInf, 0, kInf); }, Fault::InvalidOp, 0},
        {"inf - inf in d", [] { return SolveMass(4200, 1, kInf, kInf); }, Fault::InvalidOp, 0},
        {"infinite rise times c = 0", [] { return SolveMass(0, 1, 0, kInf); }, Fault::InvalidOp,
         0},
        {"quiet NaN Q over zero d propagates", [] { return SolveMass(4200, kQuietNaN, 5, 5); },
         Fault::None, kQuietNaN},
        {"signalling NaN Q", [] { return SolveMass(4200, kSignallingNaN, 0, 1); },
         Fault::InvalidOp, 0},
    });
}

// The divisor c * m is rounded to double, Q is divided by it, and the quotient is taken from t2.
// The order shows in the row with m = 0 and a signalling NaN t2: the division faults first, so the
// result is EZeroDivide and not EInvalidOp.
TEST(SolveInitialTemperature, FaultsAndSpecialValues) {
    // The overflow may come at either rounding: 4200 * 1e305 is too large as a divisor, and
    // -DBL_MAX - DBL_MAX only as the final result. A very small divisor is no fault in itself:
    // 2^-100 / 2^-1074 is 2^974, which still fits.
    CheckRows({
        {"m = 0, Q != 0", [] { return SolveInitialTemperature(4200, 0, 1, 20); },
         Fault::ZeroDivide, 0},
        {"c = 0, Q != 0", [] { return SolveInitialTemperature(0, 2, -1, 20); }, Fault::ZeroDivide,
         0},
        {"m = 0, Q = 0", [] { return SolveInitialTemperature(4200, 0, 0, 20); }, Fault::InvalidOp,
         0},
        {"c = 0, Q = 0", [] { return SolveInitialTemperature(0, 2, 0, 20); }, Fault::InvalidOp,
         0},
        {"c·m beyond the double range", [] { return SolveInitialTemperature(4200, 1e305, 1, 0); },
         Fault::Overflow, 0},
        {"t1 beyond the double range", [] { return SolveInitialTemperature(1, 1, kMax, -kMax); },
         Fault::Overflow, 0},
        {"a tiny c·m gives a large but finite t1",
         [] { return SolveInitialTemperature(1, 0x1p-1074, 0x1p-100, 0); }, Fault::None,
         -0x1p974},
        {"-0 - +0 is -0", [] { return SolveInitialTemperature(4200, 1, 0, -0.0); }, Fault::None,
         -0.0},
        {"infinite mass: the quotient is +0", [] { return SolveInitialTemperature(4200, kInf, 5, 7); },
         Fault::None, 7},
        {"infinite Q", [] { return SolveInitialTemperature(4200, 1, kInf, 7); }, Fault::None,
         -kInf},
        {"inf - inf", [] { return SolveInitialTemperature(4200, 1, kInf, kInf); },
         Fault::InvalidOp, 0},
        {"c = 0 times infinite mass", [] { return SolveInitialTemperature(0, kInf, 1, 0); },
         Fault::InvalidOp, 0},
        {"infinite Q over m = 0", [] { return SolveInitialTemperature(4200, 0, kInf, 0); },
         Fault::None, -kInf},
        {"signalling NaN t2", [] { return SolveInitialTemperature(4200, 1, 1, kSignallingNaN); },
         Fault::InvalidOp, 0},
        {"quotient faults before t2 is used",
         [] { return SolveInitialTemperature(4200, 0, 1, kSignallingNaN); }, Fault::ZeroDivide,
         0},
        {"quiet NaN t2 propagates",
         [] { return SolveInitialTemperature(4200, 1, 1, kNegativeQuietNaNPayload); },
         Fault::None, kQuietNaN},
    });
}

// The same quotient as for the initial temperature, but added to t1. The addition decides the sign
// of a zero: -0 / 4200 is -0, and -0 + -0 stays -0, while +0 + -0 is +0. These two rows would
// catch a solver that normalises zeros or adds a plain 0 along the way.
TEST(SolveFinalTemperature, FaultsAndSpecialValues) {
    // With an infinite mass the heat no longer changes the temperature: 3 / -inf is -0, and -0 + 5
    // returns t1 itself. An infinite Q over an infinite mass has no such answer and is invalid.
    CheckRows({
        {"m = 0, Q != 0", [] { return SolveFinalTemperature(4200, 0, 1, 20); },
         Fault::ZeroDivide, 0},
        {"c = 0, Q != 0", [] { return SolveFinalTemperature(0, 2, 1, 20); }, Fault::ZeroDivide,
         0},
        {"m = -0, Q = 0", [] { return SolveFinalTemperature(4200, -0.0, 0, 20); },
         Fault::InvalidOp, 0},
        {"c = 0, Q = 0", [] { return SolveFinalTemperature(0, 2, 0, 20); }, Fault::InvalidOp, 0},
        {"c·m beyond the double range", [] { return SolveFinalTemperature(-4200, 1e305, 1, 0); },
         Fault::Overflow, 0},
        {"t2 beyond the double range", [] { return SolveFinalTemperature(1, 1, kMax, kMax); },
         Fault::Overflow, 0},
        {"-0 + -0 is -0", [] { return SolveFinalTemperature(4200, 1, -0.0, -0.0); }, Fault::None,
         -0.0},
        {"+0 + -0 is +0", [] { return SolveFinalTemperature(4200, 1, 0.0, -0.0); }, Fault::None,
         0.0},
        {"inf + -inf", [] { return SolveFinalTemperature(4200, 1, kInf, -kInf); },
         Fault::InvalidOp, 0},
        {"inf + inf", [] { return SolveFinalTemperature(4200, 1, kInf, kInf); }, Fault::None,
         kInf},
        {"finite Q over infinite mass", [] { return SolveFinalTemperature(4200, -kInf, 3, 5); },
         Fault::None, 5},
        {"infinite Q over infinite mass", [] { return SolveFinalTemperature(4200, kInf, kInf, 5); },
         Fault::InvalidOp, 0},
    });
}

// Here d is (t2 - t1) * m, rounded to double only after the product, and that rounding may turn a
// nonzero divisor into zero: 1e-30 * 1e-300 is 1e-330, below half the smallest subnormal. The
// fault is then EZeroDivide; with d kept wide the quotient of 1e330 would overflow instead.
TEST(SolveSpecificHeat, FaultsAndSpecialValues) {
    // The difference alone may pass the double range if m brings it back. From -DBL_MAX to DBL_MAX
    // the rise is 2 * DBL_MAX, times 0.25 it is DBL_MAX / 2, and 1 over that rounds to the
    // subnormal 2^-1023.
    CheckRows({
        {"t1 = t2, Q != 0", [] { return SolveSpecificHeat(672000, 2, 20, 20); },
         Fault::ZeroDivide, 0},
        {"m = 0, Q != 0", [] { return SolveSpecificHeat(672000, 0, 20, 100); },
         Fault::ZeroDivide, 0},
        {"d = 0, Q = 0", [] { return SolveSpecificHeat(0, 2, 20, 20); }, Fault::InvalidOp, 0},
        {"d too small for a double becomes zero",
         [] { return SolveSpecificHeat(1, 1e-300, 0, 1e-30); }, Fault::ZeroDivide, 0},
        {"d too small for a double, Q = 0", [] { return SolveSpecificHeat(0, 1e-300, 0, 1e-30); },
         Fault::InvalidOp, 0},
        {"d beyond the double range", [] { return SolveSpecificHeat(1, 4, 0, kMax); },
         Fault::Overflow, 0},
        {"c beyond the double range", [] { return SolveSpecificHeat(1e300, 1e-10, 0, 1e-10); },
         Fault::Overflow, 0},
        {"t2 - t1 beyond the double range, d back inside it",
         [] { return SolveSpecificHeat(1, 0.25, -kMax, kMax); }, Fault::None, 0x1p-1023},
        {"subnormal c is quiet", [] { return SolveSpecificHeat(0x1p-1000, 1, 0, 0x1p60); },
         Fault::None, 0x1p-1060},
        {"0 · inf in d", [] { return SolveSpecificHeat(1, kInf, 5, 5); }, Fault::InvalidOp, 0},
        {"inf / inf", [] { return SolveSpecificHeat(kInf, 1, 0, kInf); }, Fault::InvalidOp, 0},
        {"inf over zero d", [] { return SolveSpecificHeat(-kInf, 2, 5, 5); }, Fault::None, -kInf},
        {"finite over infinite d", [] { return SolveSpecificHeat(-7, 2, 0, kInf); }, Fault::None,
         -0.0},
    });
}

// ---------------------------------------------------------------------------
// SuggestSubstance

TEST(SuggestSubstance, NearestRowWithinReach) {
    struct Row {
        const char* name;
        double c;
        // Empty means that no row lies within reach, which is an ordinary answer and not a fault.
        std::optional<int> row;
    };
    const double two63 = 0x1p63;
    // The value is first rounded to a whole number, ties to even, and then the nearest capacity
    // less than 10000 away wins, the earlier row on a tie. 378.5 becomes 378, which is 2 from both
    // 376 and 380, so row 9 is chosen; rounding the half up to 379 would give row 11. At the upper
    // end 14199.5 becomes 14200, exactly 10000 from 4200, and finds nothing. The rows near 2^32
    // would find water if the value were cut to 32 bits.
    const Row rows[] = {
        {"water", 4200, 3},
        {"460: the first of three rows", 460, 6},
        {"920: Кирпич before Поливинилхлорид", 920, 8},
        {"840: Стекло before Фреон-12", 840, 19},
        {"2400: Глицерин before Дерево", 2400, 4},
        {"376: Латунь before Цинк", 376, 9},
        {"378: tie between Латунь and Медь", 378, 9},
        {"378.5 rounds to 378", 378.5, 9},
        {"379", 379, 11},
        {"377.5 rounds to 378", 377.5, 9},
        {"379.5 rounds to 380", 379.5, 11},
        {"-4200 finds the smallest capacity", -4200, 18},
        {"-0.5 rounds to 0", -0.5, 18},
        {"-0", -0.0, 18},
        {"14199.4 rounds to 14199", 14199.4, 3},
        {"14199", 14199, 3},
        {"14199.5 rounds to 14200", 14199.5, std::nullopt},
        {"14200 lies exactly 10000 away", 14200, std::nullopt},
        {"-9873 lies 9999 from Свинец", -9873, 18},
        {"-9872.5 rounds to -9872", -9872.5, 18},
        {"-9873.5 rounds to -9874", -9873.5, std::nullopt},
        {"-9874", -9874, std::nullopt},
        {"2^32 + 4200 (no 32-bit wraparound)", 4294971496.0, std::nullopt},
        {"-2^32 + 4200", -4294963096.0, std::nullopt},
        {"largest double below 2^63", std::nextafter(two63, 0.0), std::nullopt},
        {"-2^63 is still a 64-bit integer", -two63, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::optional<int> got;
        // The assignment stands inside the macro so that a throw is reported for this row and the
        // loop goes on; got then stays empty.
        EXPECT_NO_THROW(got = SuggestSubstance(row.c));
        EXPECT_EQ(got, row.row);
    }
}

TEST(SuggestSubstance, EveryWholeNumberFromMinus9873To14199FindsARow) {
    // The sweep starts 17 values below the lower limit and ends 11 above the upper one, so both
    // edges are crossed and an off-by-one in the reach shows on either side.
    for (int r = -9890; r <= 14210; ++r) {
        const std::optional<int> got = SuggestSubstance(r);
        // The limits come from the smallest and largest capacities with a reach of 9999: 126 -
        // 9999 = -9873 and 4200 + 9999 = 14199. A change to either capacity moves them.
        const bool inside = r >= -9873 && r <= 14199;
        // ASSERT stops at the first wrong value; a mistake in the search would otherwise print
        // thousands of failures. It also guards the dereference of got below.
        ASSERT_EQ(got.has_value(), inside) << "r = " << r;
        if (!got) continue;
        // The chosen row is at least as near as every row, and strictly
        // nearer than every earlier row.
        const int dist = std::abs(r - Substances[*got].HeatCapacity);
        for (int i = 0; i < 28; ++i) {
            const int other = std::abs(r - Substances[i].HeatCapacity);
            // An earlier row at the same distance should have been chosen instead, hence the
            // strict comparison. At 460, row 6 passes against rows 13 and 23, but row 13 as the
            // answer would fail against row 6.
            if (i < *got) {
                ASSERT_GT(other, dist) << "r = " << r << ", row " << i;
            } else {
                // Includes the chosen row itself, whose distance is equal, and later rows that tie
                // with it.
                ASSERT_GE(other, dist) << "r = " << r << ", row " << i;
            }
        }
    }
}

// Separates two kinds of no: a value too far from the table gives an empty result, but one that
// can't be turned into a 64-bit integer raises EInvalidOp. A quiet NaN faults here too, though the
// solvers let it through, so a NaN heat capacity is stopped at this step.
TEST(SuggestSubstance, ValuesWithoutA64BitIntegerAreInvalid) {
    struct Row {
        const char* name;
        double c;
    };
    // The range is not symmetric. -2^63 is a 64-bit integer and is accepted in the test above,
    // while +2^63 is one past the largest. Doubles of this size are 2048 apart beyond 2^63, so the
    // next one below -2^63 is already outside.
    const Row rows[] = {
        {"2^63", 0x1p63},
        {"-2^63 - 2048 (next double below -2^63)", std::nextafter(-0x1p63, -kInf)},
        {"1e300", 1e300},
        {"-DBL_MAX", -kMax},
        {"+inf", kInf},
        {"-inf", -kInf},
        {"quiet NaN", kQuietNaN},
        {"negative quiet NaN", kNegativeQuietNaNPayload},
        {"signalling NaN", kSignallingNaN},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The returned optional is ignored, since only the fault counts. An empty result in place
        // of EInvalidOp fails the row.
        ExpectFault(Fault::InvalidOp, [&] { return SuggestSubstance(row.c); });
    }
}

}  // namespace
}  // namespace kalorin
