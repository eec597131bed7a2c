// The notebook owns the pages and with them the documents: removing a page releases its
// document and view. Each document is read before its page is shown.
#include "window/session.h"

// Pages and the project live in separate members; the open project is kept as the only owner in a
// unique_ptr, and the tabs live as the notebook's pages.
Session::Session(const Installation& installation) : installation(installation) {
    // Many tabs scroll instead of widening the window past the screen.
    notebook.set_scrollable(true);
}

Gtk::Notebook& Session::Notebook() { return notebook; }

OpenProject* Session::Project() const { return project.get(); }

// The move destroys any old project before the signal fires, so listeners that call Project()
// during the emission see only the new one; the signal fires even when `opened` is null.
void Session::SetProject(std::unique_ptr<OpenProject> opened) {
    project = std::move(opened);
    projectChanged.emit();
}

void Session::CloseProject() {
    // Pages go from the last index down, so each index stays valid as the count shrinks; every tab
    // is gone before the project is reset.
    for (int page = notebook.get_n_pages() - 1; page >= 0; --page) notebook.remove_page(page);
    // The signal fires only if a project was open, so closing with none open, or twice, tells no
    // listener.
    const bool wasOpen = project != nullptr;
    project.reset();
    if (wasOpen) projectChanged.emit();
}

sigc::signal<void()>& Session::signal_project_changed() { return projectChanged; }

DocumentTab& Session::OpenTab(const std::string& filePath, const std::string& name,
                              std::optional<std::string>& problem) {
    const std::optional<std::string> configFolder = installation.ConfigFolder();
    auto document = std::make_shared<Document>(filePath, configFolder);
    // The file is read before any tab exists; a failed read only fills `problem`, and the tab is
    // still made and appended.
    problem = document->Load();
    auto* tab =
        Gtk::make_managed<DocumentTab>(document, name, configFolder, [this](DocumentTab& closed) {
            if (closeRequest) closeRequest(closed);
        });
    notebook.append_page(*tab, tab->Label());
    // A notebook shows no page whose child is hidden, so the new page's widgets are shown here.
    notebook.show_all();
    return *tab;
}

std::vector<DocumentTab*> Session::Tabs() const {
    std::vector<DocumentTab*> tabs;
    for (int page = 0; page < notebook.get_n_pages(); ++page) {
        // TabWithPath dereferences every entry, so it relies on each page being a DocumentTab, as
        // OpenTab adds them.
        tabs.push_back(dynamic_cast<DocumentTab*>(notebook.get_nth_page(page)));
    }
    return tabs;
}

DocumentTab* Session::CurrentTab() const {
    const int page = notebook.get_current_page();
    // get_current_page gives -1 while the notebook has no pages, hence the null.
    return page < 0 ? nullptr : dynamic_cast<DocumentTab*>(notebook.get_nth_page(page));
}

DocumentTab* Session::TabWithPath(const std::string& filePath) const {
    for (DocumentTab* tab : Tabs()) {
        // Paths are compared as exact strings; the first tab in page order with that path is
        // returned.
        if (tab->GetDocument().FilePath() == filePath) return tab;
    }
    return nullptr;
}

void Session::ShowTab(DocumentTab& tab) { notebook.set_current_page(notebook.page_num(tab)); }

void Session::RemoveTab(DocumentTab& tab) { notebook.remove_page(tab); }

void Session::SetCloseRequest(std::function<void(DocumentTab&)> close) {
    closeRequest = std::move(close);
}

std::string Session::NameOf(const std::string& filePath) const {
    // With no project open, the full path serves as the name.
    return project ? project->RelativeNameOf(filePath) : filePath;
}
