// Spawns the translator with pipes on its three standard streams, watches the output pipes
// at the default priority and the child's exit at idle priority, below them, so that output
// already waiting is shown before the nested loop ends.
#include "build/translator_run.h"

#include <glibmm/main.h>
#include <glibmm/spawn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "build/output_stream.h"

// What a run shares with its child watch. `abandoned` tells a command still waiting in its
// nested loop that the TranslatorRun is gone and must not be touched.
struct TranslatorRun::Child {
    Glib::Pid pid = 0;
    int input = -1;  // nothing is ever written to the child's standard input
    Glib::RefPtr<Glib::MainLoop> loop = Glib::MainLoop::create(false);
    sigc::connection exitWatch;
    bool stopped = false;
    bool abandoned = false;
};

TranslatorRun::TranslatorRun(Gtk::TextView& pane) : pane(pane) {}

TranslatorRun::~TranslatorRun() {
    if (!running) return;
    running->exitWatch.disconnect();
    running->abandoned = true;
    kill(running->pid, SIGKILL);
    waitpid(running->pid, nullptr, 0);
    close(running->input);
    running->loop->quit();
}

bool TranslatorRun::IsRunning() const { return running != nullptr; }

void TranslatorRun::WaitUntilIdle() {
    while (running) Glib::MainContext::get_default()->iteration(true);
}

void TranslatorRun::Stop() {
    if (!running || running->stopped) return;
    running->stopped = true;
    kill(running->pid, SIGTERM);
    pane.get_buffer()->insert(pane.get_buffer()->end(), kTranslationStopped);
}

std::optional<std::string> TranslatorRun::CallTSG(const std::vector<std::string>& argv,
                                                  const std::string& firstLines) {
    WaitUntilIdle();
    ForgetClosedStreams();
    for (OutputStream& stream : streams) stream.Mute();
    pane.get_buffer()->set_text(firstLines);
    if (auto failure = Spawn(argv)) return failure;
    const std::shared_ptr<Child> child = running;
    child->loop->run();
    if (!child->abandoned) ScrollToEnd();
    return std::nullopt;
}

std::optional<std::string> TranslatorRun::Spawn(const std::vector<std::string>& argv) {
    auto child = std::make_shared<Child>();
    int output = -1;
    int error = -1;
    try {
        Glib::spawn_async_with_pipes("", argv, Glib::SPAWN_DO_NOT_REAP_CHILD,
                                     Glib::SlotSpawnChildSetup(), &child->pid, &child->input,
                                     &output, &error);
    } catch (const Glib::SpawnError& failure) {
        return failure.what();
    }
    streams.emplace_back(output, pane.get_buffer());
    streams.emplace_back(error, pane.get_buffer());
    child->exitWatch =
        Glib::signal_child_watch().connect([this, child](Glib::Pid, int) { OnChildExit(child); },
                                           child->pid, Glib::PRIORITY_DEFAULT_IDLE);
    running = child;
    return std::nullopt;
}

void TranslatorRun::OnChildExit(const std::shared_ptr<Child>& child) {
    Glib::spawn_close_pid(child->pid);
    close(child->input);
    child->loop->quit();
    running.reset();
}

void TranslatorRun::ForgetClosedStreams() {
    streams.remove_if([](const OutputStream& stream) { return stream.IsClosed(); });
}

void TranslatorRun::ScrollToEnd() {
    const Glib::RefPtr<Gtk::TextBuffer> buffer = pane.get_buffer();
    const Glib::RefPtr<Gtk::TextMark> end = buffer->create_mark(buffer->end());
    pane.scroll_to(end, 0.4, 1.0, 1.0);
    buffer->delete_mark(end);
}
