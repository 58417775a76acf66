// The school's notation of numbers in worked solutions, and the rich text
// made from a solution.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "core/check/solved_texts.h"
#include "core/notebook/solution_document.h"
#include "core/notebook/worked_solution.h"
#include "tests/core/school_text.h"

namespace kalorin {
namespace {

// Each row pairs a double with the exact characters wanted for it. The comparison is on bytes, so
// the minus in a wanted text has to be U+2212 and not the keyboard hyphen.
struct NumberRow {
    // Becomes the last part of the test's name, so it must be unique within the table and hold
    // only letters, digits and underscores, which is what GoogleTest accepts there.
    const char* name;
    double value;
    // Written with "~" where a no-break space is wanted. The test passes it through Nb; an
    // ordinary blank typed here would look right and still fail.
    const char* text;
};

// A failing row shows its name and value, not the bytes of the row.
void PrintTo(const NumberRow& row, std::ostream* os) {
    *os << row.name << ": SchoolNumber(" << ::testing::PrintToString(row.value) << ")";
}

// Adds nothing to its base. TEST_P and INSTANTIATE_TEST_SUITE_P find each other by this name, and
// GetParam() gives the row.
class SchoolNumberTest : public ::testing::TestWithParam<NumberRow> {};

TEST_P(SchoolNumberTest, WritesTheShortestDecimalInTheSchoolsNotation) {
    EXPECT_EQ(SchoolNumber(GetParam().value), Nb(GetParam().text));
}

// Several rows stand in pairs on both sides of a limit: 4200 and 10000 for grouping,
// 999999999999999 and 1e15 for the upper power form, 1e-4 and 5e-5 for the lower one. Moving a
// limit means changing both rows of its pair. Shortest means the fewest digits that read back as
// the same double: 0.1 gives one decimal, 1/3 needs sixteen threes, and the smallest subnormal,
// 4.94…e-324, needs only the 5. Negative zero compares equal to zero, so its row catches a sign
// taken from the sign bit.
INSTANTIATE_TEST_SUITE_P(
    Numbers, SchoolNumberTest,
    ::testing::Values(NumberRow{"four_digits_stay_ungrouped", 4200, "4200"},
                      NumberRow{"five_digits_are_grouped", 10000, "10~000"},
                      NumberRow{"six_digits_in_two_groups", 672000, "672~000"},
                      NumberRow{"a_fraction_takes_a_comma", -10.5, "−10,5"},
                      NumberRow{"a_negative_whole_number_takes_the_minus_sign", -20, "−20"},
                      NumberRow{"a_negative_whole_number_is_grouped_after_its_minus", -1234567, "−1~234~567"},
                      NumberRow{"the_fraction_is_not_grouped", 123456.789, "123~456,789"},
                      NumberRow{"a_tenth_is_shortest_not_exact", 0.1, "0,1"},
                      NumberRow{"a_third_keeps_its_seventeen_digits", 1.0 / 3, "0,3333333333333333"},
                      NumberRow{"positive_zero", 0.0, "0"},
                      NumberRow{"negative_zero_has_no_sign", -0.0, "0"},
                      NumberRow{"just_below_ten_to_the_fifteen_is_fixed", 999999999999999.0,
                                "999~999~999~999~999"},
                      NumberRow{"ten_to_the_fifteen_takes_a_power", 1e15, "1·10¹⁵"},
                      NumberRow{"a_power_with_a_mantissa", 1.8e15, "1,8·10¹⁵"},
                      NumberRow{"a_negative_power", -2.5e300, "−2,5·10³⁰⁰"},
                      NumberRow{"ten_to_the_minus_four_is_fixed", 1e-4, "0,0001"},
                      NumberRow{"below_ten_to_the_minus_four_takes_a_power", 5e-5, "5·10⁻⁵"},
                      NumberRow{"the_smallest_subnormal", 4.9406564584124654e-324, "5·10⁻³²⁴"},
                      NumberRow{"infinity", std::numeric_limits<double>::infinity(), "∞"},
                      NumberRow{"minus_infinity", -std::numeric_limits<double>::infinity(), "−∞"},
                      NumberRow{"not_a_number", std::numeric_limits<double>::quiet_NaN(), "NaN"}),
    [](const ::testing::TestParamInfo<NumberRow>& info) { return std::string(info.param.name); });

// The input here is a result field's text and not a double, so the digits that the field dropped
// cannot come back.
struct FieldRow {
    const char* name;
    // Kept with its leading blanks as a right-aligned field holds them; none of them may reach the
    // result.
    const char* field;
    const char* text;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// FieldRow. The quotes make the padding visible in a failure.
void PrintTo(const FieldRow& row, std::ostream* os) {
    *os << row.name << ": SchoolFieldText(\"" << row.field << "\")";
}

// A fixture of its own, since the parameter type differs from that of SchoolNumberTest.
class SchoolFieldTextTest : public ::testing::TestWithParam<FieldRow> {};

// The digits must be taken from the text: "0.333333" stays at six threes, where SchoolNumber would
// write sixteen for a third.
TEST_P(SchoolFieldTextTest, WritesTheFieldsOwnDigitsInTheSchoolsNotation) {
    EXPECT_EQ(SchoolFieldText(GetParam().field), Nb(GetParam().text));
}

// Zeros are dropped at the end of the decimals and at the front of the exponent:
// "1.50000000E+0040" gives 1,5 and 40. A fixed text of 10¹⁵ changes to the power form, the same
// limit as for SchoolNumber. Texts that are no finite number lose their padding and otherwise keep
// the field's spelling, so "+Inf" does not become "∞".
INSTANTIATE_TEST_SUITE_P(
    Fields, SchoolFieldTextTest,
    ::testing::Values(FieldRow{"trailing_zeros_dropped_and_grouped", "    672000.000000", "672~000"},
                      FieldRow{"the_fields_decimals_and_no_more", "         0.333333", "0,333333"},
                      FieldRow{"a_temperature", "           -40.50", "−40,5"},
                      FieldRow{"negative_zero", "        -0.000000", "0"},
                      FieldRow{"a_text_cut_in_its_decimals", "12345678901.50000", "12~345~678~901,5"},
                      FieldRow{"the_scientific_layout", " 1.50000000E+0040", "1,5·10⁴⁰"},
                      FieldRow{"a_negative_scientific_value", "-5.00000000E+0100", "−5·10¹⁰⁰"},
                      FieldRow{"a_fixed_text_from_ten_to_the_fifteen", "1000000000000000.0", "1·10¹⁵"},
                      FieldRow{"infinity_as_shown", "             +Inf", "+Inf"},
                      FieldRow{"not_a_number_as_shown", "Nan", "Nan"}),
    [](const ::testing::TestParamInfo<FieldRow>& info) { return std::string(info.param.name); });

// A document of the lines given, one section.
SolutionDocument LinesOf(std::vector<doc::Line> lines) {
    // Members not named here keep their defaults, so no blank line or second section gets into the
    // expected HTML.
    return {.sections = {{.kind = doc::SectionKind::Solution, .lines = std::move(lines)}}};
}

// Lowering comes from a symbol's index and raising from the superscript characters in a text, so
// both routes are needed in one document.
TEST(SolutionHtmlTest, MakesHeadingsBoldScriptsRaisedAndLoweredAndEscapesText) {
    using namespace doc;
    // Sym("t", "1") holds a plain "1" that turns into a sub tag, while 1.8e15 arrives as "10¹⁵"
    // and its two raised characters share one sup tag. The unit brings its own blank before "°С",
    // but the blank after "Ответ:" belongs to the Text term.
    EXPECT_EQ(SolutionHtml(LinesOf({{LineKind::Heading, {Head("Дано:")}},
                                    {LineKind::Given, {Sym("t", "1"), Rel(), Num(Full(1.8e15)), Unit("°С")}},
                                    {LineKind::Answer, {Head("Ответ:"), Text(" a < b & c")}}})),
              "<b>Дано:</b><br>\n"
              "t<sub>1</sub> = 1,8·10<sup>15</sup> °С<br>\n"
              "<b>Ответ:</b> a &lt; b &amp; c<br>\n");
    // Raised characters are also recognised in ordinary words. Inside the tag the superscript
    // minus becomes the normal minus sign U+2212, since the tag already raises it.
    EXPECT_EQ(SolutionHtml(LinesOf({{LineKind::Words, {Text("10⁻⁵")}}})), "10<sup>−5</sup><br>\n");
}

// Here the indexes are words such as "пл" and "льда", and the headings open lines that go on in
// normal type, so bold must end with the Head term and not with the line.
TEST(SolutionHtmlTest, LowersTheStateNamesAfterTAndCAndBoldsTheStagedHeadings) {
    using namespace doc;
    // An operator carries its own blanks: Op(" − ") has them and Op("·(") has none. The capacity
    // of ice ends without a unit because its line holds no Unit term.
    EXPECT_EQ(SolutionHtml(LinesOf(
                  {{LineKind::Heading, {Head("С учётом плавления:")}},
                   {LineKind::FromTables,
                    {Head("Дано из таблиц:"), Text(" "), Sym("t", "пл"), Rel(), Num(Full(0)), Unit("°С"), Text("; "),
                     Sym("c", "льда"), Rel(), Num(Full(2100))}},
                   {LineKind::Stage,
                    {Sym("Q", "1"), Rel(), Sym("c", "воды"), Op("·"), Sym("m"), Op("·("), Sym("t", "кип"), Op(" − "),
                     Sym("t", "1"), Op(")"), Rel(), Num(Result(Full(1))), Unit("Дж"), Text(" (нагревание воды)")}},
                   {LineKind::Answer,
                    {Head("Ответ с учётом плавления:"), Text(" "), Sym("Q"), Rel(), Num(Result(Full(1))), Unit("Дж"),
                     Text(".")}}})),
              "<b>С учётом плавления:</b><br>\n"
              "<b>Дано из таблиц:</b> t<sub>пл</sub> = 0 °С; c<sub>льда</sub> = 2100<br>\n"
              "Q<sub>1</sub> = c<sub>воды</sub>·m·(t<sub>кип</sub> − t<sub>1</sub>) = 1 Дж (нагревание воды)<br>\n"
              "<b>Ответ с учётом плавления:</b> Q = 1 Дж.<br>\n");
}

// Compares the whole text, so blank lines, the order of the sections and the final line break are
// all fixed by it.
TEST(WorkedSolutionTest, ThePressOfTheHeatQuantityWindowReadsAsInTheNotebook) {
    // The numbers agree with each other: 2 · 4200 · (100 − 20) = 672000. The substance's shown
    // text equals its name and every field is marked as a number, so no remark is due.
    const Press press{.unknown = Quantity::Q,
                      .fields = {{Quantity::m, "2", 2, true},
                                 {Quantity::t1, "20", 20, true},
                                 {Quantity::t2, "100", 100, true}},
                      .substance = PickedSubstance{"Вода", 4200, "Вода"},
                      .result = 672000,
                      .resultText = "    672000.000000"};
    // No section of remarks may follow the answer. The padding and the zero decimals of resultText
    // are gone, and 672000 is grouped while 4200 is not.
    EXPECT_EQ(WorkedSolution(press), Nb("Дано:\n"
                                        "m = 2 кг\n"
                                        "t₁ = 20 °С\n"
                                        "t₂ = 100 °С\n"
                                        "c = 4200 Дж/(кг·°С) (Вода)\n"
                                        "Найти: Q\n"
                                        "\n"
                                        "Решение:\n"
                                        "Q = m·c·(t₂ − t₁)\n"
                                        "Q = 2 · 4200 · (100 − 20) = 672~000 Дж\n"
                                        "\n"
                                        "Ответ: Q = 672~000 Дж.\n"));
}

// The calculation goes by the picked row, not by the text left in the list, and the remark has to
// name both.
TEST(WorkedSolutionTest, AListTextOtherThanThePickedSubstanceIsRemarked) {
    // The first name is the row picked and the last is the text the list shows. The result follows
    // the picked row: 1 · 380 · (1 − 0) = 380.
    const Press press{.unknown = Quantity::Q,
                      .fields = {{Quantity::m, "1", 1, true},
                                 {Quantity::t1, "0", 0, true},
                                 {Quantity::t2, "1", 1, true}},
                      .substance = PickedSubstance{"Медь", 380, "Свинец"},
                      .result = 380,
                      .resultText = "       380.000000"};
    // Only the remark's sentence is searched for, so the rest of the solution may change without
    // breaking this test.
    EXPECT_NE(WorkedSolution(press).find("• В списке записано «Свинец», но выбрано вещество Медь: c = 380 Дж/(кг·°С)."),
              std::string::npos);
}

// Both quotes come from fields marked as not being numbers, by the false at their end.
TEST(WorkedSolutionTest, AQuotedTextIsCutToFortyCharactersAndKeptWholeUtf8) {
    // 4 + 60 characters and then a byte that no UTF-8 text can hold. The bad byte lies beyond the
    // cut, so it must not show up in the quote.
    const std::string pasted = std::string("12,5") + std::string(60, '7') + "\xFF";
    // "\xD0" is the first byte of a two-byte character whose second byte is absent. The result
    // uses the values read: 12 · 4200 · (1 − 0) = 50400.
    const Press press{.unknown = Quantity::Q,
                      .fields = {{Quantity::m, pasted, 12, false},
                                 {Quantity::t1, "\xD0", 0, false},
                                 {Quantity::t2, "1", 1, true}},
                      .substance = PickedSubstance{"Вода", 4200, "Вода"},
                      .result = 50400,
                      .resultText = "     50400.000000"};
    const std::string solution = WorkedSolution(press);
    // The cut keeps 40 characters, "12,5" and 36 sevens, and "…" comes on top of them.
    EXPECT_NE(solution.find("• В поле m записано «12,5" + std::string(36, '7') + "…» — это не число; прочитано 12.\n"),
              std::string::npos)
        << solution;
    // The incomplete character is replaced by one U+FFFD, so the solution stays valid UTF-8.
    EXPECT_NE(solution.find("• В поле t₁ записано «\uFFFD» — это не число; прочитано 0.\n"), std::string::npos)
        << solution;
}

}  // namespace
}  // namespace kalorin
