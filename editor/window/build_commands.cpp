// The build commands of the main window: Build, Start and Stop, and the way from an error
// report in the output pane to the line it names, by a click or by "next error". Running
// the translator belongs to ProjectRunner; this unit saves the documents first and keeps
// one run at a time.
#include <gdk/gdkkeysyms.h>
#include <gtkmm/notebook.h>

#include <filesystem>
#include <utility>

#include "documents/edit_view.h"
#include "project/project_paths.h"
#include "support/editor_state.h"
#include "window/tolva_editor.h"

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

void TolvaEditor::on_build_clicked() {
    if (!currentProject) return;
    BuildOrStart(RunMode::Build);
}

void TolvaEditor::on_start_clicked() {
    if (!currentProject) return;
    BuildOrStart(RunMode::Start);
}

// A run still going is waited for, so that no translator reads a file while it is saved and
// no second translator starts beside it. The project may have closed meanwhile.
void TolvaEditor::BuildOrStart(RunMode mode) {
    runner.Translator().WaitUntilIdle();
    if (!currentProject) return;
    SaveModifiedDocuments();
    lastReport.reset();
    if (const std::optional<std::string> message = runner.Run(mode)) Notify(*message);
}

// Stops whatever runs, also a run whose project has closed since it started.
void TolvaEditor::on_stop_clicked() { runner.Translator().Stop(); }

bool TolvaEditor::OnOutputKeyPress(GdkEventKey* event) {
    if (event->keyval != GDK_KEY_Escape) return false;
    on_stop_clicked();
    return true;
}

// A release that ends a selection in the pane is left to the selection.
bool TolvaEditor::OnOutputButtonRelease(GdkEventButton* event) {
    if (event->button != 1 || output.get_buffer()->get_has_selection()) return false;
    const auto [x, y] = PanePoint(output, *event);
    if (const std::optional<ReportedError> report = runner.Reports().ReportAtPoint(x, y)) {
        GoToReport(*report);
    }
    return false;
}

void TolvaEditor::GoToNextReport() {
    const int after = lastReport.value_or(output.get_buffer()->end().get_offset());
    if (const std::optional<ReportedError> report = runner.Reports().NextReportAfter(after)) {
        GoToReport(*report);
    }
}

void TolvaEditor::GoToReport(const ReportedError& report) {
    if (!currentProject || report.file.empty()) return;
    lastReport = report.start;
    const std::string path = appDir ? AsTranslatorSees(report.file, *appDir) : report.file;
    const std::shared_ptr<EditView> document = DocumentForReport(path);
    if (!document) return;
    notebook->set_current_page(document->page);
    document->source.PlaceCursor(ReportedLineStart(document->buffer, report.line));
    document->view.grab_focus();
}

// The document of a reported file, opened when it has no tab yet. A file in the project
// folder joins the project's open files as the open-file command adds it; one outside it,
// such as a library of the installation, gets a tab but stays out of the project.
std::shared_ptr<EditView> TolvaEditor::DocumentForReport(const std::string& path) {
    if (std::shared_ptr<EditView> open = DocumentWithPath(path)) return open;
    if (!std::filesystem::is_regular_file(path)) {
        Notify("Cannot open '" + path + "': there is no such file.");
        return nullptr;
    }
    if (IsInProjectFolder(path)) {
        AddOpenFile(path);
    } else {
        OpenTab(path, path, notebook->get_n_pages());
    }
    return documents.back();
}
