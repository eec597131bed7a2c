// Each run saves the documents with changes when it starts, a queued run too, so that the
// translator reads what the tabs show at that moment; then the run's plan is made from the
// project's settings as they are then.
#include "window/build_commands.h"

#include <gdk/gdkkeysyms.h>

#include <filesystem>
#include <utility>

namespace {

// A click arrives in the coordinates of the window it happened in, normally the pane's text
// window; reports are looked up by coordinates of the whole pane.
std::pair<int, int> PanePoint(Gtk::TextView& pane, const GdkEventButton& event) {
    int x = static_cast<int>(event.x);
    int y = static_cast<int>(event.y);
    const Glib::RefPtr<Gdk::Window> text = pane.get_window(Gtk::TEXT_WINDOW_TEXT);
    if (!text || event.window != text->gobj()) return {x, y};
    int bufferX = 0;
    int bufferY = 0;
    pane.window_to_buffer_coords(Gtk::TEXT_WINDOW_TEXT, x, y, bufferX, bufferY);
    pane.buffer_to_window_coords(Gtk::TEXT_WINDOW_WIDGET, bufferX, bufferY, x, y);
    return {x, y};
}

}  // namespace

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

// A release that ends a selection in the pane is left to the selection.
bool BuildCommands::OnPaneButtonRelease(GdkEventButton* event) {
    Gtk::TextView& view = pane.View();
    if (event->button != 1 || view.get_buffer()->get_has_selection()) return false;
    const auto [x, y] = PanePoint(view, *event);
    if (const std::optional<ReportedError> report = pane.ReportAtPoint(x, y)) GoToReport(*report);
    return false;
}

void BuildCommands::GoToNextReport() {
    const int after = lastReport.value_or(pane.View().get_buffer()->end().get_offset());
    if (const std::optional<ReportedError> report = pane.NextReportAfter(after)) {
        GoToReport(*report);
    }
}

void BuildCommands::GoToReport(const ReportedError& report) {
    if (!session.Project() || report.file.empty()) return;
    lastReport = report.start;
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
