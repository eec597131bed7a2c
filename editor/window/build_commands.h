// BuildCommands: the main window's Build, Start and Stop, and the way from an error report in
// the output pane to the line it names, by a click or by "next error". The runs belong to
// the ProjectRunner; this unit saves the documents before each run and says what to run.
#pragma once

#include <gdk/gdk.h>
#include <gtkmm/window.h>
#include <sigc++/trackable.h>

#include <optional>

#include "build/output_pane.h"
#include "build/project_runner.h"
#include "support/app_location.h"
#include "support/user_dialogs.h"
#include "window/document_keeper.h"
#include "window/session.h"

// Trackable, so that the output pane's handlers it connects end with it.
class BuildCommands : public sigc::trackable {
public:
    BuildCommands(Gtk::Window& window, UserDialogs& dialogs, Session& session,
                  DocumentKeeper& keeper, OutputPane& pane, const Installation& installation);

    ProjectRunner& Runner();

    void Build();
    void Start();
    // Stops whatever runs, also a run whose project has closed since it started.
    void Stop();

    // Opens the file that `report` names in a tab, makes it the current page and puts the
    // cursor at the start of the reported line.
    void GoToReport(const ReportedError& report);
    // Goes to the next report in the output pane after the one gone to last; after the
    // last report comes the first again.
    void GoToNextReport();

private:
    std::optional<RunPlan> Prepare(RunMode mode);
    DocumentTab* TabForReport(const std::string& path);
    bool OnPaneKeyPress(GdkEventKey* event);
    bool OnPaneButtonRelease(GdkEventButton* event);

    Gtk::Window& window;
    UserDialogs& dialogs;
    Session& session;
    DocumentKeeper& keeper;
    OutputPane& pane;
    const Installation& installation;
    ProjectRunner runner;
    // The output pane's row where the report gone to last begins; none since the last run.
    std::optional<int> lastReport;
};

// Where a cursor goes for a reported line: the start of that line (counted from 1), the
// first line for a number below 1, and the end of the text for one beyond the last line.
Gtk::TextIter ReportedLineStart(const Glib::RefPtr<Gtk::TextBuffer>& buffer, int line);
