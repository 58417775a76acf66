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

// The rows by name, for code and tests that mean one substance of the list:
//   Substances[row::kWater].Name -> "Вода"
namespace row {
inline constexpr int kAluminium = 0;
inline constexpr int kPetrol = 1;
inline constexpr int kConcrete = 2;
inline constexpr int kWater = 3;
inline constexpr int kGlycerine = 4;
inline constexpr int kWood = 5;
inline constexpr int kIron = 6;
inline constexpr int kKerosene = 7;
inline constexpr int kBrick = 8;
inline constexpr int kBrass = 9;
inline constexpr int kIce = 10;
inline constexpr int kCopper = 11;
inline constexpr int kNaphthalene = 12;
inline constexpr int kNickel = 13;
inline constexpr int kTin = 14;
inline constexpr int kParaffin = 15;
inline constexpr int kPvc = 16;
inline constexpr int kMercury = 17;
inline constexpr int kLead = 18;
inline constexpr int kGlass = 19;
inline constexpr int kResin = 20;
inline constexpr int kAlcohol = 21;
inline constexpr int kSilver = 22;
inline constexpr int kSteel = 23;
inline constexpr int kPorcelain = 24;
inline constexpr int kFreon = 25;
inline constexpr int kZinc = 26;
inline constexpr int kCastIron = 27;
}  // namespace row

// The row whose capacity lies nearest to c rounded to an integer (ties to
// even), within 9999; the first row wins among equals; no row otherwise.
//   4200 -> 3 ("Вода")   460 -> 6   378.5 -> 9   14200 -> none
//   |c| >= 2^63 (except -2^63), an infinity or a NaN -> EInvalidOp (faults.h)
std::optional<int> SuggestSubstance(double c);

}  // namespace kalorin
