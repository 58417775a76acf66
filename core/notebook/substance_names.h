// The substances' names as Russian sentences need them: the name in the
// nominative and in the genitive, lower-cased, and its grammatical gender
// (for the adjective before it: «жидкий свинец», «твёрдая ртуть», «жидкого
// олова»), as each substance's record holds them (substances.h). Rows are
// those of Substances.
//
//   NameOf(row::kLead)    -> {"свинец", "свинца", Masculine}
//   NameOf(row::kMercury) -> {"ртуть", "ртути", Feminine}
//   NameOf(row::kSilver)  -> {"серебро", "серебра", Neuter}   (the list writes «Серебло»)
//   NameOf(-1)            -> {"вещество", "вещества", Neuter} (no row picked)
//
//   RowNamed("Вода") -> row::kWater    RowNamed("Вод") -> -1
#pragma once

#include <string_view>

#include "core/physics/substances.h"

namespace kalorin {

SubstanceName NameOf(int row);

// The row of Substances with this display name, or -1.
int RowNamed(std::string_view name);

}  // namespace kalorin
