// LiveCheck: checks the open project while the user types, with the text of the open
// documents as it is, saved or not: after a pause in typing, or at once after a save, it
// brings a private copy of the sources up to date and runs the translator's check-only mode
// on it as a child process, then tells the newest result. It never writes a user's file or
// the output folder, never runs two checks at once, and never waits: the child is watched
// from the main loop. Marking the reported line is left to the caller.
#pragma once

#include <glibmm/spawn.h>
#include <sigc++/signal.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "build/source_copy.h"
#include "build/translator_report.h"

// What a check needs to know of the project.
struct CheckedProject {
    std::string translator;                // the translator program's full path
    std::string mainFile;                  // full path
    std::vector<std::string> sourceFiles;  // the project's source files, full paths
    std::vector<std::string> options;      // "-httphead", "-t", "-c" as the project sets them
    std::string copyFolder;                // for the copy: ProjectCacheFolder("check", ...)

    bool operator==(const CheckedProject&) const = default;
};

class LiveCheck {
public:
    // How long typing must pause before a check starts.
    static constexpr int kPauseMs = 500;

    LiveCheck(CheckedProject project, SourceCopy::OpenText openText);
    // Ends a running check; its result is never told.
    ~LiveCheck();
    LiveCheck(const LiveCheck&) = delete;
    LiveCheck& operator=(const LiveCheck&) = delete;

    // The text changed: a check already running no longer counts and is ended, and a new
    // one starts once the text has not changed for kPauseMs. Costs a timer's restart.
    void Schedule();
    // A document was saved: ends a running check and checks at once.
    void CheckNow();

    // A check is waiting for the pause to end or running.
    bool IsChecking() const;

    // The result of each check that ran to its end and still counts: the report, its file
    // named as the user's file, or nothing when the project translates.
    sigc::signal<void(std::optional<Report>)>& signal_result();

private:
    struct Run;

    void Start();
    void Spawn();
    void StopRunning();
    void OnExit(Run& run);
    void Finish(Run& run);

    CheckedProject project;
    SourceCopy::OpenText openText;
    SourceCopy copy;
    sigc::connection pause;
    std::shared_ptr<Run> running;                // the check whose result counts
    std::vector<std::shared_ptr<Run>> stopping;  // ended checks whose exit is still to come
    std::shared_ptr<Run> finished;               // kept until the next check starts
    bool startWhenStopped = false;               // a check waits for the ended ones to exit
    sigc::signal<void(std::optional<Report>)> result;
};
