// The five solvers and the nearest-substance search on the water example.
#include <benchmark/benchmark.h>

#include "core/heat_balance.h"

namespace {

// One solver call a loop; the varying operand is hidden from the optimiser.
template <class Call>
void BM_Solver(benchmark::State& state, double operand, Call call) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(operand);
        benchmark::DoNotOptimize(call(operand));
    }
}

BENCHMARK_CAPTURE(BM_Solver, SolveHeatQuantity, 2.0,
                  [](double m) { return kalorin::SolveHeatQuantity(4200, m, 20, 100); });
BENCHMARK_CAPTURE(BM_Solver, SolveMass, 672000.0, [](double q) { return kalorin::SolveMass(4200, q, 20, 100); });
BENCHMARK_CAPTURE(BM_Solver, SolveInitialTemperature, 672000.0,
                  [](double q) { return kalorin::SolveInitialTemperature(4200, 2, q, 100); });
BENCHMARK_CAPTURE(BM_Solver, SolveFinalTemperature, 672000.0,
                  [](double q) { return kalorin::SolveFinalTemperature(4200, 2, q, 20); });
BENCHMARK_CAPTURE(BM_Solver, SolveSpecificHeat, 672000.0,
                  [](double q) { return kalorin::SolveSpecificHeat(q, 2, 20, 100); });
BENCHMARK_CAPTURE(BM_Solver, SuggestSubstance, 4200.0, [](double c) { return kalorin::SuggestSubstance(c); });

}  // namespace
