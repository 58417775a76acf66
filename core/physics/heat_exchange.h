// Heat exchange: one to kMostBodies bodies in contact (energy_model.h), and at most
// one source of heat, come to one common final temperature θ (one body only
// with a source: water heated by a burner). No heat is lost but what the
// source's efficiency η loses:
//
//     Σ Qᵢ = Q_source,   Qᵢ = the heat body i takes from its t to θ (< 0
//                        when it gives heat off), through its changes of
//                        state (λ·m, L·m);
//     Q_source = η·q·m_fuel (fuel of the school table, fuels.h, burnt) or
//                η·P·τ (a heater of power P working τ seconds); 0 without
//                a source. η is a fraction: 0.4 for 40 %; 1 when not given.
//
// The unknown is one of: θ (the default); one body's mass, initial
// temperature or c; the fuel's mass; the heater's time or power; η. Every
// other value is given (θ too, when it is not the unknown).
//
// θ is found where the bodies' total heat, which rises with θ, meets the
// source's heat. The total jumps at every transition temperature of a body
// (by λ·m or L·m); where the source's heat falls within such a jump, θ is
// that transition temperature and part of the bodies there changes state:
// the bodies that reach θ from the side the change leaves (ice heated to 0 °С
// melts, water cooled to 0 °С freezes) change, each the same fraction of its
// mass; the others stay as they came (`partial` of each body, in kg).
//
// Units: Q in J, m in kg, temperatures in °С, c in J/(kg·°С), q in J/kg,
// P in W, τ in s, η a fraction. Rows are those of Substances and of Fuels.
//
// A θ given at a transition temperature of some body (water heated to
// 100 °С, ice and water at 0 °С) does not say how much of it changed state
// there. The answer (`value`) is that of each body reaching θ without
// changing state at θ itself (water heated to 100 °С does not boil; ice
// warmed to 0 °С does not melt; a body that starts at θ stays as it is);
// `range` gives every value of the unknown that leaves θ where it is, with
// part of those bodies changed (from the least to the most; `to` +infinity:
// no upper end). A change at θ whose λ or L the tables lack is left out of
// the range: that body stays on its own side.
//
// Outcomes (Balance):
//   Invalid          the data make no sense: no body, one without a source,
//                    or more than kMostBodies; a body's row outside 0…27 (but the
//                    body whose c is sought: its row is ignored, and the
//                    field of whatever is sought); a given mass, fuel mass,
//                    P or τ not finite or ≤ 0; a given temperature (θ
//                    included) not finite or below −273,15 °С; η not finite
//                    or outside (0, 1]; a fuel row outside 0…12; `body`
//                    outside the bodies for a body's unknown; a source's
//                    unknown without that source (the fuel's mass without
//                    fuel, τ or P without a heater, η without any); or
//                    numbers that leave the double range. Nothing else set.
//   Balanced         `value` is the unknown; every body's path, the source's
//                    heat and the regime are set; `range` as above.
//   Undetermined     θ is given at a transition temperature, and only part
//                    of a body changing state there balances: no value
//                    without it (the water poured onto ice at 0 °С that
//                    leaves 0 °С). `range` holds the values; `value` is its
//                    lower end. The paths are the given bodies', each on its
//                    own side of θ (they need not balance); the path of the
//                    body whose value is sought is empty (outcome Invalid),
//                    and the source's heat 0.
//   MissingValue     the balance needs a value the tables lack (the c of a
//                    state, a λ or L marked "–"): `missing` says which, of
//                    which body (`missingBody`); θ unknown: `bound` is the
//                    temperature θ lies beyond, above it when `boundAbove`.
//   BelowAbsoluteZero θ, or the sought initial temperature, would lie below
//                    −273,15 °С.
//   SourceCannotGive the source's unknown (fuel mass, τ, P, η) is sought but
//                    the bodies give heat off on the whole (Σ Qᵢ < 0: no
//                    source takes heat), or η would have to exceed 100 %.
//   NoPositiveValue  the sought mass, c, fuel mass, τ, P or η comes out ≤ 0,
//                    or no value balances (the body whose mass or c is
//                    sought takes no heat, its t being θ, while the others'
//                    heats do not sum to the source's).
//   ChangesState     the sought initial temperature lies beyond a transition
//                    of its body: the body whose t or c is sought changes no
//                    state on its way to θ, by the terms of the problem.
//
// The body whose mass is sought may change state on its way (ice thrown in
// that melts); the body whose t is sought stays in one state (at a
// transition temperature θ: the state on the side the heat comes from; a t
// within 10⁻⁹ of the state's end, rounding, is taken at the end); the
// body whose c is sought has no substance: one state, no transitions, and
// `suggested` names the row nearest to the c found (SuggestSubstance).
//
// Examples (bodies as {row, m kg, t °С}):
//
//   {Вода, 0.2, 100}, {Вода, 0.8, 25}  -> Balanced, θ = 40: heats −50 400
//       and +50 400; regime NoChange
//   {Лёд, 0.05, 0}, {Вода, 0.2, 20}    -> Balanced, θ = 0, regime InPart:
//       the ice's partial {Melting, 0, ≈ 0,0494 kg} (the water's 16 800 J
//       melt 16 800 / 3,4·10⁵ kg of the ice)
//   {Лёд, 8.36, 0}, {Вода, 3.1, 90}    -> θ = 0, InPart, ≈ 3,45 kg of the
//       ice melts (the plain formula's −34,7 °С is wrong)
//   {Лёд, 0.1, −10}, {Вода, 1, 50}     -> θ ≈ 37,64, regime Whole: the ice
//       warms, melts whole, its water warms
//   {Вода, 0.1, 10}, {Лёд, 1, −50}     -> θ ≈ −28,92, regime Whole: the
//       water freezes whole
//   {Вода, 0.29, 20} alone, fuel Спирт 0.008 kg, θ = 80, unknown η -> ≈ 0,338
//       (73 080 J of 216 000 J)
//   {Вода, 3.5, 25} alone, fuel Спирт, η = 0.4, θ = 60, unknown fuel mass
//                                      -> ≈ 0,0476 kg
//   {Вода, 2, 20} alone, heater 1000 W, θ = 100, unknown τ -> 672 s; range
//       672 … 5272 s (the water may boil away in part at 100 °С)
//   {c?, 0.2, 100}, {Вода, 0.3, 20}, θ = 25.5, unknown c of body 0
//                                      -> c ≈ 465,1, suggested Железо
//   {Железо, 1, 1600}, {Вода, 1, 20}   -> MissingValue: the c of liquid
//       iron {Capacity, Liquid, row 6, at 1600} (body 0); no bound
//   {Нафталин, 1, 20}, {Вода, 1, 20}, heater 10 000 W for 100 s
//                                      -> MissingValue: naphthalene's λ
//       {FusionHeat, Solid, row 12, at 80}, bound 80, boundAbove
//   {Вода, 1, 20}, {Вода, 1, 30}, heater 1000 W, θ = 10, unknown τ
//                                      -> SourceCannotGive
//   {Вода, 1, 20} alone, fuel Спирт 0.001 kg, θ = 100, unknown η
//                                      -> SourceCannotGive (η ≈ 12,4)
//   {Лёд, 0.05, 0}, {Вода, m?, 20}, θ = 0, unknown mass of body 1
//       -> Undetermined: range 0 … ≈ 0,202 kg (any such water leaves 0 °С)
//   {Лёд, m?, 0}, {Вода, 0.2, 20}, θ = 0, unknown mass of body 0
//       -> Undetermined: range ≈ 0,0494 kg … +infinity
//
// Plain double arithmetic behind guards, as in phase_stages.h: nothing
// raises, and no floating-point condition but underflow and inexact is set,
// for any arguments.
#pragma once

#include <optional>
#include <vector>

#include "core/physics/energy_model.h"

namespace kalorin {

// The most bodies a heat exchange takes: four.
inline constexpr int kMostBodies = 4;

enum class SourceKind { None, Fuel, Heater };

struct HeatSource {
    SourceKind kind = SourceKind::None;
    int fuel = -1;           // Fuel: a row of Fuels
    double fuelMass = 0;     // Fuel: kg burnt
    double power = 0;        // Heater: P, W
    double time = 0;         // Heater: τ, s
    double efficiency = 1;   // η, a fraction in (0, 1]
};

enum class ExchangeUnknown {
    FinalTemperature,    // θ
    BodyMass,            // bodies[body].mass
    BodyTemperature,     // bodies[body].temperature
    BodyCapacity,        // the c of bodies[body], which has no row
    FuelMass,            // source.fuelMass
    HeaterTime,          // source.time
    HeaterPower,         // source.power
    Efficiency,          // source.efficiency
};

struct Exchange {
    std::vector<Body> bodies;      // one to kMostBodies; one only with a source
    HeatSource source;
    ExchangeUnknown unknown = ExchangeUnknown::FinalTemperature;
    int body = 0;                  // the body whose mass, t or c is sought
    double finalTemperature = 0;   // θ, °С, when it is given
    // The value in the field of the unknown is ignored.
};

enum class Balance {
    Invalid,
    Balanced,
    Undetermined,
    MissingValue,
    BelowAbsoluteZero,
    SourceCannotGive,
    NoPositiveValue,
    ChangesState,
};

// What happens to the bodies' states.
enum class Regime {
    NoChange,   // no body changes state
    Whole,      // some body changes state, every change carried through
                // (all the ice melts, all the water freezes …): the
                // bodies' stages tell which
    InPart,     // θ is a transition temperature and part of some body
                // changes state there (the ice melts in part at 0 °С …):
                // that body's `partial`
};

struct ValueRange {
    double from;
    double to;     // +infinity: no upper end
};

struct ExchangeSolution {
    Balance outcome = Balance::Invalid;
    // Balanced: the unknown (θ °С; m kg; t °С; c J/(kg·°С); fuel mass kg;
    // τ s; P W; η a fraction). Undetermined: the lower end of `range`.
    double value = 0;
    // θ given at a transition temperature: every value of the unknown that
    // leaves θ there, with part of some body changed (see above).
    std::optional<ValueRange> range;
    double finalTemperature = 0;   // θ, found or given
    // Balanced, Undetermined: one per body, in the bodies' order: its stages
    // from its t to θ (time order), its heat Qᵢ, `partial`, and its state
    // at θ. The body whose c is sought: one stage of tableValue c, phases
    // false.
    std::vector<HeatPath> bodies;
    double released = 0;           // q·m or P·τ, J (0 without a source)
    double sourceHeat = 0;         // η·released, J: what the bodies take;
                                   // Σ bodies[i].heat − sourceHeat = 0
    Regime regime = Regime::NoChange;
    std::optional<int> suggested;  // BodyCapacity, Balanced: nearest row
    // MissingValue:
    std::optional<MissingValue> missing;
    int missingBody = -1;
    std::optional<double> bound;   // θ unknown: the temperature θ lies beyond
    bool boundAbove = false;       // θ lies above `bound` (below, if false)
};

ExchangeSolution SolveExchange(const Exchange& exchange);

}  // namespace kalorin
