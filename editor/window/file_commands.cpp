// The file commands of the main window: new, open, save, save all and close. They keep the
// tabs, `documents` and the project's editFiles and srcFiles in step, and save the project
// file after every change of those lists. None of them acts without an open project. A
// save asks first when another program changed the file.
#include <gtkmm/notebook.h>

#include "documents/edit_view.h"
#include "project/project.h"
#include "project/project_paths.h"
#include "support/editor_state.h"
#include "support/file_io.h"
#include "window/tolva_editor.h"

namespace {

FileChooserRequest SourceFileChooser(FileChooserKind kind, const std::string& title,
                                     const std::string& acceptLabel) {
    FileChooserRequest request;
    request.kind = kind;
    request.title = title;
    request.acceptLabel = acceptLabel;
    request.filterName = "TolvaBasic Source Files (*.tol)";
    request.filterPattern = "*.tol";
    request.startFolder = projectPath;
    return request;
}

// A name that already ends in "tol", with or without a dot before it, keeps it.
std::string WithSourceSuffix(const std::string& path) {
    if (path.size() < 4 || path.compare(path.size() - 3, 3, "tol") != 0) return path + ".tol";
    return path;
}

// Lists the file in the project before it is created, so a file that cannot be created stays
// listed, as the project file then records it.
void AddNewFile(TolvaEditor& window, const std::string& path) {
    CProject& project = *currentProject;
    const std::string name = RelativeNameOf(path);
    project.srcFiles.push_back(name);
    project.editFiles.push_back(name);
    project.SaveProject();
    const FileCreation created =
        CreateNewFile(path, NewSourceText(project.appName, name, project.companyName));
    if (created.error.empty()) {
        window.OpenTab(path, name, notebook->get_n_pages());
    } else {
        window.Notify(created.error);
    }
}

}  // namespace

void TolvaEditor::on_new_file_clicked() {
    if (!currentProject) return;
    FileChooserRequest request =
        SourceFileChooser(FileChooserKind::Save, "Choose new source file...", "gtk-save");
    request.proposedName = "untitled.tol";
    const std::optional<std::string> chosen = dialogs.ChooseFile(*this, request);
    if (!chosen) return;
    if (!IsInProjectFolder(*chosen)) {
        Notify("New file must be in project root folder.");
        return;
    }
    const std::string path = WithSourceSuffix(*chosen);
    if (ListNames(currentProject->srcFiles, path)) {
        Notify("File already exists in project.");
        return;
    }
    AddNewFile(*this, path);
}

void TolvaEditor::on_open_clicked() {
    if (!currentProject) return;
    const std::optional<std::string> chosen = dialogs.ChooseFile(
        *this,
        SourceFileChooser(FileChooserKind::Open, "Open existing source file...", "gtk-open"));
    if (!chosen) return;
    if (!IsInProjectFolder(*chosen)) {
        Notify("File to open must be located in the project root folder.");
        return;
    }
    if (ListNames(currentProject->editFiles, *chosen)) {
        Notify("File already opened in the editor.");
        return;
    }
    AddOpenFile(*chosen);
}

// Lists the file among the project's open files, and among its source files when it is not
// one yet, saves the project and opens the file's tab.
void TolvaEditor::AddOpenFile(const std::string& path) {
    const std::string name = RelativeNameOf(path);
    if (!ListNames(currentProject->srcFiles, path)) currentProject->srcFiles.push_back(name);
    currentProject->editFiles.push_back(name);
    currentProject->SaveProject();
    OpenTab(path, name, notebook->get_n_pages());
}

void TolvaEditor::on_save_clicked() {
    if (!currentProject) return;
    if (const std::shared_ptr<EditView> document = CurrentDocument()) {
        SaveDocument(*document, *this);
    }
}

void TolvaEditor::on_save__all_clicked() {
    if (currentProject) SaveDocuments();
}

void TolvaEditor::on_close_file_clicked() { CloseFileOnPage(notebook->get_current_page()); }

// Unsaved text of the closed document is saved or discarded as the user answers first.
void TolvaEditor::CloseFileOnPage(int page) {
    if (!currentProject) return;
    if (notebook->get_n_pages() == 1) {
        Notify("Project must have at least one source file open.");
        return;
    }
    if (page < 0 || page >= static_cast<int>(documents.size())) return;
    const std::shared_ptr<EditView> document = documents[page];
    if (!ConfirmDiscarding({document})) return;
    RemoveDocument(page);
    RemoveFirstEntryNaming(currentProject->editFiles, document->filePath);
    currentProject->SaveProject();
    notebook->show_all();
}
