/*
 * Gives a row of Substances the Russian word forms a sentence needs, and finds the row for a
 * display name. The forms are tied to Substances by position alone, so a substance added or moved
 * there needs the same change in kNames. The search does not use kNames: it reads the Name field
 * of Substances.
 */
#include "core/notebook/substance_names.h"

#include <array>

#include "core/physics/substances.h"

namespace kalorin {

namespace {

using enum Gender;

// In the order of Substances.
constexpr std::array<SubstanceName, 28> kNames{{
    {"алюминий", "алюминия", Masculine},
    {"бензин", "бензина", Masculine},
    {"бетон", "бетона", Masculine},
    {"вода", "воды", Feminine},
    {"глицерин", "глицерина", Masculine},
    {"дерево", "дерева", Neuter},
    {"железо", "железа", Neuter},
    {"керосин", "керосина", Masculine},
    {"кирпич", "кирпича", Masculine},
    {"латунь", "латуни", Feminine},
    {"лёд", "льда", Masculine},
    {"медь", "меди", Feminine},
    {"нафталин", "нафталина", Masculine},
    {"никель", "никеля", Masculine},
    {"олово", "олова", Neuter},
    {"парафин", "парафина", Masculine},
    {"поливинилхлорид", "поливинилхлорида", Masculine},
    {"ртуть", "ртути", Feminine},
    {"свинец", "свинца", Masculine},
    {"стекло", "стекла", Neuter},
    {"смола", "смолы", Feminine},
    {"спирт", "спирта", Masculine},
    {"серебро", "серебра", Neuter},
    {"сталь", "стали", Feminine},
    {"фарфор", "фарфора", Masculine},
    {"фреон-12", "фреона-12", Masculine},
    {"цинк", "цинка", Masculine},
    {"чугун", "чугуна", Masculine},
}};

}  // namespace

SubstanceName NameOf(int row) {
    // Both ends are tested before the cast, since −1 turned into size_t would index far past the
    // table.
    if (row < 0 || row >= static_cast<int>(kNames.size())) return {"вещество", "вещества", Neuter};
    return kNames[static_cast<std::size_t>(row)];
}

int RowNamed(std::string_view name) {
    // The comparison is exact, with no folding of case, and the first match wins.
    for (std::size_t row = 0; row < Substances.size(); ++row) {
        if (Substances[row].Name == name) return static_cast<int>(row);
    }
    return -1;
}

}  // namespace kalorin
