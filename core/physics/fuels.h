// The school table of fuels: the specific heat of combustion q of each, as
// the table of the Russian 8th-grade physics textbook prints it, in
// 10⁷ J/kg (порох 0,38; дрова 1,0; торф 1,4; каменный уголь 2,7; спирт 2,7;
// антрацит 3,0; древесный уголь 3,4; дизельное топливо 4,2; природный газ
// 4,4; нефть 4,4; бензин 4,6; керосин 4,6; водород 12), in the table's order.
// Nothing is added from elsewhere. Every q is a whole number of J/kg, exact
// as a double. The table's size is the number of its rows: a fuel is added
// as one row.
//
//   Fuels[4]  -> {"Спирт", 2,7·10⁷}      Fuels[12] -> {"Водород", 1,2·10⁸}
//   FuelOf(0)  -> «Порох», 3 800 000     FuelOf(-1), FuelOf(Fuels.size()) -> null
//
// Nothing here raises or computes.
#pragma once

#include <array>
#include <string_view>

namespace kalorin {

struct Fuel {
    std::string_view Name;     // UTF-8 display name, as the table writes it
    double HeatOfCombustion;   // q, J/kg
};

// q as the table prints it, ·10⁷ J/kg, written out in J/kg.
inline constexpr auto Fuels = std::to_array<Fuel>({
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
});

// The fuel of a row of Fuels; null outside the table.
const Fuel* FuelOf(int row);

}  // namespace kalorin
