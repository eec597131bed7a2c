// The New Project dialog: its layout, the two folder choosers, and Apply, which replaces
// the editor-wide project state with the new project.
#include "dialogs/new_project_dialog.h"

#include <gtkmm/label.h>
#include <gtkmm/notebook.h>

#include <iostream>

#include "dialogs/project_dialog_frame.h"
#include "project/project.h"
#include "project/project_paths.h"
#include "support/editor_state.h"
#include "support/file_io.h"
#include "window/tolva_editor.h"

NewProjectDialog::NewProjectDialog(TolvaEditor& editor) : editor(editor) {
    FrameProjectDialog(*this, editor, "New project...", 370);
    CreateWidgets();
    ConnectSignals();
}

void NewProjectDialog::CreateWidgets() {
    const auto addLabel = [this](const char* text, bool grows) {
        box.pack_start(*Gtk::make_managed<Gtk::Label>(text), grows, true, 0);
    };
    addLabel("Project Name:", false);
    box.pack_start(nameEntry, true, true, 0);
    addLabel("Author Name:", true);
    box.pack_start(authorEntry, true, true, 0);
    addLabel("Project folder:", true);
    box.pack_start(projectDirEntry, true, true, 0);
    box.pack_start(browseProjectButton, true, true, 0);
    addLabel("---------------", true);
    addLabel("Output Directory:", true);
    box.pack_start(outputDirEntry, true, true, 0);
    box.pack_start(browseOutputButton, true, true, 0);
    addLabel("Local URL:", true);
    box.pack_end(localURLEntry, true, true, 0);
    FinishProjectDialog(*this, box);
}

void NewProjectDialog::ConnectSignals() {
    browseProjectButton.signal_clicked().connect(
        sigc::mem_fun(*this, &NewProjectDialog::BrowseProjectDirectory));
    browseOutputButton.signal_clicked().connect(
        sigc::mem_fun(*this, &NewProjectDialog::BrowseOutputDirectory));
}

void NewProjectDialog::BrowseProjectDirectory() {
    BrowseFolderInto(*this, editor.Dialogs(), "Select project directory", projectDirEntry);
}

void NewProjectDialog::BrowseOutputDirectory() {
    BrowseFolderInto(*this, editor.Dialogs(), "Select output directory", outputDirEntry);
}

void NewProjectDialog::on_response(int response) {
    if (response == Gtk::RESPONSE_APPLY) UpdateNewProject();
}

void NewProjectDialog::UpdateNewProject() {
    const std::string name = nameEntry.get_text();
    projectPath = projectDirEntry.get_text();
    projectFilePath = projectPath + "/" + name + ".tpr";
    currentProject = std::make_shared<CProject>();
    currentProject->CreateNewProject(name, authorEntry.get_text(), outputDirEntry.get_text(),
                                     localURLEntry.get_text());
    currentProject->editFiles.push_back(currentProject->mainFile);
    currentProject->srcFiles.push_back(currentProject->mainFile);
    currentProject->SaveProject();
    CreateMainFile(FullPathOf(currentProject->mainFile));
}

// A main file that is already in the folder is kept as it is and opened like a new one.
void NewProjectDialog::CreateMainFile(const std::string& mainPath) {
    const CProject& project = *currentProject;
    const FileCreation created = CreateNewFile(
        mainPath, NewSourceText(project.appName, project.mainFile, project.companyName));
    if (!created.error.empty() && !created.existed) {
        std::cout << "Tolva Editor Error: " << created.error << "\n";
        editor.Notify(created.error);
        return;
    }
    editor.OpenTab(mainPath, project.mainFile, notebook->get_n_pages());
}
