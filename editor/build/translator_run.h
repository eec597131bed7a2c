// TranslatorRun: runs the translator as a child process and shows what it prints in the
// output pane, without ever waiting for it: Start spawns the child and returns; its pipes are
// watched on the main loop, and the run finishes in the callback of the child's exit. A run
// can be stopped, and ends at once when the TranslatorRun goes.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OutputPane;
class OutputStream;

// The one line the pane gets when a run is stopped.
inline constexpr char kTranslationStopped[] = "[Translation stopped.]\n";

class TranslatorRun {
public:
    explicit TranslatorRun(OutputPane& pane);
    // Kills a translator that still runs and ends every watch on its pipes.
    ~TranslatorRun();
    TranslatorRun(const TranslatorRun&) = delete;
    TranslatorRun& operator=(const TranslatorRun&) = delete;

    // Replaces the pane's text with `firstLines` and starts `argv` (argv[0] a full path, run
    // without a shell in the editor's folder and environment), whose standard output and
    // standard error then arrive in the pane; `finished` is called once it has exited and
    // its output so far is shown. Returns the reason when the program cannot be started,
    // leaving the pane empty. Must not be called while a run is in progress.
    std::optional<std::string> Start(const std::vector<std::string>& argv,
                                     const std::string& firstLines, std::function<void()> finished);

    bool IsRunning() const;

    // Ends the running translator and says so in the pane; its exit finishes the run as
    // usual. Nothing while none runs.
    void Stop();

    // Ends the running translator at once, without a word and without finishing the run:
    // for when the editor goes.
    void Kill();

private:
    struct Child;

    void OnChildExit();
    void ForgetClosedStreams();

    OutputPane& pane;
    std::unique_ptr<Child> running;
    // The pipes of this run and of earlier runs whose writers have not closed them yet
    // (a program the translator started may hold them open).
    std::list<OutputStream> streams;
};
