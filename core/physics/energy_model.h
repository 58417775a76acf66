// The energy model of a body: a substance row, a mass and a temperature.
// Its state comes from the phase table (phase_table.h): at a transition
// temperature, the state on the side of the row's own state («Лёд» at 0 °С
// is ice, «Вода» at 0 °С is water). The heat it takes to bring the body to a
// temperature in a given state is piecewise linear in that temperature, with
// the slope c·m within each state and a jump of λ·m (melting) or L·m
// (boiling) at each transition; it is negative when the body gives heat off.
// Every solver of the chapter stands on it: the staged solvers of one body
// (phase_stages.h) and heat exchange between bodies (heat_exchange.h).
//
// A row without phase data (Бензин, Бетон, Дерево, Керосин, Кирпич, Никель,
// Поливинилхлорид, Стекло, Смола, Фарфор, Фреон-12) is one state without
// transitions at every temperature, with the row's c: the plain formula
// Q = c·m·(t₂ − t₁). The tables say nothing of its state: its stages carry
// State::Solid, which means nothing there (`HeatPath::phases` is false).
//
// Units: Q in J, m in kg, temperatures in °С. Rows are those of Substances.
//
// Examples (1 kg unless told):
//
//   StateOf({«Лёд», 1, 0})    -> Solid        StateOf({«Вода», 1, 0}) -> Liquid
//   StateOf({«Вода», 1, −10}) -> Solid        StateOf({«Бензин», 1, 20}) -> none
//   StateOf({«Вода», 1, 100, Gas}) -> Gas (steam)
//   StateOf({«Лёд», 1, 20, Solid}) -> none: no ice at +20 °С
//
//   HeatToReach({«Лёд», 1, −10}, 10, Liquid)  -> Whole, heat 403 000:
//       Heating Solid −10 → 0 (21 000), Melting 0 (340 000),
//       Heating Liquid 0 → 10 (42 000)
//   HeatToReach({«Лёд», 1, 0}, 0, Liquid)     -> Whole, 340 000: melting only
//   HeatToReach({«Вода», 1, 0}, 0, Solid)     -> Whole, −340 000: solidifying
//   HeatToReach({«Вода», 1, 20}, 20, Liquid)  -> Whole, 0, no stages
//   HeatToReach({«Вода», 1, 20}, 20, Gas)     -> Invalid: no gas at 20 °С
//   HeatToReach({«Вода», 0.02, 100, Gas}, 45, Liquid) -> Whole, −50 620:
//       Condensing 100 (−46 000), Cooling Liquid 100 → 45 (−4 620)
//   HeatToReach({«Свинец», 1, 327, Liquid}, 20, Solid) -> Whole, −63 682:
//       Solidifying 327 (−25 000), Cooling Solid 327 → 20 (−38 682)
//   HeatToReach({«Бензин», 2, 20}, 70, Solid) -> Whole, 140 000, one stage,
//                                               phases false
//   HeatToReach({«Железо», 1, 20}, 1600, Liquid) -> UpToMissing, heat 968 740
//       (Heating to 1539, Melting), missing {Capacity, Liquid, row 6, at 1539}
//   HeatToReach({«Нафталин», 1, 20}, 90, Liquid) -> UpToMissing, heat 78 000,
//       missing {FusionHeat, Solid, row 12, at 80}
//
//   HeatTo({«Лёд», 1, −10}, 10)  the same as HeatToReach(…, 10, StateAt(10))
//
//   ReachWithHeat({«Лёд», 1, 0}, 78 880)      -> Whole, temperature 0,
//       state Solid, partial {Melting, 0, 0,232 kg}
//   ReachWithHeat({«Вода», 1, 20}, −445 000)  -> Whole, −10, Solid
//   ReachWithHeat({«Лёд», 0.5, −40}, 1 572 001) -> UpToMissing at 100,
//       missing {Capacity, Gas, row 10, at 100}
//   ReachWithHeat({«Вода», 1, 20}, −1e7)      -> BelowAbsoluteZero: ice
//       would have to cool below −273,15 °С
//
// Outcomes (Path):
//   Invalid        no row picked (outside 0…27), m not finite or ≤ 0, a
//                  temperature not finite or below −273,15 °С, a state the
//                  body cannot be in at its temperature, Q not finite,
//                  a target state the substance cannot be in at that
//                  temperature, or numbers that leave the double range. No
//                  stages.
//   Whole          every stage computed.
//   UpToMissing    a stage needs a value the tables lack: the stages before
//                  it, their sum, and `missing` says which value and where.
//   BelowAbsoluteZero (ReachWithHeat only) the heat given off would take the
//                  body below −273,15 °С: the stages go on past it as the
//                  formula would, and `temperature` is where they end.
//
// Plain double arithmetic behind guards, as in phase_stages.h: nothing
// raises, and no floating-point condition but underflow and inexact is set,
// for any arguments; numbers that would leave the double range give Invalid.
#pragma once

#include <optional>
#include <vector>

#include "core/physics/phase_stages.h"
#include "core/physics/phase_table.h"

namespace kalorin {

// The lowest temperature there is, °С.
inline constexpr double kAbsoluteZero = -273.15;

struct Body {
    Body() = default;
    Body(int row_, double mass_, double temperature_, std::optional<State> state_ = std::nullopt)
        : row(row_), mass(mass_), temperature(temperature_), state(state_) {}

    int row = -1;              // the substance, a row of Substances
    double mass = 0;           // kg
    double temperature = 0;    // °С at the start
    // The state at the start, where the temperature alone does not tell it:
    // steam or boiling water at 100 °С, molten or solid lead at 327 °С.
    // None: the state the phase table gives there (StateAt). A state the
    // substance cannot be in at the temperature («Лёд» as ice at +20 °С)
    // makes the body invalid.
    std::optional<State> state;
};

enum class Path { Invalid, Whole, UpToMissing, BelowAbsoluteZero };

struct HeatPath {
    Path outcome = Path::Invalid;
    bool phases = false;       // the row has phase data
    // In time order, from the body's temperature to the one reached; each
    // with the body's mass (a partial change: the part that changes).
    std::vector<Stage> stages;
    double heat = 0;           // Σ stage heats, J
    double perKilogram = 0;    // Σ per-kilogram heats of the stages the whole
                               // mass goes through, J/kg
    double temperature = 0;    // °С where the path ends (where it stopped,
                               // when a value is missing)
    State state = State::Solid;            // the body's state there
    std::optional<MissingValue> missing;   // UpToMissing
    std::optional<PartialChange> partial;  // ReachWithHeat: a change the
                                           // heat did not carry through
};

// The body's state at its temperature: its own `state` where it has one,
// the phase table's otherwise; none without phase data or for an invalid
// body.
std::optional<State> StateOf(const Body& body);

// What a path does at a value the tables lack.
enum class AtMissing {
    Stop,          // it ends there
    SkipCapacity,  // a stage whose c is missing is left out and the path goes
                   // on past it (`missing` names the first such c), so the
                   // stages after it still bound the heat; it stops at a
                   // missing λ or L. HeatToReach({«Ртуть», 1, −50}, 20,
                   // Liquid, SkipCapacity) -> UpToMissing, heat 20 260:
                   // Melting at −39, Heating −39 → 20; missing {Capacity,
                   // Solid, row 17, at −50}
};

// The heat to bring the body from its temperature (in its state) to t in
// state s: the stages on the way and their sum.
HeatPath HeatToReach(const Body& body, double t, State s, AtMissing atMissing = AtMissing::Stop);

// The same to t in the state the substance has there (StateAt): a body
// without phase data, or any.
HeatPath HeatTo(const Body& body, double t, AtMissing atMissing = AtMissing::Stop);

// The states the row's substance can be in at t: one (lower == upper), or
// the two on either side of a transition temperature. A row without phase
// data: Solid, which means nothing there. None for a row outside 0…27 or a
// t that is not finite.
//   StatesAround(«Вода», 0)   -> {Solid, Liquid}
//   StatesAround(«Вода», 100) -> {Liquid, Gas}
//   StatesAround(«Вода», 20)  -> {Liquid, Liquid}
struct StatePair {
    State lower;
    State upper;
};
std::optional<StatePair> StatesAround(int row, double t);

// The temperatures, °С, at which the row's substance can be in state s, ends
// included: from its lower transition (−273,15 without one) to its upper
// (+infinity without one). None when the substance is never in s.
//   SpanOf(«Вода», Liquid) -> {0, 100}    SpanOf(«Лёд», Gas) -> {100, +inf}
//   SpanOf(«Алюминий», Gas) -> none       SpanOf(«Бензин», Solid) -> whole
struct StateSpan {
    double from;
    double to;
};
std::optional<StateSpan> SpanOf(int row, State s);

// Where the heat Q (its release, for Q < 0) takes the body: stage by stage
// from its temperature; where what remains is less than a change of state
// needs, the path ends at its temperature with part of the body changed
// (`partial`). A remainder within 10⁻¹² of |Q| counts as none: the path
// ends at the transition temperature, the change carried through.
HeatPath ReachWithHeat(const Body& body, double Q);

}  // namespace kalorin
