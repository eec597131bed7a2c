// Streaming 10,000 and 100,000 stand-in translator lines into a shown output pane, until the
// run has finished and the pane has laid out all it shows. Reported: the whole run, the time
// and the editor's processor time per line (the translator's own is not counted), and the
// longest gap between two ticks of a timer at the priority of input events: how long a key
// press could have waited. Needs a display (run it under xvfb-run).
#include <glibmm/main.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/window.h>
#include <stdlib.h>
#include <time.h>

#include "build/output_pane.h"
#include "build/translator_run.h"
#include "gap_meter.h"
#include "gtk_bench.h"

namespace {

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A pane in a shown window, keeping its error reports as in the editor.
struct ShownPane {
    ShownPane() {
        window.set_default_size(640, 480);
        scroller.add(pane.View());
        window.add(scroller);
        window.show_all();
    }
    ~ShownPane() { scroller.remove(); }
    Gtk::Window window;
    Gtk::ScrolledWindow scroller;
    OutputPane pane;
};

// Runs the stand-in into the pane until it has exited and everything the pane shows is laid
// out; false when it could not start.
bool RunToEnd(OutputPane& pane) {
    TranslatorRun run(pane);
    bool finished = false;
    if (run.Start({STAND_IN_TRANSLATOR}, "", [&finished] { finished = true; })) return false;
    while (!finished) Glib::MainContext::get_default()->iteration(true);
    while (Glib::MainContext::get_default()->iteration(false)) {
    }
    return true;
}

void BM_StreamTranslatorLines(benchmark::State& state) {
    const std::string lines = std::to_string(state.range(0));
    setenv("TOLVA_STAND_IN", ("lines=" + lines).c_str(), 1);
    double longestGapMs = 0;
    double cpuSeconds = 0;
    for (auto _ : state) {
        ShownPane shown;
        const GapMeter gaps;
        const double cpuBefore = ProcessCpuSeconds();
        if (!RunToEnd(shown.pane)) state.SkipWithError("the stand-in did not start");
        cpuSeconds += ProcessCpuSeconds() - cpuBefore;
        longestGapMs = std::max(longestGapMs, gaps.LongestMs());
    }
    state.counters["ns_per_line"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["cpu_us_per_line"] =
        cpuSeconds * 1e6 / static_cast<double>(state.iterations() * state.range(0));
    state.counters["longest_gap_ms"] = longestGapMs;
}
BENCHMARK(BM_StreamTranslatorLines)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunGtkBenchmarks(argc, argv); }
