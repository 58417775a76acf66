// Numbers typed with a unit after them, and their conversion to the
// program's units.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/notebook/typed_units.h"

namespace kalorin {
namespace {

// Checks how a number typed with a unit is read and converted to the unit the program works in.
// Each row's text goes through ReadTypedUnit, and a value that comes back goes on to
// ToProgramUnit. Rows with no unit expect nothing back, which covers both malformed texts and the
// program's own units. A separate test covers the kind and symbol of a unit and the lookup of a
// unit by its symbol.
struct UnitRow {
    const char* name;
    const char* text;
    std::optional<TypedUnit> unit;  // none: not a number with one of the units
    // Not looked at when the row has no unit; such rows hold 0 here and in the converted value.
    double number;
    double converted;
};

void PrintTo(const UnitRow& row, std::ostream* os) { *os << row.name << ": ReadTypedUnit(\"" << row.text << "\")"; }

class TypedUnitTest : public ::testing::TestWithParam<UnitRow> {};

TEST_P(TypedUnitTest, ReadsTheNumberAndItsUnitAndConvertsToTheProgramsUnit) {
    const UnitRow& row = GetParam();
    const std::optional<TypedValue> typed = ReadTypedUnit(row.text);
    // Has to be an ASSERT: it ends the test on a mismatch, so the dereferences below never meet an
    // empty optional on either side.
    ASSERT_EQ(typed.has_value(), row.unit.has_value());
    // Reached with no value only when the row expected none, so the test passes here.
    if (!typed) return;
    EXPECT_EQ(typed->unit, *row.unit);
    EXPECT_EQ(typed->number, row.number);
    // Compared exactly, with no tolerance. For 300 К the result must be the very double written
    // 26.85, while a bare 300 − 273.15 leaves an error in its last digits.
    EXPECT_EQ(ToProgramUnit(*typed), row.converted);
}

using enum TypedUnit;
constexpr std::nullopt_t kNone = std::nullopt;

// Letter case matters where it separates two prefixes: "МДж" is mega, so "мДж" and "мДЖ" are
// refused, while "кДж" may be typed in capitals. A comma or a dot may mark the decimals, but not
// both at once, and an exponent is refused. The unit must match to its end: "5 гр" fails although
// it begins with г. Among the conversions, 5 мг is 5e-6 kg, 1,5 ч is 1.5 · 3600 = 5400 s, and 33,8
// % is 0.338.
INSTANTIATE_TEST_SUITE_P(
    Units, TypedUnitTest,
    ::testing::Values(UnitRow{"grams_to_kilograms", "200 г", Gram, 200, 0.2},
                      UnitRow{"milligrams_without_a_blank", "5мг", Milligram, 5, 5e-6},
                      UnitRow{"tonnes", "2 т", Tonne, 2, 2000},
                      UnitRow{"kilojoules_with_a_decimal_comma", "1,5 кДж", Kilojoule, 1.5, 1500},
                      UnitRow{"kilojoules_in_lower_case", "3 кдж", Kilojoule, 3, 3000},
                      UnitRow{"kilojoules_in_capitals", "84 КДЖ", Kilojoule, 84, 84000},
                      UnitRow{"kilojoules_in_latin", "84 kJ", Kilojoule, 84, 84000},
                      UnitRow{"joules_in_capitals_are_the_programs_own", "84 ДЖ", kNone, 0, 0},
                      UnitRow{"millijoules_in_capitals_are_no_megajoules", "84 мДЖ", kNone, 0, 0},
                      UnitRow{"megajoules_with_a_minus", "-2.5МДж", Megajoule, -2.5, -2.5e6},
                      UnitRow{"megajoules_with_the_typographic_minus", "−2 МДж", Megajoule, -2, -2e6},
                      UnitRow{"megajoules_with_a_lower_case_j", "3 Мдж", Megajoule, 3, 3e6},
                      UnitRow{"kilojoules_per_kilogram_degree", "4,2 кДж/(кг·°С)", KilojoulePerKilogramDegree, 4.2, 4200},
                      UnitRow{"kelvins_in_cyrillic_rounded_as_a_pupil_rounds", "300 К", Kelvin, 300, 26.85},
                      UnitRow{"kelvins_in_latin_with_blanks_around", " 300K ", Kelvin, 300, 26.85},
                      UnitRow{"a_no_break_space_before_the_unit", "250\u00A0г", Gram, 250, 0.25},
                      UnitRow{"the_programs_own_mass_unit", "5 кг", kNone, 0, 0},
                      UnitRow{"the_programs_own_heat_unit", "5 Дж", kNone, 0, 0},
                      UnitRow{"the_programs_own_temperature_unit", "20 °С", kNone, 0, 0},
                      UnitRow{"the_programs_own_capacity_unit", "4200 Дж/(кг·°С)", kNone, 0, 0},
                      UnitRow{"no_unit", "5", kNone, 0, 0},
                      UnitRow{"a_unit_without_a_number", "г", kNone, 0, 0},
                      UnitRow{"a_unit_misspelled", "5 гр", kNone, 0, 0},
                      UnitRow{"an_exponent_before_the_unit", "1e3 г", kNone, 0, 0},
                      UnitRow{"two_separators", "1,5.2 г", kNone, 0, 0},
                      UnitRow{"millijoules_are_not_megajoules", "5 мДж", kNone, 0, 0},
                      UnitRow{"minutes_to_seconds", "10 мин", Minute, 10, 600},
                      UnitRow{"hours_to_seconds", "1,5 ч", Hour, 1.5, 5400},
                      UnitRow{"kilowatts_to_watts", "2 кВт", Kilowatt, 2, 2000},
                      UnitRow{"per_cent_to_a_fraction", "33,8 %", Percent, 33.8, 0.338},
                      UnitRow{"per_cent_without_a_blank", "40%", Percent, 40, 0.4},
                      UnitRow{"the_programs_own_time_unit", "600 с", kNone, 0, 0},
                      UnitRow{"the_programs_own_power_unit", "800 Вт", kNone, 0, 0}),
    [](const ::testing::TestParamInfo<UnitRow>& info) { return std::string(info.param.name); });

TEST(TypedUnitKindTest, EachUnitMeasuresItsQuantityAndIsWrittenAsInTheNotebook) {
    EXPECT_EQ(KindOf(Gram), UnitKind::Mass);
    EXPECT_EQ(KindOf(Megajoule), UnitKind::Heat);
    EXPECT_EQ(KindOf(Kelvin), UnitKind::Temperature);
    EXPECT_EQ(UnitSymbol(Kelvin), "К");  // Cyrillic, whichever letter was typed
    EXPECT_EQ(UnitSymbol(Kilojoule), "кДж");
    EXPECT_EQ(KindOf(KilojoulePerKilogramDegree), UnitKind::SpecificHeat);
    EXPECT_EQ(UnitSymbol(KilojoulePerKilogramDegree), "кДж/(кг·°С)");
    EXPECT_EQ(KindOf(Minute), UnitKind::Time);
    // Watt has a kind although the table above expects nothing for "800 Вт": the enumeration also
    // holds units that need no conversion, as it does Second and Celsius below.
    EXPECT_EQ(KindOf(Watt), UnitKind::Power);
    EXPECT_EQ(KindOf(Percent), UnitKind::Share);
    // A lower-case с is a second, an upper-case С a degree Celsius.
    EXPECT_EQ(UnitNamed("с"), Second);
    // The bare letter is enough here, without the degree sign.
    EXPECT_EQ(UnitNamed("С"), Celsius);
    EXPECT_EQ(UnitSymbol(Hour), "ч");
}

}  // namespace
}  // namespace kalorin
