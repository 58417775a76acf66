// The graph window: that start-up leaves it uncreated (it is made on first
// use), and what drawing its curve costs at the display scale of 2 (192 dpi),
// the picture as large as the chart wishes to be, the keyboard's segment
// drawn thicker: one drawing a loop, onto an image as the screen's back
// buffer is. The goal is less than a frame, 16 ms. Also the first opening
// of the window and the building of the curve from the solved stages. On
// the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <string>

#include "calculators/curve_painter.h"
#include "calculators/graph_window.h"
#include "core/check/exchange_press.h"
#include "core/check/solved_texts.h"
#include "core/notebook/heating_curve.h"
#include "core/physics/substances.h"
#include "program_start.h"
#include "toolkit/application.h"

namespace {

using namespace kalorin;
using calculators::TGraphWindow;

constexpr QSize kChart(700, 420);
constexpr qreal kScale = 2;

Press IcePress() {
    const tdani& ice = Substances[row::kIce];
    return {Quantity::Q,
            {{Quantity::m, "1", 1, true}, {Quantity::t1, "-10", -10, true}, {Quantity::t2, "10", 10, true}},
            PickedSubstance{ice.Name, ice.HeatCapacity, std::string(ice.Name)}, 0, ""};
}

ExchangePress FourBodies() {
    const auto body = [](int row, const char* mass, const char* t) {
        return ExchangeBodyTexts{row, std::string(Substances[static_cast<std::size_t>(row)].Name), mass, t};
    };
    ExchangeTexts texts;
    texts.bodies = {body(row::kIce, "2", "-10"), body(row::kWater, "0,5", "30"), body(row::kCopper, "0,4", "100"),
                    body(row::kIron, "0,3", "80")};
    return PressExchange(texts);
}

// Start-up, as the program's own, has made no graph window: 1 when it has.
void BM_GraphWindowAtStartUp(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(TGraphWindow::Existing());
    state.counters["created"] = TGraphWindow::Existing() ? 1 : 0;
    if (TGraphWindow::Existing()) state.SkipWithError("start-up has created the graph window");
}

void MeasureDrawing(benchmark::State& state, const HeatingCurve& curve) {
    QImage image(kChart * kScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kScale);
    for (auto _ : state) {
        QPainter painter(&image);
        calculators::DrawCurve(painter, QRectF(QPointF(0, 0), QSizeF(kChart)), curve, 1);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_DrawCurveAtScale2_Ice(benchmark::State& state) { MeasureDrawing(state, PressCurve(IcePress())); }

void BM_DrawCurveAtScale2_FourBodies(benchmark::State& state) {
    MeasureDrawing(state, calculators::ExchangeGraph(FourBodies()));
}

void BM_CurveOfStages_FourBodies(benchmark::State& state) {
    const ExchangePress press = FourBodies();
    for (auto _ : state) benchmark::DoNotOptimize(CurveOf(ExchangeCurveInput(press.task, press.solution)));
}

// The window's first opening (creating it) and each later one over a
// calculator, shown and hidden.
void BM_OpenGraphWindow(benchmark::State& state) {
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    const HeatingCurve curve = PressCurve(IcePress());
    for (auto _ : state) {
        TGraphWindow& window = TGraphWindow::Open(&owner, curve);
        QApplication::processEvents();
        window.hide();
    }
    if (TGraphWindow* window = TGraphWindow::Existing()) delete window;
}

}  // namespace

int main(int argc, char** argv) {
    StartAsTheProgram(argv[0]);
    benchmark::RegisterBenchmark("BM_GraphWindowAtStartUp", BM_GraphWindowAtStartUp)->Iterations(1);
    benchmark::RegisterBenchmark("BM_DrawCurveAtScale2/ice", BM_DrawCurveAtScale2_Ice)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_DrawCurveAtScale2/four bodies", BM_DrawCurveAtScale2_FourBodies)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_CurveOfStages/four bodies", BM_CurveOfStages_FourBodies)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_OpenGraphWindow", BM_OpenGraphWindow)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    kalorin::toolkit::Application->Finish();
    return 0;
}
