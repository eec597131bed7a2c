// Saving asks only where writing would lose somebody's text: a document changed here whose
// file another program changed too. A reload that finds the file gone leaves the document's
// text as it was, still unsaved.
#include "window/document_keeper.h"

#include <algorithm>

namespace {

// Keeps the tabs in their given order and leaves out read-only documents, so those are never named
// in the question about unsaved changes and never saved by SaveModified.
std::vector<DocumentTab*> WithUnsavedChanges(const std::vector<DocumentTab*>& concerned) {
    std::vector<DocumentTab*> unsaved;
    std::copy_if(concerned.begin(), concerned.end(), std::back_inserter(unsaved),
                 [](const DocumentTab* tab) {
                     const Document& document = tab->GetDocument();
                     return document.HasUnsavedChanges() && !document.IsReadOnly();
                 });
    return unsaved;
}

}  // namespace

DocumentKeeper::DocumentKeeper(Session& session, UserDialogs& dialogs)
    : session(session), dialogs(dialogs) {}

DocumentTab& DocumentKeeper::OpenTab(const std::string& filePath, const std::string& name,
                                     Gtk::Window& parent) {
    std::optional<std::string> problem;
    // Session::OpenTab returns the tab whether or not reading went wrong, so the problem is shown
    // only after the tab exists, and the tab is returned either way.
    DocumentTab& tab = session.OpenTab(filePath, name, problem);
    if (problem) dialogs.ShowWarning(parent, *problem);
    return tab;
}

DocumentTab& DocumentKeeper::AddOpenFile(const std::string& path, Gtk::Window& parent) {
    OpenProject& project = *session.Project();
    const std::string name = project.RelativeNameOf(path);
    // The source list is checked by full path but is given the relative name; the open-file list
    // gets the name without a check.
    if (!project.Lists(project.srcFiles, path)) project.srcFiles.push_back(name);
    project.editFiles.push_back(name);
    // The project file is written before the tab opens; a failed write is shown but the tab still
    // opens.
    SaveProject(parent);
    return OpenTab(path, name, parent);
}

bool DocumentKeeper::Save(DocumentTab& tab, Gtk::Window& parent) {
    Document& document = tab.GetDocument();
    if (document.IsReadOnly()) return true;
    if (document.ChangedOnDisk()) {
        switch (dialogs.AskAboutChangeOnDisk(parent, session.NameOf(document.FilePath()))) {
            case DiskChangeAnswer::Overwrite: break;
            // A successful reload counts as saved, because the document then matches its file; a
            // failed one counts as not saved.
            case DiskChangeAnswer::Reload: return Reload(tab, parent);
            case DiskChangeAnswer::Skip: return false;
        }
    }
    if (const std::optional<std::string> error = document.Save()) {
        dialogs.ShowWarning(parent, *error);
        return false;
    }
    return true;
}

bool DocumentKeeper::Reload(DocumentTab& tab, Gtk::Window& parent) {
    const std::optional<std::string> problem = tab.GetDocument().Load();
    if (problem) dialogs.ShowWarning(parent, *problem);
    return !problem;
}

bool DocumentKeeper::SaveEach(const std::vector<DocumentTab*>& tabs, Gtk::Window& parent) {
    bool allSaved = true;
    // Save is called before the && so that every tab is tried even after a failure; with the
    // operands swapped, the first failure would skip all the tabs after it.
    for (DocumentTab* tab : tabs) allSaved = Save(*tab, parent) && allSaved;
    return allSaved;
}

void DocumentKeeper::SaveModified(Gtk::Window& parent) {
    SaveEach(WithUnsavedChanges(session.Tabs()), parent);
}

bool DocumentKeeper::ConfirmDiscarding(const std::vector<DocumentTab*>& concerned,
                                       Gtk::Window& parent) {
    const std::vector<DocumentTab*> unsaved = WithUnsavedChanges(concerned);
    if (unsaved.empty()) return true;
    std::vector<std::string> names;
    for (const DocumentTab* tab : unsaved) {
        names.push_back(session.NameOf(tab->GetDocument().FilePath()));
    }
    const UnsavedChangesAnswer answer = dialogs.AskAboutUnsavedChanges(parent, names);
    // Cancel gives false and Discard gives true without saving; only Save goes on to write the
    // unsaved tabs, and it gives false if any was skipped or failed.
    if (answer != UnsavedChangesAnswer::Save) return answer == UnsavedChangesAnswer::Discard;
    return SaveEach(unsaved, parent);
}

void DocumentKeeper::SaveProject(Gtk::Window& parent) {
    // Without an open project nothing is written and the signal is not emitted.
    if (const OpenProject* project = session.Project()) {
        if (const std::optional<std::string> error = project->Save()) {
            dialogs.ShowWarning(parent, *error);
        }
        // Emitted even when the write failed.
        projectSaved.emit();
    }
}

sigc::signal<void()>& DocumentKeeper::signal_project_saved() { return projectSaved; }
