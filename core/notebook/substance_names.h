// The substances' names as Russian sentences need them: the name in the
// nominative and in the genitive, lower-cased, and its grammatical gender
// (for the adjective before it: «жидкий свинец», «твёрдая ртуть», «жидкого
// олова»). Rows are those of Substances (substances.h).
//
//   NameOf(18) -> {"свинец", "свинца", Masculine}
//   NameOf(17) -> {"ртуть", "ртути", Feminine}
//   NameOf(22) -> {"серебро", "серебра", Neuter}   (the list writes «Серебло»)
//   NameOf(-1) -> {"вещество", "вещества", Neuter} (no row picked)
#pragma once

#include <string_view>

namespace kalorin {

enum class Gender { Masculine, Feminine, Neuter };

struct SubstanceName {
    std::string_view nominative;
    std::string_view genitive;
    Gender gender;
};

SubstanceName NameOf(int row);

// The row of Substances with this display name, or -1.
int RowNamed(std::string_view name);

}  // namespace kalorin
