// ProjectRunner: Build and Start of the open project, as the main window's commands run them:
// the translator's command line from the project's settings at the moment of the run, the
// local server for Start, the run itself, and the error reports in the output pane.
// Saving the documents before a run is left to the caller.
#pragma once

#include <gtkmm/textview.h>

#include <optional>
#include <string>

#include "build/error_reports.h"
#include "build/local_site_server.h"
#include "build/translator_command.h"
#include "build/translator_run.h"

class ProjectRunner {
public:
    explicit ProjectRunner(Gtk::TextView& pane);

    // Runs the translator on the open project and returns when it has exited; nothing
    // happens while no project is open. Returns the message for the user when no program
    // could be started (the installation folder unknown, the translator missing).
    std::optional<std::string> Run(RunMode mode);

    // IsRunning(), Stop() and WaitUntilIdle() of the current run.
    TranslatorRun& Translator();
    ErrorReports& Reports();

    // Ends the local server; for when the project closes.
    void CloseProject();

private:
    TranslatorRun run;
    ErrorReports reports;
    LocalSiteServer server;
};
