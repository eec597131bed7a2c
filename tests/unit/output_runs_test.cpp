// Whole runs of the installed translator as processes, against one output folder: two runs
// racing, a run that finds the folder taken, a run stopped by each stop signal or killed and
// the run after it, a run under a file-size limit, and a source changed while it is
// translated. A run is held at a known point without timing: its standard output is a pipe of
// one page that the test stops reading, so the run waits in its next progress line (each
// included file's path) until the test reads on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "folder_snapshot.h"
#include "stage_support.h"

namespace fs = std::filesystem;

namespace {

using Site = std::map<std::string, std::string>;

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A translator process and what it has printed so far.
struct Translation {
    pid_t pid = -1;
    int output = -1;
    std::string printed;
};

// Starts the translator on main into out. A small pipe holds one page of its output; a
// fileSizeLimit applies to the files it writes.
Translation Start(const fs::path& main, const fs::path& out, bool smallPipe,
                  rlim_t fileSizeLimit = RLIM_INFINITY) {
    std::string program = StagedTranslator().string(), source = main.string(),
                folder = out.string();
    char* argv[] = {program.data(),          const_cast<char*>("-s"), source.data(),
                    const_cast<char*>("-o"), folder.data(),           nullptr};
    int ends[2];
    EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
    if (smallPipe) fcntl(ends[0], F_SETPIPE_SZ, 4096);
    Translation run;
    run.pid = fork();
    if (run.pid == 0) {
        dup2(ends[1], STDOUT_FILENO);
        rlimit limit{fileSizeLimit, fileSizeLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
        execv(argv[0], argv);
        _exit(127);
    }
    close(ends[1]);
    run.output = ends[0];
    return run;
}

// Reads what the run has printed next; false at the end of its output.
bool ReadMore(Translation& run) {
    char piece[4096];
    ssize_t got = read(run.output, piece, sizeof piece);
    if (got > 0) run.printed.append(piece, static_cast<std::size_t>(got));
    return got > 0;
}

// Reads until text has been printed; false when the output ends first.
bool ReadUntil(Translation& run, const std::string& text) {
    while (run.printed.find(text) == std::string::npos) {
        if (!ReadMore(run)) return false;
    }
    return true;
}

// Reads the rest and returns the exit status, or 128 + the signal that ended the run.
int Finish(Translation& run) {
    while (ReadMore(run)) {
    }
    close(run.output);
    int raw = 0;
    waitpid(run.pid, &raw, 0);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}

// Translates main into out and expects it done.
void Translate(const fs::path& main, const fs::path& out) {
    Translation run = Start(main, out, false);
    EXPECT_EQ(Finish(run), 0) << run.printed;
}

// The error report a run ended with: from "Error: " on.
std::string ReportOf(const Translation& run) {
    std::size_t at = run.printed.rfind("Error: ");
    return at == std::string::npos ? "no report in: " + run.printed : run.printed.substr(at);
}

bool IsTemporary(const std::string& path) { return path.find(".tsg-new") != std::string::npos; }

std::vector<std::string> TemporariesBelow(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& [name, content] : Snapshot(folder)) {
        if (IsTemporary(name)) found.push_back(name);
    }
    return found;
}

// The folder as a web server sees it: without the temporaries of a run going on.
Site SiteIn(const fs::path& folder) {
    Site site = Snapshot(folder);
    std::erase_if(site, [](const auto& entry) { return IsTemporary(entry.first); });
    return site;
}

// A project that prints many long lines while it runs, the paths of its included files, so
// that a pipe of one page fills before it ends. It copies a library module and makes a new
// folder, so a run of it that is stopped has temporaries of every kind.
fs::path WriteLongProject(const fs::path& src, const std::string& text) {
    std::string main = "Include std.strings\n";
    for (int i = 0; i < 100; ++i) {
        std::string name = "pages/" + std::to_string(1000 + i) + std::string(150, 'p') + ".tol";
        main += "Include \"" + name + "\"\n";
        WriteText(src / name, "Print \"" + text + "\"\n");
    }
    WriteText(src / "main.tol", main + "Print \"" + text + "\"\n");
    return src / "main.tol";
}

// The line a run prints when it starts to translate the included file number.
std::string IncludedFileLine(int number) { return "pages/" + std::to_string(1000 + number); }

class OutputRuns : public testing::Test {
protected:
    void SetUp() override {
        work_ = fs::temp_directory_path() / ("tolva-runs-" + std::to_string(getpid()));
        fs::remove_all(work_);
        fs::create_directories(work_ / "out");
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(work_);
    }
    fs::path work_;
};

// Two projects with the same files and different text: any mix of the two shows.
TEST_F(OutputRuns, RacingRunsLeaveOneWholeSiteOfARunThatSaidDone) {
    fs::path a = WriteLongProject(work_ / "a", "A"), b = WriteLongProject(work_ / "b", "B");
    fs::create_directories(work_ / "site-a");
    fs::create_directories(work_ / "site-b");
    Translate(a, work_ / "site-a");
    Translate(b, work_ / "site-b");
    const Site siteA = Snapshot(work_ / "site-a"), siteB = Snapshot(work_ / "site-b");
    int contested = 0;
    for (int round = 0; round < 20; ++round) {
        Translation runs[] = {Start(a, work_ / "out", false), Start(b, work_ / "out", false)};
        bool done[2];
        for (int i : {0, 1}) {
            done[i] = Finish(runs[i]) == 0;
            if (done[i]) continue;
            EXPECT_NE(ReportOf(runs[i]).find("' is in use by another translation."),
                      std::string::npos)
                << ReportOf(runs[i]);
        }
        ASSERT_TRUE(done[0] || done[1]) << "round " << round;
        contested += !(done[0] && done[1]);
        // Both done: the lock made one wait for the other, and either may have come second.
        Site site = Snapshot(work_ / "out");
        EXPECT_TRUE((done[0] && site == siteA) || (done[1] && site == siteB))
            << "round " << round << ": the site of no run that said Done";
    }
    RecordProperty("contested_rounds", contested);
}

TEST_F(OutputRuns, ARunFindingTheFolderTakenSaysSoAndChangesNothing) {
    fs::path held = WriteLongProject(work_ / "held", "held");
    WriteText(work_ / "other/main.tol", "Print \"other\"\n");
    Translation holder = Start(held, work_ / "out", true);
    ASSERT_TRUE(ReadUntil(holder, IncludedFileLine(2)));
    Site before = SiteIn(work_ / "out");
    Translation other = Start(work_ / "other/main.tol", work_ / "out", false);
    EXPECT_EQ(Finish(other), 1);
    EXPECT_EQ(ReportOf(other), "Error: The output folder '" + (work_ / "out").string() +
                                   "' is in use by another translation.\nFile: \nLine: 0\n");
    EXPECT_EQ(SiteIn(work_ / "out"), before);
    EXPECT_EQ(Finish(holder), 0);
    EXPECT_TRUE(fs::exists(work_ / "out" / "main.php"));
}

// A stop signal rolls the run back and ends it with the report; SIGKILL leaves its
// temporaries, which the next run, of another project, clears before it writes.
TEST_F(OutputRuns, AStoppedRunRollsBackAndAKilledOneIsClearedByTheNext) {
    fs::path long_ = WriteLongProject(work_ / "long", "long");
    WriteText(work_ / "old/main.tol", "Print \"old\"\n");
    WriteText(work_ / "next/main.tol", "Print \"next\"\n");
    for (auto [signal, name] :
         {std::pair{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGKILL, ""}}) {
        fs::remove_all(work_ / "out");
        fs::create_directories(work_ / "out");
        Translate(work_ / "old/main.tol", work_ / "out");
        Site before = Snapshot(work_ / "out");
        Translation run = Start(long_, work_ / "out", true);
        ASSERT_TRUE(ReadUntil(run, IncludedFileLine(2))) << name;
        kill(run.pid, signal);
        int status = Finish(run);
        if (signal == SIGKILL) {
            EXPECT_EQ(status, 128 + SIGKILL);
            EXPECT_FALSE(TemporariesBelow(work_ / "out").empty()) << "killed half-way";
        } else {
            EXPECT_EQ(status, 1) << name;
            EXPECT_EQ(ReportOf(run).substr(0, ReportOf(run).find('\n')),
                      "Error: Interrupted by " + std::string(name) + ".");
            EXPECT_EQ(Snapshot(work_ / "out"), before) << name;
        }
        Translate(work_ / "next/main.tol", work_ / "out");
        EXPECT_EQ(TemporariesBelow(work_ / "out"), std::vector<std::string>()) << name;
        EXPECT_NE(ReadFile(work_ / "out/main.php").find("next"), std::string::npos) << name;
    }
}

// Over the limit a write fails instead of ending the process; the run reports the file.
TEST_F(OutputRuns, AFileSizeLimitStopsTheRunAndChangesNothing) {
    std::string manyLines;
    for (int i = 0; i < 1000; ++i) manyLines += "Print \"a line of the page\"\n";
    const std::pair<std::string, std::string> cases[] = {
        {"Include std.strings\nPrint 1\n", "Cannot write 'strings.php' file in output folder."},
        {manyLines, "Cannot write 'main.php' file in output folder."},
    };
    WriteText(work_ / "out/index.php", "laid out before\n");
    WriteText(work_ / "out/main.php", "<?php\necho \"old\";\n?>\n");
    Site before = Snapshot(work_ / "out");
    for (const auto& [source, message] : cases) {
        WriteText(work_ / "src/main.tol", source);
        Translation run = Start(work_ / "src/main.tol", work_ / "out", false, 4096);
        EXPECT_EQ(Finish(run), 1);
        EXPECT_EQ(ReportOf(run).substr(0, ReportOf(run).find('\n')), "Error: " + message);
        EXPECT_EQ(Snapshot(work_ / "out"), before);
    }
}

// Written while the run goes on, whether in place or replaced by another file of the same
// size, a source that was read already is reported, and nothing is translated from it.
TEST_F(OutputRuns, ASourceChangedDuringTheRunIsReported) {
    fs::path main = WriteLongProject(work_ / "src", "src");
    fs::path first = work_ / "src" / (IncludedFileLine(0) + std::string(150, 'p') + ".tol");
    ASSERT_TRUE(fs::exists(first));
    const std::pair<fs::path, std::function<void()>> cases[] = {
        {main, [&] { std::ofstream(main, std::ios::app) << "Print \"more\"\n"; }},
        {first,
         [&] {
             WriteText(work_ / "replacement", "Print \"SRC\"\n");
             fs::rename(work_ / "replacement", first);
         }},
    };
    Site before = Snapshot(work_ / "out");
    for (const auto& [changed, change] : cases) {
        Translation run = Start(main, work_ / "out", true);
        ASSERT_TRUE(ReadUntil(run, IncludedFileLine(2)));
        change();
        EXPECT_EQ(Finish(run), 1);
        EXPECT_EQ(ReportOf(run), "Error: Source file changed during the translation.\nFile: " +
                                     changed.string() + "\nLine: 0\n");
        EXPECT_EQ(Snapshot(work_ / "out"), before);
    }
}

}  // namespace
