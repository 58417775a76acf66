// The substance table and the heat-balance solvers for Q = c·m·(t2 − t1).
//
// Units: Q in J, m in kg, t1 and t2 in °C, c in J/(kg·°C). Nothing is checked
// for physical sense. Every step is done in the working format
// (working_format.h); the named intermediate d and the result are each
// rounded to a double. Faults: EZeroDivide, EInvalidOp, EOverflow (faults.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kalorin {

struct tdani {
    std::string_view Name;       // UTF-8 display name
    std::int32_t HeatCapacity;   // J/(kg·°C)
};

// The 28 substances in list order; the order decides SuggestSubstance's ties.
extern const std::array<tdani, 28> Substances;

// Q = (c·d)·m with d = double(t2 − t1).
//   (4200, 2, 20, 100) -> 672000     (0, 1, 10, 0) -> -0
//   (4200, 1e305, 0, 1) -> EOverflow
double SolveHeatQuantity(std::int32_t c, double m, double t1, double t2);

// m = Q / d with d = double((t2 − t1)·c).
//   (4200, 672000, 20, 100) -> 2
//   d = 0: EZeroDivide for Q != 0, EInvalidOp for Q = 0
double SolveMass(std::int32_t c, double Q, double t1, double t2);

// t1 = t2 − Q/d with d = double(c·m); the quotient stays in the working format.
//   (4200, 2, 672000, 100) -> 20     c·m = 0: EZeroDivide (Q != 0), EInvalidOp (Q = 0)
double SolveInitialTemperature(std::int32_t c, double m, double Q, double t2);

// t2 = Q/d + t1 with d = double(c·m).
//   (4200, 2, 672000, 20) -> 100     c·m = 0: EZeroDivide (Q != 0), EInvalidOp (Q = 0)
double SolveFinalTemperature(std::int32_t c, double m, double Q, double t1);

// c = Q / d with d = double((t2 − t1)·m).
//   (672000, 2, 20, 100) -> 4200     d = 0: EZeroDivide (Q != 0), EInvalidOp (Q = 0)
double SolveSpecificHeat(double Q, double m, double t1, double t2);

// The row whose capacity lies nearest to c rounded to an integer (ties to
// even), within 9999; the first row wins among equals; no row otherwise.
//   4200 -> 3 ("Вода")   460 -> 6   378.5 -> 9   14200 -> none
//   |c| >= 2^63 (except -2^63), an infinity or a NaN -> EInvalidOp
std::optional<int> SuggestSubstance(double c);

}  // namespace kalorin
