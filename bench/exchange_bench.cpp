// Heat exchange on the energy model: four bodies with changes of state,
// found θ past a whole melting and inside one, and the fuel's mass for a
// given θ. Each must take well under 0,1 ms. Also the check of a typed
// answer as the window makes it: the fields pressed, the answer judged.
#include <benchmark/benchmark.h>

#include <string>

#include "core/check/exchange_check.h"
#include "core/check/exchange_press.h"
#include "core/physics/heat_exchange.h"
#include "core/physics/substances.h"

namespace {

using kalorin::Body;
using kalorin::Exchange;

// Rows of the substance table.
using namespace kalorin::row;

void BM_Exchange(benchmark::State& state, Exchange exchange) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(exchange);
        benchmark::DoNotOptimize(kalorin::SolveExchange(exchange));
    }
}

Exchange FourBodies(Body a, Body b, Body c, Body d) {
    Exchange exchange;
    exchange.bodies = {a, b, c, d};
    return exchange;
}

// The ice melts whole and the tin stays solid: θ ≈ 29,6 °С.
BENCHMARK_CAPTURE(BM_Exchange, FourBodies_IceMeltsWhole,
                  FourBodies({kIce, 0.5, -20}, {kWater, 1, 60}, {kAluminium, 0.5, 300}, {kTin, 0.1, 200}));

// Too much ice: θ = 0 °С with part of it melted.
BENCHMARK_CAPTURE(BM_Exchange, FourBodies_IceMeltsInPart,
                  FourBodies({kIce, 2, -10}, {kWater, 1, 30}, {kIron, 0.5, 200}, {kCopper, 0.2, 100}));

Exchange BurnerForFourBodies() {
    Exchange exchange = FourBodies({kIce, 0.5, -20}, {kWater, 1, 20}, {kAluminium, 0.5, 20}, {kTin, 0.1, 20});
    exchange.source = {kalorin::SourceKind::Fuel, 4, 0, 0, 0, 0.4};
    exchange.unknown = kalorin::ExchangeUnknown::FuelMass;
    exchange.finalTemperature = 80;
    return exchange;
}

// The alcohol to melt the ice and bring everything to 80 °С at η = 40 %.
BENCHMARK_CAPTURE(BM_Exchange, FourBodies_FuelMassForTheta, BurnerForFourBodies());

// The window's check of a typed answer: water 0,5 kg at 20 °С in an
// aluminium vessel of 0,2 kg, iron 0,3 kg at 300 °С dropped in; the vessel
// left out (a typical mistake named).
void BM_CheckTypedExchangeAnswer(benchmark::State& state) {
    const auto body = [](int row, const char* mass, const char* t) {
        return kalorin::ExchangeBodyTexts{row, std::string(kalorin::Substances[static_cast<std::size_t>(row)].Name),
                                          mass, t};
    };
    kalorin::ExchangeTexts texts;
    texts.bodies[0] = body(kWater, "0,5", "20");
    texts.bodies[1] = body(kAluminium, "0,2", "20");
    texts.bodies[2] = body(kIron, "0,3", "300");
    for (auto _ : state) benchmark::DoNotOptimize(kalorin::CheckTypedExchangeAnswer(texts, "37,3"));
}
BENCHMARK(BM_CheckTypedExchangeAnswer);

}  // namespace
