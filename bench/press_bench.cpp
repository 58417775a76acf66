// A press of a picture button, from the mouse press to its result text shown
// (for a calculate button, with its worked solution written):
// the program's windows created as at start-up, driven on the offscreen
// platform. One press a loop: the press and release events, the handler, then
// the events it posted (the repaint of what changed).
//
// Before the presses, the first showing of every window after start-up: the
// window laid out (its faces, texts and pictures), shown and painted, once
// each, as a pupil first opens it; the slowest is said against one frame.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QtTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calculators/unit3.h"
#include "calculators/unit4.h"
#include "calculators/unit6.h"
#include "calculators/unit7.h"
#include "calculators/unit22.h"
#include "calculators/unit23.h"
#include "shell/unit1.h"
#include "shell/unit24.h"
#include "shell/window_set.h"
#include "program_start.h"
#include "toolkit/application.h"
#include "toolkit/form.h"

namespace {

using kalorin::toolkit::TForm;

// Presses `button` of `window` once a loop and reads `result` (if any) after
// each press. The window is shown first, as a pupil sees it.
void MeasurePress(benchmark::State& state, TForm* window, QAbstractButton* button, QLineEdit* result) {
    window->Show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        if (result) benchmark::DoNotOptimize(result->text());
    }
}

// A press to measure: the window, its button, the field that shows the
// result, and the texts typed (or the list row picked) beforehand.
struct PressCase {
    const char* name;
    std::function<TForm*()> window;
    const char* button;
    const char* result = nullptr;
    std::vector<std::pair<const char*, const char*>> inputs = {};
};

const std::vector<PressCase>& PressCases() {
    using namespace kalorin::toolkit;
    using namespace kalorin::calculators;
    using namespace kalorin::shell;
    static const std::vector<PressCase> cases{
        {"main window, continue", [] { return static_cast<TForm*>(Form1); }, "SpeedButton2"},
        {"heat-quantity window, calculate", [] { return static_cast<TForm*>(Form4); }, "SpeedButton1", "Edit2",
         {{"ComboBox1", "Вода"}, {"Edit1", "2"}, {"Edit4", "20"}, {"Edit5", "100"}}},
        // With the worked solution's remarks: a comma, an empty field, water
        // past its boiling point.
        {"mass window, calculate, with remarks", [] { return static_cast<TForm*>(Form3); }, "SpeedButton1", "Edit1",
         {{"ComboBox1", "Вода"}, {"Edit2", "8400,5"}, {"Edit4", ""}, {"Edit5", "120"}}},
        // Solved in stages as well: ice warmed through melting and boiling
        // to where the heat runs out, part of the water boiled away.
        {"final-temperature window, calculate, in stages", [] { return static_cast<TForm*>(Form6); }, "SpeedButton1",
         "Edit5", {{"ComboBox1", "Вода"}, {"Edit2", "1500000"}, {"Edit1", "0.5"}, {"Edit4", "-40"}}},
        {"specific-heat window, calculate", [] { return static_cast<TForm*>(Form7); }, "SpeedButton1", "Edit1",
         {{"Edit2", "672000"}, {"Edit3", "2"}, {"Edit4", "20"}, {"Edit5", "100"}}},
        // The heat-exchange window (created on this first use): ice thrown
        // into hot water, melting in part, with the reasoning that finds it.
        {"heat-exchange window, calculate, ice melting in part",
         [] { return static_cast<TForm*>(&HeatExchangeWindow()); }, "SpeedButton1", "Edit17",
         {{"ComboBox1", "Лёд"}, {"Edit1", "8,36"}, {"Edit2", "0"}, {"Edit4", "3,1"}, {"Edit5", "90"}}},
    };
    return cases;
}

// One frame at 60 Hz: a window shown the first time should appear within it.
constexpr double kFrameMilliseconds = 16.0;

// Shows a window for the first time and measures it until it has painted:
// its layout for the showing (for a window created on first use, its
// creation too), the showing, and the paint of every control (the pictures
// decoded, the texts drawn). One run: a window is first shown once.
void MeasureFirstShowing(benchmark::State& state, const std::function<TForm*()>& open, double& slowest,
                         QString& slowestName) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        TForm* window = open();
        window->Show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window->grab());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        window->Close();
        QCoreApplication::processEvents();
        if (seconds * 1000 > slowest) {
            slowest = seconds * 1000;
            slowestName = window->windowTitle();
        }
    }
}

// Types the inputs of a case into its window; false if a control is missing.
bool Prepare(TForm* window, const PressCase& press) {
    for (const auto& [name, text] : press.inputs) {
        const QString value = QString::fromUtf8(text);
        if (auto* list = window->findChild<QComboBox*>(QString::fromLatin1(name))) {
            const int row = list->findText(value);
            if (row < 0) return false;
            list->setCurrentIndex(row);
            emit list->activated(row);
        } else if (auto* edit = window->findChild<QLineEdit*>(QString::fromLatin1(name))) {
            edit->setText(value);
        } else {
            return false;
        }
    }
    return true;
}

void RunCase(benchmark::State& state, const PressCase& press) {
    TForm* window = press.window();
    auto* button = window ? window->findChild<QAbstractButton*>(QString::fromLatin1(press.button)) : nullptr;
    auto* result = press.result && window ? window->findChild<QLineEdit*>(QString::fromLatin1(press.result)) : nullptr;
    if (!button || (press.result && !result) || !Prepare(window, press)) {
        state.SkipWithError("the window has no such controls yet");
        return;
    }
    MeasurePress(state, window, button, result);
}

}  // namespace

int main(int argc, char** argv) {
    StartAsTheProgram(argv[0]);
    // The 21 windows of start-up, hidden until now (the main window as the
    // program's start shows it), and the windows created on their first use.
    static double slowest = 0;
    static QString slowestName;
    std::vector<std::pair<std::string, std::function<TForm*()>>> windows;
    for (TForm* form : kalorin::toolkit::Application->Forms()) {
        if (!form->Prepared()) windows.emplace_back(form->windowTitle().toStdString(), [form] { return form; });
    }
    windows.emplace_back("Теплообмен тел (created)", [] { return &kalorin::shell::HeatExchangeWindow(); });
    windows.emplace_back("Варианты для класса (created)", [] { return &kalorin::shell::VariantsWindow(); });
    windows.emplace_back("Вариант по коду (created)", [] { return &kalorin::shell::VariantCodeWindow(); });
    for (const auto& [name, open] : windows) {
        benchmark::RegisterBenchmark(("BM_FirstShowing/" + name).c_str(),
                                     [open = open](benchmark::State& state) {
                                         MeasureFirstShowing(state, open, slowest, slowestName);
                                     })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    for (const PressCase& press : PressCases()) {
        benchmark::RegisterBenchmark((std::string("BM_Press/") + press.name).c_str(),
                                     [&press](benchmark::State& state) { RunCase(state, press); })
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (slowest > 0) {
        std::printf("First showing, slowest: %.1f ms («%s»), %s one frame (%.0f ms)\n", slowest,
                    qPrintable(slowestName), slowest <= kFrameMilliseconds ? "within" : "over", kFrameMilliseconds);
    }
    benchmark::Shutdown();
    kalorin::toolkit::Application->Finish();
    return 0;
}
