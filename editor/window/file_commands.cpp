// A new file is listed in the project before it is created, so a file that cannot be created
// stays listed, as the project file then records it. A save asks first when another program
// changed the file.
#include "window/file_commands.h"

#include <filesystem>

#include "support/file_io.h"

namespace {

// A name that already ends in "tol", with or without a dot before it, keeps it.
std::string WithSourceSuffix(const std::string& path) {
    // For example "/p/main" becomes "/p/main.tol" and "/p/maintol" stays as it is. A bare "tol" of
    // three characters still gets the suffix and becomes "tol.tol". The test is case sensitive.
    if (path.size() < 4 || path.compare(path.size() - 3, 3, "tol") != 0) return path + ".tol";
    return path;
}

}  // namespace

FileCommands::FileCommands(Gtk::Window& window, UserDialogs& dialogs, Session& session,
                           DocumentKeeper& keeper)
    : window(window), dialogs(dialogs), session(session), keeper(keeper) {}

FileChooserRequest FileCommands::SourceFileChooser(FileChooserKind kind, const std::string& title,
                                                   const std::string& acceptLabel) const {
    FileChooserRequest request;
    request.kind = kind;
    request.title = title;
    request.acceptLabel = acceptLabel;
    request.filterName = "TolvaBasic Source Files (*.tol)";
    request.filterPattern = "*.tol";
    // The chooser starts in the project's folder, so this needs an open project.
    request.startFolder = session.Project()->Folder();
    return request;
}

void FileCommands::NewFile() {
    FileChooserRequest request =
        SourceFileChooser(FileChooserKind::Save, "Choose new source file...", "gtk-save");
    request.proposedName = "untitled.tol";
    const std::optional<std::string> chosen = dialogs.ChooseFile(window, request);
    if (!chosen) return;
    // The folder test runs on the name as chosen. The duplicate test runs on the name after the
    // suffix is added, which is the name that gets listed.
    if (!session.Project()->Contains(*chosen)) {
        dialogs.ShowWarning(window, "New file must be in project root folder.");
        return;
    }
    const std::string path = WithSourceSuffix(*chosen);
    if (session.Project()->Lists(session.Project()->srcFiles, path)) {
        dialogs.ShowWarning(window, "File already exists in project.");
        return;
    }
    AddNewFile(path);
}

void FileCommands::AddNewFile(const std::string& path) {
    OpenProject& project = *session.Project();
    // The lists hold names relative to the project, not full paths. The file joins both the source
    // list and the open list because it opens in a tab.
    const std::string name = project.RelativeNameOf(path);
    project.srcFiles.push_back(name);
    project.editFiles.push_back(name);
    keeper.SaveProject(window);
    const FileCreation created =
        CreateNewFile(path, NewSourceText(project.appName, name, project.companyName));
    if (created.error.empty()) {
        // The tab opens under the same relative name that was just listed.
        keeper.OpenTab(path, name, window);
    } else {
        dialogs.ShowWarning(window, created.error);
    }
}

void FileCommands::OpenFile() {
    const std::optional<std::string> chosen = dialogs.ChooseFile(
        window,
        SourceFileChooser(FileChooserKind::Open, "Open existing source file...", "gtk-open"));
    if (!chosen) return;
    if (!session.Project()->Contains(*chosen)) {
        dialogs.ShowWarning(window, "File to open must be located in the project root folder.");
        return;
    }
    // A file counts as already open when editFiles lists it.
    if (session.Project()->Lists(session.Project()->editFiles, *chosen)) {
        dialogs.ShowWarning(window, "File already opened in the editor.");
        return;
    }
    keeper.AddOpenFile(*chosen, window);
}

void FileCommands::Save() {
    if (DocumentTab* tab = session.CurrentTab()) keeper.Save(*tab, window);
}

void FileCommands::SaveAll() { keeper.SaveEach(session.Tabs(), window); }

void FileCommands::CloseCurrent() {
    if (DocumentTab* tab = session.CurrentTab()) Close(*tab);
}

void FileCommands::Close(DocumentTab& tab) {
    // Nothing happens without a project.
    if (!session.Project()) return;
    if (session.Notebook().get_n_pages() == 1) {
        dialogs.ShowWarning(window, "Project must have at least one source file open.");
        return;
    }
    if (!keeper.ConfirmDiscarding({&tab}, window)) return;
    // The path is read before RemoveTab, so the tab is not used once it is taken away.
    const std::string path = tab.GetDocument().FilePath();
    session.RemoveTab(tab);
    OpenProject& project = *session.Project();
    project.Unlist(project.editFiles, path);
    keeper.SaveProject(window);
}

void FileCommands::Show(const std::string& path) {
    DocumentTab* tab = session.TabWithPath(path);
    // An existing tab is reused, so a file shown twice still has one tab.
    session.ShowTab(tab != nullptr ? *tab : keeper.AddOpenFile(path, window));
}

void FileCommands::Rename(const std::string& path) {
    const std::string name = session.NameOf(path);
    const std::optional<std::string> answer = dialogs.AskForName(
        window, "Rename " + name + " to:", std::filesystem::path(path).filename().string());
    if (!answer) return;
    // A slash would move the file into another folder, and an empty answer would name only the
    // folder.
    if (answer->empty() || answer->find('/') != std::string::npos) {
        dialogs.ShowWarning(window, "A file name cannot be empty or hold a \"/\".");
        return;
    }
    // For example "/p/a.tol" with the answer "b" gives "/p/b.tol", and so does the answer "b.tol".
    // An answer that yields the old path renames nothing and gives no warning.
    const std::string newPath = WithSourceSuffix(FolderOf(path) + "/" + *answer);
    if (newPath != path && IsFreeName(newPath, session.NameOf(newPath))) RenameTo(path, newPath);
}

// Free of files on disk and of entries of the project, so that renaming loses nothing.
bool FileCommands::IsFreeName(const std::string& path, const std::string& name) {
    // symlink_status with an error code does not throw. A dangling link counts as taken, and any
    // failure other than a missing file yields type none, which also counts as taken.
    std::error_code error;
    const OpenProject& project = *session.Project();
    if (std::filesystem::symlink_status(path, error).type() !=
            std::filesystem::file_type::not_found ||
        project.Lists(project.srcFiles, path) || project.Lists(project.editFiles, path)) {
        dialogs.ShowWarning(window, "A file named " + name + " already exists.");
        return false;
    }
    return true;
}

void FileCommands::RenameTo(const std::string& path, const std::string& newPath) {
    DocumentTab* tab = session.TabWithPath(path);
    // Saving or discarding comes before the rename on disk. Cancelling leaves the file, the lists
    // and the tab unchanged.
    if (tab != nullptr && !keeper.ConfirmDiscarding({tab}, window)) return;
    if (const std::optional<std::string> error = RenameWithoutReplacing(path, newPath)) {
        dialogs.ShowWarning(window, *error);
        return;
    }
    OpenProject& project = *session.Project();
    const std::string newName = project.RelativeNameOf(newPath);
    project.Rename(path, newName);
    if (tab != nullptr) {
        // Whether the tab was current, and its page number, are read before RemoveTab takes the
        // tab away. The reopened tab is then moved back to that page.
        const bool current = tab == session.CurrentTab();
        const int page = session.Notebook().page_num(*tab);
        session.RemoveTab(*tab);
        DocumentTab& renamed = keeper.OpenTab(newPath, newName, window);
        session.Notebook().reorder_child(renamed, page);
        if (current) session.ShowTab(renamed);
    }
    // The project file is saved even when the file had no tab.
    keeper.SaveProject(window);
}
