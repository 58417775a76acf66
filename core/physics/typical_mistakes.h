// The typical wrong physics of the chapter: the answers a pupil's usual
// mistakes give on a task's own data, for the answer check (core/check/) to
// compare with the pupil's answer and to name. Each is the window's formula,
// the staged solution or the heat balance worked with one mistake in it;
// what the mistake is called is the check's.
//
// The formula Q = c·m·(t₂ − t₁), with D = t₂ − t₁, S = Q/(c·m), cᵣ another
// capacity and a the answer, in each window (FormulaData):
//
//                           Q window          m window          c window
//   FormulaOn (the answer)  c·m·D             Q/(c·D)           Q/(m·D)
//   SwappedTemperatures     c·m·(t₁ − t₂)     Q/(c·(t₁ − t₂))   Q/(m·(t₁ − t₂))
//   FinalTemperatureAlone   c·m·t₂            Q/(c·t₂)          Q/(m·t₂)
//   InitialTemperatureAlone c·m·t₁            Q/(c·t₁)          Q/(m·t₁)
//   SumOfTemperatures       c·m·(t₁ + t₂)     Q/(c·(t₁ + t₂))   Q/(m·(t₁ + t₂))
//   ThousandTimes           1000·a, a/1000    1000·a, a/1000    1000·a, a/1000
//   OtherCapacities         cᵣ·m·D            Q/(cᵣ·D)          —
//   OperationsSwapped       c·m/D, c·D/m,     Q·c·D, Q·D/c,     Q·m·D, Q·D/m,
//                           m·D/c             Q·c/D, c·D/Q      Q·m/D, m·D/Q
//   GivenSignLost           the formula with a negative given t₁ or t₂ taken
//                           without its minus; none for a t that is not negative
//
//                           t₁ window         t₂ window
//   FormulaOn (the answer)  t₂ − S            t₁ + S
//   GivenTemperature        t₂                t₁            (a given value copied)
//   SwappedTemperatures     t₂ + S            t₁ − S        (t₁ − t₂ = S)
//   ChangeAsTemperature     S                 S             (Δt given as t)
//   SumOfTemperatures       S − t₂            S − t₁        (t₁ + t₂ = S)
//   ThousandTimes           t₂ − 1000·S,      t₁ + 1000·S,
//                           t₂ − S/1000       t₁ + S/1000
//   OtherCapacities         t₂ − Q/(cᵣ·m)     t₁ + Q/(cᵣ·m)
//   OperationsSwapped       t₂ − S′           t₁ + S′       S′: Q·c·m, Q·m/c, Q·c/m, c·m/Q
//
//   Water, 2 kg from 20 to 100 °С, Q window: the answer 672 000;
//   SwappedTemperatures −672 000, FinalTemperatureAlone 840 000,
//   OtherCapacities[row::kIce] 336 000, ThousandTimes(more) 672 000 000.
//
// The staged solution's slips (StagedSlips), on the staged solvers'
// stages (phase_stages.h), in the heat and mass windows: the heat of every
// change of state left out, each stage of temperature change left out in
// turn, another state's c over the whole range; and in every window the
// answer with m (or Q) a thousand times off. Ice, 0,5 kg from −20 to 30 °С
// (21 000 + 170 000 + 63 000 = 254 000 J): ChangeLeftOut 84 000,
// StageLeftOut 233 000 and 191 000, OtherStateCapacity (water's 4200)
// 105 000, ThousandTimesMore 254 000 000.
//
// The heat balance's mistakes (heat_exchange.h), on the solved exchange:
//   PlainFormulaTemperature  θ by the formula with the rows' own c and no
//                            change of state: (Qист + Σ c·m·t) / Σ c·m
//                            (8,36 kg of ice at 0 °С, 3,1 kg of water at
//                            90 °С: ≈ 38,3 °С instead of 0 °С)
//   WholeChangeTemperature   θ as though every change that stops part way
//                            were carried through (the same: ≈ −34,7 °С)
//   LastStageLeftOut         the unknown with a body's last stage after a
//                            melting (its meltwater heated to θ) left out
//   ChangesLeftOut           the mass, fuel's mass, τ, P or η with the heat
//                            of every change of state (λ·m, L·m) left out
//   BodyLeftOut              the balance solved without one body (the vessel)
//   MassAverage              θ = Σ m·t / Σ m, whatever the c and the changes
//   SignFlipped              θ with one body's heat taken with its sign
//                            turned; a body's t sought: 2θ − t
//   EfficiencyInverted       Q/η for Q·η: the fuel's mass, τ, P a·η²; η 1/a
//   EfficiencyWhole          η taken as 40 for 0,4: the fuel's mass, τ, P a/100
//   EfficiencyLeftOut        θ with η taken as 100 %
//   FuelPowerOfTen           q with 10⁶ for 10⁷: the fuel's mass, η 10·a
//   SolvedValue              the balance solved on other data (masses in
//                            grams, minutes taken as seconds)
//
// Plain double arithmetic behind guards (guarded_arithmetic.h): a mistake
// whose value would leave the double range or divide by zero has none.
// Nothing here raises, and no floating-point condition but underflow and
// inexact is set.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/physics/formula_solvers.h"
#include "core/physics/heat_exchange.h"
#include "core/physics/phase_stages.h"
#include "core/physics/substances.h"

namespace kalorin {

// The given values of a window's formula; the unknown's own is not used.
struct FormulaData {
    double Q = 0;
    double m = 0;
    double t1 = 0;
    double t2 = 0;
    double c = 0;
};

// A slip made on the stages of a staged solution.
struct StagedSlip {
    enum class Kind {
        ChangeLeftOut,       // the heat of the changes of state left out
        StageLeftOut,        // one stage of temperature change left out
        OtherStateCapacity,  // another state's c over the whole range
        ThousandTimesMore,   // the staged answer with m or Q 1000 times off
        ThousandTimesLess,
    };
    Kind kind;
    double value;               // in the window's unit
    std::vector<Stage> stages;  // the stages left out (ChangeLeftOut: every
                                // change; StageLeftOut: the one), or the stage
                                // whose c is taken (OtherStateCapacity)
};

namespace typical {

// The window's own formula on the data.
std::optional<double> FormulaOn(Quantity unknown, const FormulaData& data);

std::optional<double> SwappedTemperatures(Quantity unknown, const FormulaData& data);
std::optional<double> FinalTemperatureAlone(Quantity unknown, const FormulaData& data);    // Q, m, c windows
std::optional<double> InitialTemperatureAlone(Quantity unknown, const FormulaData& data);  // Q, m, c windows
std::optional<double> ChangeAsTemperature(Quantity unknown, const FormulaData& data);      // t₁, t₂ windows
std::optional<double> SumOfTemperatures(Quantity unknown, const FormulaData& data);
std::optional<double> GivenTemperature(Quantity unknown, const FormulaData& data);         // t₁, t₂ windows
// The answer `answer` with m or Q a thousand times more (or less) than meant.
std::optional<double> ThousandTimes(Quantity unknown, const FormulaData& data, double answer, bool more);
// The formula with each row's c of the substance table in place of the
// one picked, by row.
std::array<std::optional<double>, Substances.size()> OtherCapacities(Quantity unknown, const FormulaData& data);
// The three (Q window) or four ways of the formula with × and ÷ swapped.
std::array<std::optional<double>, 4> OperationsSwapped(Quantity unknown, const FormulaData& data);
// `given` (t₁ or t₂, not the unknown) taken without its minus.
std::optional<double> GivenSignLost(Quantity unknown, const FormulaData& data, Quantity given);

// The slips of the staged solution of the window that seeks `unknown` (the
// staged solvers' on row `row` and the data), made on its stages; none
// without a staged result.
std::vector<StagedSlip> StagedSlips(Quantity unknown, int row, const FormulaData& data);

std::optional<double> PlainFormulaTemperature(const Exchange& exchange, const ExchangeSolution& solution);
std::optional<double> WholeChangeTemperature(const Exchange& exchange, const ExchangeSolution& solution);
std::optional<double> LastStageLeftOut(const Exchange& exchange, const ExchangeSolution& solution, std::size_t body);
std::optional<double> ChangesLeftOut(const Exchange& exchange, const ExchangeSolution& solution);
std::optional<double> BodyLeftOut(const Exchange& exchange, std::size_t body);
std::optional<double> MassAverage(const Exchange& exchange);
std::optional<double> SignFlipped(const Exchange& exchange, const ExchangeSolution& solution, std::size_t body);
std::optional<double> EfficiencyInverted(const Exchange& exchange, double answer);
std::optional<double> EfficiencyWhole(double answer);
std::optional<double> EfficiencyLeftOut(const Exchange& exchange);
std::optional<double> FuelPowerOfTen(double answer);
std::optional<double> SolvedValue(const Exchange& exchange);

}  // namespace typical

}  // namespace kalorin
