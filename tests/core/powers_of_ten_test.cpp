// The power tables, the decimal scaling, the normalising loop and the digit
// maker of the number-text rules.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "core/number/faults.h"
#include "core/number/powers_of_ten.h"

namespace kalorin {
namespace {

// The sign/exponent field and the 64-bit significand of a working value.
struct WorkingBits {
    std::uint16_t sign_exponent;
    std::uint64_t significand;
    bool operator==(const WorkingBits&) const = default;
};

WorkingBits BitsOf(Working v) {
    unsigned char bytes[sizeof(Working)];
    std::memcpy(bytes, &v, sizeof v);
    WorkingBits bits{};
    std::memcpy(&bits.significand, bytes, 8);
    std::memcpy(&bits.sign_exponent, bytes + 8, 2);
    return bits;
}

void PrintTo(const WorkingBits& b, std::ostream* os) {
    *os << std::hex << "{0x" << b.sign_exponent << ", 0x" << b.significand << "}" << std::dec;
}

// A minimal unsigned big integer: just enough to form 10^N exactly and read
// its leading bits.
class BigInt {
public:
    explicit BigInt(std::uint32_t v) : limbs_{v} {}

    void MultiplyBy(std::uint32_t m) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint64_t t = std::uint64_t{limb} * m + carry;
            limb = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    std::int64_t BitLength() const {
        return static_cast<std::int64_t>(limbs_.size() - 1) * 32 + std::bit_width(limbs_.back());
    }

    bool Bit(std::int64_t i) const {
        if (i < 0) return false;
        return (limbs_[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1U;
    }

private:
    std::vector<std::uint32_t> limbs_;  // least significant first
};

// The working value nearest to 10^power (ties to even), as bits, computed
// from the exact integer.
WorkingBits NearestToPowerOfTen(int power) {
    BigInt exact(1);
    for (int i = 0; i < power; ++i) exact.MultiplyBy(10);
    const std::int64_t length = exact.BitLength();
    std::uint64_t significand = 0;
    for (std::int64_t i = length - 1; i >= length - 64; --i) {
        significand = significand << 1 | (exact.Bit(i) ? 1U : 0U);
    }
    // Bits below the 64 kept ones decide the rounding.
    const bool half = exact.Bit(length - 65);
    bool below_half = false;
    for (std::int64_t i = length - 66; i >= 0 && !below_half; --i) below_half = exact.Bit(i);
    std::int64_t exponent = length - 1;
    if (half && (below_half || (significand & 1U) != 0)) {
        ++significand;
        if (significand == 0) {  // carried out of 64 bits
            significand = std::uint64_t{1} << 63;
            ++exponent;
        }
    }
    return {static_cast<std::uint16_t>(exponent + 16383), significand};
}

TEST(PowerTables, EveryEntryIsTheNearestWorkingValue) {
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE("P1[" + std::to_string(i) + "]");
        EXPECT_EQ(BitsOf(P1[i]), NearestToPowerOfTen(i));
    }
    for (int j = 1; j < 16; ++j) {
        SCOPED_TRACE("P2[" + std::to_string(j) + "]");
        EXPECT_EQ(BitsOf(P2[j]), NearestToPowerOfTen(32 * j));
    }
    for (int m = 1; m < 10; ++m) {
        SCOPED_TRACE("P3[" + std::to_string(m) + "]");
        EXPECT_EQ(BitsOf(P3[m]), NearestToPowerOfTen(512 * m));
    }
}

TEST(PowerTables, PowersUpTo27AreExact) {
    // 10^27 = 2^27 · 5^27 and 5^27 < 2^64; from 10^28 on no entry can be
    // exact (5^28 needs 66 bits): those are checked as nearest values above.
    Working exact = 1;
    for (int i = 0; i <= 27; ++i) {
        EXPECT_EQ(P1[i], exact) << i;
        exact *= 10;
    }
}

// Expected bits below come from tests/model/core_model.py, which repeats
// the scaling on exact fractions, rounding each product or quotient by hand.
struct ScaleRow {
    const char* name;
    Working v;
    std::int64_t n;
    Working expected;
};

// How GoogleTest prints a row: by its fields, not as a dump of its bytes.
void PrintTo(const ScaleRow& row, std::ostream* os) {
    *os << row.name << ": ScaleByPowerOfTen(";
    PrintTo(BitsOf(row.v), os);
    *os << ", " << row.n << ") gives ";
    PrintTo(BitsOf(row.expected), os);
}

class ScaleByPowerOfTenTest : public ::testing::TestWithParam<ScaleRow> {};

TEST_P(ScaleByPowerOfTenTest, MatchesTheRoundedProductChain) {
    const ScaleRow& row = GetParam();
    const Working result = ScaleByPowerOfTen(row.v, row.n);
    EXPECT_EQ(BitsOf(result), BitsOf(row.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ScaleByPowerOfTenTest,
    ::testing::Values(
        ScaleRow{"Zero_shift", 1.25L, 0, 1.25L},
        ScaleRow{"Small_exact", 15, 2, 1500},
        ScaleRow{"Three_factors_near_top", 1, 4932, 0xD72CB2A95C7EF6CDp+16320L},
        ScaleRow{"Three_divisions", 123456789, -4000, 0x8FB6A5586EB710D5p-13324L},
        ScaleRow{"Two_factors", 3, 700, 0xF4A8B86B77786E56p+2263L},
        ScaleRow{"Two_divisions", 7, -333, 0xC2B9C5F9DD44BE3Fp-1167L},
        ScaleRow{"Middle_and_high", 1, 1000, 0xF38DB1F9DD3DAC06p+3258L},
        ScaleRow{"Limit_up_is_infinite", 1, 5120, HUGE_VALL},
        ScaleRow{"Far_up_is_infinite", 1e-4000L, 1000000, HUGE_VALL},
        ScaleRow{"Zero_stays_zero_beyond_limit", 0, 5120, 0},
        ScaleRow{"Limit_down_is_zero", 1e4000L, -5120, 0},
        ScaleRow{"Quiet_underflow_to_zero", 1, -5119, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScaleByPowerOfTenFaults, ProductBeyondTheWorkingRangeOverflows) {
    EXPECT_THROW(ScaleByPowerOfTen(1, 4933), EOverflow);
    EXPECT_THROW(ScaleByPowerOfTen(1, 5119), EOverflow);
    EXPECT_THROW(ScaleByPowerOfTen(1e4000L, 1000), EOverflow);
    EXPECT_NO_THROW(ScaleByPowerOfTen(1e-4000L, 5119));
}

TEST(NormalizeDecimal, BringsValuesIntoOneToSixteen) {
    struct Row {
        Working a;
        int f;
    } rows[] = {{10, 0}, {15.99L, 0}, {672000, 5}, {1e36L, 35}, {0x1p120L, 36},
                {LDBL_MAX, 4931}, {DBL_MAX, 308}};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<double>(row.a));
        const DecimalNormal n = NormalizeDecimal(row.a);
        EXPECT_EQ(n.f, row.f);
        EXPECT_GE(n.a, 1);
        EXPECT_LT(n.a, 16);
    }
    // Values from 10 to 16 are left alone.
    EXPECT_EQ(NormalizeDecimal(12).a, 12);
}

TEST(MakeDigits, RoundsTheProductToAWholeNumberTiesToEven) {
    // 2^-18 · 10^17 = 381469726562.5 exactly; 3 · 2^-18 · 10^17 = 1144409179687.5.
    EXPECT_EQ(MakeDigits(0x1p-18L, 18), "0000000381469726562");
    EXPECT_EQ(MakeDigits(0x3p-18L, 18), "0000001144409179688");
}

TEST(MakeDigits, RoundsHalfUpByTheNextDigitWithCarry) {
    EXPECT_EQ(MakeDigits(0.125L, 3), "0013");
    EXPECT_EQ(MakeDigits(0.125L, 2), "001");
    EXPECT_EQ(MakeDigits(0.0625L, 4), "00063");          // next digit "5": up
    EXPECT_EQ(MakeDigits(9.9999996L, 7), "10000000");   // carry into B[0]
    EXPECT_EQ(MakeDigits(9.5L, 1), "10");
    EXPECT_EQ(MakeDigits(9.4L, 1), "09");
    EXPECT_EQ(MakeDigits(0, 5), "000000");
}

TEST(MakeDigits, NoRoundingFromPosition18On) {
    EXPECT_EQ(MakeDigits(15.5L, 18), "1550000000000000000");
    EXPECT_EQ(MakeDigits(15.5L, 22), "15500000000000000000000");
    // y = 123456789012345678 (the product lies within 0.02 of it): at p = 18
    // all 18 digits stand; at p = 17 the last one rounds B[17] up.
    const Working a = 1.23456789012345678L;
    EXPECT_EQ(MakeDigits(a, 18), "0123456789012345678");
    EXPECT_EQ(MakeDigits(a, 20), "012345678901234567800");
    EXPECT_EQ(MakeDigits(a, 17), "012345678901234568");
}

}  // namespace
}  // namespace kalorin
