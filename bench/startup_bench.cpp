// Start-up time and peak memory of the program against a bare Qt window (and,
// for comparison, the same window with one line of text).
//
// Both executables are started as a user starts them (fork and exec, no
// arguments, the harness's own environment without any Qt platform override)
// on the X display of $DISPLAY, one after the other, alternating. Each is
// timed from the fork to the first MapNotify of one of its top-level windows,
// watched on the root window through xcb; its peak resident memory (VmHWM) is
// read once the window has been shown and has had time to paint. The medians
// of the runs and their ratios are reported as benchmark counters and as one
// summary line.
//
// Run it on a display with no window manager and with a session bus, as a
// desktop session has: `xvfb-run -a dbus-run-session -- kalorin_startup_bench`.
// Without a session bus, Qt's accessibility bridge starts dbus-launch the
// first time anything reports an accessibility event, which costs some 30 to
// 80 ms: the program pays it while its windows are built (naming a control for
// screen readers is such an event), the bare window only after it is mapped.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRuns = 7;
// The program against the window with one line of text: at most this ratio,
// in start-up time and in peak memory.
constexpr double kGoal = 1.10;
// After its window is mapped, a program gets this long to paint it before its
// peak memory is read.
constexpr auto kSettle = std::chrono::milliseconds(400);
constexpr auto kMapTimeout = std::chrono::seconds(30);

struct Figures {
    double milliseconds;
    double mebibytes;
};

// The harness's connection to the display, watching the root window for
// windows being mapped.
class Display {
public:
    Display() {
        int screenNumber = 0;
        connection_ = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(connection_)) return;
        xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        for (int i = 0; i < screenNumber && screen.rem; ++i) xcb_screen_next(&screen);
        root_ = screen.data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        const char name[] = "_NET_WM_PID";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr);
        if (atom) pidAtom_ = atom->atom;
        std::free(atom);
        xcb_flush(connection_);
        ok_ = true;
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool Ok() const { return ok_; }

    // Waits for the first top-level window of `pid` to be mapped; the moment
    // its MapNotify arrived, or nothing if the process ended or time ran out.
    std::optional<Clock::time_point> WaitForMap(pid_t pid, Clock::time_point deadline) {
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const Clock::time_point seen = Clock::now();
                const bool mapped = IsTopLevelMapOf(event, pid);
                std::free(event);
                if (mapped) return seen;
            }
            if (xcb_connection_has_error(connection_)) return std::nullopt;
            if (waitpid(pid, nullptr, WNOHANG) == pid) return std::nullopt;
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&fd, 1, 50);
        }
        return std::nullopt;
    }

    // Reads and drops the events that came meanwhile.
    void Drain() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
    }

private:
    bool IsTopLevelMapOf(const xcb_generic_event_t* event, pid_t pid) {
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) return false;
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
        if (map->event != root_ || map->override_redirect) return false;
        // Only the program being measured maps windows now; its _NET_WM_PID,
        // where set, confirms that the window is its own.
        if (pidAtom_ == XCB_ATOM_NONE) return true;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, map->window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        bool ours = true;
        if (reply && xcb_get_property_value_length(reply) == 4) {
            uint32_t value = 0;
            std::memcpy(&value, xcb_get_property_value(reply), sizeof value);
            ours = static_cast<pid_t>(value) == pid;
        }
        std::free(reply);
        return ours;
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
    bool ok_ = false;
};

// The peak resident set of a process in MiB (VmHWM of /proc/<pid>/status).
double PeakMemory(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return 0;
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// Starts one executable and measures it; nothing if it did not show a window.
std::optional<Figures> Measure(Display& display, const char* path) {
    display.Drain();
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        char* const arguments[] = {const_cast<char*>(path), nullptr};
        execv(path, arguments);
        _exit(127);
    }
    const std::optional<Clock::time_point> mapped = display.WaitForMap(pid, start + kMapTimeout);
    if (!mapped) {
        Stop(pid);
        return std::nullopt;
    }
    const Clock::time_point settled = *mapped + kSettle;
    while (Clock::now() < settled) {
        display.Drain();
        usleep(10000);
    }
    const double mebibytes = PeakMemory(pid);
    Stop(pid);
    return Figures{std::chrono::duration<double, std::milli>(*mapped - start).count(), mebibytes};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_StartUpAgainst(benchmark::State& state, const char* yardstick, const char* named) {
    Display display;
    if (!display.Ok()) {
        state.SkipWithError("no X display: run under xvfb-run");
        return;
    }
    for (auto _ : state) {
        // One start of each first, uncounted, so both find their files cached.
        Measure(display, KALORIN_PROGRAM_PATH);
        Measure(display, yardstick);
        std::vector<double> programTime, bareTime, programMemory, bareMemory;
        for (int run = 0; run < kRuns; ++run) {
            const std::optional<Figures> program = Measure(display, KALORIN_PROGRAM_PATH);
            const std::optional<Figures> bare = Measure(display, yardstick);
            if (!program || !bare) {
                state.SkipWithError(program ? "the yardstick showed no window" : "the program showed no window");
                return;
            }
            programTime.push_back(program->milliseconds);
            bareTime.push_back(bare->milliseconds);
            programMemory.push_back(program->mebibytes);
            bareMemory.push_back(bare->mebibytes);
        }
        const double pt = Median(programTime), bt = Median(bareTime);
        const double pm = Median(programMemory), bm = Median(bareMemory);
        state.SetIterationTime(pt / 1000.0);
        state.counters["program_ms"] = pt;
        state.counters["bare_ms"] = bt;
        state.counters["time_ratio"] = pt / bt;
        state.counters["program_MiB"] = pm;
        state.counters["bare_MiB"] = bm;
        state.counters["memory_ratio"] = pm / bm;
        std::printf(
            "Start-up, median of %d: program %.1f ms, %s %.1f ms, ratio %.2f; "
            "peak memory: program %.1f MiB, %s %.1f MiB, ratio %.2f\n",
            kRuns, pt, named, bt, pt / bt, pm, named, bm, pm / bm);
        if (named == std::string_view("bare window with text")) {
            // The floor of a program that shows words: each within a tenth of it.
            std::printf("Against the window with text (goal: at most %.2f each): start-up %.2f, %s; peak memory %.2f, %s\n",
                        kGoal, pt / bt, pt / bt <= kGoal ? "met" : "not met", pm / bm,
                        pm / bm <= kGoal ? "met" : "not met");
        }
        if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) {
            std::printf("(no session bus: both programs started dbus-launch; run under dbus-run-session)\n");
        }
        std::fflush(stdout);
    }
}

// The yardstick: an empty window.
BENCHMARK_CAPTURE(BM_StartUpAgainst, BareWindow, KALORIN_BARE_WINDOW_PATH, "bare window")
    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
// For comparison: the same window with one line of text, which loads what any
// window with words needs and an empty one does not (fontconfig, FreeType,
// HarfBuzz, Qt's text layout).
BENCHMARK_CAPTURE(BM_StartUpAgainst, BareWindowWithText, KALORIN_BARE_TEXT_WINDOW_PATH, "bare window with text")
    ->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Started as a user starts them: on the display, whatever platform a
    // caller's environment asks Qt for.
    unsetenv("QT_QPA_PLATFORM");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
