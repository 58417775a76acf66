// Plain double arithmetic that never leaves the double range, for the
// physics solvers: a step whose result could reach 2^1023 in magnitude gives
// 0 and marks the whole computation as beyond the range instead. The test is
// on the operands' binary exponents (|v| < 2^e), so it raises nothing itself.
//
//   Arithmetic a; a.Mul(1e300, 1e300) -> 0, a.beyond true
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
        return Fits(Exponent(a) + Exponent(b) <= 1023) ? a * b : 0;
    }
    double Div(double a, double b) {
        if (b == 0) {
            beyond = true;
            return 0;
        }
        if (a == 0) return a / b;
        return Fits(Exponent(a) - Exponent(b) + 1 <= 1023) ? a / b : 0;
    }
    double Add(double a, double b) { return Fits(std::max(Exponent(a), Exponent(b)) <= 1022) ? a + b : 0; }
    double Sub(double a, double b) { return Add(a, -b); }

private:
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
