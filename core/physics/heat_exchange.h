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
// A body's `state` tells its state where the temperature alone does not:
// steam or boiling water at 100 °С, molten or solid lead at 327 °С. The steam
// condenses and the molten lead solidifies on the way to a lower θ.
//
// A θ given at a transition temperature of some body (water heated to
// 100 °С, ice and water at 0 °С) does not say how much of it changed state
// there. The answer (`value`) is the one the problem book means: each body
// brought to θ without changing state at θ itself (water heated to 100 °С
// does not boil; ice warmed to 0 °С does not melt; a body that starts at θ
// stays as it is): the least fuel, time or power, the η that just brings
// the bodies to θ. `range` gives every value of the unknown that leaves θ
// where it is, with part of those bodies changed (from the least to the
// most; `to` +infinity: no upper end), and `otherEnd` its end away from the
// answer (the fuel that would boil the water off as well). A change at θ
// whose λ or L the tables lack is left out of the range: that body stays
// on its own side.
//
// Outcomes (Balance):
//   Invalid          the data make no sense: no body, one without a source,
//                    or more than kMostBodies; a body's row outside 0…27 (but the
//                    body whose c is sought: its row is ignored, and the
//                    field of whatever is sought); a body in a state it
//                    cannot be in at its temperature; a given mass, fuel mass,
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
//                    lower end (the least ice that cools the water to
//                    0 °С), or where that is 0, its upper end (the most
//                    water the ice can cool to 0 °С): a mass is never 0.
//                    The paths are the given bodies', each on its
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
//                    source takes heat), or η would have to exceed 100 %
//                    (`neededEfficiency` says how far).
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
//       and +50 400; regime NoChange; sums: bodies 0, balance 0, lead 0
//   {Лёд, 0.05, 0}, {Вода, 0.2, 20}    -> Balanced, θ = 0, regime InPart:
//       the ice's partial {Melting, 0, ≈ 0,0494 kg} (the water's 16 800 J
//       melt 16 800 / 3,4·10⁵ kg of the ice)
//   {Лёд, 8.36, 0}, {Вода, 3.1, 90}    -> θ = 0, InPart, ≈ 3,45 kg of the
//       ice melts (the plain formula's −34,7 °С is wrong); splits: body 0,
//       wholeHeat 2 842 400, changed 3,45, left 4,91, entered 6,55
//   {Лёд, 0.1, −10}, {Вода, 1, 50}     -> θ ≈ 37,64, regime Whole: the ice
//       warms, melts whole, its water warms; sums.lead = Q′ = 2 100 + 34 000
//       = 36 100 (leads 36 100 and 0)
//   {Вода, 0.1, 10}, {Лёд, 1, −50}     -> θ ≈ −28,92, regime Whole: the
//       water freezes whole
//   {Вода, 0.29, 20} alone, fuel Спирт 0.008 kg, θ = 80, unknown η -> ≈ 0,338
//       (73 080 J of 216 000 J)
//   {Вода, 3.5, 25} alone, fuel Спирт, η = 0.4, θ = 60, unknown fuel mass
//                                      -> ≈ 0,0476 kg
//   {Вода, 2, 20} alone, heater 1000 W, θ = 100, unknown τ -> 672 s; range
//       672 … 5272 s (the water may boil away in part at 100 °С), otherEnd
//       5272; endBodies: the water heated and boiled off, endHeat 5 272 000
//   {Вода, 2, 15} alone, fuel Спирт, η = 0.3, θ = 100, unknown fuel mass
//       -> ≈ 0,0881 kg; otherEnd ≈ 0,656 kg (all the water boiled off)
//   {Вода, 0.02, 100, Gas}, {Вода, 0.4, 15} -> θ ≈ 45,13: the steam
//       condenses (−46 000 J) and its water cools
//   {Свинец, 0.1, 327, Liquid}, {Вода, 0.2, 20} -> the lead solidifies
//       (−2 500 J) and cools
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
//                                      -> SourceCannotGive, neededEfficiency
//                                         ≈ 12,4
//   {Лёд, 0.05, 0}, {Вода, m?, 20}, θ = 0, unknown mass of body 1
//       -> Undetermined: range 0 … ≈ 0,202 kg (any such water leaves 0 °С),
//       value ≈ 0,202 kg (at most)
//   {Лёд, 0.05, −10}, {Вода, 0.2, t?}, θ = 0, unknown t of body 1
//       -> Balanced, t = 1,25 (the ice just warmed to 0 °С); range 1,25 …
//       ≈ 21,49, otherEnd ≈ 21,49: endBodies the ice warmed and melted
//       (18 050 J), the water cooled (−18 050 J)
//   {Вода, 2, 15}, {c?, 0.5, 300}, θ = 100, unknown c of body 1
//       -> Balanced, c = 7140; otherEnd 53 140 (all the water boiled off)
//   {Лёд, 0.05, 0}, {c?, 0.2, 20}, θ = 0, unknown c of body 1
//       -> Undetermined: range 0 … 4250, value 4250 (at most; all the ice
//       melted at it)
//   {Лёд, m?, 0}, {Вода, 0.2, 20}, θ = 0, unknown mass of body 0
//       -> Undetermined: range ≈ 0,0494 kg … +infinity, value ≈ 0,0494 kg
//       (at least)
//
// Plain double arithmetic behind guards, as in phase_stages.h: nothing
// raises, and no floating-point condition but underflow and inexact is set,
// for any arguments.
#pragma once

#include <cstddef>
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

// The sums the worked solution writes, each computed here once: the words
// add nothing up. Balanced and Undetermined (the body whose value is sought
// counts 0 there).
struct ExchangeSums {
    double bodies = 0;    // Σ Qᵢ, J: the heat the bodies take together
    // Σ Qᵢ − Qист, J (Balanced): 0 where it lies within the rounding of its
    // terms (10⁻⁹ of the largest, and what one step of θ's last digit
    // shifts), as it does for every balance solved.
    double balance = 0;
    // Q′, J: every stage but each body's last heating or cooling to θ (the
    // heat the changes of state and the stages before them fix), and each
    // body's part of it, in the bodies' order.
    double lead = 0;
    std::vector<double> leads;
};

// A change of state stopped part way at θ (regime InPart), as the result
// field and the solution write it: the heat the change would take for the
// whole body, and the masses at θ, from the changed mass to 3 significant
// digits (the field's), so that «8,36 − 3,45 = 4,91» holds as written.
struct PartSplit {
    std::size_t body = 0;
    double wholeHeat = 0;   // J, |λ·m| or |L·m| of the whole body
    double changed = 0;     // kg changed, to 3 significant digits
    double left = 0;        // kg the body keeps in the state it leaves
    double entered = 0;     // kg of its substance at θ in the state the
                            // change enters: the changed part and every
                            // other body of the substance in that state
};

struct ExchangeSolution {
    Balance outcome = Balance::Invalid;
    // Balanced: the unknown (θ °С; m kg; t °С; c J/(kg·°С); fuel mass kg;
    // τ s; P W; η a fraction). Undetermined: the end of `range` that is the
    // answer (see above).
    double value = 0;
    // θ given at a transition temperature: every value of the unknown that
    // leaves θ there, with part of some body changed (see above).
    std::optional<ValueRange> range;
    // Balanced with a range: its end away from `value`, where it is finite
    // and above 0 (a temperature: any finite end).
    std::optional<double> otherEnd;
    // At the end of the range the words derive (Balanced: `otherEnd`;
    // Undetermined: `value`), each body's path, the change at θ carried as
    // far as that end takes it (all the water boiled off; all the ice
    // melted), in the bodies' order, and their heat, J; empty where the
    // end is cut short (η at 100 %; a sought t at the end of its body's
    // state: iron no hotter than its 1539 °С) or no side of θ sets it.
    std::vector<HeatPath> endBodies;
    double endHeat = 0;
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
    ExchangeSums sums;
    std::vector<PartSplit> splits;   // θ sought, InPart: one per body changed in part
    std::optional<int> suggested;  // BodyCapacity, Balanced: nearest row
    // SourceCannotGive, η sought: the η the balance would need (above 1);
    // 0 where the bodies give heat off on the whole.
    double neededEfficiency = 0;
    // MissingValue:
    std::optional<MissingValue> missing;
    int missingBody = -1;
    std::optional<double> bound;   // θ unknown: the temperature θ lies beyond
    bool boundAbove = false;       // θ lies above `bound` (below, if false)
};

ExchangeSolution SolveExchange(const Exchange& exchange);

}  // namespace kalorin
