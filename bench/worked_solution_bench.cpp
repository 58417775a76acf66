// Writing a worked solution: the text of one press, with and without
// remarks, and its plain and rich-text forms of a document built once.
#include <benchmark/benchmark.h>

#include <string>

#include "core/check/solved_texts.h"
#include "core/notebook/worked_solution.h"

namespace {

using namespace kalorin;

// All three texts agree with their numbers, and the result follows from them: 4200 · 2 · (100 −
// 20) = 672000. The result text is padded on the left to 17 characters, as in the other presses
// here.
const Press kWater{.unknown = Quantity::Q,
                   .fields = {{Quantity::m, "2", 2, true}, {Quantity::t1, "20", 20, true}, {Quantity::t2, "100", 100, true}},
                   .substance = PickedSubstance{"Вода", 4200, "Вода"},
                   .result = 672000,
                   .resultText = "    672000.000000"};

// Departs from kWater wherever the data can: "-300,5" goes with 3005 and a false flag, the empty
// text with 0 and false, the substance's last text is "Вод" instead of "Вода", and the result is
// minus zero, which compares equal to 0 but prints its sign.
const Press kEveryRemark{.unknown = Quantity::m,
                         .fields = {{Quantity::t1, "-300,5", 3005, false},
                                    {Quantity::Q, "", 0, false},
                                    {Quantity::t2, "150", 150, true}},
                         .substance = PickedSubstance{"Вода", 4200, "Вод"},
                         .result = -0.0,
                         .resultText = "        -0.000000"};

void BM_WorkedSolution_WaterExample(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(WorkedSolution(kWater));
}
BENCHMARK(BM_WorkedSolution_WaterExample);

void BM_WorkedSolution_WithRemarks(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(WorkedSolution(kEveryRemark));
}
BENCHMARK(BM_WorkedSolution_WithRemarks);

// Ice warmed through its melting point: the solution with its staged part.
const Press kStagedIce{.unknown = Quantity::Q,
                       .fields = {{Quantity::m, "1", 1, true}, {Quantity::t1, "-10", -10, true}, {Quantity::t2, "10", 10, true}},
                       .substance = PickedSubstance{"Лёд", 2100, "Лёд"},
                       .result = 42000,
                       .resultText = "     42000.000000"};

// The press carries the answer of the single formula, 2100 · 1 · (10 − (−10)) = 42000, with no
// heat of melting in it.
void BM_WorkedSolution_StagedThroughMelting(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(WorkedSolution(kStagedIce));
}
BENCHMARK(BM_WorkedSolution_StagedThroughMelting);

void BM_SolutionHtml(benchmark::State& state) {
    // Built before the loop, so that only the rendering to HTML is timed.
    const SolutionDocument document = WorkedSolutionDocument(kEveryRemark);
    for (auto _ : state) benchmark::DoNotOptimize(SolutionHtml(document));
}
BENCHMARK(BM_SolutionHtml);

// The plain text alone, from a document built once: the staged ice's.
void BM_PlainText(benchmark::State& state) {
    const SolutionDocument document = WorkedSolutionDocument(kStagedIce);
    for (auto _ : state) benchmark::DoNotOptimize(PlainText(document));
}
BENCHMARK(BM_PlainText);

void BM_SchoolNumber(benchmark::State& state) {
    double value = 0.1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SchoolNumber(value));
        // Moves on each pass (0.1, 1.47, 2.84 …), so that the timing covers many different numbers
        // instead of one repeated.
        value += 1.37;
    }
}
BENCHMARK(BM_SchoolNumber);

}  // namespace
