// Every spoken text the core makes, as the speech engine reads it: the
// worked solutions line by line (plain and in stages) and their answers, the
// announcements (c on a pick, the check's questions), the verdicts of the
// check, the heat-exchange window's solutions, answers, messages and
// verdicts. Each test hands all its texts to espeak-ng in one run.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/check/answer_check.h"
#include "core/check/calculator_press.h"
#include "core/check/exchange_check.h"
#include "core/check/exchange_press.h"
#include "core/notebook/heating_curve.h"
#include "core/notebook/spoken_render.h"
#include "core/notebook/spoken_text.h"
#include "core/notebook/spoken_words.h"
#include "core/number/number_text.h"
#include "core/physics/fuels.h"
#include "core/physics/substances.h"
#include "tests/core/heard_by_engine.h"
#include "core/notebook/heating_curve.h"

namespace kalorin::engine {
namespace {

// A macro and not a function, because GTEST_SKIP returns from the function it stands in: inside a
// helper it would leave the helper and the test would run on. It has to come first in a test body,
// before the engine is asked for readings.
#define SKIP_WITHOUT_ENGINE() \
    if (!EngineAvailable()) GTEST_SKIP() << "espeak-ng is not installed (make test installs it)"

// The checker itself: the school's notation, handed to the engine as it is
// drawn, is heard wrong, each for its reason; its spoken form is heard right.
TEST(HeardByEngineTest, TheNotationAsDrawnIsHeardWrongAndItsSpokenFormRight) {
    SKIP_WITHOUT_ENGINE();
    // One drawn text, the finding it must cause and the spoken form that must cause none.
    struct Row {
        const char* drawn;
        const char* wrong;  // a part of what the checker says
        const char* said;
    };
    // The two voice rows depend on the engine's phonemes; the other findings follow from the text
    // alone. A drawn text may break several rules at once: the first row also has a Latin «Q» and
    // the unit sign «Дж». That is why «wrong» holds a part of the message and not the whole. The
    // spoken forms may keep digits where no listed preposition precedes them, as in «ку равно
    // 252000 джоулей».
    const Row rows[] = {
        {"Q = 252\u00A0000 Дж.", "a number is read as two", "ку равно 252000 джоулей."},
        {"t = \u221220 °С", "the engine switches to the voice «en»", "тэ равно минус 20 градусов Цельсия"},
        {"θ ≈ 40 °С", "the engine switches to the voice «el»", "тэта примерно 40 градусов Цельсия"},
        {"c = 4200 Дж/(кг·°С)", "is left to the engine", "це равно 4200 джоулей на килограмм-градус Цельсия"},
        {"m₁ = 2 кг", "is left to the engine", "эм один равно 2 килограмма"},
        {"масса 5 кг", "the unit sign", "масса 5 килограммов"},
        {"время 672 с", "the unit sign", "время шестьсот семьдесят две секунды"},
        {"от −20 до 30 °С", "a number after a preposition is read in the nominative",
         "от минус двадцати до тридцати градусов Цельсия"},
        {"При 100 градусах", "a number after a preposition is read in the nominative", "При ста градусах"},
    };
    std::vector<std::string> texts;
    for (const Row& row : rows) {
        // Drawn and spoken forms alternate, so that row i has its readings at 2 * i and 2 * i + 1
        // and one run of the engine serves both.
        texts.push_back(row.drawn);
        texts.push_back(row.said);
    }
    const std::vector<std::string> readings = EngineReadings(texts);
    // ASSERT and not EXPECT: the loop below indexes the readings, and EngineReadings returns an
    // empty list when it can't create its temporary file.
    ASSERT_EQ(readings.size(), texts.size());
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const std::string drawn = WhatIsHeardWrong(rows[i].drawn, readings[2 * i]);
        // Searches for the expected part, since the findings are joined with «; » and others may
        // stand beside it.
        EXPECT_NE(drawn.find(rows[i].wrong), std::string::npos)
            << "«" << rows[i].drawn << "»: wanted «" << rows[i].wrong << "», the checker says «" << drawn
            << "»; the engine read: " << readings[2 * i];
        // Compared with the empty string, so that a finding of another kind in the spoken form
        // fails the row as well.
        EXPECT_EQ(WhatIsHeardWrong(rows[i].said, readings[2 * i + 1]), "")
            << "«" << rows[i].said << "»; the engine read: " << readings[2 * i + 1];
    }
}

// Collects the announcements from the program's own tables and functions into one list, so that
// the engine runs once and a failure shows all the wrong ones together.
TEST(HeardByEngineTest, TheAnnouncementsAreHeardRight) {
    SKIP_WITHOUT_ENGINE();
    std::vector<Heard> texts;
    // Walks the whole table, so a substance added to it is covered without a change here.
    for (const tdani& substance : Substances) {
        texts.push_back({"c on picking «" + std::string(substance.Name) + "»", SpokenCapacity(substance.HeatCapacity)});
    }
    // The quantities are listed by hand: a new one has to be added here to have its question
    // heard.
    for (const Quantity q : {Quantity::Q, Quantity::m, Quantity::t1, Quantity::t2, Quantity::c}) {
        texts.push_back({"the check's question", SpokenQuestion(QuantitySymbol(q), QuantityUnit(q))});
    }
    // Goes through the same SpokenQuestion as the calculator's questions, but with the symbol and
    // unit of the heat-exchange choice.
    for (const ExchangeChoiceItem& item : ExchangeChoices()) {
        texts.push_back({"the heat-exchange check's question «" + item.words + "»",
                         SpokenQuestion(ExchangeSymbol(item.choice), ShownUnit(item.choice.unknown))});
    }
    // The sentence has five gaps of six spaces each, matching the 6 and the five symbols passed
    // with it. A change of wording has to keep the width, the number and the order in step.
    texts.push_back({"the main window's problem",
                     SentenceWithSymbols("Тело имеет массу      , теплоемкостью      , от      до      , равно      .", 6,
                                         {spoken::Symbol("m"), spoken::Symbol("с"), spoken::Symbol("t1"),
                                          spoken::Symbol("t2"), spoken::Symbol("Q")})});
    EXPECT_TRUE(HeardRight(texts));
}

// Numbers after the prepositions of the spoken texts, each in its case with
// its unit agreeing, as the engine reads them.
TEST(HeardByEngineTest, NumbersDeclinedAfterAPrepositionAreHeardRight) {
    SKIP_WITHOUT_ENGINE();
    // The numbers mix forms that decline differently or are written differently: 1, 2 and 21, a
    // grouped 252 000, decimals, a negative with the minus sign U+2212, and powers of ten with and
    // without a factor.
    const char* numbers[] = {"0", "1", "2", "21", "100", "357", "1539", "252\u00A0000", "0,5", "8,36",
                             "\u2212" "10", "25,5", "3,4·10⁵", "1000", "1,5", "10⁵", "1·10³⁰", "1,0"};
    const char* units[] = {"°С", "кг", "Дж", "с", "мин", "кВт", "%"};
    std::vector<Heard> texts;
    // Builds the full product: 4 prepositions by 18 numbers by 7 units make 504 texts for the one
    // run.
    for (const char* preposition : {"от", "к", "на", "при"}) {
        for (const char* number : numbers) {
            for (const char* unit : units) {
                const std::string written = std::string(preposition) + " " + number + " " + unit;
                // The written form is kept as the name of the text, so a failure shows what Prose
                // was given beside what it made of it. After «от», «к» and «при» a number left in
                // digits is a finding; «на» is not in that pattern, so there the checks of units,
                // signs and digit groups do the work.
                texts.push_back({"«" + written + "»", spoken::Prose(written)});
            }
        }
    }
    EXPECT_TRUE(HeardRight(texts));
}

// A calculator's task from its fields as typed: "m=2; t1=20; t2=100".
AnswerTask TaskOfTyped(Quantity unknown, const std::string& typed, const char* substance) {
    // Kept in the order typed, which is the order TaskOf receives them in.
    std::vector<GivenField> fields;
    std::istringstream parts(typed);
    // Splits at semicolons: "m=2; t1=20" gives "m=2" and " t1=20". The second part keeps its
    // leading blank, which is erased from the name below.
    for (std::string part; std::getline(parts, part, ';');) {
        // Each part needs an equals sign, because both the name and the value are cut at its
        // position.
        const std::size_t equals = part.find('=');
        std::string name = part.substr(0, equals);
        name.erase(0, name.find_first_not_of(' '));
        // All that follows the equals sign, unit included: for "m=200 г" it is "200 г".
        const std::string text = part.substr(equals + 1);
        // Names other than Q, m and t1 end up as t2, so a row may use just these four. The
        // capacity is not typed; it comes from the substance.
        const Quantity q = name == "Q" ? Quantity::Q : name == "m" ? Quantity::m : name == "t1" ? Quantity::t1
                                                                                                : Quantity::t2;
        const NumberReading reading = ReadNumber(text);
        fields.push_back({q, text, reading.value, reading.position == 0});
    }
    // Stays 0, with no row, when the substance is not in the table, as in the rows that seek c and
    // pass an empty name.
    std::int32_t c = 0;
    std::optional<int> row;
    for (std::size_t i = 0; i < Substances.size(); ++i) {
        if (Substances[i].Name == substance) {
            c = Substances[i].HeatCapacity;
            row = static_cast<int>(i);
        }
    }
    return TaskOf(unknown, fields, c, row);
}

// Each line of a spoken solution as a text of its own, named by the shown
// line it says.
void AddLines(std::vector<Heard>& texts, const std::string& where, const std::string& shown,
              const std::string& said) {
    std::istringstream shownLines(shown);
    std::istringstream saidLines(said);
    std::string shownLine;
    std::string saidLine;
    // Pairs the lines by position and stops when either text runs out, so the shown and the spoken
    // solution must break their lines alike. Both lines are read before the blank one is skipped,
    // which keeps the pairs aligned.
    while (std::getline(shownLines, shownLine) && std::getline(saidLines, saidLine)) {
        if (!saidLine.empty()) texts.push_back({where + ", the line «" + shownLine + "»", saidLine});
    }
}

// What the graph window says for each segment of a solution's curve.
void AddSegments(std::vector<Heard>& texts, const std::string& where, const HeatingCurve& curve) {
    // A curve without segments adds nothing, so callers need no check of their own.
    for (const CurveSegment& segment : curve.segments) {
        texts.push_back({where + ", its graph's segment " + segment.name, SpokenSegment(curve, segment)});
    }
}

// Presses the calculator for each row and hears three things made from the same press: the
// solution's lines, the answer and the segments of the graph.
TEST(HeardByEngineTest, TheWorkedSolutionsAndTheirAnswersAreHeardRight) {
    SKIP_WITHOUT_ENGINE();
    struct Row {
        Quantity unknown;
        CalculatorTexts texts;
        const char* substance;
    };
    // The rows seek each of the five quantities. They include heating and cooling, ice taken from
    // below zero to above it, values typed with a unit («200 г», «293 К»), with an exponent (1e30)
    // and with a point or a comma, and doubtful input such as a negative mass or a blank t1.
    // Fields not named keep their defaults, and the rows that seek c have no substance.
    const std::vector<Row> rows = {
        {Quantity::Q, {.m = "2", .t1 = "20", .t2 = "100"}, "Вода"},
        {Quantity::Q, {.m = "2", .t1 = "100", .t2 = "20"}, "Вода"},
        {Quantity::Q, {.m = "-2", .t1 = "10", .t2 = "20"}, "Вода"},
        {Quantity::Q, {.m = "1", .t1 = "-10", .t2 = "10"}, "Лёд"},
        {Quantity::Q, {.m = "0,5", .t1 = "100", .t2 = "350"}, "Свинец"},
        {Quantity::Q, {.m = "1e30", .t1 = "150", .t2 = "5,5"}, "Вода"},
        {Quantity::Q, {.m = "200 г", .t1 = "293 К", .t2 = "100"}, "Вода"},
        {Quantity::Q, {.m = "2", .t1 = "700", .t2 = "20"}, "Алюминий"},
        {Quantity::Q, {.m = "0,0881", .t1 = "20", .t2 = "21"}, "Медь"},
        {Quantity::m, {.Q = "34500", .t1 = "-15", .t2 = "35"}, "Железо"},
        {Quantity::m, {.Q = "403000", .t1 = "-10", .t2 = "10"}, "Лёд"},
        {Quantity::m, {.Q = "1400", .t1 = "0", .t2 = "1"}, "Вода"},
        {Quantity::t1, {.Q = "672000", .m = "2", .t2 = "100"}, "Вода"},
        {Quantity::t1, {.Q = "50000", .m = "1", .t2 = "20"}, "Ртуть"},
        {Quantity::t2, {.Q = "5000000", .m = "1", .t1 = "20"}, "Вода"},
        {Quantity::t2, {.Q = "100000", .m = "1", .t1 = "20"}, "Нафталин"},
        {Quantity::t2, {.Q = "3800", .m = "1", .t1 = ""}, "Медь"},
        {Quantity::t2, {.Q = "1000000", .m = "1", .t1 = "1600"}, "Железо"},
        {Quantity::c, {.Q = "672000", .m = "2", .t1 = "20", .t2 = "100"}, ""},
        {Quantity::c, {.Q = "9,2e3", .m = "0.25", .t1 = "-20", .t2 = "80"}, ""},
        {Quantity::c, {.Q = "1", .m = "3", .t1 = "0", .t2 = "1"}, ""},
    };
    std::vector<Heard> texts;
    // A copy, because the substance's row, capacity and name are filled in below while the table
    // itself is const.
    for (Row row : rows) {
        for (std::size_t i = 0; i < Substances.size(); ++i) {
            // With an empty substance nothing matches, and row, capacity and shown keep their
            // defaults.
            if (Substances[i].Name != row.substance) continue;
            row.texts.row = static_cast<int>(i);
            row.texts.capacity = Substances[i].HeatCapacity;
            row.texts.shown = row.substance;
        }
        const CalculatorPress press = PressCalculator(row.unknown, row.texts);
        // A press that ends in a fault has no solution to hear here. The count after the loop
        // keeps this from emptying the test.
        if (press.fault) continue;
        // The typed values stand in the order Q, m, t1, t2; the quantity sought leaves a blank in
        // its place.
        const std::string where = "the solution of " + std::string(QuantitySymbol(row.unknown)) + " for " +
                                  row.texts.Q + " " + row.texts.m + " " + row.texts.t1 + " " + row.texts.t2 + " " +
                                  row.substance;
        // The shown lines only name the texts; what the engine hears is rendered anew from the
        // press's document.
        AddLines(texts, where, press.solution, SpokenSolution(press.document));
        texts.push_back({where + ", its answer", press.spoken});
        AddSegments(texts, where, CurveOf(press.document));
    }
    // With 21 rows this asks for more than 210 texts. Without it, presses that all failed would
    // leave an empty list, which HeardRight accepts.
    EXPECT_GT(texts.size(), rows.size() * 10);
    EXPECT_TRUE(HeardRight(texts));
}

// Hears what the check says to right and wrong answers alike. Nothing here tests whether a verdict
// is correct, only how it sounds.
TEST(HeardByEngineTest, TheVerdictsOfTheCheckAreHeardRight) {
    SKIP_WITHOUT_ENGINE();
    struct Row {
        Quantity unknown;
        const char* typed;
        const char* substance;
        std::vector<const char*> answers;
    };
    // The wrong answers are typical slips, meant to draw different verdicts. In the first row Q =
    // 4200·2·(100 − 20) = 672000, and 840000 is 4200·2·100, with t1 forgotten; others have a
    // flipped sign, a factor of a thousand, a word for a number or the unit of a mass. For t1 =
    // 100 − 80 = 20, the answer 180 adds the difference and 80 is the difference itself.
    const std::vector<Row> rows = {
        {Quantity::Q, "m=2; t1=20; t2=100", "Вода",
         {"672000", "672 000 Дж", "840000", "-672000", "672", "672000000", "5", "сорок", "672 кг", "672 кДж"}},
        {Quantity::Q, "m=1; t1=-10; t2=10", "Лёд", {"403000", "42000", "21000", "1", "-403000"}},
        {Quantity::Q, "m=200 г; t1=20; t2=100", "Вода", {"67200", "67200000"}},
        {Quantity::Q, "m=0,5; t1=-20; t2=30", "Лёд", {"230000", "1000"}},
        {Quantity::Q, "m=2; t1=700; t2=20", "Алюминий", {"-1251200", "1251200"}},
        {Quantity::m, "Q=672000; t1=20; t2=100", "Вода", {"2", "0,5", "2000", "0,002", "8"}},
        {Quantity::m, "Q=672000; t1=20; t2=20", "Вода", {"2"}},
        {Quantity::t1, "Q=672000; m=2; t2=100", "Вода", {"20", "180", "80", "-20"}},
        {Quantity::t2, "Q=5000000; m=1; t1=20", "Вода", {"100", "1210", "293 К", "0,5"}},
        {Quantity::t2, "Q=100000; m=1; t1=20", "Нафталин", {"80", "120"}},
        {Quantity::t1, "Q=50000; m=1; t2=20", "Ртуть", {"-340", "-20"}},
        {Quantity::c, "Q=672000; m=2; t1=20; t2=100", "", {"4200", "4,2 кДж/(кг·°С)", "2100", "4200000", "0,0042"}},
        {Quantity::c, "Q=1; m=1; t1=0; t2=1", "", {"1", "0"}},
    };
    std::vector<Heard> texts;
    for (const Row& row : rows) {
        // Built once for each row and used for all its answers, since the verdicts don't change
        // it.
        const AnswerTask task = TaskOfTyped(row.unknown, row.typed, row.substance);
        for (const char* answer : row.answers) {
            texts.push_back({std::string("the verdict on «") + answer + "» for " + row.typed + " " + row.substance,
                             SpokenVerdict(CheckVerdict(task, answer))});
        }
    }
    EXPECT_TRUE(HeardRight(texts));
}

// A heat-exchange window's fields: bodies as "Вода 0,2 100", the rest by
// field.
struct ExchangeCase {
    const char* what;
    // Each inner list needs all three strings, an empty one for a field left blank: TextsOf reads
    // positions 0 to 2 without a check.
    std::vector<std::vector<const char*>> bodies;  // substance, mass, temperature
    SourceKind source = SourceKind::None;
    // Plain pointers: a name that is not a literal has to outlive the case.
    const char* fuel = "";
    const char* fuelMass = "";
    const char* power = "";
    const char* time = "";
    const char* efficiency = "";
    const char* theta = "";
    // A case that doesn't name its unknown gets the value-initialized choice.
    ExchangeChoice unknown = {};
    std::vector<const char*> answers = {};
};

// Turns a case into the window's texts, looking up by name the table rows that the window keeps as
// indexes.
ExchangeTexts TextsOf(const ExchangeCase& c) {
    ExchangeTexts texts;
    for (std::size_t b = 0; b < c.bodies.size(); ++b) {
        ExchangeBodyTexts& body = texts.bodies[b];
        body.substance = c.bodies[b][0];
        const std::vector<ExchangeSubstance>& list = ExchangeSubstances();
        for (std::size_t i = 0; i < list.size(); ++i) {
            // A name not in the list, such as the blank substance of the unknown metal, leaves the
            // row at its default.
            if (list[i].name == body.substance) body.row = static_cast<int>(i);
        }
        body.mass = c.bodies[b][1];
        body.temperature = c.bodies[b][2];
    }
    texts.source = c.source;
    for (std::size_t i = 0; i < Fuels.size(); ++i) {
        // The same holds for the fuel: cases without one match nothing and keep the default index.
        if (Fuels[i].Name == c.fuel) texts.fuel = static_cast<int>(i);
    }
    texts.fuelMass = c.fuelMass;
    texts.power = c.power;
    texts.time = c.time;
    texts.efficiency = c.efficiency;
    texts.finalTemperature = c.theta;
    texts.unknown = c.unknown;
    return texts;
}

TEST(HeardByEngineTest, TheHeatExchangeSolutionsAnswersMessagesAndVerdictsAreHeardRight) {
    SKIP_WITHOUT_ENGINE();
    using U = ExchangeUnknown;
    // Owns the characters that the alcohol cases point to through c_str(), so it has to be
    // declared before them and live until the loop ends. The index ties it to the order of Fuels.
    const std::string alcohol(Fuels[4].Name);
    // The first case balances at (0,2·100 + 0,8·25) / (0,2 + 0,8) = 40; its answer 62,5 is the
    // plain mean of 100 and 25, and 313 К is 40 °С in kelvins. The kettle needs 4200·2·80 / 1000 =
    // 672 s, also given as 11,2 мин. The later cases are blank, misread or impossible input and
    // are there for their messages; most have no answers to judge.
    const std::vector<ExchangeCase> cases = {
        {.what = "water into water", .bodies = {{"Вода", "0,2", "100"}, {"Вода", "0,8", "25"}},
         .answers = {"40", "40 °С", "62,5", "313 К", "абв", "40 кг"}},
        {.what = "ice in hot water, part melted", .bodies = {{"Лёд", "8,36", "0"}, {"Вода", "3,1", "90"}},
         .answers = {"0", "-34,7", "38,3"}},
        {.what = "a mass sought", .bodies = {{"Вода", "", "100"}, {"Вода", "0,8", "25"}}, .theta = "40",
         .unknown = {U::BodyMass, 0}, .answers = {"0,2", "200 г", "0,8"}},
        {.what = "an unknown metal", .bodies = {{"", "0,2", "100"}, {"Вода", "0,3", "20"}}, .theta = "25,5",
         .unknown = {U::BodyCapacity, 0}, .answers = {"460", "0,46"}},
        {.what = "alcohol burnt", .bodies = {{"Вода", "3,5", "25"}}, .source = SourceKind::Fuel,
         .fuel = alcohol.c_str(), .efficiency = "40", .theta = "60", .unknown = {U::FuelMass, 0},
         .answers = {"0,0476", "47,6 г", "0,019"}},
        {.what = "an alcohol lamp's η", .bodies = {{"Вода", "290 г", "20"}}, .source = SourceKind::Fuel,
         .fuel = alcohol.c_str(), .fuelMass = "8 г", .theta = "80", .unknown = {U::Efficiency, 0},
         .answers = {"33,8", "0,338", "100"}},
        {.what = "a kettle's time", .bodies = {{"Вода", "2", "20"}}, .source = SourceKind::Heater, .power = "1 кВт",
         .theta = "100", .unknown = {U::HeaterTime, 0}, .answers = {"672", "11,2 мин", "1 ч"}},
        {.what = "a heater's power", .bodies = {{"Вода", "2", "20"}}, .source = SourceKind::Heater,
         .time = "10 мин", .theta = "100", .unknown = {U::HeaterPower, 0}, .answers = {"1120", "1,12 кВт"}},
        {.what = "a mass left out", .bodies = {{"Вода", "", "100"}, {"Вода", "0,8", "25"}}, .answers = {"40"}},
        // What the pupil typed is quoted as typed: Cyrillic here, so that the
        // engine's voice stays on the program's words.
        {.what = "a mass not understood", .bodies = {{"Вода", "абв", "100"}, {"Вода", "0,8", "25"}}},
        {.what = "a mass in a temperature field", .bodies = {{"Вода", "0,2", "5 кг"}, {"Вода", "0,8", "25"}}},
        {.what = "below absolute zero", .bodies = {{"Вода", "0,2", "-300"}, {"Вода", "0,8", "25"}}},
        {.what = "a body without its substance", .bodies = {{"", "0,2", "100"}, {"Вода", "0,8", "25"}}},
        {.what = "ice at +20 °С refused", .bodies = {{"Лёд", "0,2", "20"}, {"Вода", "0,8", "25"}}},
        {.what = "steam below its boiling point refused",
         .bodies = {{"Водяной пар", "0,02", "50"}, {"Вода", "0,4", "15"}}},
        {.what = "no θ for a mass sought", .bodies = {{"Вода", "", "100"}, {"Вода", "0,8", "25"}},
         .unknown = {U::BodyMass, 0}},
        {.what = "an impossible η", .bodies = {{"Вода", "2", "20"}}, .source = SourceKind::Heater, .power = "1 кВт",
         .efficiency = "150", .theta = "100", .unknown = {U::HeaterTime, 0}},
        {.what = "a time of no length", .bodies = {{"Вода", "2", "20"}}, .source = SourceKind::Heater,
         .time = "0", .theta = "100", .unknown = {U::HeaterPower, 0}},
    };
    std::vector<Heard> texts;
    for (const ExchangeCase& c : cases) {
        // One press supplies the result, the message, the solution, the curve and the verdicts, so
        // all the texts of a case speak of the same state.
        const ExchangePress press = PressExchange(TextsOf(c));
        // Takes the result and the message document together, so this one call serves solved and
        // refused cases alike.
        const std::string said = SpokenResult(ExchangeSymbol(c.unknown), press.resultText, press.messageDocument, press.document);
        texts.push_back({std::string(c.what) + ": what is said after Enter", said});
        // No case is skipped after a refusal, unlike in the calculator's test: an empty solution
        // text simply gives AddLines no lines.
        AddLines(texts, c.what, press.solutionText, SpokenSolution(press.document));
        AddSegments(texts, c.what, CurveOf(press.document));
        for (const char* answer : c.answers) {
            texts.push_back({std::string(c.what) + ": the verdict on «" + answer + "»",
                             SpokenVerdict(ExchangeVerdictOf(press, answer).verdict)});
        }
    }
    EXPECT_TRUE(HeardRight(texts));
}

}  // namespace
}  // namespace kalorin::engine
