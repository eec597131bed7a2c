// A check's standard output is read as it comes, so a long progress listing never fills the
// pipe, and the check is finished once its output has ended and it has exited, in either
// order. A check that no longer counts is killed at once and reaped by its child watch; the
// next check starts only after that exit, so two never run together.
#include "build/live_check.h"

#include <glibmm/main.h>
#include <glibmm/miscutils.h>
#include <signal.h>
#include <sys/wait.h>

#include <iostream>

#include "build/pipe_lines.h"

namespace {

// The window waits for the check's program to be started, whatever the flags. Without a
// working folder or descriptors to close, GLib starts it with posix_spawn instead of forking
// the editor's whole memory, which made that wait several times shorter in the benchmark;
// the descriptors GLib and the toolkit open are close-on-exec anyway, and all paths given
// to the check are full paths.
const Glib::SpawnFlags kSpawnFlags = Glib::SPAWN_DO_NOT_REAP_CHILD |
                                     Glib::SPAWN_STDERR_TO_DEV_NULL |
                                     Glib::SPAWN_LEAVE_DESCRIPTORS_OPEN;

void Warn(const std::string& message) { std::cerr << "Tolva Warning: " << message << "\n"; }

}  // namespace

struct LiveCheck::Run {
    Glib::Pid pid = 0;
    std::unique_ptr<PipeLines> output;
    std::vector<std::string> lines;
    std::optional<int> status;   // the wait status, once the check has exited
    LiveCheck* owner = nullptr;  // null once the LiveCheck is gone
};

LiveCheck::LiveCheck(CheckedProject project, SourceCopy::OpenText openText)
    : project(std::move(project)),
      openText(std::move(openText)),
      copy(Glib::path_get_dirname(this->project.mainFile), this->project.copyFolder) {}

LiveCheck::~LiveCheck() {
    pause.disconnect();
    StopRunning();
    for (const std::shared_ptr<Run>& run : stopping) run->owner = nullptr;
}

sigc::signal<void(std::optional<Report>)>& LiveCheck::signal_result() { return result; }

bool LiveCheck::IsChecking() const { return pause.connected() || running || startWhenStopped; }

void LiveCheck::Schedule() {
    StopRunning();
    pause.disconnect();
    pause = Glib::signal_timeout().connect(
        [this] {
            Start();
            return false;
        },
        kPauseMs);
}

void LiveCheck::CheckNow() {
    StopRunning();
    pause.disconnect();
    Start();
}

// A check that has exited but whose output has not ended yet is simply dropped.
void LiveCheck::StopRunning() {
    startWhenStopped = false;
    if (!running) return;
    running->output.reset();
    if (!running->status) {
        kill(running->pid, SIGKILL);
        stopping.push_back(running);
    }
    running.reset();
}

void LiveCheck::Start() {
    if (!stopping.empty()) {
        startWhenStopped = true;
        return;
    }
    std::vector<std::string> files = project.sourceFiles;
    files.push_back(project.mainFile);
    if (std::optional<std::string> failure = copy.Update(files, openText)) return Warn(*failure);
    Spawn();
}

void LiveCheck::Spawn() {
    std::vector<std::string> argv{project.translator, "--check", "-s",
                                  copy.CopyOf(project.mainFile)};
    argv.insert(argv.end(), project.options.begin(), project.options.end());
    auto run = std::make_shared<Run>();
    int output = -1;
    try {
        Glib::spawn_async_with_pipes("", argv, kSpawnFlags, Glib::SlotSpawnChildSetup(), &run->pid,
                                     nullptr, &output);
    } catch (const Glib::SpawnError& failure) {
        return Warn("Cannot start the live check: " + std::string(failure.what()));
    }
    run->owner = this;
    Run* const started = run.get();
    run->output = std::make_unique<PipeLines>(
        output, [started](const std::string& line) { started->lines.push_back(line); },
        [started] {
            if (started->status && started->owner != nullptr) started->owner->Finish(*started);
        });
    Glib::signal_child_watch().connect(
        [run](Glib::Pid pid, int status) {
            Glib::spawn_close_pid(pid);
            run->status = status;
            if (run->owner != nullptr) run->owner->OnExit(*run);
        },
        run->pid);
    running = std::move(run);
}

void LiveCheck::OnExit(Run& run) {
    if (&run == running.get()) {
        if (run.output->AtEnd()) Finish(run);
        return;
    }
    std::erase_if(stopping,
                  [&run](const std::shared_ptr<Run>& ended) { return ended.get() == &run; });
    if (stopping.empty() && startWhenStopped) {
        startWhenStopped = false;
        Start();
    }
}

// The run is kept until the next one finishes: its output's slot may still be on the stack.
void LiveCheck::Finish(Run& run) {
    std::optional<Report> report = FindReport(run.lines);
    const bool passed = WIFEXITED(*run.status) && WEXITSTATUS(*run.status) == 0;
    finished = std::move(running);
    if (!report && !passed) return Warn("The live check ended without a result.");
    if (report) report->file = copy.OriginalOf(report->file);
    result.emit(report);
}
