#include "core/physics/substances.h"

#include <cmath>

#include "core/number/working_format.h"

namespace kalorin {

namespace {

// Rounds a working value to a signed 64-bit integer, ties to even, as the
// x87 integer store does. Infinities, NaNs and values whose rounded result
// lies outside [-2^63, 2^63 - 1] are invalid operations.
std::int64_t ToInt64(Working v) {
    if (detail::IsSignallingNaN(v) || !std::isfinite(v)) detail::RaiseInvalidOp();
    constexpr Working kTwo63 = 9223372036854775808.0L;  // 2^63, exact
    const bool negative = std::signbit(v);
    const Working a = std::fabs(v);
    if (a > kTwo63) detail::RaiseInvalidOp();
    // Round the magnitude half to even, independently of the rounding mode.
    // a - floor(a) is exact for a >= 0.
    Working r = std::floor(a);
    const Working frac = a - r;
    if (frac > 0.5L || (frac == 0.5L && std::fmod(r, 2.0L) != 0)) r += 1;
    // r is a whole number in [0, 2^63]; 2^63 fits only as -2^63.
    if (r == kTwo63) {
        if (!negative) detail::RaiseInvalidOp();
        return INT64_MIN;
    }
    const auto magnitude = static_cast<std::int64_t>(r);
    return negative ? -magnitude : magnitude;
}

}  // namespace

std::optional<int> SuggestSubstance(double c) {
    const std::int64_t r = ToInt64(Load(c));
    // Distances are taken in 128 bits: r - capacity can leave the 64-bit
    // range when r lies near -2^63 or 2^63 - 1.
    __int128 best = 10000;
    std::optional<int> chosen;
    for (int i = 0; i < static_cast<int>(Substances.size()); ++i) {
        __int128 dist = static_cast<__int128>(r) - Substances[i].HeatCapacity;
        if (dist < 0) dist = -dist;
        if (dist < best) {
            best = dist;
            chosen = i;
        }
    }
    return chosen;
}

}  // namespace kalorin
