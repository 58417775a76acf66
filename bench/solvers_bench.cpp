// The five solvers and the nearest-substance search on the water example;
// the staged solvers on the textbook's cases: ice warmed through melting,
// ice boiled away, a final temperature that ends inside melting, ice traced
// back from water, a case staged up to a value the tables lack, and one
// that crosses no change of state.
#include <benchmark/benchmark.h>

#include "core/physics/formula_solvers.h"
#include "core/physics/substances.h"
#include "core/physics/phase_stages.h"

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

// Rows of the substance table.
using namespace kalorin::row;

BENCHMARK_CAPTURE(BM_Solver, StagedHeat_IceThroughMelting, 1.0,
                  [](double m) { return kalorin::StagedHeat(kIce, m, -10, 10); });
BENCHMARK_CAPTURE(BM_Solver, StagedHeat_IronUpToMissing, 1.0,
                  [](double m) { return kalorin::StagedHeat(kIron, m, 20, 1600); });
BENCHMARK_CAPTURE(BM_Solver, StagedHeat_NoTransition, 2.0,
                  [](double m) { return kalorin::StagedHeat(kWater, m, 20, 100); });
BENCHMARK_CAPTURE(BM_Solver, StagedMass_IceThroughMelting, 403000.0,
                  [](double q) { return kalorin::StagedMass(kIce, q, -10, 10); });
BENCHMARK_CAPTURE(BM_Solver, StagedFinalTemperature_IceBoiledAway, 1572000.0,
                  [](double q) { return kalorin::StagedFinalTemperature(kIce, 0.5, q, -40); });
BENCHMARK_CAPTURE(BM_Solver, StagedFinalTemperature_PartMelts, 78880.0,
                  [](double q) { return kalorin::StagedFinalTemperature(kIce, 1, q, 0); });
BENCHMARK_CAPTURE(BM_Solver, StagedInitialTemperature_WaterFromIce, 403000.0,
                  [](double q) { return kalorin::StagedInitialTemperature(kWater, 1, q, 10); });

}  // namespace
