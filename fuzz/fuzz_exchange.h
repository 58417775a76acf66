// The fuzzing step's part for heat exchange: bodies, a source and an unknown
// drawn from the input's bytes and numbers, solved, and what the solution
// promises checked. Any broken invariant prints what it saw and aborts.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kalorin::fuzz {

// `numbers`: five doubles read from the input (fields or raw bits).
void CheckExchanges(const std::uint8_t* data, std::size_t size, const double (&numbers)[5]);

}  // namespace kalorin::fuzz
