// The live check on a generated project of about 10,000 lines (a main file and two included
// parts of about 5,000 lines, all open): the time from the end of the typing pause (the
// moment the check starts) to the error mark set in the part where a line was typed, the
// slowest of those, the longest the window's main loop waited meanwhile, and the cost of
// Schedule(), the only work a key press adds. Needs a display and an installed translator:
//   cmake --install build --prefix /tmp/stage
//   TOLVA_TSG=/tmp/stage/bin/tsg_mint xvfb-run -a build/bench/editor/live_check_bench
#include <glibmm/main.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/window.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <list>

#include "build/live_check.h"
#include "documents/error_marks.h"
#include "documents/source_view.h"
#include "gap_meter.h"
#include "gtk_bench.h"
#include "program_generator.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr long kProjectLines = 10000;

struct Document {
    explicit Document(const std::string& path) : path(path) {
        std::ifstream in(path);
        text.SetInitialText({std::istreambuf_iterator<char>(in), {}});
    }
    std::string path;
    SourceBuffer text{std::nullopt, "lua"};
    SourceView source{text};
    ErrorMarks marks{source.Widget()};
};

// The generated project, open in documents, the part being typed in shown in a window, and
// a live check that marks what it reports.
class OpenProject {
public:
    OpenProject() {
        std::string pattern = std::filesystem::temp_directory_path() / "tolva-bench-XXXXXX";
        folder = mkdtemp(pattern.data());
        const std::string main = WriteProject(folder + "/project", kProjectLines);
        for (const std::string& name :
             {main, folder + "/project/parts/part0.tol", folder + "/project/parts/part1.tol"}) {
            documents.emplace_back(name);
        }
        scroller.add(Typed().source.Widget());
        window.set_default_size(640, 480);
        window.add(scroller);
        window.show_all();
        check = std::make_unique<LiveCheck>(
            CheckedProject{getenv("TOLVA_TSG"), main, {}, {}, folder + "/check"},
            [this](const std::string& path) -> std::optional<std::string> {
                for (const Document& document : documents) {
                    if (document.path == path) return document.source.Buffer()->get_text().raw();
                }
                return std::nullopt;
            });
        check->signal_result().connect([this](const std::optional<Report>& report) {
            for (Document& document : documents) {
                if (report && report->file == document.path) {
                    document.marks.Show(report->line, report->message);
                } else {
                    document.marks.Clear();
                }
            }
            marked = Clock::now();
            told = true;
        });
    }
    ~OpenProject() {
        check.reset();
        scroller.remove();
        std::filesystem::remove_all(folder);
    }
    Document& Typed() { return documents.back(); }

    // Checks as at the end of a pause and returns the time until the result was shown.
    Clock::duration CheckAndWait() {
        told = false;
        const Clock::time_point start = Clock::now();
        check->CheckNow();
        while (!told) Glib::MainContext::get_default()->iteration(true);
        return marked - start;
    }

    std::string folder;
    std::list<Document> documents;
    Gtk::Window window;
    Gtk::ScrolledWindow scroller;
    std::unique_ptr<LiveCheck> check;
    Clock::time_point marked;
    bool told = false;
};

// A top-level line in the middle of the part: a place where a typed statement is checked.
int MiddleLine(const Glib::RefPtr<Gtk::TextBuffer>& buffer) {
    for (int line = buffer->get_line_count() / 2; line < buffer->get_line_count(); ++line) {
        if (buffer->get_iter_at_line(line).get_char() == 'C') return line;
    }
    return buffer->get_line_count() - 1;
}

void BM_PauseEndToMark(benchmark::State& state) {
    OpenProject project;
    Document& typed = project.Typed();
    const Glib::RefPtr<Gtk::TextBuffer> buffer = typed.source.Buffer();
    const int line = MiddleLine(buffer);
    project.CheckAndWait();  // the first check copies every file
    double longestGapMs = 0;
    double slowestMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        buffer->insert(buffer->get_iter_at_line(line), "Print undeclared\n");
        state.ResumeTiming();
        const GapMeter gaps;
        const Clock::duration waited = project.CheckAndWait();
        state.SetIterationTime(std::chrono::duration<double>(waited).count());
        slowestMs = std::max(slowestMs, std::chrono::duration<double, std::milli>(waited).count());
        longestGapMs = std::max(longestGapMs, gaps.LongestMs());
        state.PauseTiming();
        if (typed.marks.Line() != line + 1) state.SkipWithError("the typed line was not marked");
        buffer->erase(buffer->get_iter_at_line(line), buffer->get_iter_at_line(line + 1));
        state.ResumeTiming();
    }
    state.counters["slowest_ms"] = slowestMs;
    state.counters["longest_gap_ms"] = longestGapMs;
}
BENCHMARK(BM_PauseEndToMark)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();

// What typing a key adds: the pause's timer started again.
void BM_Schedule(benchmark::State& state) {
    OpenProject project;
    for (auto _ : state) project.check->Schedule();
}
BENCHMARK(BM_Schedule);

}  // namespace

int main(int argc, char** argv) {
    if (getenv("TOLVA_TSG") == nullptr) {
        std::cerr << "Set TOLVA_TSG to an installed translator (see the top of this file).\n";
        return 1;
    }
    return RunGtkBenchmarks(argc, argv);
}
