// Reading and writing field texts, side by side with glibc's strtold and
// snprintf, and reading megabyte texts (reported per character).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/number/faults.h"
#include "core/number/number_text.h"

namespace {

const char* const kTexts[] = {"672000", "-40.5", "1.5e3", "12345.67890123456"};  // last: 17 characters

// The argument is an index into kTexts. The string is built before the loop, so its allocation
// stays out of the timing, and the label shows the text itself beside the bare index.
void BM_ReadNumber(benchmark::State& state) {
    const std::string text = kTexts[state.range(0)];
    state.SetLabel(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(kalorin::ReadNumber(text));
    }
}
// Nothing checks the index, so this range and the one of BM_Strtold must end at the last element
// of kTexts, now 3.
BENCHMARK(BM_ReadNumber)->DenseRange(0, 3);

void BM_Strtold(benchmark::State& state) {
    const std::string text = kTexts[state.range(0)];
    state.SetLabel(text);
    for (auto _ : state) {
        char* end;
        benchmark::DoNotOptimize(std::strtold(text.c_str(), &end));
        benchmark::DoNotOptimize(end);
    }
}
BENCHMARK(BM_Strtold)->DenseRange(0, 3);

const double kValues[] = {672000.0, -40.5, 4200.0, 2.675, 12345678901.5, 1.5e40};

// A result rounded as the school rounds it, to 3 and to 15 digits.
void BM_RoundToSignificant(benchmark::State& state) {
    const double v = kValues[state.range(0)];
    const int significant = static_cast<int>(state.range(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(kalorin::RoundToSignificant(v, significant));
    }
}
// Every pairing of the two lists, six runs in all: 672000, 2.675 and 12345678901.5, each with 3
// and with 15 digits.
BENCHMARK(BM_RoundToSignificant)->ArgsProduct({{0, 3, 4}, {3, 15}});

void BM_FormatFixed(benchmark::State& state, int width, int decimals) {
    const double v = kValues[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(kalorin::FormatFixed(v, width, decimals, width));
    }
}
// Width and decimals match the "%17.6Lf" and "%9.2Lf" of BM_Snprintf, and both go through all six
// values, so runs of the same name and index can be compared.
BENCHMARK_CAPTURE(BM_FormatFixed, 17_6, 17, 6)->DenseRange(0, 5);
BENCHMARK_CAPTURE(BM_FormatFixed, 9_2, 9, 2)->DenseRange(0, 5);

// The glibc counterpart, also returning a std::string.
void BM_Snprintf(benchmark::State& state, const char* format) {
    // Must be long double, because the L in the formats makes snprintf read an argument of that
    // type.
    const long double v = kValues[state.range(0)];
    for (auto _ : state) {
        // Ample for the longest value: 1.5e40 with six decimals takes 41 + 1 + 6 = 48 characters.
        // So n, the full length of the output, never exceeds what the buffer holds.
        char buffer[512];
        const int n = std::snprintf(buffer, sizeof buffer, format, v);
        benchmark::DoNotOptimize(std::string(buffer, static_cast<std::size_t>(n)));
    }
}
BENCHMARK_CAPTURE(BM_Snprintf, 17_6, "%17.6Lf")->DenseRange(0, 5);
BENCHMARK_CAPTURE(BM_Snprintf, 9_2, "%9.2Lf")->DenseRange(0, 5);

// Megabyte texts: items are characters, so items_per_second gives the rate.
constexpr std::size_t kMiB = std::size_t{1} << 20;

// With overflows set, each read has to throw EOverflow, and a normal return is reported as an
// error. Without it nothing is caught here, so the text must be one that ReadNumber accepts.
void ReadLong(benchmark::State& state, const std::string& text, bool overflows) {
    for (auto _ : state) {
        if (overflows) {
            try {
                benchmark::DoNotOptimize(kalorin::ReadNumber(text));
                state.SkipWithError("expected EOverflow");
            } catch (const kalorin::EOverflow&) {
            }
        } else {
            benchmark::DoNotOptimize(kalorin::ReadNumber(text));
        }
    }
    // Counts the whole text for each iteration, even when EOverflow ends the reading early.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ReadMegabyteOfDigits(benchmark::State& state) {
    // Raises EOverflow after about 4933 digits; the rest is never read.
    ReadLong(state, std::string(kMiB, '7'), true);
}
BENCHMARK(BM_ReadMegabyteOfDigits);

void BM_ReadMegabyteOfZeros(benchmark::State& state) {
    ReadLong(state, std::string(kMiB, '0'), false);
}
BENCHMARK(BM_ReadMegabyteOfZeros);

void BM_ReadMegabyteFraction(benchmark::State& state) {
    ReadLong(state, "0." + std::string(kMiB, '0'), false);
}
BENCHMARK(BM_ReadMegabyteFraction);

void BM_ReadMegabyteExponent(benchmark::State& state) {
    ReadLong(state, "1e" + std::string(kMiB, '9'), false);
}
BENCHMARK(BM_ReadMegabyteExponent);

// Linearity: the fraction text at 1/16, 1/4 and 1 MiB.
void BM_ReadFractionBySize(benchmark::State& state) {
    // The closing 1 is the only nonzero digit and stands after all the zeros. If the time is
    // linear, each fourfold size takes about four times as long and items_per_second stays level.
    ReadLong(state, "0." + std::string(static_cast<std::size_t>(state.range(0)), '0') + "1", false);
}
BENCHMARK(BM_ReadFractionBySize)->Arg(kMiB / 16)->Arg(kMiB / 4)->Arg(kMiB);

}  // namespace
