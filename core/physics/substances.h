// The substance table of the calculators' lists: 28 rows, each a name and
// its specific heat capacity, J/(kg·°С), in list order; and the row nearest
// to a capacity, as the specific-heat window names it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kalorin {

struct tdani {
    std::string_view Name;       // UTF-8 display name
    std::int32_t HeatCapacity;   // J/(kg·°C)
};

// The 28 substances in list order; the order decides SuggestSubstance's ties.
extern const std::array<tdani, 28> Substances;

// The row whose capacity lies nearest to c rounded to an integer (ties to
// even), within 9999; the first row wins among equals; no row otherwise.
//   4200 -> 3 ("Вода")   460 -> 6   378.5 -> 9   14200 -> none
//   |c| >= 2^63 (except -2^63), an infinity or a NaN -> EInvalidOp (faults.h)
std::optional<int> SuggestSubstance(double c);

}  // namespace kalorin
