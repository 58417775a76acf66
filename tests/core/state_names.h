// The states and stages of a body by name, so that a failed comparison of
// them prints «Condensing», not the bytes of an enum.
#pragma once

#include <ostream>

#include "core/physics/phase_stages.h"

namespace kalorin {

inline void PrintTo(State s, std::ostream* os) {
    *os << (s == State::Solid ? "Solid" : s == State::Liquid ? "Liquid" : "Gas");
}

inline void PrintTo(StageKind k, std::ostream* os) {
    constexpr const char* kNames[] = {"Heating", "Cooling", "Melting", "Solidifying", "Boiling", "Condensing"};
    *os << kNames[static_cast<int>(k)];
}

}  // namespace kalorin
