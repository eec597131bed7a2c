// Translation of realistic generated programs: every statement family, with thousands of
// functions, types, constants and variables, at growing lengths. Reports the time per line
// (which should stay flat as programs grow) and the peak memory of the translation.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "driver/settings.h"
#include "driver/word_lists.h"
#include "driver/run.h"
#include "engine/frame.h"
#include "engine/symbols.h"
#include "program_generator.h"

namespace fs = std::filesystem;

namespace {

fs::path Workspace() {
    static fs::path root = [] {
        fs::path folder = fs::temp_directory_path() / ("tolva-bench-" + std::to_string(getpid()));
        fs::create_directories(folder / "bin");
        fs::create_directories(folder / "out");
        fs::copy(fs::path(TOLVA_SOURCE_DIR) / "config", folder / "config",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        return folder;
    }();
    return root;
}

fs::path ProgramOf(long lines) {
    fs::path path = Workspace() / ("program" + std::to_string(lines) + ".tol");
    if (fs::exists(path)) return path;
    std::ofstream out(path);
    WriteProgram(out, lines);
    return path;
}

// The kernel's high-water mark of resident memory, reset before each translation.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

double PeakMemoryMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

void TranslateOnce(const fs::path& program) {
    fs::current_path(Workspace() / "bin");
    outputPath = rootOutputPath = (Workspace() / "out").string();
    OpenProgramScopes();
    LoadKeywords();
    CompileFile(program.string());
}

void BM_TranslateProgram(benchmark::State& state) {
    long lines = state.range(0);
    fs::path program = ProgramOf(lines);
    double peak = 0;
    std::cout.setstate(std::ios::failbit);  // the progress lines are not the figure here
    for (auto _ : state) {
        state.PauseTiming();
        ResetTranslator();
        ResetPeakMemory();
        state.ResumeTiming();
        TranslateOnce(program);
        peak = PeakMemoryMegabytes();
    }
    std::cout.clear();
    state.counters["lines_per_s"] =
        benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["ns_per_line"] = benchmark::Counter(
        static_cast<double>(lines), benchmark::Counter::kIsIterationInvariantRate |
                                        benchmark::Counter::kInvert);
    state.counters["peak_MB"] = peak;
}

BENCHMARK(BM_TranslateProgram)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
