// The pupil's own answer as typed into «Ваш ответ:»: every written form a
// notebook uses, the units and their conversion, and the texts that are not
// read, with what the window shows for them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/check/pupil_answer.h"

namespace kalorin {
namespace {

using Status = PupilAnswer::Status;

// Checks how a typed answer becomes a number in the window's unit, and which Russian sentence the
// pupil sees when it does not. Rows of this type give a window's quantity, a text and the expected
// outcome; three suites feed them to one test body, which calls ReadPupilAnswer. The single tests
// further down pass such a reading on to AnswerReadingText, together with the same text and
// quantity, or call NotUnderstoodText directly. The status comes first throughout, since it
// decides which other fields of a reading are compared.
struct AnswerRow {
    const char* name;
    Quantity unknown;
    const char* text;
    Status status;
    // Compared only when the status is Number, and given in the window's own unit: «200 г» in the
    // mass window expects 0.2, not 200.
    double value = 0;                    // Number
    // Compared only when the status is OtherQuantity. The Mass default has no effect in the other
    // rows. Rows are filled by position, so a row that sets this field must also write a value
    // before it.
    UnitKind unitKind = UnitKind::Mass;  // OtherQuantity
};

// Serves only the failure messages. The switch has no default, so a compiler that warns about
// unhandled enumerators can point here when Quantity gains one.
const char* WindowName(Quantity unknown) {
    switch (unknown) {
        case Quantity::Q: return "heat-quantity";
        case Quantity::m: return "mass";
        case Quantity::t1: return "initial-temperature";
        case Quantity::t2: return "final-temperature";
        case Quantity::c: return "specific-heat";
    }
    // Reached only by a value that matches none of the cases; the function still has to return a
    // printable string.
    return "?";
}

// Words a failing row as the call that was made, so that it can be repeated by hand with the same
// text and window.
void PrintTo(const AnswerRow& row, std::ostream* os) {
    *os << row.name << ": ReadPupilAnswer(\"" << row.text << "\") in the " << WindowName(row.unknown) << " window";
}

// Needs no set-up of its own: it only ties the row type to the test body, and each suite below
// supplies its rows under this fixture's name.
class PupilAnswerTest : public ::testing::TestWithParam<AnswerRow> {};

TEST_P(PupilAnswerTest, ReadsTheAnswerInTheWindowsUnitOrSaysWhyNot) {
    const AnswerRow& row = GetParam();
    const PupilAnswer answer = ReadPupilAnswer(row.text, row.unknown);
    // A wrong status ends the row here, because comparing the value or the unit kind would then
    // only add a second, misleading failure.
    ASSERT_EQ(answer.status, row.status);
    if (row.status == Status::Number) {
        // Exact equality, with no tolerance, so a conversion must land on the same double as the
        // decimal literal. For «300 К» the plain binary difference 300 − 273.15 is slightly more
        // than 26.85 and would fail; the result has to be rounded as a decimal.
        EXPECT_EQ(answer.value, row.value);
    } else if (row.status == Status::OtherQuantity) {
        // The kind of the unit that was typed, not of the one the window wants. A NotUnderstood
        // row has nothing more to compare after its status.
        EXPECT_EQ(answer.unitKind, row.unitKind);
    }
}

// Short names for the windows, so that a row of the long tables below mostly fits on one line.
constexpr Quantity kQ = Quantity::Q;
constexpr Quantity kM = Quantity::m;
constexpr Quantity kT1 = Quantity::t1;
constexpr Quantity kT2 = Quantity::t2;
constexpr Quantity kC = Quantity::c;

// Each row's name becomes part of a test name through the function at the end, so it must be
// unique within its suite and made of letters, digits and underscores. Power and unit are both
// applied to the number: «6,72·10² кДж» is 6.72 · 100 · 1000 = 672000 joules. Look-alike letters
// count as the same sign, such as Cyrillic and Latin С, К, е and х. A symbol before the number has
// to suit the window: «t = 100» is read in a temperature window, while «m = 2» in the heat window
// is refused further down.
INSTANTIATE_TEST_SUITE_P(
    WrittenForms, PupilAnswerTest,
    ::testing::Values(
        AnswerRow{"plain_digits", kQ, "672000", Status::Number, 672000},
        AnswerRow{"groups_split_by_a_space", kQ, "672 000", Status::Number, 672000},
        AnswerRow{"groups_split_by_a_no_break_space", kQ, "672\u00A0000", Status::Number, 672000},
        AnswerRow{"groups_split_by_a_narrow_no_break_space", kQ, "1\u202F234\u202F567", Status::Number, 1234567},
        AnswerRow{"groups_split_by_a_thin_space", kQ, "10\u2009000", Status::Number, 10000},
        AnswerRow{"three_groups_and_a_fraction", kQ, "1 234 567,5", Status::Number, 1234567.5},
        AnswerRow{"blanks_around_the_answer", kQ, "  672 000  ", Status::Number, 672000},
        AnswerRow{"a_decimal_comma", kM, "0,5", Status::Number, 0.5},
        AnswerRow{"a_decimal_point", kM, "0.5", Status::Number, 0.5},
        AnswerRow{"a_fraction_without_its_zero", kM, ",5", Status::Number, 0.5},
        AnswerRow{"a_comma_with_nothing_after_it", kM, "5,", Status::Number, 5},
        AnswerRow{"the_minus_sign", kT1, "−40", Status::Number, -40},
        AnswerRow{"the_hyphen_minus", kT1, "-40", Status::Number, -40},
        AnswerRow{"a_plus", kT1, "+40", Status::Number, 40},
        AnswerRow{"a_power_of_ten_with_superscripts", kQ, "6,72·10⁵", Status::Number, 672000},
        AnswerRow{"blanks_around_the_middle_dot", kQ, "6,72 · 10⁵", Status::Number, 672000},
        AnswerRow{"the_dot_operator", kQ, "6,72⋅10⁵", Status::Number, 672000},
        AnswerRow{"an_asterisk_before_the_power", kQ, "6,72*10⁵", Status::Number, 672000},
        AnswerRow{"a_times_sign_before_the_power", kQ, "6,72×10⁵", Status::Number, 672000},
        AnswerRow{"a_negative_superscript_power", kM, "5·10⁻³", Status::Number, 0.005},
        AnswerRow{"a_two_digit_superscript_power", kQ, "1,8·10¹⁵", Status::Number, 1.8e15},
        AnswerRow{"a_caret_power", kQ, "1,5*10^5", Status::Number, 150000},
        AnswerRow{"a_caret_power_with_a_minus", kM, "1,5*10^-5", Status::Number, 1.5e-5},
        AnswerRow{"a_caret_power_in_brackets_with_the_minus_sign", kM, "1,5·10^(−5)", Status::Number, 1.5e-5},
        AnswerRow{"a_power_of_ten_alone", kQ, "10⁵", Status::Number, 100000},
        AnswerRow{"a_caret_power_of_ten_alone", kQ, "10^5", Status::Number, 100000},
        AnswerRow{"a_negative_power_of_ten_alone", kQ, "−10⁵", Status::Number, -100000},
        AnswerRow{"a_latin_e", kQ, "1.5e5", Status::Number, 150000},
        AnswerRow{"a_capital_e_after_a_comma", kQ, "1,5E5", Status::Number, 150000},
        AnswerRow{"a_cyrillic_e", kQ, "1.5е5", Status::Number, 150000},
        AnswerRow{"an_e_with_a_minus", kM, "2e-3", Status::Number, 0.002},
        AnswerRow{"an_e_with_a_plus", kQ, "2e+3", Status::Number, 2000},
        AnswerRow{"joules", kQ, "672 000 Дж", Status::Number, 672000},
        AnswerRow{"kilojoules", kQ, "672 кДж", Status::Number, 672000},
        AnswerRow{"kilojoules_without_a_blank", kQ, "672кДж", Status::Number, 672000},
        AnswerRow{"megajoules_with_a_comma", kQ, "0,672 МДж", Status::Number, 672000},
        AnswerRow{"megajoules_with_a_lower_case_j", kQ, "0,672 Мдж", Status::Number, 672000},
        // 1,005 · 10⁶ is 1 004 999,9999999999 in binary arithmetic.
        AnswerRow{"megajoules_rounded_as_a_pupil_rounds", kQ, "1,005 МДж", Status::Number, 1005000},
        AnswerRow{"a_power_and_a_unit", kQ, "6,72·10² кДж", Status::Number, 672000},
        AnswerRow{"the_windows_symbol_before_the_answer", kQ, "Q = 672 кДж", Status::Number, 672000},
        AnswerRow{"an_approximate_answer", kQ, "Q≈6,7·10⁵ Дж", Status::Number, 670000},
        AnswerRow{"a_cyrillic_m_as_the_symbol", kM, "м = 2 кг", Status::Number, 2},
        AnswerRow{"t1_typed_in_ascii", kT1, "t1 = 20 °С", Status::Number, 20},
        AnswerRow{"t_alone_for_a_temperature", kT2, "t = 100", Status::Number, 100},
        AnswerRow{"subscript_t2", kT2, "t₂=100°С", Status::Number, 100},
        AnswerRow{"a_cyrillic_c_as_the_symbol", kC, "с = 4200", Status::Number, 4200},
        AnswerRow{"kilograms", kM, "2 кг", Status::Number, 2},
        // As pupils write answers at the end of a sentence or copy them.
        AnswerRow{"a_full_stop_after_the_unit", kQ, "252 000 Дж.", Status::Number, 252000},
        AnswerRow{"a_full_stop_after_kilograms", kM, "1 кг.", Status::Number, 1},
        AnswerRow{"a_full_stop_after_the_number", kQ, "252000.", Status::Number, 252000},
        AnswerRow{"approximately_before_the_number", kQ, "≈252000", Status::Number, 252000},
        AnswerRow{"latin_kilojoules", kQ, "252 kJ", Status::Number, 252000},
        AnswerRow{"kilojoules_in_capitals", kQ, "252 КДЖ", Status::Number, 252000},
        AnswerRow{"joules_in_capitals", kQ, "252 ДЖ", Status::Number, 252},
        AnswerRow{"a_cyrillic_x_as_the_times_sign", kQ, "1,5х10⁵", Status::Number, 150000},
        AnswerRow{"a_latin_x_as_the_times_sign", kQ, "1,5x10⁵", Status::Number, 150000},
        AnswerRow{"blanks_around_the_dot_and_before_the_power", kQ, "1,5 · 10 ⁵", Status::Number, 150000},
        AnswerRow{"tonnes_in_the_mass_window", kM, "1 т", Status::Number, 1000},
        AnswerRow{"grams", kM, "200 г", Status::Number, 0.2},
        AnswerRow{"milligrams", kM, "500 мг", Status::Number, 0.0005},
        AnswerRow{"tonnes", kM, "2 т", Status::Number, 2000},
        AnswerRow{"degrees_with_a_cyrillic_es", kT2, "20 °С", Status::Number, 20},
        AnswerRow{"degrees_with_a_latin_c", kT2, "20 °C", Status::Number, 20},
        AnswerRow{"degrees_without_a_blank", kT2, "20°С", Status::Number, 20},
        AnswerRow{"a_blank_inside_the_degree_unit", kT2, "20 ° С", Status::Number, 20},
        AnswerRow{"degrees_without_the_degree_sign", kT1, "20 С", Status::Number, 20},
        AnswerRow{"degrees_with_a_latin_c_alone", kT1, "20 C", Status::Number, 20},
        AnswerRow{"the_ordinal_sign_for_the_degree", kT1, "20 ºС", Status::Number, 20},
        AnswerRow{"the_one_character_degree_celsius", kT1, "20 ℃", Status::Number, 20},
        AnswerRow{"kelvins_in_cyrillic", kT2, "300 К", Status::Number, 26.85},
        AnswerRow{"kelvins_in_latin", kT1, "300 K", Status::Number, 26.85},
        AnswerRow{"a_capacity_without_a_unit", kC, "4200", Status::Number, 4200},
        AnswerRow{"a_capacity_in_its_unit", kC, "4200 Дж/(кг·°С)", Status::Number, 4200},
        AnswerRow{"a_capacity_with_an_asterisk_and_no_degree_sign", kC, "4200 Дж/(кг*С)", Status::Number, 4200},
        AnswerRow{"a_capacity_without_brackets", kC, "4200 Дж/кг°С", Status::Number, 4200},
        AnswerRow{"a_capacity_per_kelvin", kC, "4200 Дж/(кг·К)", Status::Number, 4200},
        AnswerRow{"a_capacity_with_blanks_and_latin_letters", kC, "4200 Дж / (кг · °C)", Status::Number, 4200},
        AnswerRow{"a_capacity_in_kilojoules", kC, "4,2 кДж/(кг·°С)", Status::Number, 4200}),
    [](const ::testing::TestParamInfo<AnswerRow>& info) { return std::string(info.param.name); });

// The number is readable in these rows, but its unit measures something else, which is kept apart
// from a text that cannot be read. The whole unit decides, not its beginning: «4200 Дж» in the
// capacity window is Heat, and «4200 Дж/(кг·°С)» in the heat window is SpecificHeat, although both
// begin with joules.
INSTANTIATE_TEST_SUITE_P(
    UnitsOfAnotherQuantity, PupilAnswerTest,
    ::testing::Values(
        AnswerRow{"a_mass_for_a_heat_quantity", kQ, "2 кг", Status::OtherQuantity, 0, UnitKind::Mass},
        AnswerRow{"a_heat_quantity_for_a_mass", kM, "200 Дж", Status::OtherQuantity, 0, UnitKind::Heat},
        AnswerRow{"a_mass_for_a_temperature", kT1, "5 кг", Status::OtherQuantity, 0, UnitKind::Mass},
        AnswerRow{"a_temperature_for_a_mass", kM, "300 К", Status::OtherQuantity, 0, UnitKind::Temperature},
        AnswerRow{"joules_alone_for_a_capacity", kC, "4200 Дж", Status::OtherQuantity, 0, UnitKind::Heat},
        AnswerRow{"a_capacity_for_a_heat_quantity", kQ, "4200 Дж/(кг·°С)", Status::OtherQuantity, 0,
                  UnitKind::SpecificHeat}),
    [](const ::testing::TestParamInfo<AnswerRow>& info) { return std::string(info.param.name); });

// Blanks may split digits only into a first group of one to three and further groups of exactly
// three, hence the refusal of «6720 000», «672 00» and «1 2345». Letter case is loose in joules
// except for the prefix м: «Мдж» is read as megajoules, but «мДЖ» is refused, since a small м
// would mean a factor a thousand million times smaller. Numbers outside the double range, such as
// 1e400 and 1e-400, are refused and do not turn into infinity or zero. One closing full stop is
// accepted, two are not.
INSTANTIATE_TEST_SUITE_P(
    NotUnderstood, PupilAnswerTest,
    ::testing::Values(AnswerRow{"nothing", kQ, "", Status::NotUnderstood},
                      AnswerRow{"blanks_only", kQ, "   ", Status::NotUnderstood},
                      AnswerRow{"a_unit_alone", kQ, "Дж", Status::NotUnderstood},
                      AnswerRow{"a_number_in_words", kQ, "сорок", Status::NotUnderstood},
                      AnswerRow{"letters_after_the_digits", kQ, "12abc", Status::NotUnderstood},
                      AnswerRow{"two_decimal_commas", kQ, "1,2,3", Status::NotUnderstood},
                      AnswerRow{"two_decimal_points", kQ, "1.5.2", Status::NotUnderstood},
                      AnswerRow{"a_group_of_four_digits_before_a_blank", kQ, "6720 000", Status::NotUnderstood},
                      AnswerRow{"a_group_of_two_digits_after_a_blank", kQ, "672 00", Status::NotUnderstood},
                      AnswerRow{"a_group_of_four_digits_after_a_blank", kQ, "1 2345", Status::NotUnderstood},
                      AnswerRow{"two_numbers", kQ, "1 5", Status::NotUnderstood},
                      AnswerRow{"a_number_and_a_power_without_a_sign_between", kQ, "2 10⁵", Status::NotUnderstood},
                      AnswerRow{"ten_without_its_power", kQ, "1,5·10", Status::NotUnderstood},
                      AnswerRow{"a_caret_without_a_power", kQ, "1,5·10^", Status::NotUnderstood},
                      AnswerRow{"a_superscript_minus_without_digits", kQ, "1,5·10⁻", Status::NotUnderstood},
                      AnswerRow{"an_unclosed_bracket", kQ, "1,5·10^(5", Status::NotUnderstood},
                      AnswerRow{"an_e_without_a_power", kQ, "1,5e", Status::NotUnderstood},
                      AnswerRow{"a_power_beyond_the_double_range", kQ, "10⁵⁵⁵⁵", Status::NotUnderstood},
                      AnswerRow{"an_e_power_beyond_the_double_range", kQ, "1e400", Status::NotUnderstood},
                      AnswerRow{"a_power_below_the_double_range", kQ, "1e-400", Status::NotUnderstood},
                      AnswerRow{"a_misspelt_unit", kM, "5 гр", Status::NotUnderstood},
                      AnswerRow{"millijoules", kQ, "5 мДж", Status::NotUnderstood},
                      AnswerRow{"millijoules_in_capitals_are_not_megajoules", kQ, "5 мДЖ", Status::NotUnderstood},
                      AnswerRow{"two_full_stops_after_the_unit", kM, "2 кг..", Status::NotUnderstood},
                      AnswerRow{"two_minus_signs", kQ, "--5", Status::NotUnderstood},
                      AnswerRow{"a_blank_after_the_minus", kQ, "− 5", Status::NotUnderstood},
                      AnswerRow{"another_windows_symbol", kQ, "m = 2", Status::NotUnderstood},
                      AnswerRow{"the_symbol_without_a_number", kQ, "Q = ", Status::NotUnderstood},
                      AnswerRow{"a_capacity_per_gram", kC, "4,2 Дж/(г·°С)", Status::NotUnderstood}),
    [](const ::testing::TestParamInfo<AnswerRow>& info) { return std::string(info.param.name); });

TEST(AnswerReadingTextTest, AnAnswerThatIsNotReadIsQuotedWithAnExampleOfANumber) {
    const PupilAnswer answer = ReadPupilAnswer("сорок", Quantity::Q);
    EXPECT_EQ(AnswerReadingText("сорок", answer, Quantity::Q),
              "Не понял ответ: «сорок». Напишите число, например 672\u00A0000 или 6,72·10⁵.");
    EXPECT_EQ(AnswerReadingText("672", ReadPupilAnswer("672", Quantity::Q), Quantity::Q), "");
}

// A text of blanks has the status NotUnderstood, just like «сорок», yet it gets a prompt of its
// own, because quoting blanks back would tell the pupil nothing.
TEST(AnswerReadingTextTest, AnEmptyAnswerAsksForOne) {
    for (const char* text : {"", "   "}) {
        // The text goes in twice, once to be read and once to be worded. Text, reading and
        // quantity have to belong together, or the sentence would describe a different answer.
        EXPECT_EQ(AnswerReadingText(text, ReadPupilAnswer(text, Quantity::Q), Quantity::Q), "Введите ответ.") << '"' << text << '"';
    }
}

// Here typed holds what the pupil wrote before conversion. «1 т» keeps the number 1 and the unit
// Tonne, while the value for the same text is 1000 kilograms, as the tonnes_in_the_mass_window row
// shows.
TEST(PupilAnswerUnitTest, AnAnswerInAnotherUnitThanTheWindowsKeepsItsNumberAndUnit) {
    const PupilAnswer tonnes = ReadPupilAnswer("1 т", Quantity::m);
    // Fatal on purpose: the next lines dereference the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(tonnes.typed.has_value());
    EXPECT_EQ(tonnes.typed->number, 1);
    EXPECT_EQ(tonnes.typed->unit, TypedUnit::Tonne);
    // Kilograms are the mass window's own unit, so nothing was converted and typed stays empty.
    // The same holds for a number without a unit.
    EXPECT_FALSE(ReadPupilAnswer("2 кг", Quantity::m).typed.has_value());
    EXPECT_FALSE(ReadPupilAnswer("2", Quantity::m).typed.has_value());
}

TEST(AnswerReadingTextTest, ALongAnswerIsCutToFortyWholeCharactersAndABrokenByteIsReplaced) {
    // Gives 46 characters in 47 bytes, since «я» takes two bytes in UTF-8. The limit of forty
    // counts characters, so the quote keeps forty x and the ellipsis stands for the other six.
    const std::string text = std::string(45, 'x') + "я";
    EXPECT_EQ(NotUnderstoodText(text), "Не понял ответ: «" + std::string(40, 'x') +
                                           "…». Напишите число, например 672\u00A0000 или 6,72·10⁵.");
    // The fortieth character is two bytes long: it stays whole.
    EXPECT_EQ(NotUnderstoodText(std::string(39, 'x') + "яяя"),
              "Не понял ответ: «" + std::string(39, 'x') + "я…». Напишите число, например 672\u00A0000 или 6,72·10⁵.");
    // 0xD0 opens a two-byte UTF-8 character whose second byte is absent. The replacement character
    // takes its place, so the sentence remains valid UTF-8 and still shows that something stood
    // there. The quote is short, so no ellipsis is added.
    EXPECT_EQ(NotUnderstoodText("5\xD0"), "Не понял ответ: «5\uFFFD». Напишите число, например 672\u00A0000 или 6,72·10⁵.");
}

// Each expected sentence joins three things: the text as typed, the quantity its unit measures,
// and the quantity this window looks for with the units to use. The three cases take different
// windows, so that the name, the symbol and the list of units all change.
TEST(AnswerReadingTextTest, AUnitOfAnotherQuantityNamesItAndTheUnitsToWriteTheAnswerIn) {
    EXPECT_EQ(AnswerReadingText("2 кг", ReadPupilAnswer("2 кг", Quantity::Q), Quantity::Q),
              "В ответе «2 кг» стоит единица массы, а в этом окне ищется количество теплоты Q: напишите ответ в "
              "Дж, кДж или МДж.");
    // The name and symbol are those of this one window, t₁ and not a general temperature, while
    // the units offered are °С and К, both of which the reader accepts.
    EXPECT_EQ(AnswerReadingText("5 кДж", ReadPupilAnswer("5 кДж", Quantity::t1), Quantity::t1),
              "В ответе «5 кДж» стоит единица количества теплоты, а в этом окне ищется начальная температура t₁: "
              "напишите ответ в °С или К.");
    // Only the basic unit is offered here, although the reader also accepts this quantity per
    // kelvin and in kilojoules, as the WrittenForms rows show.
    EXPECT_EQ(AnswerReadingText("4200 Дж", ReadPupilAnswer("4200 Дж", Quantity::c), Quantity::c),
              "В ответе «4200 Дж» стоит единица количества теплоты, а в этом окне ищется удельная теплоёмкость c: "
              "напишите ответ в Дж/(кг·°С).");
}

}  // namespace
}  // namespace kalorin
