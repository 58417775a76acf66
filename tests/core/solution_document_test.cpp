// The worked solution's document: «=» or «≈» from the number after it, the
// right step as the deciding line without its result, and each body's
// stages for what draws or says them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/check/exchange_press.h"
#include "core/check/solved_texts.h"
#include "core/notebook/solution_document.h"
#include "core/notebook/substance_names.h"
#include "core/notebook/worked_solution.h"
#include "core/physics/substances.h"
#include "tests/core/exchange_rows.h"
#include "tests/core/school_text.h"

namespace kalorin {
namespace {

using namespace doc;

// The number is made by the same functions that the solutions use, so a row tests both how it is
// shown and which sign goes before it.
struct RelationRow {
    // Printed only when the row fails, to tell which one it was.
    const char* what;
    Number number;
    const char* line;  // "Q" and the relation before the number; "~" the no-break space
};

// A relation term carries no sign of its own; the sign is settled when the line is written, from
// the number that follows.
TEST(RelationTest, SaysApproximatelyOnlyBeforeAResultShownRounded) {
    // 446950.725 to six digits is 446951, a changed value, so "≈"; 0.5 to three digits is still
    // 0.5, so "=". 0.1 + 0.2 is 0.30000000000000004, which equals 0.3 at 15 digits. A field's
    // digits get no such allowance: 380 * 273.15 falls just below 103797 as a double, and "≈" is
    // wanted. NaN differs even from itself, so a plain comparison would give "≈" there. The last
    // number is rounded but not wrapped in Result, so it keeps "=".
    const RelationRow rows[] = {
        {"a heat in full", Result(Full(21000)), "Q = 21~000"},
        {"a heat to six digits that drops some", Result(Rounded(446950.725, 6)), "Q ≈ 446~951"},
        {"a mass to three digits that holds it", Result(Rounded(0.5, 3)), "Q = 0,5"},
        {"a third to three digits", Result(Rounded(1.0 / 3, 3)), "Q ≈ 0,333"},
        {"the double's noise beyond 15 digits is no rounding", Result(Full(0.1 + 0.2)), "Q = 0,3"},
        {"a field's digits that do not read back as the double",
         Result(FieldDigits(380 * 273.15, 103797, Nb("103~797"))), "Q ≈ 103~797"},
        {"a field that shows no number", Result(FieldDigits(NAN, NAN, "Nan")), "Q = Nan"},
        {"a rounded number put in for the data", Rounded(17.3770642, 6), "Q = 17,3771"},
    };
    for (const RelationRow& row : rows) {
        // Q, the sign and the number are the least a line needs for the sign to be chosen.
        const Line line{LineKind::Equation, {Sym("Q"), Rel(), Num(row.number)}};
        EXPECT_EQ(PlainLine(line), Nb(row.line)) << row.what;
    }
}

// Two relations stand on one line, and the second number must not change the sign before the
// first.
TEST(RelationTest, AProseSignIsABlankBeforeAnExactNumberAndEndsTheRunOfTheRelationBefore) {
    // Only the mass varies; the boiling temperature before it is exact in both calls.
    const auto line = [](double mass) {
        return PlainLine({LineKind::Answer,
                          {Sym("t", "2"), Rel(), Num(Result(Full(100))), Unit("°С"), Text(": выкипит"), ProseRel(),
                           Num(Result(Rounded(mass, 3))), Unit("кг")}});
    };
    // 0.4999995 to three digits shows as 0,5, which is not the value held, so the prose sign
    // appears. The "=" before 100 stays as it was.
    EXPECT_EQ(line(0.4999995), "t₂ = 100 °С: выкипит ≈ 0,5 кг");
    // For an exact mass the prose sign shrinks to a single blank: no "=" and no doubled blank.
    EXPECT_EQ(line(0.5), "t₂ = 100 °С: выкипит 0,5 кг");
}

// The lines are put together by hand, so a failure here points at the writing of terms and not at
// the solving.
TEST(PlainLineTest, WritesEveryKindOfTermWithWhatItAddsAroundIt) {
    // Each row's terms add the most around their characters: subscript
    // digits three bytes each, a prime, a bracketed minus, «≈», a unit's
    // blank, a bullet before a remark.
    struct Row {
        const char* what;
        Line line;
        const char* plain;
    };
    // The first −10 stays bare, while After puts brackets round −30,5 and leaves the positive 2
    // alone. The third argument of Sym adds the prime, also when the index is empty. In the row
    // with two relations each looks only as far as the next number: "≈" for the rounded 446951,
    // "=" for 2. A line without terms gives an empty string.
    const Row rows[] = {
        {"a symbol of digits and a prime", {LineKind::Formula, {Sym("Q", "1234567890", true)}}, "Q₁₂₃₄₅₆₇₈₉₀′"},
        {"a symbol of letters", {LineKind::Formula, {Sym("c", "жидкого свинца")}}, "cжидкого свинца"},
        {"negative numbers after operators, bare first",
         {LineKind::Equation,
          {Num(Full(-10)), Op(" − "), Num(After(Full(-30.5))), Op(" · "), Num(After(Full(2)))}},
         "−10 − (−30,5) · 2"},
        {"a rounded result and its unit",
         {LineKind::Equation, {Sym("m", "", true), Rel(), Num(Result(Rounded(1.0 / 3, 3))), Unit("кг")}},
         "m′ ≈ 0,333 кг"},
        {"relations each from their own run",
         {LineKind::Equation,
          {Sym("Q"), Rel(), Num(Result(Rounded(446950.725, 6))), Rel(), Num(Result(Full(2))), Unit("Дж")}},
         "Q ≈ 446~951 = 2 Дж"},
        {"a line of nothing", {LineKind::Words, {}}, ""},
    };
    for (const Row& row : rows) {
        const std::string plain = PlainLine(row.line);
        // Compared with == inside EXPECT_TRUE so that the message can show both texts through
        // Shown.
        EXPECT_TRUE(plain == Nb(row.plain)) << row.what << ": " << Shown(plain) << ", wanted " << Shown(Nb(row.plain));
    }
    // blankBefore puts an empty line in front even though no section comes before this one. The
    // bullet goes before lines of kind Remark and not before the heading.
    const SolutionDocument remarks{.sections = {{.kind = SectionKind::Remarks,
                                                 .lines = {{LineKind::Heading, {Head("Замечания:")}},
                                                           {LineKind::Remark, {Text("раз")}},
                                                           {LineKind::Remark, {Sym("t", "1"), Op("′")}}},
                                                 .blankBefore = true}}};
    const std::string text = PlainText(remarks);
    EXPECT_TRUE(text == "\nЗамечания:\n• раз\n• t₁′\n") << "a document of remarks: " << Shown(text);
}

// A term's text and index, as a failure prints them.
std::string Parts(const Term& term) { return Shown(std::string(term.Text())) + " " + Shown(std::string(term.Index())); }

// A term may refer to lasting text or hold its own characters. The test covers literals, short and
// long run-time strings, and mixtures of them for text and index.
TEST(TermTest, KeepsItsCharactersWhateverItsMakerHeldAndWhereverItIsCopiedOrMoved) {
    // Words put together at run time: short enough to stand inside the
    // term, and long enough to need the heap.
    const std::string shortText = "свинца";
    const std::string longText = "В поле m записано «200 г» — это не число";
    // The wanted texts are std::string copies, because they are read after the makers' strings are
    // gone.
    struct Row {
        const char* what;
        Term term;
        std::string text;
        std::string index;
    };
    // Filled without reserving, so terms may already be moved to new storage before the first
    // check.
    std::vector<Row> rows;
    {
        // Each maker's string dies before the terms are read.
        std::string letter = "c", word = shortText, words = longText;
        rows.push_back({"a literal", Unit("кг"), "кг", ""});
        // Lasting marks characters that outlive the term, here the unit from the quantity table.
        // It must not be used for a string such as word below.
        rows.push_back({"a table's lasting text", Unit(Chars::Lasting(QuantityUnit(Quantity::c))), "Дж/(кг·°С)", ""});
        rows.push_back({"a number's digits", Num(Full(672000)), "672\u00A0000", ""});
        rows.push_back({"short run-time words", Text(word), shortText, ""});
        rows.push_back({"long run-time words", Text(words), longText, ""});
        // One part is a literal and the other a local string, so a term cannot treat both parts
        // alike by looking at only one of them.
        rows.push_back({"a literal letter, a run-time index", Sym("c", word), "c", shortText});
        rows.push_back({"a run-time letter, a literal index", Sym(letter, "пл"), "c", "пл"});
        rows.push_back({"both run-time, inside", Sym(letter, word), "c", shortText});
        // The long index makes the pair too big for the inside of the term, so the short text has
        // to go to the heap with it.
        rows.push_back({"both run-time, on the heap", Sym(word, words), shortText, longText});
        // Overwrites the characters in place, at the same length, just before the strings die. A
        // term that had kept a pointer to them would now show "#" instead of passing by luck on
        // freed memory that still held the old words.
        for (std::string* made : {&letter, &word, &words}) made->assign(made->size(), '#');
    }
    // Taken by reference, so the last check of the loop looks at the same term that all the copies
    // were made from.
    for (Row& row : rows) {
        // Checks text and index together and names the step, since one row goes through seven
        // checks.
        const auto holds = [&row](const Term& term, const char* how) {
            EXPECT_TRUE(term.Text() == row.text && term.Index() == row.index)
                << row.what << ", " << how << ": " << Parts(term) << ", wanted " << Shown(row.text) << " "
                << Shown(row.index);
        };
        holds(row.term, "as made");
        const Term copy = row.term;
        holds(copy, "copied");
        // Starts with twice the long text, so the assignment has to replace heap storage that the
        // target already owns.
        Term assigned = Text(longText + longText);  // a term that had its own heap text
        assigned = copy;
        holds(assigned, "copied over another");
        // Releasing the old storage before copying would destroy the source here, since both sides
        // are the same object.
        assigned = assigned;
        holds(assigned, "copied over itself");
        // The moved-from term is not read again.
        const Term moved = std::move(assigned);
        holds(moved, "moved");
        std::vector<Term> grown;
        // With the usual growth of a vector nine insertions cause several moves to new storage,
        // and the front element goes through all of them.
        for (int i = 0; i < 9; ++i) grown.push_back(row.term);
        holds(grown.front(), "in a vector grown past its room");
        // A copy that shared or took over the storage of its source would show up here.
        holds(row.term, "after being copied");
    }
}

// A press of the heat-quantity window: water, 2 kg from 20 to 100 °С, ice, 1
// kg from −10 to 10 °С …; `resultText` the result field's text (the press
// keeps a view of it).
Press HeatPress(const char* substance, double m, double t1, double t2, double Q, const char* resultText) {
    // The index is used unchecked, so substance must be a name found in the table.
    const tdani& row = Substances[static_cast<std::size_t>(RowNamed(substance))];
    // The result is passed in and not worked out here, so a caller can give what the window shows.
    // For the ice below that is 1 · 2100 · 20 = 42000, although the stages add up to 403000.
    return Press{.unknown = Quantity::Q,
                 .fields = {{Quantity::m, std::to_string(m), m, true},
                            {Quantity::t1, std::to_string(t1), t1, true},
                            {Quantity::t2, std::to_string(t2), t2, true}},
                 .substance = PickedSubstance{row.Name, row.HeatCapacity, std::string(row.Name)},
                 .result = Q,
                 .resultText = resultText};
}

// The water gives off 3.1 · 4200 · 90 = 1171800 J on cooling to 0 °С. That melts about 3.45 kg,
// less than the 8.36 kg of ice, so the mixture ends at 0 °С with ice left.
ExchangeTexts IceInHotWater() {
    ExchangeTexts texts;
    texts.bodies[0] = {row::kIce, std::string(Substances[row::kIce].Name), "8,36", "0"};
    texts.bodies[1] = {row::kWater, std::string(Substances[row::kWater].Name), "3,1", "90"};
    return texts;
}

// Water, 3,1 kg at 90 °С poured into 1 kg at 20 °С.
ExchangeTexts HotWaterIntoCold() {
    // The hot water is body 2 of the other exchange. It must be copied to the first place before
    // the second is overwritten.
    ExchangeTexts texts = IceInHotWater();
    texts.bodies[0] = texts.bodies[1];
    texts.bodies[1] = {row::kWater, std::string(Substances[row::kWater].Name), "1", "20"};
    return texts;
}

// The three documents reach their answer in different ways: one formula, a sum of stages and a
// balance solved for the temperature.
TEST(RightStepTest, IsTheDecidingLineWithoutItsResult) {
    struct Row {
        const char* what;
        SolutionDocument document;
        const char* step;
    };
    const Row rows[] = {
        {"the formula", WorkedSolutionDocument(HeatPress("Вода", 2, 20, 100, 672000, "672000.000000")), "Q = 2 · 4200 · (100 − 20)"},
        {"the stages' sum", WorkedSolutionDocument(HeatPress("Лёд", 1, -10, 10, 42000, "42000.000000")),
         "Q = Q₁ + Q₂ + Q₃ = 21~000 + 340~000 + 42~000"},
        {"the balance solved for θ", PressExchange(HotWaterIntoCold()).document,
         "θ = (cводы·m₁·t₁ + cводы·m₂·t₂) / (cводы·m₁ + cводы·m₂) = (4200 · 3,1 · 90 + 4200 · 1 · 20) / (4200 · "
         "3,1 + 4200 · 1)"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(RightStepText(row.document), Nb(row.step)) << row.what;
        // Gathers every marked line of the document, so a second mark, or one that RightStepText
        // does not use, makes the comparison fail.
        std::vector<std::string> deciding;
        for (const Section& section : row.document.sections) {
            for (const Line& line : section.lines) {
                if (line.decides) deciding.push_back(PlainLine(WithoutResult(line)));
            }
        }
        // A vector of one element is wanted, which demands exactly one deciding line and the same
        // text as RightStepText gives.
        EXPECT_EQ(deciding, std::vector<std::string>{Nb(row.step)}) << row.what << ": the lines marked as deciding";
    }
}

// What a heating curve is drawn from: the stages of each body, in order.
TEST(DocumentStagesTest, TheStagedIceHoldsItsStagesInOrder) {
    // 42000 is what the plain formula gives without melting. The stages have to come from the
    // tables and not from this result.
    const SolutionDocument document = WorkedSolutionDocument(HeatPress("Лёд", 1, -10, 10, 42000, "42000.000000"));
    ASSERT_EQ(document.bodies.size(), 1u);
    const BodyStages& ice = document.bodies[0];
    EXPECT_EQ(ice.row, row::kIce);
    EXPECT_EQ(ice.mass, 1);
    struct Expected {
        StageKind kind;
        State state;
        double from, to, heat;
    };
    // 2100 · 1 · 10 = 21000 up to the melting point, 340000 for melting 1 kg, 4200 · 1 · 10 =
    // 42000 as water. Melting keeps one temperature and carries Solid, the state it starts from.
    const Expected expected[] = {{StageKind::Heating, State::Solid, -10, 0, 21000},
                                 {StageKind::Melting, State::Solid, 0, 0, 340000},
                                 {StageKind::Heating, State::Liquid, 0, 10, 42000}};
    // Must stop the test on a mismatch, since the loop indexes expected by the number of stages.
    ASSERT_EQ(ice.stages.size(), std::size(expected));
    for (std::size_t i = 0; i < ice.stages.size(); ++i) {
        const Stage& stage = ice.stages[i];
        EXPECT_EQ(stage.kind, expected[i].kind) << "stage " << i + 1;
        EXPECT_EQ(stage.state, expected[i].state) << "stage " << i + 1;
        EXPECT_EQ(stage.from, expected[i].from) << "stage " << i + 1;
        EXPECT_EQ(stage.to, expected[i].to) << "stage " << i + 1;
        // Heats are products of doubles, so a few units in the last place are allowed; the
        // temperatures above are compared exactly.
        EXPECT_DOUBLE_EQ(stage.heat, expected[i].heat) << "stage " << i + 1;
    }
    // Neither a lacking table value nor a partly changed mass: the ice goes through all its stages
    // whole.
    EXPECT_FALSE(ice.missing.has_value());
    EXPECT_FALSE(ice.partial.has_value());
}

TEST(DocumentStagesTest, WhereTheTablesLackAValueTheBodySaysWhereItsStagesStop) {
    // Lead, 1 kg from 20 to 400 °С: heated to 327 °С and melted; liquid lead
    // has no c in the tables.
    const SolutionDocument document = WorkedSolutionDocument(HeatPress("Свинец", 1, 20, 400, 47880, "47880.000000"));
    ASSERT_EQ(document.bodies.size(), 1u);
    const BodyStages& lead = document.bodies[0];
    // Asserted, as the lines below read the optional's value.
    ASSERT_TRUE(lead.missing.has_value());
    EXPECT_EQ(lead.missing->value, TableValue::Capacity);
    EXPECT_EQ(lead.missing->state, State::Liquid);
    // The melting point, where the next stage would need the lacking capacity, and not the 400 °С
    // asked for.
    EXPECT_EQ(lead.missing->at, 327);
    // Heating and melting are kept, although the way to 400 °С cannot be finished.
    ASSERT_EQ(lead.stages.size(), 2u);
    EXPECT_EQ(lead.stages.back().kind, StageKind::Melting);
}

// The mass that melted is held apart from the stages, in partial.
TEST(DocumentStagesTest, TheHeatExchangeHoldsEveryBodyAndThePartThatMelted) {
    const SolutionDocument document = PressExchange(IceInHotWater()).document;
    ASSERT_EQ(document.bodies.size(), 2u);
    const BodyStages& ice = document.bodies[0];
    const BodyStages& water = document.bodies[1];
    // Bodies are numbered from 1, as in the symbols m₁ and m₂, while the vector counts from 0.
    EXPECT_EQ(ice.number, 1);
    EXPECT_EQ(water.number, 2);
    ASSERT_TRUE(ice.partial.has_value());
    EXPECT_EQ(ice.partial->kind, StageKind::Melting);
    // 1171800 J from the water divided by 340000 J/kg gives 3.446470… kg.
    EXPECT_NEAR(ice.partial->mass, 3.44647, 1e-5);
    ASSERT_EQ(water.stages.size(), 1u);
    EXPECT_EQ(water.stages[0].kind, StageKind::Cooling);
    EXPECT_EQ(water.stages[0].from, 90);
    // The water cools all the way to 0 °С because ice is still left.
    EXPECT_EQ(water.stages[0].to, 0);
    EXPECT_FALSE(water.partial.has_value());
}

// The gap must be reported on the body it belongs to and not on the exchange as a whole.
TEST(DocumentStagesTest, TheHeatExchangeNamesTheBodyWhoseValueTheTablesLack) {
    // 1 kg of liquid iron at 1600 °С in 1 kg of water: no c of liquid iron.
    ExchangeTexts texts = IceInHotWater();
    texts.bodies[0] = ListBody("Жидкое железо", "1", "1600");
    texts.bodies[1] = {row::kWater, std::string(Substances[row::kWater].Name), "1", "20"};
    const SolutionDocument document = PressExchange(texts).document;
    ASSERT_EQ(document.bodies.size(), 2u);
    ASSERT_TRUE(document.bodies[0].missing.has_value());
    EXPECT_EQ(document.bodies[0].missing->value, TableValue::Capacity);
    EXPECT_EQ(document.bodies[0].missing->state, State::Liquid);
    // The water's values are all in the tables, so the iron's gap must not spread to it.
    EXPECT_FALSE(document.bodies[1].missing.has_value());
}

}  // namespace
}  // namespace kalorin
