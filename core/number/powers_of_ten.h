// The decimal scaling steps shared by reading and writing numbers.
//
// Every product and quotient is one rounded step in the working format
// (working_format.h); a product beyond the working range raises EOverflow,
// a quotient too small for it becomes a subnormal number or zero quietly.
//
//   ScaleByPowerOfTen(15, 2)      -> 1500        (15 · P1[2])
//   ScaleByPowerOfTen(1, 5119)    -> EOverflow   (10^5119 > the working range)
//   ScaleByPowerOfTen(1, 5120)    -> +inf        (no fault; any nonzero v)
//   ScaleByPowerOfTen(0, 5120)    -> 0           (a zero stays zero)
//   ScaleByPowerOfTen(7, -5120)   -> 0
//   NormalizeDecimal(672000)      -> {6.72, 5}   (1 <= a < 16)
//   NormalizeDecimal(12)          -> {12, 0}
//   MakeDigits(0.125, 3)          -> "0013"      (B[0] for 10^1 ... B[3] for 10^-2,
//                                                  half up on B[4] = "5")
//   MakeDigits(12, 18)            -> "1200000000000000000"
#pragma once

#include <cstdint>
#include <string>

#include "core/number/working_format.h"

namespace kalorin {

// P1[i] = 10^i (i = 0..31), P2[j] = 10^(32·j) (j = 1..15), P3[m] = 10^(512·m)
// (m = 1..9), each the working value nearest to the exact power, ties to even.
// Index 0 of P2 and P3 is unused.
#include "core/number/powers_of_ten_tables.inc"

// Exponents whose magnitude reaches this bound leave the working range for
// every nonzero value: n >= kScaleLimit gives +inf, n <= -kScaleLimit gives 0.
inline constexpr int kScaleLimit = 5120;

// v · 10^n for v >= 0 by the power tables: P1[|n| mod 32], then
// P2[(|n| div 32) mod 16], then P3[|n| div 512], each a rounded product
// (n > 0) or quotient (n < 0). Raises EOverflow when a product leaves the
// working range. A zero v gives zero for every n.
Working ScaleByPowerOfTen(Working v, std::int64_t n);

struct DecimalNormal {
    Working a;  // 1 <= a < 16
    int f;      // the decimal exponent taken out of the value
};

// For a >= 10: divides a by powers of ten, k = floor(e · 19728 / 65536) at a
// time (e the binary exponent of a), until that k is 0, and returns the
// result with the sum f of the powers taken out.
DecimalNormal NormalizeDecimal(Working a);

// The largest digit position the writer asks for: 36 integer digits after
// B[0] plus the most decimals.
inline constexpr int kMaxDigitPosition = 36 + 216;

// The digit string B[0..p] of a (0 <= a < 16, 0 <= p): y = a · 10^17 rounded
// to the working format, then to a whole number (ties to even); B[0] is "1"
// when y >= 10^18 (and y loses 10^18), B[1..18] are the 18 digits of y,
// B[19..p] are "0". For p < 18 the digit B[p+1] rounds B[p] half up, carrying
// to the left up to B[0]; only B[0..p] are returned. `digits` receives p + 1
// characters (no terminator).
void MakeDigits(Working a, int p, char* digits);
std::string MakeDigits(Working a, int p);

}  // namespace kalorin
