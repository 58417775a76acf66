// One fuzzing step over the numeric core: the input bytes are read as
// field texts and as raw doubles and sent through ReadNumber, FormatFixed,
// FormatInteger, the five solvers, SuggestSubstance, the staged solvers,
// each calculator's press (calculator_press.h) and heat exchange
// (fuzz_exchange.h); the whole input is a pupil's answer checked in each window. Any broken
// invariant prints what it saw and aborts.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kalorin::fuzz {

void RunOne(const std::uint8_t* data, std::size_t size);

}  // namespace kalorin::fuzz
