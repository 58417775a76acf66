/*
 * Maps a row of Substances to its sentence forms and a display name to its row; a failed search's
 * -1, given to NameOf, yields «вещество».
 */
#include "core/notebook/substance_names.h"

namespace kalorin {

SubstanceName NameOf(int row) {
    if (row < 0 || row >= static_cast<int>(Substances.size())) return {"вещество", "вещества", Gender::Neuter};
    return Substances[static_cast<std::size_t>(row)].Cases;
}

int RowNamed(std::string_view name) {
    for (std::size_t row = 0; row < Substances.size(); ++row) {
        if (Substances[row].Name == name) return static_cast<int>(row);
    }
    return -1;
}

}  // namespace kalorin
