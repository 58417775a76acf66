// The staged solvers: heating and cooling through changes of state, the way
// the textbook solves them. Between two temperatures the body passes through
// stages, each either a temperature change within one state
// (Qᵢ = cᵢ·m·(t_end − t_start), with that state's c) or a change of state at
// its temperature (melting +λ·m, solidifying −λ·m, boiling +L·m,
// condensing −L·m); Q is their sum. The values come from the school table of
// phase changes (phase_table.h); the body's state at a temperature follows
// from that table, not from the row picked («Вода» at −10 °С is ice). Every
// solver stands on the energy model of a body (energy_model.h): the heat and
// the mass on the body's path between the two temperatures, the
// temperatures on where the heat takes it (traced back from t₂ for t₁).
//
// Units: Q in J, m in kg, temperatures in °С. Rows are those of Substances;
// -1 (or any row outside 0…27) is "no substance picked".
//
// Each solver returns one of five outcomes:
//
//   NotStaged      the data make no sense already: no substance picked, a
//                  value that is not finite, m ≤ 0 (for the mass solver: Q
//                  that would give m ≤ 0, i.e. Q = 0 or Q against the sign
//                  of t₂ − t₁), a given temperature below −273,15 °С; or the
//                  numbers leave the double range. No stages: the caller's
//                  own solver and remarks speak.
//   NoPhaseData    the school tables give the row nothing (Бензин, Бетон,
//                  Дерево, Керосин, Кирпич, Никель, Поливинилхлорид,
//                  Стекло, Смола, Фарфор, Фреон-12): the plain formula.
//   NoTransition   no change of state is crossed and the body stays in the
//                  row's own state (the state of the row's c): the plain
//                  formula Q = c·m·(t₂ − t₁) holds. No stages.
//   Staged         every stage computed; `result` is the sought quantity.
//                  A single stage without a change of state is possible: the
//                  body is in another state than the row's («Лёд» from 10 to
//                  20 °С is water, c = 4200).
//   StagedUpToMissing
//                  a stage needs a value the tables lack (the c of another
//                  state, a λ or L marked "–"): the stages before it, their
//                  sum, `missing` says which value and where, `bound` what
//                  the stages before it show.
//
// Plain double arithmetic, on the model's own numbers (not the working
// format of the formula solvers, formula_solvers.h). Nothing raises, and no
// floating-point condition but underflow and inexact is ever set, for any
// arguments (infinities and NaNs, signalling ones too, included): results
// that would leave the double range give NotStaged instead.
//
// Examples (1 kg unless told):
//
//   StagedHeat(«Лёд», 1, −10, 10) -> Staged, result 403 000:
//       Heating  Solid   −10 → 0   c 2100     21 000
//       Melting  Solid     0       λ 3,4·10⁵ 340 000
//       Heating  Liquid    0 → 10  c 4200     42 000
//   StagedHeat(«Вода», 1, 20, 50)     -> NoTransition
//   StagedHeat(«Лёд», 1, −10, 0)      -> NoTransition (ice at 0 °С, not melted)
//   StagedHeat(«Вода», 1, −10, 0)     -> Staged, 361 000: water at 0 °С is
//                                        melted (21 000 + 340 000)
//   StagedHeat(«Лёд», 1, 10, 20)      -> Staged, 42 000: one stage, water
//   StagedHeat(«Железо», 1, 20, 1600) -> StagedUpToMissing, bound 968 740:
//       Heating Solid 20 → 1539 (698 740), Melting 1539 (270 000); missing
//       {Capacity, Liquid, row 6, at 1539}
//   StagedHeat(«Ртуть», 1, −50, 20)   -> StagedUpToMissing, missing {Capacity,
//                                        Solid, row 17, at −50}; the stages
//                                        after it (melting at −39, heating
//                                        to 20) still bound Q: 20 260
//   StagedHeat(«Алюминий», 2, 700, 20) -> StagedUpToMissing, missing {Capacity,
//                                        Liquid, row 0, at 700}, bound −1 932 000
//   StagedHeat(«Нафталин», 1, 20, 90) -> StagedUpToMissing, heating to 80,
//                                        missing {FusionHeat, Solid, row 12, at 80}
//   StagedHeat(«Бензин», 1, 20, 90)   -> NoPhaseData
//   StagedHeat(«Вода», 0, 20, 90)     -> NotStaged
//
//   StagedMass(«Лёд», 403000, −10, 10) -> Staged, result 1 (stages as above)
//   StagedMass(«Железо», 1937480, 20, 1600) -> StagedUpToMissing, the two
//       stages per kilogram (perKilogram 968 740), bound 2: m ≤ 2 kg
//
//   StagedFinalTemperature(«Лёд», 1, 78880, 0) -> Staged, result 0, partial
//       {Melting, 0 °С, 0,232 kg}: «t₂ = 0 °С: растает ≈ 0,232 кг льда из 1 кг»
//   StagedFinalTemperature(«Лёд», 0.5, Q, −40):
//       Q = 1 572 000 -> Staged, 100, everything boiled away (the last stage
//                        Boiling of the whole 0,5 kg, no partial)
//       Q = 1 571 999 -> Staged, 100, partial {Boiling, 100 °С, 0,49999957 kg}
//       Q = 1 572 001 -> StagedUpToMissing, missing {Capacity, Gas, row 10,
//                        at 100}, bound 100 (t₂ lies above it)
//   StagedFinalTemperature(«Вода», 1, −445000, 20) -> Staged, −10 (cooling
//       water to 0, solidifying, cooling ice to −10)
//
//   StagedInitialTemperature(«Вода», 1, 184000, 20) -> Staged, result 0,
//       partial {Melting, 0 °С, 0,294 kg}: at the start 0,294 kg was ice
//
// The specific-heat window has no staged solver: c is what it seeks, so no
// state's c can be taken from the tables.
#pragma once

#include <optional>
#include <vector>

#include "core/physics/phase_table.h"

namespace kalorin {

enum class Staging { NotStaged, NoPhaseData, NoTransition, Staged, StagedUpToMissing };

enum class StageKind { Heating, Cooling, Melting, Solidifying, Boiling, Condensing };

struct Stage {
    StageKind kind;
    // Heating or cooling: the state the body is in. A change of state: the
    // state it leaves (Solid for melting, Liquid for boiling and for
    // solidifying, Gas for condensing).
    State state;
    double from;        // °С at the stage's start
    double to;          // °С at its end; a change of state: from == to
    double tableValue;  // c of the state, J/(kg·°С); λ or L, J/kg
    double perKilogram; // c·(to − from), or +λ, −λ, +L, −L: J/kg
    double mass;        // kg that go through the stage: m, or the part of it
                        // that changes state in a partial change; 0 in the
                        // mass solver's StagedUpToMissing, where m is unknown
    double heat;        // perKilogram·mass, J (0 where mass is); negative when
                        // heat is given off. The stage where a temperature
                        // solver's heat runs out holds exactly what was left,
                        // which its perKilogram·mass matches only to rounding.
};

// Which value of the tables a stage lacks.
enum class TableValue { Capacity, FusionHeat, VaporisationHeat };

struct MissingValue {
    TableValue value;
    // Capacity: the state whose c the tables lack. FusionHeat and
    // VaporisationHeat: the state that change leaves on heating (Solid for
    // λ, Liquid for L).
    State state;
    int row;       // the row picked (its substance is the one meant)
    double at;     // °С where the stage that needs the value begins
};

// A change of state that the heat did not carry through (final temperature)
// or that was under way at the start (initial temperature).
struct PartialChange {
    StageKind kind;      // the change, as it runs forward in time
    double temperature;  // °С: the solver's result
    double mass;         // kg that changed state, less than m
};

struct StagedSolution {
    Staging outcome = Staging::NotStaged;
    // In time order, from t₁ towards t₂; empty unless Staged or
    // StagedUpToMissing.
    std::vector<Stage> stages;
    double heat = 0;         // Σ stage heats, J
    double perKilogram = 0;  // Σ stage per-kilogram heats over the stages the
                             // whole mass goes through (all but a partial
                             // change), J/kg
    // Staged: the sought quantity (Q, m, t₁ or t₂).
    std::optional<double> result;
    // StagedUpToMissing, what the stages before the missing value show:
    //   heat quantity: |Q| is at least |bound| (bound = heat, the sum of the
//     stages computed: a stage whose c is missing is left out and the walk
//     goes on past it; it stops at a missing λ or L)
    //   mass: m is at most bound = Q / perKilogram (none without a stage)
    //   final temperature: t₂ lies beyond bound = missing->at, above it when
    //     heating (Q > 0), below it when cooling; initial temperature: t₁
    //     lies beyond bound = missing->at, below it when the body was heated
    //     (Q > 0), above it when it was cooled
    std::optional<double> bound;
    std::optional<MissingValue> missing;  // StagedUpToMissing
    std::optional<PartialChange> partial; // temperature solvers, Staged
};

// The stages from t1 to t2 of mass m, and Q, their sum.
StagedSolution StagedHeat(int row, double m, double t1, double t2);

// m = Q / (Σ stage heats per kilogram from t1 to t2).
StagedSolution StagedMass(int row, double Q, double t1, double t2);

// t2: from t1 the heat Q (its release, for Q < 0) goes stage by stage. Where
// what remains is less than a change of state needs, the process ends at its
// temperature with part of the body changed (`partial`); otherwise it ends
// within some state's range of temperatures. A remainder within 10⁻¹² of |Q|
// counts as none: the process ends at the transition temperature.
StagedSolution StagedFinalTemperature(int row, double m, double Q, double t1);

// t1: the same traced back from t2; the stages are still given in time
// order, from t₁ to t₂. `partial` is a change under way at the start.
StagedSolution StagedInitialTemperature(int row, double m, double Q, double t2);

}  // namespace kalorin
