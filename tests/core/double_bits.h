// The bits of a double, for tests that compare results bit for bit.
#pragma once

#include <bit>
#include <cstdint>

namespace kalorin {

inline std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }
inline double FromBits(std::uint64_t b) { return std::bit_cast<double>(b); }

}  // namespace kalorin
