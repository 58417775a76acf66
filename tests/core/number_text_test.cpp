// ReadNumber, FormatFixed and FormatInteger.
//
// Expected values are either plain (exact or single-rounding cases), derived
// from glibc's correctly rounded strtold/strtod/snprintf where that is
// provably the same rounding (each such helper says why), or derived with
// tests/model/core_model.py, an exact-fraction model of the rules, where the
// rules round differently from a correctly rounded conversion.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include "core/number/faults.h"
#include "core/number/number_text.h"
#include "tests/core/double_bits.h"

namespace kalorin {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();


std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

// ---------------------------------------------------------------- reading

struct ReadRow {
    const char* name;
    std::string text;
    double value;
    int position;
};

// A text as a C string literal: printable ASCII as it is, any other byte
// escaped, so that a row shows its blanks, NUL bytes and UTF-8 bytes; a long
// text by its first 40 bytes and its length.
std::string Quoted(const std::string& text) {
    constexpr std::size_t kShown = 40;
    std::string quoted = "\"";
    for (const char c : text.substr(0, text.size() > 2 * kShown ? kShown : text.size())) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte >= 0x20 && byte < 0x7F) {
            quoted += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            quoted += escaped;
        }
    }
    quoted += '"';
    if (text.size() > 2 * kShown) quoted += "... (" + std::to_string(text.size()) + " bytes)";
    return quoted;
}

// A double both in decimal, with every digit that tells it apart, and in
// hexadecimal, exact.
std::string Shown(double value) {
    char text[80];
    std::snprintf(text, sizeof text, "%.17g (%a)", value, value);
    return text;
}

// How GoogleTest prints a row, in the test list and in a failure: by its
// fields, not as a dump of its bytes.
void PrintTo(const ReadRow& row, std::ostream* os) {
    *os << row.name << ": ReadNumber(" << Quoted(row.text) << ") gives " << Shown(row.value) << ", position "
        << row.position;
}

class ReadNumberTest : public ::testing::TestWithParam<ReadRow> {};

TEST_P(ReadNumberTest, ValueAndPosition) {
    const ReadRow& row = GetParam();
    const NumberReading r = ReadNumber(row.text);
    // Bit comparison: tells -0 from +0 and compares infinities.
    EXPECT_EQ(Bits(r.value), Bits(row.value)) << r.value << " vs " << row.value;
    EXPECT_EQ(r.position, row.position);
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, ReadNumberTest,
    ::testing::Values(
        ReadRow{"Empty", "", 0.0, 1},
        ReadRow{"ThreeSpaces", "   ", 0.0, 4},
        ReadRow{"Integer", "12", 12.0, 0},
        ReadRow{"LeadingSpacesAndSign", "  -3.5", -3.5, 0},
        ReadRow{"PlusAndBarePoint", "+.5", 0.5, 0},
        ReadRow{"TrailingPoint", "5.", 5.0, 0},
        ReadRow{"LonePoint", ".", 0.0, 0},
        ReadRow{"MinusPoint", "-.", -0.0, 0},
        ReadRow{"MinusZero", "-0", -0.0, 0},
        ReadRow{"ExponentOnly", "e5", 0.0, 0},
        ReadRow{"Exponent", "1.5e3", 1500.0, 0},
        ReadRow{"ExponentPlus", "5e+3", 5000.0, 0},
        ReadRow{"ExponentMinus", "2E-2", 0.02, 0},
        ReadRow{"LeadingZeros", "007", 7.0, 0},
        ReadRow{"Comma", "3,5", 3.0, 2},
        ReadRow{"CommaAfterSignIgnoresSign", "-4,0", 4.0, 3},
        ReadRow{"LetterAfterFraction", "2.5x", 25.0, 4},
        ReadRow{"TrailingSpace", "2.5 ", 25.0, 4},
        ReadRow{"NegativeTrailingSpace", "-2.5 ", 25.0, 5},
        ReadRow{"LeadingSpace", " 5", 5.0, 0},
        ReadRow{"IntegerTrailingSpace", "5 ", 5.0, 2},
        ReadRow{"TabIsNotSkipped", "\t5", 0.0, 1},
        ReadRow{"MissingExponentDigit", "1e", 1.0, 3},
        ReadRow{"MissingExponentDigitAfterSign", "1e-", 1.0, 4},
        ReadRow{"ExponentNotAppliedToPartial", "1e3 ", 1.0, 4},
        ReadRow{"PointInExponent", "1e5.5", 1.0, 4},
        ReadRow{"LetterInExponent", "1.5ex", 15.0, 5},
        ReadRow{"SecondPoint", "12.34.5", 1234.0, 6},
        ReadRow{"Letter", "12a", 12.0, 3},
        ReadRow{"LoneMinus", "-", 0.0, 2},
        ReadRow{"SpacesAndSign", "  +", 0.0, 4},
        ReadRow{"DoubleMinus", "--5", 0.0, 2},
        ReadRow{"SignInsideNumber", "1-2", 1.0, 2},
        ReadRow{"NonAsciiByte", "4\xD0\xB0", 4.0, 2},
        ReadRow{"NulByte", std::string("7\0" "1", 3), 7.0, 2},
        ReadRow{"TinyIsZero", "1e-400", 0.0, 0},
        ReadRow{"NegativeTinyIsMinusZero", "-1e-400", -0.0, 0},
        ReadRow{"HugeExponentIsInfinity", "1e9999", kInf, 0},
        ReadRow{"NegativeHugeExponent", "-1e9999", -kInf, 0},
        ReadRow{"ExponentLeadingZeros", "25e-0000000000000000000000000000001", 2.5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Scaling limits, long digit strings and exponents of any length.
INSTANTIATE_TEST_SUITE_P(
    Range, ReadNumberTest,
    ::testing::Values(
        ReadRow{"At5120IsInfinity", "1e5120", kInf, 0},
        ReadRow{"NegativeAt5120", "-1e5120", -kInf, 0},
        ReadRow{"PointPushesNTo5120", "0.1e5121", kInf, 0},
        ReadRow{"TrailingPointAt5120", "5.e5120", kInf, 0},
        ReadRow{"Minus5119UnderflowsQuietly", "1e-5119", 0.0, 0},
        ReadRow{"Minus5120IsZero", "1e-5120", 0.0, 0},
        ReadRow{"NegativeMinus5120IsMinusZero", "-1e-5120", -0.0, 0},
        // Zero digits with n >= 5120: this reader keeps the exact value, zero.
        ReadRow{"ZeroWithHugeExponent", "0e9999", 0.0, 0},
        ReadRow{"NegativeZeroWithHugeExponent", "-0.000e5120", -0.0, 0},
        ReadRow{"TwentyNineExponent", "1e" + Repeat('9', 20), kInf, 0},
        ReadRow{"TwentyNineNegativeExponent", "1e-" + Repeat('9', 20), 0.0, 0},
        ReadRow{"MillionDigitExponent", "1e" + Repeat('9', 1000000), kInf, 0},
        ReadRow{"MillionDigitNegativeExponent", "-1e-" + Repeat('7', 1000000), -0.0, 0},
        ReadRow{"MillionLeadingZerosInExponent", "1e" + Repeat('0', 1000000) + "5", 1e5, 0},
        ReadRow{"FractionCountedWithExponent", "0." + Repeat('0', 200) + "1e201", 1.0, 0},
        ReadRow{"FractionOf5001", "0." + Repeat('0', 5000) + "1e5001", 1.0, 0},
        // k = 6001 and x = 6000, both past the scaling limit: n = -1.
        ReadRow{"BothCountsPastTheLimit", "0." + Repeat('0', 6000) + "1e6000", 0.1, 0},
        ReadRow{"LongFractionWithoutExponent", "0." + Repeat('0', 6000) + "1", 0.0, 0},
        ReadRow{"MegabyteOfZeros", Repeat('0', 1 << 20), 0.0, 0},
        ReadRow{"MegabyteOfFractionZeros", "0." + Repeat('0', 1 << 20), 0.0, 0},
        ReadRow{"MegabyteOfZerosThenLetter", Repeat('0', 1 << 20) + "7x", 7.0, (1 << 20) + 2},
        // 4932 nines after the point: the digits fit the working format. The
        // value (1.0 after all roundings) comes from the exact-fraction model.
        ReadRow{"NinesThatFit", "0." + Repeat('9', 4932), 1.0, 0},
        // Leading zeros are not significant: 5000 of them, then 4900 digits.
        ReadRow{"LeadingZerosDoNotCount", Repeat('0', 5000) + "." + Repeat('0', 4899) + "1", 0.0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadNumberLeadingZeros, DoNotCountTowardsTheWorkingRange) {
    // 5000 leading zeros, then 4900 digits after the point: v = 10^4899
    // fits the working format, k = 4900, and the value is 0.1 up to the
    // rounding of the scaling steps.
    const NumberReading r = ReadNumber(Repeat('0', 5000) + ".1" + Repeat('0', 4899));
    EXPECT_EQ(r.position, 0);
    EXPECT_NEAR(r.value, 0.1, 1e-16);
}

// Texts whose reading raises EOverflow, from each of the three ranges.
struct OverflowRow {
    const char* name;
    std::string text;
};

void PrintTo(const OverflowRow& row, std::ostream* os) { *os << row.name << ": ReadNumber(" << Quoted(row.text) << ")"; }

class ReadNumberOverflowTest : public ::testing::TestWithParam<OverflowRow> {};

TEST_P(ReadNumberOverflowTest, RaisesOverflow) {
    EXPECT_THROW(ReadNumber(GetParam().text), EOverflow);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ReadNumberOverflowTest,
    ::testing::Values(
        // beyond the double range
        OverflowRow{"Double_1e400", "1e400"},
        OverflowRow{"Double_Negative", "-1e400"},
        OverflowRow{"Double_JustAbove", "1.8e308"},
        OverflowRow{"Double_PartialValue", "1" + Repeat('0', 400) + "x"},
        // a scaling product beyond the working format
        OverflowRow{"Scaling_1e5119", "1e5119"},
        OverflowRow{"Scaling_PointPullsNBelow5120", "1.0e5120"},
        OverflowRow{"Scaling_0.1e5120", "0.1e5120"},
        OverflowRow{"Scaling_BigDigitsSmallExponent", "1" + Repeat('0', 4000) + "e1000"},
        // the digits themselves beyond the working format
        OverflowRow{"Digits_4933Nines", Repeat('9', 4933)},
        OverflowRow{"Digits_AllAfterThePoint", "0." + Repeat('9', 4933)},
        OverflowRow{"Digits_PointInTheMiddle", Repeat('9', 2500) + "." + Repeat('9', 2433) + "e-9999"},
        OverflowRow{"Digits_ThenNotANumber", Repeat('9', 4933) + ",5"},
        OverflowRow{"Digits_Megabyte", Repeat('7', 1 << 20)}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            if (c == '.') c = '_';
        }
        return name;
    });

TEST(ReadNumberSigns, ZerosKeepTheirSign) {
    for (const char* text : {"-0", "-0.0", "-.", "-0e5", "-1e-400", "  -0.000"}) {
        SCOPED_TRACE(text);
        const double v = ReadNumber(text).value;
        EXPECT_EQ(v, 0.0);
        EXPECT_TRUE(std::signbit(v));
    }
    for (const char* text : {"0", "+0", ".", "", "-", "-0,5", "1e-400"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(std::signbit(ReadNumber(text).value));
    }
}

// With at most 19 digits the running value is exact, and for |n| <= 27 the
// power of ten is exact too, so the rule rounds exactly once to the working
// format: the same as glibc's correctly rounded strtold. Both then round that
// working value to a double.
TEST(ReadNumberRandom, MatchesStrtoldWhereOneRoundingIsMade) {
    std::mt19937_64 random(20240601);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int trial = 0; trial < 20000; ++trial) {
        const int integer_digits = pick(0, 19);
        const int fraction_digits = pick(0, 19 - integer_digits);
        if (integer_digits + fraction_digits == 0) continue;
        std::string text(static_cast<std::size_t>(pick(0, 2)), ' ');
        const int sign = pick(0, 2);
        if (sign == 1) text += '-';
        if (sign == 2) text += '+';
        for (int i = 0; i < integer_digits; ++i) text += static_cast<char>('0' + pick(0, 9));
        if (fraction_digits > 0 || pick(0, 1) == 1) text += '.';
        for (int i = 0; i < fraction_digits; ++i) text += static_cast<char>('0' + pick(0, 9));
        const int n = pick(-27, 27);
        const int x = n + fraction_digits;  // the exponent that gives this n
        if (x != 0 || pick(0, 1) == 1) {
            text += pick(0, 1) ? 'e' : 'E';
            if (x < 0) text += '-';
            else if (pick(0, 1)) text += '+';
            text += Repeat('0', static_cast<std::size_t>(pick(0, 2)));
            text += std::to_string(std::abs(x));
        }
        SCOPED_TRACE(text);
        const double expected = static_cast<double>(std::strtold(text.c_str(), nullptr));
        const NumberReading r = ReadNumber(text);
        ASSERT_EQ(Bits(r.value), Bits(expected));
        ASSERT_EQ(r.position, 0);
    }
}

// Texts whose exact value lies so far from any rounding boundary of the
// double format that every working value within 2^-58 (relative) of it
// rounds to the same double. The rule's value lies within that: at most 30
// rounding steps of 2^-64 each (digits, scaling, table entries) for these
// texts of 30 digits or fewer. So the rule's
// double equals the correctly rounded strtod result; the helper checks the
// margin before trusting strtod.
TEST(ReadNumberFarFromTies, MatchesStrtod) {
    for (const char* text : {"4.9e-324", "2.5e-324", "1e-320", "3e-310", "2.2250738585072014e-308",
                             "1e300", "1e308", "1.7976931348623157e308", "0.1e40",
                             "123456789012345678901234567890e-40", "-6.02214076e23",
                             "9999999999999999999999999", "0.000001"}) {
        SCOPED_TRACE(text);
        const long double exact = std::strtold(text, nullptr);
        const double low = static_cast<double>(exact * (1 - 0x1p-58L));
        const double high = static_cast<double>(exact * (1 + 0x1p-58L));
        ASSERT_EQ(Bits(low), Bits(high)) << "too close to a rounding boundary to compare";
        const double expected = std::strtod(text, nullptr);
        ASSERT_EQ(Bits(low), Bits(expected));
        EXPECT_EQ(Bits(ReadNumber(text).value), Bits(expected));
    }
    EXPECT_EQ(ReadNumber("4.9e-324").value, std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(ReadNumber("2.5e-324").value, std::numeric_limits<double>::denorm_min());
}

// ---------------------------------------------------------------- writing

struct WriteRow {
    const char* name;
    double value;
    int width;
    int decimals;
    int capacity;
    std::string text;
};

void PrintTo(const WriteRow& row, std::ostream* os) {
    *os << row.name << ": FormatFixed(" << Shown(row.value) << ", width " << row.width << ", decimals "
        << row.decimals << ", capacity " << row.capacity << ") gives " << Quoted(row.text);
}

class FormatFixedTest : public ::testing::TestWithParam<WriteRow> {};

TEST_P(FormatFixedTest, Text) {
    const WriteRow& row = GetParam();
    EXPECT_EQ(FormatFixed(row.value, row.width, row.decimals, row.capacity), row.text);
}

const double kBelow2675 = 2.675;  // the double nearest 2.675 lies below it
const double kTwoTo120 = 0x1p120;

INSTANTIATE_TEST_SUITE_P(
    Fields, FormatFixedTest,
    ::testing::Values(
        WriteRow{"Heat", 672000, 17, 6, 17, "    672000.000000"},
        WriteRow{"Mass", 2, 17, 6, 17, "         2.000000"},
        WriteRow{"Temperature", 20, 17, 2, 17, "            20.00"},
        WriteRow{"NegativeTemperature", -40.5, 17, 2, 17, "           -40.50"},
        WriteRow{"Capacity", 4200, 9, 2, 9, "  4200.00"},
        WriteRow{"TieGoesUp", 0.125, 17, 2, 17, "             0.13"},
        WriteRow{"NegativeTieGoesAwayFromZero", -0.125, 17, 2, 17, "            -0.13"},
        WriteRow{"JustBelowTie", kBelow2675, 17, 2, 17, "             2.67"},
        WriteRow{"SevenNinesCarry", 9.9999999, 17, 6, 17, "        10.000000"},
        WriteRow{"DoubleRoundingUp", 5e-7, 17, 6, 17, "         0.000001"},
        WriteRow{"MinusZero", -0.0, 17, 6, 17, "        -0.000000"},
        WriteRow{"TinyNegative", -1e-9, 17, 6, 17, "        -0.000000"},
        WriteRow{"CutToCapacity", 12345678901.5, 17, 6, 17, "12345678901.50000"},
        WriteRow{"CutNarrow", 1234567.891, 9, 2, 9, "1234567.8"},
        WriteRow{"Integer37Digits", 1e36, 17, 6, 17, "10000000000000000"},
        WriteRow{"Scientific", 1.5e40, 17, 6, 17, " 1.50000000E+0040"},
        WriteRow{"ScientificRounded", 1.0123456789e40, 17, 6, 17, " 1.01234568E+0040"},
        WriteRow{"ScientificNarrowCut", 1.5e40, 9, 2, 9, " 1.5E+004"},
        WriteRow{"ScientificNegative", -5e100, 17, 2, 17, "-5.00000000E+0100"},
        WriteRow{"PlusInfinity", kInf, 17, 6, 17, "             +Inf"},
        WriteRow{"MinusInfinity", -kInf, 9, 2, 9, "     -Inf"}),
    [](const auto& info) { return std::string(info.param.name); });

// Rounding of the shown decimals: 17 places first (ties to even on the
// product), then half up by the single next digit.
INSTANTIATE_TEST_SUITE_P(
    Rounding, FormatFixedTest,
    ::testing::Values(
        WriteRow{"NineNineFiveIsBelow", 9.995, 17, 2, 17, "             9.99"},
        WriteRow{"NineNineFiveSixDecimals", 9.995, 17, 6, 17, "         9.995000"},
        WriteRow{"BelowTenCarries", std::nextafter(10.0, 0.0), 17, 6, 17, "        10.000000"},
        WriteRow{"BelowTenAllPlaces", std::nextafter(10.0, 0.0), 0, 17, 255, "9.99999999999999822"},
        WriteRow{"Ten", 10, 9, 2, 9, "    10.00"},
        WriteRow{"HalfWithoutDecimals", 0.5, 3, 0, 3, "  1"},
        WriteRow{"SmallestSubnormal", 4.9e-324, 17, 6, 17, "         0.000000"},
        WriteRow{"NegativeSubnormal", -4.9e-324, 17, 2, 17, "            -0.00"},
        WriteRow{"HalfMillionthNegative", -5e-7, 17, 6, 17, "        -0.000001"},
        WriteRow{"FourNineMillionths", 4.9e-7, 17, 6, 17, "         0.000000"}),
    [](const auto& info) { return std::string(info.param.name); });

// From 10^17 on a value carries only 18 or 19 significant digits; from 2^120
// on it is written in the scientific layout. Texts from the exact-fraction
// model (tests/model/core_model.py write-bits).
INSTANTIATE_TEST_SUITE_P(
    Magnitude, FormatFixedTest,
    ::testing::Values(
        WriteRow{"TenTo17", 1e17, 0, 6, 255, "100000000000000000.000000"},
        WriteRow{"Below10To17", std::nextafter(1e17, 0.0), 0, 6, 255, "99999999999999984.000000"},
        WriteRow{"Above10To17", std::nextafter(1e17, kInf), 0, 6, 255, "100000000000000016.000000"},
        WriteRow{"TenTo18", 1e18, 0, 2, 255, "1000000000000000000.00"},
        WriteRow{"Below10To18", std::nextafter(1e18, 0.0), 0, 2, 255, "999999999999999872.00"},
        WriteRow{"Above10To18", std::nextafter(1e18, kInf), 0, 2, 255, "1000000000000000128.00"},
        WriteRow{"TenTo19", 1e19, 0, 6, 255, "10000000000000000000.000000"},
        // 9999999999999997952 keeps 18 digits: the 19th position shows "0".
        WriteRow{"Below10To19", std::nextafter(1e19, 0.0), 0, 6, 255, "9999999999999997950.000000"},
        WriteRow{"Above10To19", std::nextafter(1e19, kInf), 0, 6, 255, "10000000000000002050.000000"},
        WriteRow{"TenTo36Full", 1e36, 0, 6, 255, "1000000000000000042000000000000000000.000000"},
        WriteRow{"Below2To120", std::nextafter(kTwoTo120, 0.0), 17, 2, 255,
                 "1329227995784915725000000000000000000.00"},
        WriteRow{"At2To120", kTwoTo120, 17, 6, 17, " 1.32922800E+0036"},
        WriteRow{"Above2To120", std::nextafter(kTwoTo120, kInf), 17, 6, 17, " 1.32922800E+0036"},
        WriteRow{"At2To120AllDigits", kTwoTo120, 30, 6, 30, "     1.32922799578491587E+0036"},
        WriteRow{"Above2To120AllDigits", std::nextafter(kTwoTo120, kInf), 30, 6, 30,
                 "     1.32922799578491617E+0036"},
        WriteRow{"CarryOutOfFirstDigit", 9.9999999999e40, 17, 6, 17, " 1.00000000E+0041"},
        WriteRow{"CarryOutNarrow", 9.9999999999e40, 9, 2, 255, " 1.0E+0041"},
        WriteRow{"NoCarryWithAllDigits", 9.9999999999e40, 30, 6, 30, "     9.99999999989999965E+0040"},
        WriteRow{"LargestDouble", DBL_MAX, 17, 6, 17, " 1.79769313E+0308"},
        WriteRow{"LargestNegativeNarrow", -DBL_MAX, 9, 2, 255, "-1.8E+0308"}),
    [](const auto& info) { return std::string(info.param.name); });

// Not-a-number patterns, and widths, decimals and capacities out of range:
// negative ones count as 0, widths above 255 as 255, decimals above 216 as 216.
INSTANTIATE_TEST_SUITE_P(
    Limits, FormatFixedTest,
    ::testing::Values(
        WriteRow{"QuietNaN", std::numeric_limits<double>::quiet_NaN(), 17, 6, 17, "              Nan"},
        WriteRow{"SignallingNaN", FromBits(0x7FF0000000000001ULL), 9, 2, 9, "      Nan"},
        WriteRow{"NegativeNaN", FromBits(0xFFF8000000000000ULL), 2, 2, 9, "Nan"},
        WriteRow{"InfinityNarrowWidth", kInf, 0, 6, 17, "+Inf"},
        WriteRow{"InfinityCut", -kInf, 17, 6, 3, "   "},
        WriteRow{"NegativeWidth", 1.5, -7, 2, 17, "1.50"},
        WriteRow{"NegativeDecimals", 2.5, 4, -3, 17, "   3"},
        WriteRow{"NegativeCapacity", 2.5, 17, 6, -1, ""},
        WriteRow{"ZeroCapacity", 2.5, 17, 6, 0, ""},
        WriteRow{"HugeCapacity", 2.5, 5, 1, 1 << 30, "  2.5"},
        WriteRow{"MaxIntWidthAndDecimals", 0.0, INT32_MAX, INT32_MAX, INT32_MAX,
                 std::string(255 - 218, ' ') + "0." + std::string(216, '0')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormatFixedLimits, TextNeverExceeds255Characters) {
    EXPECT_EQ(FormatFixed(1.0, 1000, 0, 1000), std::string(254, ' ') + "1");
    const std::string longest = FormatFixed(-std::nextafter(kTwoTo120, 0.0), 255, 216, 1000);
    EXPECT_EQ(longest.size(), 255U);
    EXPECT_EQ(longest.substr(0, 20), "-1329227995784915725");
    EXPECT_EQ(longest.substr(38), "." + std::string(216, '0'));
    EXPECT_EQ(FormatFixed(0.25, 0, 1000, 1000), "0.25" + std::string(214, '0'));
    EXPECT_EQ(FormatFixed(1.5e40, 1000, 6, 1000), std::string(255 - 26, ' ') + " 1.50000000000000011E+0040");
}

// Values below 10 are written from their exact decimal expansion: glibc's
// printf gives the exact digits; the rule takes the 17-place product rounded
// to the working format and then to a whole number. The product is below
// 10^18 < 2^60, so its rounding moves it by at most 1/32: the whole number is
// the exact 17-place rounding unless the 18th place onwards lies within 0.04
// of one half (such draws are skipped). Then the shown decimals are rounded
// half up by the next digit.
std::string ExpectedBelowTen(double v, int decimals, int width) {
    char exact[64];
    std::snprintf(exact, sizeof exact, "%.30f", std::fabs(v));  // "d.ddd..." (30 places)
    std::string digits = std::string(1, exact[0]) + std::string(exact + 2, 17);  // 18 digits
    const double beyond = std::strtod(("0." + std::string(exact + 19, 13)).c_str(), nullptr);
    if (std::fabs(beyond - 0.5) < 0.04) return {};
    // round to 17 places (ties cannot occur here), then half up at `decimals`
    auto add_one = [](std::string& s, int last) {
        int i = last;
        while (i >= 0 && s[static_cast<std::size_t>(i)] == '9') s[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) s.insert(0, "1");
        else ++s[static_cast<std::size_t>(i)];
    };
    if (beyond > 0.5) add_one(digits, 17);
    digits = "0" + digits;  // room for a carry into the tens
    if (decimals < 17 && digits[static_cast<std::size_t>(decimals + 2)] >= '5') {
        add_one(digits, decimals + 1);
    }
    std::string text = digits[0] == '0' ? digits.substr(1, 1) : digits.substr(0, 2);
    if (decimals > 0) text += "." + digits.substr(2, static_cast<std::size_t>(decimals));
    if (std::signbit(v)) text.insert(0, "-");
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

TEST(FormatFixedRandom, BelowTenFollowsTheExactDigits) {
    std::mt19937_64 random(7);
    int compared = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        // Random bits give values across many scales below 10, many with long
        // expansions; a few near-ties of 2 and 6 places are made on purpose.
        double v;
        if (trial % 4 == 0) {
            const int places = trial % 8 == 0 ? 2 : 6;
            const double step = places == 2 ? 0.01 : 1e-6;
            v = (static_cast<double>(random() % 999) + 0.5) * step;
        } else {
            v = std::ldexp(static_cast<double>(random() >> 11), -53 - static_cast<int>(random() % 40)) * 10;
        }
        if (random() & 1) v = -v;
        if (!(std::fabs(v) < 10)) continue;
        for (int decimals : {2, 6, 12}) {
            const std::string expected = ExpectedBelowTen(v, decimals, 17);
            if (expected.empty()) continue;
            ++compared;
            ASSERT_EQ(FormatFixed(v, 17, decimals, 255), expected) << std::hexfloat << v;
        }
    }
    EXPECT_GT(compared, 40000);  // the skip rule must leave most draws compared
}

// Integers below 10^17, and values with 1/64 steps below 10^11, have a
// product with 10^(17 - f) that is a whole number; the chain of at most three
// rounded steps (normalising divisions and the product) stays within 0.3 of
// it, so the 18 or 19 digits are the exact ones and printf's exact %f text is
// the expected one. Two decimals round half up by the third, which printf
// would round to even; the helper does that by hand.
TEST(FormatFixedRandom, ExactValuesMatchPrintf) {
    std::mt19937_64 random(11);
    for (int trial = 0; trial < 20000; ++trial) {
        double v;
        if (trial % 2 == 0) {
            v = static_cast<double>(random() % 100000000000000000ULL >> (random() % 50));
        } else {
            v = static_cast<double>(random() % 100000000000ULL >> (random() % 30)) +
                static_cast<double>(random() % 64) / 64;
        }
        if (random() & 1) v = -v;
        char six[64];
        std::snprintf(six, sizeof six, "%.6f", v);
        char expected6[64];
        std::snprintf(expected6, sizeof expected6, "%17s", six);
        ASSERT_EQ(FormatFixed(v, 17, 6, 255), expected6) << v;

        // two decimals from the six exact ones: half up by the third
        std::string digits(six);
        const bool negative = digits[0] == '-';
        if (negative) digits.erase(0, 1);
        const std::size_t point = digits.find('.');
        std::string whole = digits.substr(0, point) + digits.substr(point + 1, 2);
        if (digits[point + 3] >= '5') {
            int i = static_cast<int>(whole.size()) - 1;
            while (i >= 0 && whole[static_cast<std::size_t>(i)] == '9') whole[static_cast<std::size_t>(i--)] = '0';
            if (i < 0) whole.insert(0, "1");
            else ++whole[static_cast<std::size_t>(i)];
        }
        std::string two = whole.substr(0, whole.size() - 2) + "." + whole.substr(whole.size() - 2);
        if (negative) two.insert(0, "-");
        if (two.size() < 17) two.insert(0, 17 - two.size(), ' ');
        ASSERT_EQ(FormatFixed(v, 17, 2, 255), two) << v;
    }
}

TEST(FormatFixedSigns, ZerosShowTheirSign) {
    EXPECT_EQ(FormatFixed(0.0, 17, 6, 17), "         0.000000");
    EXPECT_EQ(FormatFixed(-0.0, 9, 2, 9), "    -0.00");
    EXPECT_EQ(FormatFixed(-0.0, 0, 0, 9), "-0");
}

// A text read back gives the value written, where the written text keeps
// all digits of a simple value.
TEST(NumberTextRoundTrip, WrittenFieldsReadBack) {
    for (double v : {672000.0, -40.5, 2.0, 4200.0, 0.125, 1e15}) {
        SCOPED_TRACE(v);
        const std::string text = FormatFixed(v, 17, 6, 255);
        const NumberReading r = ReadNumber(text);
        EXPECT_EQ(r.value, v);
        EXPECT_EQ(r.position, 0);
    }
}

// ---------------------------------------------------------------- rounding

// A number is rounded as written, a half up as the school rounds it: the
// double's own rounding would take 12,25 to 12,2 (the even digit). A whole
// number keeps its digits while they fit in the digits asked for; one digit
// more, and it is rounded like any other value.
TEST(RoundToSignificant, RoundsTheWrittenDigitsWithAHalfUp) {
    struct Row {
        double value;
        int significant;
        double rounded;
    } rows[] = {{12.25, 3, 12.3},   {2.675, 3, 2.68},   {-0.15, 1, -0.2},  {0.125, 2, 0.13},
                {9.995, 3, 10},     {999.5, 3, 1000},   {12.24, 3, 12.2},  {26.850000000000023, 15, 26.85},
                {0.23200000001, 3, 0.232}, {4200, 3, 4200}, {1e-300, 3, 1e-300},
                // Rounded up, the largest double would leave the range: it stays.
                {std::numeric_limits<double>::max(), 3, std::numeric_limits<double>::max()},
                // Whole numbers: rounded only past the digits asked for.
                {-672000, 15, -672000}, {999999999999999, 15, 999999999999999},
                {1234567890123456, 15, 1234567890123460}, {4321, 2, 4300}, {99, 2, 99}, {999, 2, 1000},
                {-4321, 3, -4320}, {7, 1, 7}};
    for (const Row& row : rows) {
        EXPECT_EQ(RoundToSignificant(row.value, row.significant), row.rounded)
            << row.value << " to " << row.significant << " digits";
    }
}

// ---------------------------------------------------------------- integers

TEST(FormatInteger, PlainDecimal) {
    struct Row {
        std::int32_t value;
        const char* text;
    } rows[] = {{4200, "4200"}, {126, "126"}, {-5, "-5"}, {0, "0"}, {10, "10"},
                {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}, {-1000000, "-1000000"}};
    for (const Row& row : rows) {
        EXPECT_EQ(FormatInteger(row.value), row.text);
    }
}

}  // namespace
}  // namespace kalorin
