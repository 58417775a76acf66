// Variants for a class: the generator's numbers, pinned sheets, every
// kind's checks over a thousand variants, and the codes a pupil types.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "core/check/variants.h"
#include "core/number/number_text.h"
#include "core/physics/phase_stages.h"
#include "core/physics/substances.h"
#include "tests/core/school_text.h"

namespace kalorin {
namespace {

// Taken from the program's own list, so a kind added there enters every test below that loops over
// AllKinds(), and lands in a failing default branch until it has checks of its own.
std::vector<VariantKind> AllKinds() {
    std::vector<VariantKind> kinds;
    for (const VariantKindItem& item : VariantKinds()) kinds.push_back(item.kind);
    return kinds;
}

// Row n − 1 holds kind n: this holds only while the list runs in the order of the enum's values,
// starting from 1 and without gaps.
std::string KindName(VariantKind kind) { return std::string(VariantKinds()[static_cast<int>(kind) - 1].words); }

TEST(VariantRandomTest, IsSplitMix64WithItsPublishedOutputs) {
    // The first outputs of SplitMix64 from the seed 0, as its reference
    // implementation gives them: another generator or step fails here.
    VariantRandom random(0);
    // Each call moves the generator on, so the three lines must keep this order: they are the
    // first, second and third outputs.
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4ULL);
    EXPECT_EQ(random.Next(), 0x06C45D188009454FULL);
}

TEST(VariantRandomTest, DrawsBelowABoundByTheHighHalfOfTheProduct) {
    // The high 64 bits of output·n: the top of the range maps to n − 1, the
    // bottom to 0, and every draw stays below n.
    VariantRandom random(0);
    // Needs a fresh generator, since the literal is its first output. The divisor is 2^64 / 10
    // rounded up, so the quotient is the tenth of the range the output falls in: 0xE220… is about
    // 0.883 of the range, which gives 8.
    EXPECT_EQ(random.Below(10), 0xE220A8397B1DCDAFULL / (UINT64_MAX / 10 + 1));
    VariantRandom many(12345);
    std::set<std::uint64_t> seen;
    for (int i = 0; i < 1000; ++i) {
        // The fixed seed 12345 makes the thousand draws the same on every run, so the count of
        // seven values below cannot fail by chance.
        const std::uint64_t draw = many.Below(7);
        ASSERT_LT(draw, 7u);
        seen.insert(draw);
    }
    EXPECT_EQ(seen.size(), 7u) << "every value of the range is drawn";
}

TEST(VariantSeedTest, EachPartOfTheSeedChangesIt) {
    // The base that the four comparisons below are set against: each of them changes one argument
    // and leaves the other three alone.
    const std::uint64_t seed = VariantSeed(17, 5, VariantKind::IceMelting, 0);
    // The inequalities would still hold if every seed changed at once. This number would not, and
    // a changed seed means other problems under codes already printed.
    EXPECT_EQ(seed, 0x2C5E54B503F2CBC9ULL);
    EXPECT_NE(seed, VariantSeed(18, 5, VariantKind::IceMelting, 0));
    EXPECT_NE(seed, VariantSeed(17, 6, VariantKind::IceMelting, 0));
    EXPECT_NE(seed, VariantSeed(17, 5, VariantKind::WaterBoiling, 0));
    EXPECT_NE(seed, VariantSeed(17, 5, VariantKind::IceMelting, 1));
}

// ---- Pinned sheets --------------------------------------------------------

struct Pinned {
    std::int64_t sheet;
    // Counted from 1, while the test reads the vector at variant − 1. The sheet it builds is
    // number 17 with five variants, so a row must name sheet 17 and a variant from 1 to 5.
    int variant;
    VariantKind kind;
    const char* sentence;
    // Passed through Nb before it is compared, while the sentence is compared as it stands. The
    // «~» notation therefore belongs in this field and not in the sentence.
    const char* answer;
};

// Exact problems of a few sheets: a change of the generator, a range, a
// rounding or a sentence's words shows here first.
const Pinned kPinned[] = {
    {17, 1, VariantKind::HeatQuantity, "Какое количество теплоты нужно, чтобы нагреть 50 г цинка от 15 до 105 °С?",
     "Q = 1692 Дж"},
    {17, 1, VariantKind::SpecificHeat,
     "На нагревание куска металла массой 900 г от 25 до 120 °С ушло 76,95 кДж теплоты. Какова удельная "
     "теплоёмкость металла? Что это за металл?",
     "c = 900 Дж/(кг·°С), алюминий"},
    {17, 5, VariantKind::IceMelting,
     "Сколько теплоты нужно, чтобы 3 кг льда, взятого при −10 °С, превратить в воду при 60 °С?",
     "Q = 1~839~000 Дж"},
    {17, 5, VariantKind::WaterBoiling,
     "До какой температуры нагреется 0,5 кг воды, взятой при 15 °С, если ей сообщить 0,4 МДж теплоты? "
     "Сколько воды при этом выкипит?",
     "t₂ = 100 °С, выкипит ≈ 0,0963 кг воды"},
    {17, 2, VariantKind::WaterFreezing,
     "Сколько теплоты выделится, если 4 кг воды, взятой при 26 °С, превратить в лёд при −16 °С?",
     "Q = −1~931~200 Дж (выделится 1~931~200 Дж)"},
    {17, 2, VariantKind::Calorimeter,
     "В алюминиевый калориметр массой 150 г налили 300 г воды при 23 °С и опустили стальной брусок массой "
     "250 г, нагретый до 100 °С. Какая температура установится в калориметре?",
     "θ ≈ 28,9 °С"},
    {17, 5, VariantKind::IceMeltsInPart,
     "В 1,5 кг воды при 24 °С бросили 2 кг льда, взятого при −8 °С. Какая температура установится? Сколько "
     "льда растает?",
     "θ = 0 °С, растает ≈ 0,346 кг льда"},
    {17, 1, VariantKind::FuelBurnt,
     "Сколько спирта нужно сжечь, чтобы нагреть 2 кг воды от 10 до 60 °С, если КПД нагревателя 45 %?",
     "mт ≈ 0,0346 кг"},
    {17, 2, VariantKind::Heater,
     "За какое время электрический чайник мощностью 0,8 кВт нагреет 2,5 кг воды от 25 до 50 °С, если его КПД "
     "60 %?",
     "τ ≈ 547 с"},
    {17, 1, VariantKind::SteamIntoWater,
     "10 г пара при 100 °С впустили в 1,5 кг воды при 21 °С. Какая температура установится?", "θ ≈ 25,1 °С"},
    {17, 4, VariantKind::MetalSolidifying,
     "В 0,4 кг воды при 29 °С влили 500 г жидкого олова, взятого при температуре плавления 232 °С. Какая "
     "температура установится?",
     "θ ≈ 58,4 °С"},
};

TEST(PinnedSheetTest, SheetSeventeenHoldsItsProblems) {
    // Every kind is asked for, so a row may pin any of them without a change here.
    const VariantSheet sheet = MakeSheet(17, 5, AllKinds());
    // Must stop the test on failure: the loop indexes the vector with no check of its own.
    ASSERT_EQ(sheet.variants.size(), 5u);
    for (const Pinned& pinned : kPinned) {
        const Variant& variant = sheet.variants[static_cast<std::size_t>(pinned.variant - 1)];
        // Looked up by kind and not by place, so the rows of kPinned may stand in any order.
        const auto problem = std::find_if(variant.problems.begin(), variant.problems.end(),
                                          [&](const VariantProblem& p) { return p.kind == pinned.kind; });
        // An ASSERT because the lines after it dereference the iterator, which may not be done at
        // end().
        ASSERT_NE(problem, variant.problems.end()) << KindName(pinned.kind);
        EXPECT_EQ(problem->sentence, pinned.sentence) << problem->code;
        EXPECT_EQ(problem->answer, Nb(pinned.answer)) << problem->code;
        EXPECT_EQ(problem->code, ProblemCode(17, pinned.variant, pinned.kind));
    }
}

TEST(PinnedSheetTest, OtherSheetsHoldTheirProblems) {
    // Variant 40 and sheet 999999 stand at the upper ends of the ranges that the messages for
    // typed codes give, and sheet 1 at the lower end.
    const struct {
        std::int64_t sheet;
        int variant;
        VariantKind kind;
    } kOthers[] = {
        {1, 40, VariantKind::Mixing},
        {999999, 1, VariantKind::InitialTemperature},
        {250, 12, VariantKind::IceMeltsWholly},
    };
    // Gathered into a map and compared once, so a failure prints all the problems together and not
    // the first alone.
    std::map<std::string, std::string> seen;
    for (const auto& other : kOthers) {
        const std::optional<VariantProblem> problem = ProblemOf(other.sheet, other.variant, other.kind);
        ASSERT_TRUE(problem) << other.sheet << "-" << other.variant;
        seen[problem->code] = problem->sentence + " | " + problem->answer;
    }
    // The answers can be worked by hand. Mixing: (0,25·20 + 4·60) / 4,25 = 57,6 °С. Zinc, with c =
    // 376: 244 400 / (376·5) = 130 degrees above 40, so 170 °С. The keys show the code's form as
    // well: the variant takes two digits, the sheet and the kind are not padded.
    const std::map<std::string, std::string> expected = {
        {"1-40-9", "В 0,25 кг воды при 20 °С влили 4 кг воды при 60 °С. Какая температура установится? | θ ≈ 57,6 °С"},
        {"999999-01-3",
         "Кусок цинка массой 5 кг, остывая до 40 °С, отдал 244,4 кДж теплоты. Какой была его начальная "
         "температура? | t₁ = 170 °С"},
        {"250-12-11",
         "В 2,5 кг воды при 70 °С бросили 200 г льда, взятого при −6 °С. Какая температура установится? | "
         "θ ≈ 58,6 °С"},
    };
    EXPECT_EQ(seen, expected);
}

TEST(PinnedSheetTest, AVariantStaysWhateverElseTheSheetHolds) {
    // The same problem alone, on a sheet of one kind, of thirty variants and
    // of every kind: nothing else on the sheet shifts it.
    const std::optional<VariantProblem> alone = ProblemOf(17, 5, VariantKind::Calorimeter);
    ASSERT_TRUE(alone);
    for (const VariantSheet& sheet : {MakeSheet(17, 5, {VariantKind::Calorimeter}),
                                      MakeSheet(17, 30, {VariantKind::Heater, VariantKind::Calorimeter}),
                                      MakeSheet(17, 40, AllKinds())}) {
        // Variant 5 is at index 4. The sheets hold 5, 30 and 40 variants, so it is there in each,
        // and at() would throw on a shorter one.
        const Variant& fifth = sheet.variants.at(4);
        const auto problem = std::find_if(fifth.problems.begin(), fifth.problems.end(),
                                          [](const VariantProblem& p) { return p.kind == VariantKind::Calorimeter; });
        ASSERT_NE(problem, fifth.problems.end());
        EXPECT_EQ(problem->sentence, alone->sentence);
        // The documents are compared as plain text, so this covers the solution's words and
        // numbers.
        EXPECT_EQ(PlainText(problem->document), PlainText(alone->document));
    }
}

TEST(SheetTest, HoldsItsVariantsInOrderEachWithItsKindsInTheListsOrder) {
    // The kinds are given in the reverse of the list's order on purpose: a sheet that kept the
    // caller's order would fail at problems[0] below.
    const VariantSheet sheet = MakeSheet(3, 12, {VariantKind::Heater, VariantKind::HeatQuantity});
    ASSERT_EQ(sheet.variants.size(), 12u);
    for (std::size_t i = 0; i < sheet.variants.size(); ++i) {
        const Variant& variant = sheet.variants[i];
        EXPECT_EQ(variant.number, static_cast<int>(i + 1));
        EXPECT_EQ(variant.code, VariantCode(3, static_cast<int>(i + 1)));
        ASSERT_EQ(variant.problems.size(), 2u);
        EXPECT_EQ(variant.problems[0].kind, VariantKind::HeatQuantity);
        EXPECT_EQ(variant.problems[1].kind, VariantKind::Heater);
    }
    // The code pads the variant to two digits, 5 to «05», while the heading beside it writes a
    // plain 5.
    EXPECT_EQ(sheet.variants[4].code, "3-05");
    EXPECT_EQ(sheet.variants[4].heading, "Лист 3, вариант 5");
    EXPECT_EQ(sheet.variants[11].code, "3-12");
}

TEST(SheetTest, ASheetOutsideTheRangesIsEmpty) {
    // Each call breaks one condition and keeps the others valid: the count of variants, then the
    // sheet number, each just below and just above its range, and then the list of kinds.
    EXPECT_TRUE(MakeSheet(17, 0, AllKinds()).variants.empty());
    EXPECT_TRUE(MakeSheet(17, kMaxVariants + 1, AllKinds()).variants.empty());
    EXPECT_TRUE(MakeSheet(0, 5, AllKinds()).variants.empty());
    EXPECT_TRUE(MakeSheet(kMaxSheet + 1, 5, AllKinds()).variants.empty());
    EXPECT_TRUE(MakeSheet(17, 5, {}).variants.empty());
    // The value after the last kind. A sheet asked only for a kind that does not exist has no
    // variants at all, rather than variants without problems.
    EXPECT_TRUE(MakeSheet(17, 5, {static_cast<VariantKind>(kVariantKinds + 1)}).variants.empty());
    // The greatest count is itself allowed, which together with the kMaxVariants + 1 case fixes
    // the limit from both sides.
    EXPECT_EQ(MakeSheet(17, kMaxVariants, {VariantKind::Mass}).variants.size(), static_cast<std::size_t>(kMaxVariants));
}

// ---- Every kind's checks over a thousand variants ----------------------

double FieldValue(const VariantProblem& problem, Quantity quantity) {
    // The caller must have made sure that the problem has a calculator: it is dereferenced here
    // without a check.
    for (const CalculatorFieldText& field : problem.calculator->fields) {
        if (field.quantity == quantity) return ReadNumber(field.text).value;
    }
    // ASSERT cannot be used in a function that returns a value, so the failure is recorded and the
    // run goes on. The NAN returned makes any later «less» or «greater» check on it fail too, as
    // comparisons with NAN are false.
    ADD_FAILURE() << problem.code << ": no field of that quantity";
    return NAN;
}

// No change of state on the way: the plain formula is the whole answer.
bool Plain(int row, double m, double t1, double t2) {
    // A substance with no phase data counts as plain as well: there is no transition to cross, so
    // c·m·Δt is the whole heat.
    const Staging outcome = StagedHeat(row, m, t1, t2).outcome;
    return outcome == Staging::NoTransition || outcome == Staging::NoPhaseData;
}

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The kind's trap and the answer worked again from the fields, apart from
// the generator's own checks.
void CheckCalculatorKind(const VariantProblem& p) {
    // On failure this leaves only this function. The caller finds out through HasFatalFailure().
    ASSERT_TRUE(p.calculator) << p.code;
    for (const CalculatorFieldText& field : p.calculator->fields) {
        EXPECT_EQ(ReadNumber(field.text).position, 0) << p.code << ": the calculator reads «" << field.text << "» whole";
    }
    // A function and not a value, so the table is indexed by the row only in the cases that use c.
    // Mass, FinalTemperature and SpecificHeat do not call it.
    const auto c = [&] { return static_cast<double>(Substances[static_cast<std::size_t>(p.calculator->row)].HeatCapacity); };
    // In a Mass problem the mass is the unknown and is not read: asking FieldValue for a field
    // that is not there would record a failure.
    const double m = p.kind == VariantKind::Mass ? NAN : FieldValue(p, Quantity::m);
    switch (p.kind) {
        case VariantKind::HeatQuantity: {
            EXPECT_LT(m, 1) << p.code;
            // The field holds kilograms and the sentence grams: 0,05 in the field is «50 г» in the
            // words. Rounding to 12 significant digits drops the binary tail a product may carry,
            // so the text matches exactly.
            EXPECT_TRUE(Contains(p.sentence, SchoolNumber(RoundToSignificant(m * 1000, 12)) + " г")) << p.sentence;
            const double t1 = FieldValue(p, Quantity::t1), t2 = FieldValue(p, Quantity::t2);
            EXPECT_TRUE(Plain(p.calculator->row, m, t1, t2)) << p.code << ": no change of state on the way";
            // For zinc, 376·0,05·(105 − 15) = 1692, the pinned «Q = 1692 Дж». The whole string is
            // compared, so an answer written with «≈» would fail.
            EXPECT_EQ(p.answer, "Q = " + SchoolNumber(RoundToSignificant(c() * m * (t2 - t1), 12)) + " Дж");
            break;
        }
        case VariantKind::Mass:
            EXPECT_TRUE(Contains(p.sentence, " кДж ")) << p.sentence;
            // The field is in joules and the sentence in kilojoules, so the heat is at least 1
            // кДж.
            EXPECT_GE(FieldValue(p, Quantity::Q), 1000) << p.code;
            break;
        case VariantKind::InitialTemperature:
{
            const double Q = FieldValue(p, Quantity::Q), t2 = FieldValue(p, Quantity::t2);
            EXPECT_LT(Q, 0) << p.code << ": the heat given off goes in with its minus";
            // Q is negative, so subtracting it raises the temperature: 40 − (−244 400) / (376·5) =
            // 170. With the minus lost, the start would come out colder than the end.
            const double t1 = t2 - Q / (c() * m);
            EXPECT_EQ(p.answer, "t₁ = " + SchoolNumber(RoundToSignificant(t1, 12)) + " °С") << p.code;
            EXPECT_TRUE(Plain(p.calculator->row, m, t1, t2)) << p.code << ": no change of state on the way";
            break;
        }
        case VariantKind::FinalTemperature:
            // This kind has two units to convert, grams and kilojoules, and both must stand in the
            // sentence.
            EXPECT_LT(m, 1) << p.code;
            EXPECT_TRUE(Contains(p.sentence, SchoolNumber(RoundToSignificant(m * 1000, 12)) + " г") &&
                        Contains(p.sentence, " кДж "))
                << p.sentence;
            break;
        case VariantKind::SpecificHeat: {
            // Worked from the fields alone, without the row: 76 950 / (0,9·(120 − 25)) = 900,
            // which is aluminium.
            const double found = FieldValue(p, Quantity::Q) /
                                 (m * (FieldValue(p, Quantity::t2) - FieldValue(p, Quantity::t1)));
            const std::optional<int> row = SuggestSubstance(found);
            ASSERT_TRUE(row) << p.code;
            EXPECT_NEAR(found, Substances[static_cast<std::size_t>(*row)].HeatCapacity, 1e-6) << p.code;
            // The pupil names the metal from its c, so no other row of the table may share the
            // value. Adding a substance with the same c as a metal used here fails this loop.
            for (std::size_t other = 0; other < Substances.size(); ++other) {
                if (static_cast<int>(other) != *row) {
                    EXPECT_NE(Substances[other].HeatCapacity, Substances[static_cast<std::size_t>(*row)].HeatCapacity)
                        << p.code << ": the metal is told by its c alone";
                }
            }
            break;
        }
        case VariantKind::IceMelting:
        case VariantKind::WaterFreezing: {
            const double t1 = FieldValue(p, Quantity::t1), t2 = FieldValue(p, Quantity::t2);
            const StagedSolution staged = StagedHeat(p.calculator->row, m, t1, t2);
            // The result is dereferenced below, so anything but a staged solution must stop here.
            ASSERT_EQ(staged.outcome, Staging::Staged) << p.code;
            const StageKind change = p.kind == VariantKind::IceMelting ? StageKind::Melting : StageKind::Solidifying;
            EXPECT_TRUE(std::any_of(staged.stages.begin(), staged.stages.end(),
                                    [&](const Stage& s) { return s.kind == change; }))
                << p.code;
            // The plain formula's answer is the change left out.
            EXPECT_GT(std::abs(*staged.result - c() * m * (t2 - t1)), 0.1 * std::abs(*staged.result)) << p.code;
            break;
        }
        case VariantKind::WaterBoiling: {
            const double Q = FieldValue(p, Quantity::Q), t1 = FieldValue(p, Quantity::t1);
            // In 17-05 the water starts at 15 °С, and 400 000 / (4200·0,5) adds about 190 degrees,
            // so the plain formula would give about 205 °С.
            EXPECT_GT(t1 + Q / (c() * m), 100) << p.code << ": the plain formula goes past boiling";
            const StagedSolution staged = StagedFinalTemperature(p.calculator->row, m, Q, t1);
            // The partial stage is the one the heat ran out in. Its mass is what boiled away,
            // about 0,0963 of the 0,5 kg in 17-05, and must stay below m, so that some water is
            // left.
            ASSERT_TRUE(staged.partial) << p.code;
            EXPECT_EQ(staged.partial->kind, StageKind::Boiling);
            EXPECT_LT(staged.partial->mass, m);
            break;
        }
        // Reached by a heat-exchange kind that carries a calculator, or by a new kind with no case
        // here.
        default: ADD_FAILURE() << p.code << " is not a calculator's kind";
    }
}

void CheckExchangeKind(const VariantProblem& p) {
    ASSERT_TRUE(p.exchange) << p.code;
    // Solved again from the problem's own input. The reading must succeed and the outcome be
    // Balanced before any figure of the solution is looked at.
    const ExchangePress press = PressExchange(*p.exchange);
    ASSERT_TRUE(press.read) << p.code << ": " << press.message;
    ASSERT_EQ(press.solution.outcome, Balance::Balanced) << p.code << ": " << press.message;
    const ExchangeSolution& s = press.solution;
    switch (p.kind) {
        case VariantKind::Mixing:
            ASSERT_EQ(s.bodies.size(), 2u);
            // With equal masses of water the mean of the two temperatures would already be the
            // answer, and a wrong method would pass. With 0,25 kg at 20 °С and 4 kg at 60 °С the
            // mean is 40 °С, but θ ≈ 57,6 °С.
            EXPECT_NE(p.exchange->bodies[0].mass, p.exchange->bodies[1].mass) << p.code;
            break;
        case VariantKind::Calorimeter:
            // Vessel, water and the hot body. The vessel comes first, and the next check relies on
            // that.
            ASSERT_EQ(s.bodies.size(), 3u);
            EXPECT_GT(s.bodies[0].heat, 0) << p.code << ": the vessel takes heat";
            break;
        case VariantKind::IceMeltsWholly:
            EXPECT_EQ(s.regime, Regime::Whole) << p.code;
            EXPECT_GT(s.finalTemperature, 0) << p.code;
            break;
        case VariantKind::IceMeltsInPart:
            // In 17-05 the water gives 4200·1,5·24 = 151 200 Дж down to 0 °С. Warming the ice
            // takes 2100·2·8 = 33 600 of it, and the remaining 117 600 melts about 0,346 kg of the
            // 2 kg.
            EXPECT_EQ(s.regime, Regime::InPart) << p.code << ": ice is left in every variant";
            // Compared exactly: the solver must return the melting point itself, not a value near
            // it.
            EXPECT_EQ(s.finalTemperature, 0) << p.code;
            ASSERT_TRUE(s.bodies[1].partial) << p.code;
            EXPECT_EQ(s.bodies[1].partial->kind, StageKind::Melting) << p.code;
            break;
        case VariantKind::FuelBurnt:
            // After reading, the efficiency is a fraction: 45 % left as 45 would fail. Heating 2
            // kg of water by 50 degrees takes 420 000 Дж, so the fuel must give 420 000 / 0,45 ≈
            // 933 000.
            EXPECT_LT(press.task.exchange.source.efficiency, 1) << p.code;
            EXPECT_TRUE(Contains(p.sentence, "КПД")) << p.sentence;
            break;
        case VariantKind::Heater:
            EXPECT_LT(press.task.exchange.source.efficiency, 1) << p.code;
            // The power is given in kilowatts, to be turned into watts. In 17-02, 4200·2,5·25 =
            // 262 500 Дж, divided by 800·0,6, is about 547 с.
            EXPECT_TRUE(Contains(p.exchange->power, "кВт")) << p.code;
            break;
        case VariantKind::SteamIntoWater:
        case VariantKind::MetalSolidifying: {
            // Body 2 (steam, or lead or tin molten) at its transition
            // temperature gives off its heat of condensing or solidifying,
            // then cools to θ; the water takes it all.
            ASSERT_EQ(s.bodies.size(), 2u);
            const Body& water = press.task.exchange.bodies[0];
            const Body& hot = press.task.exchange.bodies[1];
            const PhaseRow& phases = *PhasesOf(hot.row);
            const bool steam = p.kind == VariantKind::SteamIntoWater;
            // Only steam is held to a fixed row here. For a metal the row is compared with itself,
            // and the next check narrows it to lead or tin.
            EXPECT_EQ(hot.row, steam ? row::kWater : hot.row) << p.code;
            if (!steam) EXPECT_TRUE(hot.row == row::kLead || hot.row == row::kTin) << p.code;
            EXPECT_TRUE(hot.state == (steam ? State::Gas : State::Liquid))
                << p.code << ": body 2 is given " << (steam ? "as steam" : "molten");
            const double transition = steam ? *phases.boilingPoint : *phases.meltingPoint;
            const double change = steam ? *phases.vaporisationHeat : *phases.fusionHeat;
            // Exactly at the transition, so body 2 has no cooling to do before it changes state.
            // The balance below has no term for such a stage.
            EXPECT_EQ(hot.temperature, transition) << p.code;
            EXPECT_TRUE(s.regime == Regime::Whole) << p.code << ": all of body 2 changes state";
            // This is the heat capacity after the change: condensed steam cools as water, and the
            // metal cools with its row's c.
            const double cHot = Substances[static_cast<std::size_t>(steam ? row::kWater : hot.row)].HeatCapacity;
            const double cWater = Substances[row::kWater].HeatCapacity;
            const double theta = s.finalTemperature;
            EXPECT_GT(theta, water.temperature) << p.code;
            EXPECT_LT(theta, 100) << p.code << ": the water does not boil";
            // For 10 g of steam in 1,5 kg of water at 21 °С, 23 000 + 42·(100 − θ) = 6300·(θ − 21)
            // gives θ ≈ 25,1 °С. The tolerance is a millionth of the heat of the change, here
            // 0,023 Дж.
            EXPECT_NEAR(change * hot.mass + cHot * hot.mass * (transition - theta),
                        cWater * water.mass * (theta - water.temperature), 1e-6 * change * hot.mass)
                << p.code << ": the heat balance";
            // The plain formula, without the change of state, gives θ
            // visibly lower.
            const double plain = (cHot * hot.mass * transition + cWater * water.mass * water.temperature) /
                                 (cHot * hot.mass + cWater * water.mass);
            // In that example the plain formula gives about 21,5 °С, some 3,6 degrees too low.
            // Metals get the smaller margin because their heat of fusion is far less than the heat
            // of vaporising water.
            EXPECT_GT(theta - plain, steam ? 2 : 0.5) << p.code;
            EXPECT_TRUE(Contains(p.sentence, steam ? " пара при 100 °С" : "при температуре плавления")) << p.sentence;
            break;
        }
        default: ADD_FAILURE() << p.code << " is not a heat-exchange kind";
    }
}

// The stages each body goes through, for comparing the variants' work.
std::string StagesOf(const VariantProblem& p) {
    // Builds a string of stage numbers to compare as a whole. The bar after each body keeps their
    // stages apart, so a stage that moved from one body to the other changes the string.
    std::string stages;
    if (p.exchange) {
        for (const HeatPath& body : PressExchange(*p.exchange).solution.bodies) {
            for (const Stage& stage : body.stages) stages += std::to_string(static_cast<int>(stage.kind));
            stages += "|";
        }
    } else {
        const int row = p.calculator->row;
        StagedSolution staged;
        // The unknown decides the solver: WaterBoiling gives Q and seeks the temperature, the next
        // two kinds give both temperatures. The remaining calculator kinds run neither, so their
        // strings are all alike.
        if (p.kind == VariantKind::WaterBoiling) {
            staged = StagedFinalTemperature(row, FieldValue(p, Quantity::m), FieldValue(p, Quantity::Q),
                                            FieldValue(p, Quantity::t1));
        } else if (p.kind == VariantKind::IceMelting || p.kind == VariantKind::WaterFreezing) {
            staged = StagedHeat(row, FieldValue(p, Quantity::m), FieldValue(p, Quantity::t1),
                                FieldValue(p, Quantity::t2));
        }
        for (const Stage& stage : staged.stages) stages += std::to_string(static_cast<int>(stage.kind));
    }
    return stages;
}

TEST(VariantKindsTest, AThousandVariantsOfEachKindSolveCarryTheirTrapAndNoneRepeats) {
    for (const VariantKind kind : AllKinds()) {
        SCOPED_TRACE(KindName(kind));
        // A sheet ends at 40 variants, so a thousand in a row come from SeriesOf and not from
        // MakeSheet.
        const std::vector<VariantProblem> series = SeriesOf(29, 1000, kind);
        // Also guards front() below, which is undefined on an empty vector.
        ASSERT_EQ(series.size(), 1000u) << "every variant found";
        std::set<std::string> sentences;
        const std::string firstStages = StagesOf(series.front());
        for (const VariantProblem& p : series) {
            // insert() reports false when the sentence is already in the set, so one pass finds a
            // repeat anywhere in the series.
            EXPECT_TRUE(sentences.insert(p.sentence).second) << p.code << " repeats: " << p.sentence;
            EXPECT_TRUE(Contains(PlainText(p.document), "Ответ")) << p.code << ": the solution reaches its answer";
            EXPECT_FALSE(p.answer.empty()) << p.code;
            // The heating curve of its solution; a change of state is its plateau.
            EXPECT_FALSE(p.curve.segments.empty()) << p.code << ": " << p.curve.problem;
            // Compared for equality below, so it works both ways: a kind listed here must show a
            // plateau, and any other must not. A new kind with a change of state has to be added
            // to this list.
            const bool changes = kind == VariantKind::IceMelting || kind == VariantKind::WaterBoiling ||
                                 kind == VariantKind::WaterFreezing || kind == VariantKind::IceMeltsWholly ||
                                 kind == VariantKind::IceMeltsInPart || kind == VariantKind::SteamIntoWater ||
                                 kind == VariantKind::MetalSolidifying;
            EXPECT_EQ(std::any_of(p.curve.segments.begin(), p.curve.segments.end(),
                                  [](const CurveSegment& s) { return s.plateau; }),
                      changes)
                << p.code << ": a plateau where the body changes state";
            if (p.calculator) {
                CheckCalculatorKind(p);
            } else {
                CheckExchangeKind(p);
            }
            EXPECT_EQ(StagesOf(p), firstStages) << p.code << ": the same stages as variant 1";
            // An ASSERT in a helper ends only that helper, so the loop must look for itself.
            // Stopping at the first bad problem keeps one mistake from printing thousands of
            // failures.
            if (HasFatalFailure() || HasFailure()) return;
        }
    }
}

TEST(VariantKindsTest, TheSentencesWriteNumbersAsTheSchoolDoes) {
    // A decimal comma and the minus sign, never a full stop or a hyphen.
    for (const VariantKind kind : AllKinds()) {
        for (const VariantProblem& p : SeriesOf(5, 40, kind)) {
            const std::string& s = p.sentence;
            // The bounds leave room for s[i − 1] and s[i + 1]. Writing i + 1 < size() instead of i
            // < size() − 1 avoids an unsigned wrap on an empty string.
            for (std::size_t i = 1; i + 1 < s.size(); ++i) {
                // The cast is needed: Cyrillic letters are bytes above 127 in UTF-8, negative
                // where char is signed, and isdigit is undefined for those.
                const bool digitAfter = std::isdigit(static_cast<unsigned char>(s[i + 1]));
                // A full stop counts only between two digits, so one that ends a sentence passes.
                // Searching by bytes is sound, as UTF-8 never uses ASCII bytes inside a longer
                // character.
                EXPECT_FALSE(s[i] == '.' && digitAfter && std::isdigit(static_cast<unsigned char>(s[i - 1]))) << s;
                EXPECT_FALSE(s[i] == '-' && digitAfter) << s;
            }
            EXPECT_TRUE(s.ends_with("?")) << s;
        }
    }
}

// ---- Codes ---------------------------------------------------------------

TEST(ProblemCodeTest, ACodeGivesItsProblemOrSaysWhyThereIsNone) {
    // The first four rows are spellings that must be understood: spaces, an en dash or a minus
    // sign for the hyphen, and a variant without its zero. The others each reach a message of
    // their own kind: nothing typed, two numbers, not a code, and then each number out of its
    // range.
    const struct {
        const char* typed;
        const char* code;     // the problem found, or
        const char* message;  // why there is none
    } kCases[] = {
        {"17-05-6", "17-05-6", ""},
        {" 17 – 05 – 6 ", "17-05-6", ""},
        {"17-5-6", "17-05-6", ""},
        {"17−05−12", "17-05-12", ""},
        {"", nullptr, "Напишите код задачи, например 17-05-6: он стоит на листе у задачи."},
        {"17-05", nullptr,
         "В коде «17-05» нет номера вида задачи: он стоит на листе у задачи после номера варианта, например 17-05-6."},
        {"абв", nullptr, "Не понял код «абв»: код — это три числа через дефис, например 17-05-6."},
        {"17-05-6-1", nullptr, "Не понял код «17-05-6-1»: код — это три числа через дефис, например 17-05-6."},
        {"0-01-1", nullptr, "Листа 0 не бывает: номера листов от 1 до 999 999."},
        {"17-41-6", nullptr, "Варианта 41 не бывает: на листе варианты от 1 до 40."},
        {"17-00-6", nullptr, "Варианта 0 не бывает: на листе варианты от 1 до 40."},
        {"17-05-17", nullptr, "Вида задачи 17 нет: виды задач пронумерованы от 1 до 16."},
    };
    for (const auto& c : kCases) {
        const ProblemCodeReading reading = ReadProblemCode(c.typed);
        // A null code marks a row that expects no problem, and its message is then compared in
        // full.
        if (c.code) {
            ASSERT_TRUE(reading.problem) << c.typed << ": " << reading.message;
            EXPECT_EQ(reading.problem->code, c.code);
            EXPECT_TRUE(reading.message.empty());
        } else {
            EXPECT_FALSE(reading.problem) << c.typed;
            EXPECT_EQ(reading.message, c.message) << c.typed;
        }
    }
}

TEST(ProblemCodeTest, ACodeGivesTheProblemOfTheSheet) {
    const VariantSheet sheet = MakeSheet(17, 5, AllKinds());
    // Goes through every kind on variant 5, so each printed code must lead back to the very
    // problem it stands beside.
    for (const VariantProblem& p : sheet.variants[4].problems) {
        const ProblemCodeReading reading = ReadProblemCode(p.code);
        ASSERT_TRUE(reading.problem) << p.code;
        EXPECT_EQ(reading.problem->sentence, p.sentence);
        EXPECT_EQ(reading.problem->answer, p.answer);
    }
}

}  // namespace
}  // namespace kalorin
