// The school table of phase changes, as each substance's record holds it
// (substances.h): the record's phase data, the state of a body at a
// temperature, and the table's c of a substance in a state. Rows are those
// of Substances; a row outside the table (-1: no substance picked) has no
// data.
//
//   PhasesOf(row::kIce)        -> own Solid, melts at 0 (λ 3,4·10⁵), boils
//                                 at 100 (L 2,3·10⁶), c: solid row kIce,
//                                 liquid row kWater, gas none
//   PhasesOf(row::kNaphthalene) -> own Solid, melts at 80, λ none, no boiling
//   PhasesOf(row::kPetrol)     -> null (the school tables give nothing)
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

#include <cstdint>
#include <optional>

#include "core/physics/substances.h"

namespace kalorin {

// The row's phase data; null for a row without any or outside the table.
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
