// The project commands of the main window: create, open and close a project, edit its
// settings, and show its folder or its output folder in the file manager. Replacing an open
// project asks first, and unsaved text is saved or discarded as the user answers; a cancel
// at either question leaves the open project as it was.
#include <gtkmm/notebook.h>

#include "dialogs/new_project_dialog.h"
#include "dialogs/project_settings_dialog.h"
#include "project/project.h"
#include "project/project_paths.h"
#include "support/desktop_open.h"
#include "support/editor_state.h"
#include "window/tolva_editor.h"

namespace {

const char* const kNewProjectQuestion =
    "There is a project already opened...\n\nWould you still like to create a new project?";
const char* const kOpenProjectQuestion =
    "There is a project already opened...\n\nWould you still like to open a project?";

FileChooserRequest ProjectFileChooser() {
    FileChooserRequest request;
    request.title = "Choose project file...";
    request.acceptLabel = "gtk-open";
    request.filterName = "TolvaBasic Project Files (*.tpr)";
    request.filterPattern = "*.tpr";
    return request;
}

}  // namespace

void TolvaEditor::on_new_project_clicked() {
    if (currentProject && !CloseProjectAfterAsking(kNewProjectQuestion)) return;
    RunNewProjectDialog();
}

void TolvaEditor::on_open_project_clicked() {
    if (currentProject && !CloseProjectAfterAsking(kOpenProjectQuestion)) return;
    openProject();
}

// True when the user confirmed `question` and the open project was closed.
bool TolvaEditor::CloseProjectAfterAsking(const std::string& question) {
    if (!dialogs.AskOkCancel(*this, question) || !ConfirmDiscarding(documents)) return false;
    closeProject();
    return true;
}

void TolvaEditor::RunNewProjectDialog() {
    NewProjectDialog dialog(*this);
    dialogs.RunDialog(dialog);
}

void TolvaEditor::openProject() {
    if (const std::optional<std::string> chosen = dialogs.ChooseFile(*this, ProjectFileChooser())) {
        OpenProjectFile(*chosen);
    }
}

void TolvaEditor::OpenProjectFile(const std::string& path) {
    currentProject = std::make_shared<CProject>();
    currentProject->LoadProject(path);
    const std::vector<std::string> openFiles = currentProject->editFiles;
    for (std::size_t i = 0; i < openFiles.size(); ++i) {
        OpenTab(FullPathOf(openFiles[i]), openFiles[i], static_cast<int>(i));
    }
}

// The local server of the project's site ends with it.
void TolvaEditor::closeProject() {
    runner.CloseProject();
    projectFilePath.clear();
    projectPath.clear();
    currentProject.reset();
    for (int page = notebook->get_n_pages() - 1; page >= 0; --page) notebook->remove_page(page);
    documents.clear();
}

void TolvaEditor::on_open_project_dir_clicked() {
    if (currentProject) OpenInFileManager(projectPath);
}

void TolvaEditor::on_open_output_dir_clicked() {
    if (currentProject) OpenInFileManager(currentProject->outputDir);
}

void TolvaEditor::on_project_settings_clicked() {
    if (!currentProject) return;
    ProjectSettingsDialog dialog(*this);
    dialogs.RunDialog(dialog);
}
