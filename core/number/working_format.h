// The working format and its checked operations.
//
// All intermediate arithmetic of reading, solving and writing is done in the
// x87 80-bit double-extended format (`Working`, 64-bit significand), rounded
// to nearest with ties to even; stored quantities are IEEE doubles.
//
// Each operation below is one rounded step. It raises the fault of the step
// (faults.h) instead of returning a special value:
//
//   Add(1, 2)                       -> 3
//   Add(+inf, -inf)                 -> EInvalidOp
//   Mul(LDBL_MAX, 2)                -> EOverflow   (finite operands, infinite result)
//   Mul(0, +inf)                    -> EInvalidOp
//   Div(1, 0)                       -> EZeroDivide
//   Div(0, 0)                       -> EInvalidOp
//   Div(+inf, 0)                    -> +inf        (no fault)
//   Div(1, +inf)                    -> +0
//   ToDouble(1e400L)                -> EOverflow   (beyond the double range)
//   ToDouble(1e-400L)               -> 0           (underflow is quiet)
//
// Quiet NaN operands propagate without a fault; a signalling NaN operand is an
// invalid operation, as it is on the x87 unit.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/number/faults.h"

namespace kalorin {

using Working = long double;

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "the working format must be the x87 80-bit double-extended format");
static_assert(DBL_MANT_DIG == 53, "stored values must be IEEE doubles");

// Sets the floating-point environment of the program once at start-up:
// rounding to nearest (ties to even), full 64-bit intermediate precision,
// every condition masked (faults are raised by the checks below).
void SetFloatingPointEnvironment() noexcept;

namespace detail {

inline bool IsSignallingNaN(double v) noexcept {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return std::isnan(v) && (bits & (std::uint64_t{1} << 51)) == 0;
}

inline bool IsSignallingNaN(Working v) noexcept {
    if (!std::isnan(v)) return false;
    std::uint64_t significand;
    std::memcpy(&significand, &v, sizeof significand);
    return (significand & (std::uint64_t{1} << 62)) == 0;
}

[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseOverflow();

}  // namespace detail

// Loads a double into the working format (exact); a signalling NaN is invalid.
inline Working Load(double v) {
    if (detail::IsSignallingNaN(v)) detail::RaiseInvalidOp();
    return static_cast<Working>(v);
}

inline Working Add(Working a, Working b) {
    if (detail::IsSignallingNaN(a) || detail::IsSignallingNaN(b)) detail::RaiseInvalidOp();
    if (std::isinf(a) && std::isinf(b) && std::signbit(a) != std::signbit(b)) detail::RaiseInvalidOp();
    const Working r = a + b;
    if (std::isinf(r) && std::isfinite(a) && std::isfinite(b)) detail::RaiseOverflow();
    return r;
}

inline Working Sub(Working a, Working b) {
    if (detail::IsSignallingNaN(a) || detail::IsSignallingNaN(b)) detail::RaiseInvalidOp();
    if (std::isinf(a) && std::isinf(b) && std::signbit(a) == std::signbit(b)) detail::RaiseInvalidOp();
    const Working r = a - b;
    if (std::isinf(r) && std::isfinite(a) && std::isfinite(b)) detail::RaiseOverflow();
    return r;
}

inline Working Mul(Working a, Working b) {
    if (detail::IsSignallingNaN(a) || detail::IsSignallingNaN(b)) detail::RaiseInvalidOp();
    if ((a == 0 && std::isinf(b)) || (std::isinf(a) && b == 0)) detail::RaiseInvalidOp();
    const Working r = a * b;
    if (std::isinf(r) && std::isfinite(a) && std::isfinite(b)) detail::RaiseOverflow();
    return r;
}

inline Working Div(Working a, Working b) {
    if (detail::IsSignallingNaN(a) || detail::IsSignallingNaN(b)) detail::RaiseInvalidOp();
    if (b == 0) {
        if (a == 0) detail::RaiseInvalidOp();
        if (std::isfinite(a)) detail::RaiseZeroDivide();
    }
    if (std::isinf(a) && std::isinf(b)) detail::RaiseInvalidOp();
    const Working r = a / b;
    if (std::isinf(r) && std::isfinite(a) && std::isfinite(b)) detail::RaiseOverflow();
    return r;
}

// Rounds a working value to a double, ties to even; EOverflow when a finite
// value lies beyond the double range after rounding. Subnormal results and
// zeros come out quietly.
inline double ToDouble(Working v) {
    if (detail::IsSignallingNaN(v)) detail::RaiseInvalidOp();
    const double r = static_cast<double>(v);
    if (std::isinf(r) && std::isfinite(v)) detail::RaiseOverflow();
    return r;
}

}  // namespace kalorin
