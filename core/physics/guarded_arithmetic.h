// Plain double arithmetic that never leaves the range of normal doubles, for
// the physics solvers: a product or quotient whose result could reach 2^1023
// in magnitude, or fall below 2^-1022 (where a double keeps fewer than its 53
// bits, and at last becomes 0: underflow, which the floating-point
// environment lets pass quietly), or whose operand is already such a
// number, gives 0 and marks the whole computation as beyond the range
// instead. A heat of 10⁻³¹⁰ J carries a digit or two at most: a c or a P
// found by dividing by it would be wrong in its third digit, and one that
// underflowed to 0 would read as «no value». A sum needs no such test: two
// normal doubles that nearly cancel give their difference exactly. The test
// is on the operands' binary exponents (|v| < 2^e), so it raises nothing
// itself.
//
//   Arithmetic a; a.Mul(1e300, 1e300) -> 0, a.beyond true
//   a.Mul(1e-160, 1e-160) -> 0, a.beyond true (10⁻³²⁰ has 12 bits left)
//   a.Mul(4.9e-324, 1e300) -> 0, a.beyond true (a subnormal operand)
//   a.Div(1e-300, 1e10) -> 0, a.beyond true   a.Mul(1e-150, 1e-150) -> 1e-300
//   a.Div(1, 0) -> 0, a.beyond true        a.Add(1, 2) -> 3
//
// No floating-point condition but underflow and inexact is set by any step
// on finite operands; IsFinite tells a finite value by its bits, so a
// signalling NaN raises nothing either.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace kalorin::guarded {

// Told by the bits: comparing a signalling NaN would raise a condition.
inline bool IsFinite(double v) { return ((std::bit_cast<std::uint64_t>(v) >> 52) & 0x7FF) != 0x7FF; }

class Arithmetic {
public:
    bool beyond = false;

    double Mul(double a, double b) {
        if (a == 0 || b == 0) return a * b;
        const int e = Exponent(a) + Exponent(b);  // 2^(e−2) <= |a·b| < 2^e
        return Fits(e <= 1023 && e - 2 >= kLeastNormal && IsNormal(a) && IsNormal(b)) ? a * b : 0;
    }
    double Div(double a, double b) {
        if (b == 0) {
            beyond = true;
            return 0;
        }
        if (a == 0) return a / b;
        const int e = Exponent(a) - Exponent(b);  // 2^(e−1) < |a/b| < 2^(e+1)
        return Fits(e + 1 <= 1023 && e - 1 >= kLeastNormal && IsNormal(a) && IsNormal(b)) ? a / b : 0;
    }
    double Add(double a, double b) { return Fits(std::max(Exponent(a), Exponent(b)) <= 1022) ? a + b : 0; }
    double Sub(double a, double b) { return Add(a, -b); }

private:
    // The binary exponent of the least normal double, 2^-1022.
    static constexpr int kLeastNormal = -1022;

    // A normal double: neither 0, nor subnormal, nor infinite or NaN.
    static bool IsNormal(double v) {
        const auto biased = (std::bit_cast<std::uint64_t>(v) >> 52) & 0x7FF;
        return biased != 0 && biased != 0x7FF;
    }
    // frexp's exponent (|v| < 2^e), read from the bits of a normal number.
    static int Exponent(double v) {
        const int biased = static_cast<int>((std::bit_cast<std::uint64_t>(v) >> 52) & 0x7FF);
        if (biased != 0 && biased != 0x7FF) return biased - 1022;
        int e = 0;
        std::frexp(v, &e);
        return e;
    }
    bool Fits(bool fits) {
        if (!fits) beyond = true;
        return fits;
    }
};

}  // namespace kalorin::guarded
