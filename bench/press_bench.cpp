// A press of a picture button, from the mouse press to its result text shown
// (for a calculate button, with its worked solution written):
// the program's windows created as at start-up, driven on the offscreen
// platform. One press a loop: the press and release events, the handler, then
// the events it posted (the repaint of what changed).
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QtTest>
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
#include "shell/unit1.h"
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
    for (const PressCase& press : PressCases()) {
        benchmark::RegisterBenchmark((std::string("BM_Press/") + press.name).c_str(),
                                     [&press](benchmark::State& state) { RunCase(state, press); })
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    kalorin::toolkit::Application->Finish();
    return 0;
}
