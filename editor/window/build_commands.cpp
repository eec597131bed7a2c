// Each run saves the documents with changes when it starts, a queued run too, so that the
// translator reads what the tabs show at that moment; then the run's plan is made from the
// project's settings as they are then.
#include "window/build_commands.h"

#include <gdk/gdkkeysyms.h>

#include <filesystem>

BuildCommands::BuildCommands(Gtk::Window& window, UserDialogs& dialogs, Session& session,
                             DocumentKeeper& keeper, OutputPane& pane,
                             const Installation& installation)
    : window(window),
      dialogs(dialogs),
      session(session),
      keeper(keeper),
      pane(pane),
      installation(installation),
      runner(
          pane, [this](RunMode mode) { return Prepare(mode); },
          [this](const std::string& message) {
              this->dialogs.ShowWarning(this->window, message);
          }) {
    pane.View().signal_key_press_event().connect(
        sigc::mem_fun(*this, &BuildCommands::OnPaneKeyPress), false);
    pane.View().signal_button_release_event().connect(
        sigc::mem_fun(*this, &BuildCommands::OnPaneButtonRelease), false);
}

ProjectRunner& BuildCommands::Runner() { return runner; }

void BuildCommands::Build() { runner.Request(RunMode::Build); }

void BuildCommands::Start() { runner.Request(RunMode::Start); }

void BuildCommands::Stop() { runner.Stop(); }

std::optional<RunPlan> BuildCommands::Prepare(RunMode mode) {
    if (!session.Project()) return std::nullopt;
    keeper.SaveModified(window);
    lastReport.reset();
    std::optional<RunPlan> plan = PlanRun(*session.Project(), installation.appDir, mode);
    if (!plan) dialogs.ShowWarning(window, kTranslatorNotFound);
    return plan;
}

bool BuildCommands::OnPaneKeyPress(GdkEventKey* event) {
    if (event->keyval != GDK_KEY_Escape) return false;
    Stop();
    return true;
}

// A click that extends the selection of rows, with Shift or Ctrl, is left to the selection;
// a click anywhere else than on the rows themselves (the window they scroll in) finds none.
bool BuildCommands::OnPaneButtonRelease(GdkEventButton* event) {
    const bool extends = (event->state & (GDK_SHIFT_MASK | GDK_CONTROL_MASK)) != 0;
    if (event->button != 1 || extends) return false;
    if (event->window != pane.View().get_bin_window()->gobj()) return false;
    const int x = static_cast<int>(event->x);
    const int y = static_cast<int>(event->y);
    if (const std::optional<ReportedError> report = pane.ReportAtPoint(x, y)) GoToReport(*report);
    return false;
}

void BuildCommands::GoToNextReport() {
    const int after = lastReport.value_or(pane.RowCount());
    if (const std::optional<ReportedError> report = pane.NextReportAfter(after)) {
        GoToReport(*report);
    }
}

void BuildCommands::GoToReport(const ReportedError& report) {
    if (!session.Project() || report.file.empty()) return;
    lastReport = report.row;
    const std::string path =
        installation.appDir ? AsTranslatorSees(report.file, *installation.appDir) : report.file;
    DocumentTab* tab = TabForReport(path);
    if (tab == nullptr) return;
    session.ShowTab(*tab);
    EditView& view = *tab->View();
    view.source.PlaceCursor(ReportedLineStart(view.buffer, report.line));
    view.view.grab_focus();
}

// The tab of a reported file, opened when it has none yet. A file in the project folder
// joins the project's open files as the open-file command adds it; one outside it, such as
// a library of the installation, gets a tab but stays out of the project.
DocumentTab* BuildCommands::TabForReport(const std::string& path) {
    if (DocumentTab* open = session.TabWithPath(path)) return open;
    if (!std::filesystem::is_regular_file(path)) {
        dialogs.ShowWarning(window, "Cannot open '" + path + "': there is no such file.");
        return nullptr;
    }
    if (session.Project()->Contains(path)) return &keeper.AddOpenFile(path, window);
    return &keeper.OpenTab(path, path, window);
}

Gtk::TextIter ReportedLineStart(const Glib::RefPtr<Gtk::TextBuffer>& buffer, int line) {
    if (line < 1) return buffer->begin();
    if (line > buffer->get_line_count()) return buffer->end();
    return buffer->get_iter_at_line(line - 1);
}
