#include "core/physics/fuels.h"

namespace kalorin {

// q as the table prints it, ·10⁷ J/kg, written out in J/kg.
const std::array<Fuel, 13> Fuels = {{
    {"Порох", 0.38e7},
    {"Дрова", 1.0e7},
    {"Торф", 1.4e7},
    {"Каменный уголь", 2.7e7},
    {"Спирт", 2.7e7},
    {"Антрацит", 3.0e7},
    {"Древесный уголь", 3.4e7},
    {"Дизельное топливо", 4.2e7},
    {"Природный газ", 4.4e7},
    {"Нефть", 4.4e7},
    {"Бензин", 4.6e7},
    {"Керосин", 4.6e7},
    {"Водород", 12e7},
}};

const Fuel* FuelOf(int row) {
    if (row < 0 || row >= static_cast<int>(Fuels.size())) return nullptr;
    return &Fuels[static_cast<std::size_t>(row)];
}

}  // namespace kalorin
