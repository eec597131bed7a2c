// The parts are joined with an em dash between spaces, as desktop window lists show them;
// the editor's own title comes last, so that the window list shows the file first.
#include "window/window_title.h"

namespace {

const char* const kEditorTitle = "TolvaBasic ('nix Edition)";
const char* const kBetween = " \u2014 ";

}  // namespace

std::string WindowTitle(const std::string& projectName, const std::string& fileName,
                        bool unsavedChanges) {
    if (projectName.empty()) return kEditorTitle;
    const std::string project = projectName + kBetween + kEditorTitle;
    if (fileName.empty()) return project;
    return (unsavedChanges ? "*" : "") + fileName + kBetween + project;
}

// Removing the last page leaves no current page, which no switch of pages announces; a new
// page brings a document whose changes are followed from then on.
WindowTitleKeeper::WindowTitleKeeper(Gtk::Window& window, Session& session)
    : window(window), session(session) {
    Gtk::Notebook& notebook = session.Notebook();
    notebook.signal_switch_page().connect(
        sigc::hide(sigc::hide(sigc::mem_fun(*this, &WindowTitleKeeper::Update))));
    notebook.signal_page_added().connect(sigc::mem_fun(*this, &WindowTitleKeeper::OnPageAdded));
    notebook.signal_page_removed().connect(
        sigc::hide(sigc::hide(sigc::mem_fun(*this, &WindowTitleKeeper::Update))));
    session.signal_project_changed().connect(sigc::mem_fun(*this, &WindowTitleKeeper::Update));
    Update();
}

void WindowTitleKeeper::Update() {
    const OpenProject* project = session.Project();
    const DocumentTab* tab = session.CurrentTab();
    window.set_title(WindowTitle(project != nullptr ? project->appName : "",
                                 tab != nullptr ? tab->Name() : "",
                                 tab != nullptr && tab->GetDocument().HasUnsavedChanges()));
}

void WindowTitleKeeper::OnPageAdded(Gtk::Widget* page, guint) {
    dynamic_cast<DocumentTab&>(*page).GetDocument().Buffer()->signal_modified_changed().connect(
        sigc::mem_fun(*this, &WindowTitleKeeper::Update));
    Update();
}
