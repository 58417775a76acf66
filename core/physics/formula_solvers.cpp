#include "core/physics/formula_solvers.h"

#include "core/number/working_format.h"

namespace kalorin {

namespace {

// A capacity enters the arithmetic exactly: every 32-bit integer is a
// working-format value.
Working LoadCapacity(std::int32_t c) { return static_cast<Working>(c); }

}  // namespace

double SolveHeatQuantity(std::int32_t c, double m, double t1, double t2) {
    // For (0, 1, 10, 0), d is −10, and 0·(−10) carries the minus sign into the result, −0.
    const double d = ToDouble(Sub(Load(t2), Load(t1)));
    const Working cd = Mul(LoadCapacity(c), Load(d));
    return ToDouble(Mul(cd, Load(m)));
}

double SolveMass(std::int32_t c, double Q, double t1, double t2) {
    const Working diff = Sub(Load(t2), Load(t1));
    const double d = ToDouble(Mul(diff, LoadCapacity(c)));
    // With (4200, 672000, 20, 100), d = 80·4200 = 336000 and the mass is 2.
    return ToDouble(Div(Load(Q), Load(d)));
}

double SolveInitialTemperature(std::int32_t c, double m, double Q, double t2) {
    const double d = ToDouble(Mul(LoadCapacity(c), Load(m)));
    const Working quotient = Div(Load(Q), Load(d));  // stays in the working format
    // Rounding the quotient to a double first could change the last digit of the difference.
    return ToDouble(Sub(Load(t2), quotient));
}

double SolveFinalTemperature(std::int32_t c, double m, double Q, double t1) {
    const double d = ToDouble(Mul(LoadCapacity(c), Load(m)));
    const Working quotient = Div(Load(Q), Load(d));
    return ToDouble(Add(quotient, Load(t1)));
}

double SolveSpecificHeat(double Q, double m, double t1, double t2) {
    const Working diff = Sub(Load(t2), Load(t1));
    // Equal temperatures make d zero whatever the finite mass.
    const double d = ToDouble(Mul(diff, Load(m)));
    return ToDouble(Div(Load(Q), Load(d)));
}

}  // namespace kalorin
