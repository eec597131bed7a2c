// A new project is made only from entries its dialog checked: the main source file first
// (one already there is kept and opened as it is), then the project file; the project opens
// once both are on disk, so a failure leaves no project half open.
#include "window/project_commands.h"

#include <iostream>

#include "support/desktop_open.h"
#include "support/file_io.h"

namespace {

// Each question comes before any closing, and a No leaves the open project as it is.
const char* const kNewProjectQuestion =
    "There is a project already opened...\n\nWould you still like to create a new project?";
const char* const kOpenProjectQuestion =
    "There is a project already opened...\n\nWould you still like to open a project?";

// No start folder or kind is set, so those fields keep the request's defaults.
FileChooserRequest ProjectFileChooser() {
    FileChooserRequest request;
    request.title = "Choose project file...";
    request.acceptLabel = "gtk-open";
    request.filterName = "TolvaBasic Project Files (*.tpr)";
    request.filterPattern = "*.tpr";
    return request;
}

}  // namespace

ProjectCommands::ProjectCommands(Gtk::Window& window, UserDialogs& dialogs, Session& session,
                                 DocumentKeeper& keeper, ProjectRunner& runner)
    : window(window), dialogs(dialogs), session(session), keeper(keeper), runner(runner) {}

void ProjectCommands::NewProject() {
    // The question is asked only when a project is open.
    if (session.Project() && !CloseAfterAsking(kNewProjectQuestion)) return;
    NewProjectDialog dialog(window, dialogs);
    // The dialog calls Create with its checked entries. It gets back an error text, or nullopt
    // once the project is open.
    dialog.Run([this](const NewProjectEntries& entries) { return Create(entries); });
}

void ProjectCommands::OpenExistingProject() {
    if (session.Project() && !CloseAfterAsking(kOpenProjectQuestion)) return;
    ChooseAndOpenProject();
}

void ProjectCommands::OpenRecentProject(const std::string& path) {
    if (session.Project() && !CloseAfterAsking(kOpenProjectQuestion)) return;
    OpenProjectFile(path);
}

// True when the user confirmed `question` and the open project was closed.
bool ProjectCommands::CloseAfterAsking(const std::string& question) {
    // The question comes first and the unsaved tabs second. A refusal at either step returns false
    // with the project still open.
    if (!dialogs.AskOkCancel(window, question) ||
        !keeper.ConfirmDiscarding(session.Tabs(), window)) {
        return false;
    }
    CloseProject();
    return true;
}

std::optional<std::string> ProjectCommands::Create(const NewProjectEntries& entries) {
    CProject settings;
    settings.CreateNewProject(entries.name, entries.author, entries.outputDir, entries.localURL);
    // The main file goes into both lists before anything is written, so the saved project file
    // lists it and opens it.
    settings.editFiles.push_back(settings.mainFile);
    settings.srcFiles.push_back(settings.mainFile);
    // The project file sits in the chosen folder under the project name: folder "/x" and name
    // "game" give "/x/game.tpr".
    auto project = std::make_unique<OpenProject>(entries.folder + "/" + entries.name + ".tpr",
                                                 std::move(settings));
    const FileCreation created =
        CreateNewFile(project->MainFilePath(),
                      NewSourceText(project->appName, project->mainFile, project->companyName));
    // A main file that already existed is kept even when creating it reported an error. Any other
    // creation error ends here, before the project file is written.
    if (!created.error.empty() && !created.existed) {
        std::cout << "Tolva Editor Error: " << created.error << "\n";
        return created.error;
    }
    if (std::optional<std::string> error = project->Save()) return error;
    // The path and the name are copied before the project is moved into the session.
    const std::string mainPath = project->MainFilePath();
    const std::string mainFile = project->mainFile;
    session.SetProject(std::move(project));
    keeper.OpenTab(mainPath, mainFile, window);
    return std::nullopt;
}

void ProjectCommands::ChooseAndOpenProject() {
    if (const std::optional<std::string> chosen =
            dialogs.ChooseFile(window, ProjectFileChooser())) {
        OpenProjectFile(*chosen);
    }
}

void ProjectCommands::OpenProjectFile(const std::string& path) {
    ProjectOpening opening = OpenProjectAt(path);
    if (!opening.project) {
        dialogs.ShowWarning(window, opening.problem);
        return;
    }
    // The list is copied before the project is moved. Each entry then opens as a tab under its
    // relative name, in list order.
    const std::vector<std::string> openFiles = opening.project->editFiles;
    session.SetProject(std::move(opening.project));
    for (const std::string& entry : openFiles) {
        keeper.OpenTab(session.Project()->FullPathOf(entry), entry, window);
    }
}

void ProjectCommands::CloseProject() {
    // The runner is ended first, while the session still holds the project.
    runner.EndEverything();
    session.CloseProject();
}

void ProjectCommands::EditSettings() {
    ProjectSettingsDialog dialog(window, dialogs, *session.Project(), *this);
    const std::optional<ProjectSettings> settings = dialog.Run();
    if (!settings) return;
    OpenProject& project = *session.Project();
    // Only these five settings are taken from the dialog. The project file is saved with the
    // dialog as the parent of any warning.
    project.outputDir = settings->outputDir;
    project.localURL = settings->localURL;
    project.compileHeader = settings->compileHeader;
    project.traceCode = settings->traceCode;
    project.outputComments = settings->outputComments;
    keeper.SaveProject(dialog);
}

void ProjectCommands::ExploreFolder() { OpenInFileManager(session.Project()->Folder()); }

// The folder the translator writes into, wherever outputDir is taken from.
void ProjectCommands::ExploreOutput() { OpenInFileManager(session.Project()->OutputFolder()); }

void ProjectCommands::OpenListedFile(Gtk::Window& dialog, const std::string& name,
                                     const std::string& path) {
    // A file that is already open is only shown, with a warning over the dialog. Otherwise it
    // joins editFiles but not srcFiles, and the project is saved before its tab opens.
    if (DocumentTab* open = session.TabWithPath(path)) {
        dialogs.ShowWarning(dialog, name + " is already open in the editor.");
        session.ShowTab(*open);
        return;
    }
    OpenProject& project = *session.Project();
    project.editFiles.push_back(name);
    keeper.SaveProject(dialog);
    session.ShowTab(keeper.OpenTab(path, name, dialog));
}

void ProjectCommands::RemoveFile(const std::string& path) {
    // The user is asked before the main-file check, so an attempt to remove the main file warns
    // only after a yes.
    if (!dialogs.AskOkCancel(window, kRemoveFileQuestion)) return;
    if (path == session.Project()->MainFilePath()) {
        dialogs.ShowWarning(window, kMainFileStays);
        return;
    }
    RemoveListedFile(window, path);
}

bool ProjectCommands::RemoveListedFile(Gtk::Window& dialog, const std::string& path) {
    if (DocumentTab* open = session.TabWithPath(path)) {
        // Cancelling the question about unsaved text returns false and leaves both lists as they
        // are. The file on disk is not touched here.
        if (!keeper.ConfirmDiscarding({open}, dialog)) return false;
        session.RemoveTab(*open);
    }
    OpenProject& project = *session.Project();
    project.Unlist(project.editFiles, path);
    project.Unlist(project.srcFiles, path);
    keeper.SaveProject(dialog);
    return true;
}
