// ProjectRunner: Build and Start of the open project, one translator at a time, never waiting
// for one: a run finishes in the callback of its child's exit, and a request made meanwhile
// waits in a queue of one place (a later one takes it) until then. Before each run a missing
// output folder is created, and Start serves the site with PHP's built-in server when its
// address needs one.
#pragma once

#include <sigc++/signal.h>

#include <functional>
#include <optional>
#include <string>

#include "build/local_site_server.h"
#include "build/translator_command.h"
#include "build/translator_run.h"

class OutputPane;

class ProjectRunner {
public:
    // Asked at the moment a run is to start (a queued one too): saves what must be saved
    // and says what to run, or nothing when no run can happen now.
    using Prepare = std::function<std::optional<RunPlan>(RunMode mode)>;
    // Shows a problem to the user.
    using Notify = std::function<void(const std::string& message)>;

    ProjectRunner(OutputPane& pane, Prepare prepare, Notify notify);

    // Starts a run now, or queues it while one is going.
    void Request(RunMode mode);

    bool IsRunning() const;
    std::optional<RunMode> Queued() const;

    // Stops the running translator and forgets the queued run.
    void Stop();

    // Ends the running translator, the queue and the local server at once, without a word:
    // for when the project closes or the editor goes.
    void EndEverything();

    // Emitted when a run starts or ends, and when the queue changes.
    sigc::signal<void()>& signal_changed();

private:
    void StartNow(RunMode mode);
    void OnFinished();
    std::string FirstLines(const RunPlan& plan);

    OutputPane& pane;
    Prepare prepare;
    Notify notify;
    TranslatorRun run;
    LocalSiteServer server;
    std::optional<RunMode> queued;
    sigc::signal<void()> changed;
};

// Creates `folder` and the folders above it when it is missing, and returns the line for
// the output pane that says so, or why it could not be; "" when there was nothing to do.
std::string CreateMissingOutputFolder(const std::string& folder);
