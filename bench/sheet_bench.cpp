// A sheet of variants for a class written out: 40 variants with the answer
// key and every worked solution, as A4 PDF and as ODF text, into a temporary
// folder, on the offscreen platform with the program's faces; and the sheet
// made without a file. The whole PDF of 40 variants must take under 2 s, and
// the ODF about as long as the PDF; the ODF's document with its pictures is
// also timed without the writer.
// The windows are created as at start-up: the variants' windows are not
// among them (the run stops if they are).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "calculators/unit23.h"
#include "calculators/variant_sheet.h"
#include "core/number/working_format.h"
#include "shell/unit24.h"
#include "shell/window_set.h"
#include "toolkit/application.h"
#include "toolkit/fonts.h"

namespace {

using namespace kalorin;

std::vector<VariantKind> Kinds(int count) {
    std::vector<VariantKind> kinds;
    for (const VariantKindItem& item : VariantKinds()) {
        if (static_cast<int>(kinds.size()) < count) kinds.push_back(item.kind);
    }
    return kinds;
}

void BM_MakeSheet(benchmark::State& state) {
    const std::vector<VariantKind> kinds = Kinds(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(MakeSheet(17, 40, kinds));
}
BENCHMARK(BM_MakeSheet)->Arg(1)->Arg(3)->Arg(kVariantKinds)->Unit(benchmark::kMillisecond);

template <QString (*Write)(const VariantSheet&, const QString&)>
void BM_WriteSheet(benchmark::State& state) {
    const std::vector<VariantKind> kinds = Kinds(static_cast<int>(state.range(0)));
    QTemporaryDir folder;
    for (auto _ : state) {
        // What the window does: the sheet made, then written.
        const QString failure = Write(MakeSheet(17, 40, kinds), folder.filePath("лист"));
        if (!failure.isEmpty()) state.SkipWithError(failure.toStdString().c_str());
    }
}
BENCHMARK_TEMPLATE(BM_WriteSheet, calculators::WriteSheetPdf)
    ->Name("BM_WritePdf40Variants")->Arg(1)->Arg(3)->Arg(kVariantKinds)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_WriteSheet, calculators::WriteSheetOdf)
    ->Name("BM_WriteOdf40Variants")->Arg(1)->Arg(3)->Arg(kVariantKinds)->UseRealTime()->Unit(benchmark::kMillisecond);

// Where the ODF's time goes: the document with its pictures, made without
// writing it.
void BM_OdfDocument40Variants(benchmark::State& state) {
    const VariantSheet sheet = MakeSheet(17, 40, Kinds(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(calculators::SheetDocument(sheet, calculators::SheetCurves::Pictures));
}
BENCHMARK(BM_OdfDocument40Variants)->Arg(kVariantKinds)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    kalorin::SetFloatingPointEnvironment();
    kalorin::toolkit::Application->Initialize(argv[0]);
    kalorin::toolkit::RegisterFonts();
    kalorin::shell::CreateWindowSet();
    if (kalorin::calculators::Form23 || kalorin::shell::Form24) {
        std::fprintf(stderr, "the variants' windows were created at start-up\n");
        return 1;
    }
    std::printf("start-up: the windows «Варианты для класса» and «Вариант по коду» are not created\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    kalorin::toolkit::Application->Finish();
    return 0;
}
