// A calculator's press without its window: the fields read, solved, the
// result text, the worked solution's document with its plain text and spoken
// answer (its HTML and spoken lines are rendered when shown); and the
// check's task of the same fields, as the answer check takes it. The
// window's press (press_bench.cpp) is the first and the showing of it.
#include <benchmark/benchmark.h>

#include "core/check/calculator_press.h"
#include "core/physics/substances.h"

namespace {

using namespace kalorin;

CalculatorTexts Picked(CalculatorTexts texts, int row) {
    texts.row = row;
    texts.capacity = Substances[static_cast<std::size_t>(row)].HeatCapacity;
    texts.shown = std::string(Substances[static_cast<std::size_t>(row)].Name);
    return texts;
}

// The heat-quantity window's water example, as the window press measures it.
const CalculatorTexts kWater = Picked({.m = "2", .t1 = "20", .t2 = "100"}, row::kWater);

// The final-temperature window's press in stages, as the window press
// measures it: ice warmed through melting and boiling to where the heat runs
// out, part of the water boiled away.
const CalculatorTexts kInStages = Picked({.Q = "1500000", .m = "0.5", .t1 = "-40"}, row::kWater);

void BM_CalculatorPress(benchmark::State& state, Quantity unknown, const CalculatorTexts& texts) {
    for (auto _ : state) benchmark::DoNotOptimize(PressCalculator(unknown, texts));
}
BENCHMARK_CAPTURE(BM_CalculatorPress, HeatQuantity, Quantity::Q, kWater);
BENCHMARK_CAPTURE(BM_CalculatorPress, FinalTemperatureInStages, Quantity::t2, kInStages);

void BM_CalculatorTask(benchmark::State& state, Quantity unknown, const CalculatorTexts& texts) {
    for (auto _ : state) benchmark::DoNotOptimize(CalculatorTask(unknown, texts));
}
BENCHMARK_CAPTURE(BM_CalculatorTask, HeatQuantity, Quantity::Q, kWater);
BENCHMARK_CAPTURE(BM_CalculatorTask, FinalTemperatureInStages, Quantity::t2, kInStages);

}  // namespace
