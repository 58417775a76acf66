// The school table of phase changes, beside the substance table: melting and
// boiling points with the specific heats of melting (λ) and of vaporisation
// (L), at normal pressure, as the tables of the Russian 8th-grade physics
// textbook give them. A value those tables do not give is missing here too:
// nothing is filled in from elsewhere.
//
// The substance table (substances.h) gives c for one state of each
// substance, the one it is in at room temperature (the row's own state): the
// solid for the metals, paraffin and naphthalene, the liquid for mercury,
// alcohol and glycerine. Water has two rows, «Лёд» (ice, 2100) and «Вода»
// (water, 4200): one substance in two states. The c of any other state
// (liquid metal, steam, alcohol vapour, solid mercury…) is not in the tables.
//
// Units: temperatures in °С, λ and L in J/kg, c in J/(kg·°С). Rows are those
// of Substances; a row outside 0…27 (-1: no substance picked) has no data.
//
//   PhaseRows[10] («Лёд»)      -> own Solid, melts at 0 (λ 3,4·10⁵), boils
//                                 at 100 (L 2,3·10⁶), c: solid row 10,
//                                 liquid row 3, gas none
//   PhaseRows[12] («Нафталин») -> own Solid, melts at 80, λ none, no boiling
//   PhaseRows[1]  («Бензин»)   -> none (the school tables give nothing)
//
//   StateAt(3, -10)   -> Solid    «Вода» at −10 °С is ice
//   StateAt(10, 10)   -> Liquid   «Лёд» at +10 °С is water
//   StateAt(10, 0)    -> Solid    at a transition temperature: the state on
//   StateAt(3, 0)     -> Liquid   the side of the row's own state
//   StateAt(3, 100)   -> Liquid   StateAt(10, 100) -> Liquid
//   StateAt(18, 327)  -> Solid    (lead at its melting point)
//   StateAt(21, 78)   -> Liquid   (alcohol at its boiling point)
//   StateAt(1, 20)    -> none     (no phase data)
//
//   CapacityOf(10, Liquid) -> 4200   CapacityOf(18, Liquid) -> none
//   CapacityOf(6, Solid)   -> 460    CapacityOf(3, Gas)     -> none
//
// Nothing here raises or computes: the functions compare and look up.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace kalorin {

// The states of a body, in the order of rising temperature.
enum class State { Solid, Liquid, Gas };

struct PhaseRow {
    State own;                              // the state whose c the row gives
    std::optional<double> meltingPoint;     // °С; the solidifying point as well
    std::optional<double> fusionHeat;       // λ, J/kg
    std::optional<double> boilingPoint;     // °С; the condensing point as well
    std::optional<double> vaporisationHeat; // L, J/kg
    // The row of Substances whose c is the substance's in each state,
    // indexed by State; none where the tables have no c of that state.
    std::array<std::optional<int>, 3> capacityRow;
};

// The school table, in the order of Substances; none for the rows it does
// not cover.
extern const std::array<std::optional<PhaseRow>, 28> PhaseRows;

// The row's phase data; none for a row without any or outside 0…27.
const PhaseRow* PhasesOf(int row);

// The state of the row's substance at t: below the melting point solid,
// above the boiling point gas, liquid between (a substance without a melting
// point in the tables stays in the row's own state below its boiling point).
// At a transition temperature itself, the state on the side of the row's own
// state. None for a row without phase data, or a NaN t.
std::optional<State> StateAt(int row, double t);

// The table's c of the row's substance in state s; none when the tables lack
// it or the row has no phase data.
std::optional<std::int32_t> CapacityOf(int row, State s);

}  // namespace kalorin
