// The five solvers and the nearest-substance search on the water example.
#include <benchmark/benchmark.h>

#include "core/heat_balance.h"

namespace {

void BM_SolveHeatQuantity(benchmark::State& state) {
    double m = 2, t1 = 20, t2 = 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(m);
        benchmark::DoNotOptimize(kalorin::SolveHeatQuantity(4200, m, t1, t2));
    }
}
BENCHMARK(BM_SolveHeatQuantity);

void BM_SolveMass(benchmark::State& state) {
    double q = 672000, t1 = 20, t2 = 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(q);
        benchmark::DoNotOptimize(kalorin::SolveMass(4200, q, t1, t2));
    }
}
BENCHMARK(BM_SolveMass);

void BM_SolveInitialTemperature(benchmark::State& state) {
    double m = 2, q = 672000, t2 = 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(q);
        benchmark::DoNotOptimize(kalorin::SolveInitialTemperature(4200, m, q, t2));
    }
}
BENCHMARK(BM_SolveInitialTemperature);

void BM_SolveFinalTemperature(benchmark::State& state) {
    double m = 2, q = 672000, t1 = 20;
    for (auto _ : state) {
        benchmark::DoNotOptimize(q);
        benchmark::DoNotOptimize(kalorin::SolveFinalTemperature(4200, m, q, t1));
    }
}
BENCHMARK(BM_SolveFinalTemperature);

void BM_SolveSpecificHeat(benchmark::State& state) {
    double q = 672000, m = 2, t1 = 20, t2 = 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(q);
        benchmark::DoNotOptimize(kalorin::SolveSpecificHeat(q, m, t1, t2));
    }
}
BENCHMARK(BM_SolveSpecificHeat);

void BM_SuggestSubstance(benchmark::State& state) {
    double c = 4200;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c);
        benchmark::DoNotOptimize(kalorin::SuggestSubstance(c));
    }
}
BENCHMARK(BM_SuggestSubstance);

}  // namespace
