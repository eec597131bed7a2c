// Spawns the translator with pipes on its three standard streams, watches the output pipes
// at the default priority and the child's exit at idle priority, below them, so that output
// already waiting is shown before the run finishes.
#include "build/translator_run.h"

#include <glibmm/main.h>
#include <glibmm/spawn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "build/output_pane.h"
#include "build/output_stream.h"

struct TranslatorRun::Child {
    Glib::Pid pid = 0;
    int input = -1;  // nothing is ever written to the child's standard input
    sigc::connection exitWatch;
    std::function<void()> finished;
    bool stopped = false;
};

TranslatorRun::TranslatorRun(OutputPane& pane) : pane(pane) {}

TranslatorRun::~TranslatorRun() { Kill(); }

bool TranslatorRun::IsRunning() const { return running != nullptr; }

void TranslatorRun::Stop() {
    if (!running || running->stopped) return;
    running->stopped = true;
    kill(running->pid, SIGTERM);
    pane.Append(kTranslationStopped);
}

void TranslatorRun::Kill() {
    for (OutputStream& stream : streams) stream.Mute();
    if (!running) return;
    running->exitWatch.disconnect();
    kill(running->pid, SIGKILL);
    waitpid(running->pid, nullptr, 0);
    Glib::spawn_close_pid(running->pid);
    close(running->input);
    running.reset();
}

std::optional<std::string> TranslatorRun::Start(const std::vector<std::string>& argv,
                                                const std::string& firstLines,
                                                std::function<void()> finished) {
    ForgetClosedStreams();
    for (OutputStream& stream : streams) stream.Mute();
    auto child = std::make_unique<Child>();
    int output = -1;
    int error = -1;
    try {
        Glib::spawn_async_with_pipes("", argv, Glib::SPAWN_DO_NOT_REAP_CHILD,
                                     Glib::SlotSpawnChildSetup(), &child->pid, &child->input,
                                     &output, &error);
    } catch (const Glib::SpawnError& failure) {
        pane.Clear();
        return failure.what();
    }
    pane.Clear(firstLines);
    const auto show = [this](const std::string& text) { pane.Append(text); };
    streams.emplace_back(output, show);
    streams.emplace_back(error, show);
    child->finished = std::move(finished);
    child->exitWatch = Glib::signal_child_watch().connect([this](Glib::Pid, int) { OnChildExit(); },
                                                          child->pid, Glib::PRIORITY_DEFAULT_IDLE);
    running = std::move(child);
    return std::nullopt;
}

// The run is over before `finished` is called, so that it may start the next one.
void TranslatorRun::OnChildExit() {
    const std::unique_ptr<Child> child = std::move(running);
    Glib::spawn_close_pid(child->pid);
    close(child->input);
    if (child->finished) child->finished();
}

void TranslatorRun::ForgetClosedStreams() {
    streams.remove_if([](const OutputStream& stream) { return stream.IsClosed(); });
}
