// The monkey run: the program's own start-up, its main window shown, then a
// seeded monkey over all 21 windows and the windows the menu opens (the
// heat-exchange window, the variants for a class, the variant by its code).
// Its save dialog is answered «Отмена»: the monkey writes no file.
//
//   MONKEY_SEED     the seed (default 1)
//   MONKEY_EVENTS   at most this many events (default 2000)
//   MONKEY_SECONDS  and no longer than this (default 600)
//   MONKEY_PRINT    1: print every event as it is done
//
// A run that breaks a rule prints the rule, the command that repeats it and
// the events that led there (all of them into monkey-seed-SEED.txt).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <QtGlobal>

#include "calculators/unit23.h"
#include "core/number/working_format.h"
#include "monkey.h"
#include "shell/window_set.h"
#include "toolkit/application.h"
#include "toolkit/fonts.h"
#include "toolkit/form.h"
#include "window_rules.h"

namespace {

template <class T>
T FromEnvironment(const char* name, T fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    if constexpr (std::is_floating_point_v<T>) return static_cast<T>(std::strtod(text, nullptr));
    return static_cast<T>(std::strtoull(text, nullptr, 10));
}

// The offscreen platform's notes on what it cannot do (raise a window, pass
// on size hints) come with every showing; they are left out of the report.
QtMessageHandler qtHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    qtHandler(type, context, message);
}

}  // namespace

int main(int, char** argv) {
    using namespace kalorin;
    qtHandler = qInstallMessageHandler(QuietHandler);
    SetFloatingPointEnvironment();
    toolkit::Application->Initialize(argv[0]);
    toolkit::RegisterFonts();
    shell::CreateWindowSet();
    calculators::TForm23::ChooseFile = [](QWidget*, const QString&, const QString&) { return QString(); };
    robustness::FormNumber(1)->Show();

    robustness::MonkeyOptions options;
    options.seed = FromEnvironment<std::uint64_t>("MONKEY_SEED", 1);
    options.events = FromEnvironment<long>("MONKEY_EVENTS", 2000);
    options.seconds = FromEnvironment<double>("MONKEY_SECONDS", 600);
    const robustness::MonkeyReport report = robustness::Monkey(options).Run();

    std::printf("monkey: seed %llu: %ld events in %.1f s, %d presses on calculate, %d error boxes answered, %s\n",
                static_cast<unsigned long long>(options.seed), report.events, report.seconds, report.presses,
                report.boxes, report.finding ? "1 finding" : "no findings");
    if (FromEnvironment<int>("MONKEY_PRINT", 0)) {
        for (const std::string& event : report.log) std::printf("  %s\n", event.c_str());
    }
    if (report.finding) {
        std::printf("monkey: after event #%ld: %s\n", report.events, report.finding->c_str());
        std::printf("monkey: repeat with MONKEY_SEED=%llu MONKEY_EVENTS=%ld\n",
                    static_cast<unsigned long long>(options.seed), report.events);
        const std::string file = "monkey-seed-" + std::to_string(options.seed) + ".txt";
        std::ofstream out(file);
        for (const std::string& event : report.log) out << event << '\n';
        const size_t from = report.log.size() > 100 ? report.log.size() - 100 : 0;
        std::printf("monkey: the events (all %zu in %s; the last %zu here):\n", report.log.size(), file.c_str(),
                    report.log.size() - from);
        for (size_t i = from; i < report.log.size(); ++i) std::printf("  %s\n", report.log[i].c_str());
    }
    std::fflush(stdout);
    toolkit::Application->Finish();
    return report.finding ? 1 : 0;
}
