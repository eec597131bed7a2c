// Translation of realistic generated programs: every statement family, with thousands of
// functions, types, constants and variables, at growing lengths. Reports the time per line
// (which should stay flat as programs grow) and the peak memory of the translation.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "base/settings.h"
#include "engine/frame.h"
#include "engine/installation.h"
#include "engine/translation.h"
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

// A translation of its own each time, over word lists loaded once, as an installation shares
// them; the progress lines are not the figure here.
void TranslateOnce(const Installation& installation, const fs::path& program) {
    Settings settings;
    settings.mainFile = program.string();
    settings.outputFolder = (Workspace() / "out").string();
    std::ostream discarded(nullptr);
    Translation translation(settings, installation, installation.Words(), discarded);
    translation.symbols.OpenProgramScopes();
    CompileFile(translation, program.string());
}

// Translates program once per iteration and reports the peak memory of the last translation.
void MeasureTranslations(benchmark::State& state, const fs::path& program) {
    Installation installation(Workspace().string());
    installation.Words();
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ResetPeakMemory();
        state.ResumeTiming();
        TranslateOnce(installation, program);
        peak = PeakMemoryMegabytes();
    }
    state.counters["peak_MB"] = peak;
}

void BM_TranslateProgram(benchmark::State& state) {
    long lines = state.range(0);
    MeasureTranslations(state, ProgramOf(lines));
    state.counters["lines_per_s"] = benchmark::Counter(
        static_cast<double>(lines), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["ns_per_line"] = benchmark::Counter(
        static_cast<double>(lines),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_TranslateProgram)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// Ten megabytes of ";" in lines of the given length: empty statements only, whose memory must
// stay that of one line, however long the run of separators.
fs::path SeparatorsOf(long lineLength) {
    fs::path path = Workspace() / ("separators" + std::to_string(lineLength) + ".tol");
    if (fs::exists(path)) return path;
    std::ofstream out(path);
    std::string line(static_cast<std::size_t>(lineLength), ';');
    for (long written = 0; written < 10'000'000; written += lineLength) out << line << '\n';
    return path;
}

void BM_TranslateSeparators(benchmark::State& state) {
    MeasureTranslations(state, SeparatorsOf(state.range(0)));
}

BENCHMARK(BM_TranslateSeparators)->Arg(1000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
