// The five solvers of the formula Q = c·m·(t2 − t1), one for each unknown.
//
// Units: Q in J, m in kg, t1 and t2 in °C, c in J/(kg·°C). Nothing is checked
// for physical sense. Every step is done in the working format
// (working_format.h); the named intermediate d and the result are each
// rounded to a double. Faults: EZeroDivide, EInvalidOp, EOverflow (faults.h).
#pragma once

#include <cstdint>

namespace kalorin {

// The five quantities of Q = c·m·(t2 − t1).
enum class Quantity { Q, m, t1, t2, c };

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

}  // namespace kalorin
