// Checking a typed answer, end to end: reading it, the calculate button's
// solver and the search of the typical mistakes, to the verdict's text; and
// the verdict as the check window renders it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/check/answer_check.h"
#include "core/check/pupil_answer.h"
#include "core/notebook/verdict.h"

namespace {

using namespace kalorin;

// The textbook's water: 2 kg from 20 to 100 °С.
const AnswerTask kWater{.unknown = Quantity::Q, .m = 2, .t1 = 20, .t2 = 100, .c = 4200, .row = 3};

void BM_CheckAnswer(benchmark::State& state, const AnswerTask& task, const char* answer) {
    for (auto _ : state) benchmark::DoNotOptimize(CheckAnswer(task, answer));
}

// Right at once.
BENCHMARK_CAPTURE(BM_CheckAnswer, Right, kWater, "672 000 Дж");
// The first mistake in the order.
BENCHMARK_CAPTURE(BM_CheckAnswer, TemperaturesSwapped, kWater, "−6,72·10⁵");
// Past every row of the table: the capacity of ice.
BENCHMARK_CAPTURE(BM_CheckAnswer, AnotherRow, kWater, "3,36·10⁵");
// No typical mistake: every one is made and compared.
BENCHMARK_CAPTURE(BM_CheckAnswer, NoTypicalMistake, kWater, "123 456");
// The solver's division by zero, caught.
BENCHMARK_CAPTURE(BM_CheckAnswer, Unsolvable,
                  (AnswerTask{.unknown = Quantity::m, .Q = 672000, .t1 = 20, .t2 = 20, .c = 4200, .row = 3}), "2");
// With a phase-change answer, the formula's answer given.
BENCHMARK_CAPTURE(BM_CheckAnswer, FormulaAnswerWithAStagedOne,
                  (AnswerTask{.unknown = Quantity::Q, .m = 1, .t1 = -10, .t2 = 10, .c = 2100, .row = 10,
                              .staged = StagedAnswer{403000, "с учётом плавления", "лёд при этом тает"}}),
                  "42 000");

// A press through melting as the calculator builds it: ice, 0,5 kg from −20
// to 30 °С, with its staged answer, words and mistakes.
std::vector<GivenField> IceFields() {
    return {{Quantity::m, "0.5", 0.5, true}, {Quantity::t1, "-20", -20, true}, {Quantity::t2, "30", 30, true}};
}

void BM_TaskOfAStagedPress(benchmark::State& state) {
    const std::vector<GivenField> fields = IceFields();
    for (auto _ : state) benchmark::DoNotOptimize(TaskOf(Quantity::Q, fields, 2100, 10));
}
BENCHMARK(BM_TaskOfAStagedPress);

// The capacity of water over the whole range: a mistake of the stages.
BENCHMARK_CAPTURE(BM_CheckAnswer, StagedMistake, TaskOf(Quantity::Q, IceFields(), 2100, 10), "105 000");
// Lead past its melting point: within the bound the stages give.
BENCHMARK_CAPTURE(BM_CheckAnswer, WithinABound,
                  TaskOf(Quantity::Q, {{Quantity::m, "0.5", 0.5, true}, {Quantity::t1, "100", 100, true},
                                       {Quantity::t2, "350", 350, true}}, 140, 18),
                  "30 кДж");

// What the check window asks of a check: the verdict's plain and rich
// text; and its spoken words besides, which it asks for a screen reader.
void BM_CheckForTheWindow(benchmark::State& state, const AnswerTask& task, const char* answer) {
    for (auto _ : state) {
        const VerdictDocument verdict = CheckVerdict(task, answer);
        benchmark::DoNotOptimize(PlainVerdict(verdict));
        benchmark::DoNotOptimize(VerdictHtml(verdict));
    }
}
void BM_CheckSpokenForTheWindow(benchmark::State& state, const AnswerTask& task, const char* answer) {
    for (auto _ : state) {
        const VerdictDocument verdict = CheckVerdict(task, answer);
        benchmark::DoNotOptimize(PlainVerdict(verdict));
        benchmark::DoNotOptimize(VerdictHtml(verdict));
        benchmark::DoNotOptimize(SpokenVerdict(verdict));
    }
}
BENCHMARK_CAPTURE(BM_CheckForTheWindow, StagedMistake, TaskOf(Quantity::Q, IceFields(), 2100, 10), "105 000");
BENCHMARK_CAPTURE(BM_CheckSpokenForTheWindow, StagedMistake, TaskOf(Quantity::Q, IceFields(), 2100, 10), "105 000");
BENCHMARK_CAPTURE(BM_CheckForTheWindow, TemperaturesSwapped, kWater, "−6,72·10⁵");
BENCHMARK_CAPTURE(BM_CheckSpokenForTheWindow, TemperaturesSwapped, kWater, "−6,72·10⁵");

void BM_ReadPupilAnswer(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ReadPupilAnswer("Q = 6,72·10² кДж", Quantity::Q));
}
BENCHMARK(BM_ReadPupilAnswer);

}  // namespace
