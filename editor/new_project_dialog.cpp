// The New Project dialog: its layout, the two folder choosers, and Apply, which replaces
// the editor-wide project state with the new project.
#include "new_project_dialog.h"

#include <gtkmm/label.h>
#include <gtkmm/notebook.h>

#include <iostream>

#include "editor_state.h"
#include "file_io.h"
#include "project.h"
#include "project_paths.h"
#include "tolva_editor.h"

// The entry keeps its text when the chooser gives back no folder.
void BrowseFolderInto(Gtk::Window& parent, UserDialogs& dialogs, const std::string& title,
                      Gtk::Entry& entry) {
    if (const std::optional<std::string> folder = dialogs.ChooseFolder(parent, title)) {
        entry.set_text(*folder);
    }
}

// The dialog is modal and transient for the editor window, so the editor takes no input while it
// is open.
NewProjectDialog::NewProjectDialog(TolvaEditor& editor) : editor(editor) {
    set_title("New project...");
    set_transient_for(editor);
    set_modal(true);
    set_border_width(5);
    set_default_size(250, 370);
    CreateWidgets();
    ConnectSignals();
}

void NewProjectDialog::CreateWidgets() {
    // `grows` is the label's expand setting: only the first label stays at its natural height,
    // while the others share spare room with the entries.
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
    // The URL entry is packed from the end, so it sits last, below its label.
    box.pack_end(localURLEntry, true, true, 0);
    get_content_area()->pack_start(box, false, true, 0);
    get_content_area()->set_spacing(5);
    add_button("gtk-close", Gtk::RESPONSE_CLOSE);
    add_button("gtk-apply", Gtk::RESPONSE_APPLY);
    show_all_children();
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
    // Only Apply acts here; Close and any other response change nothing.
    if (response == Gtk::RESPONSE_APPLY) UpdateNewProject();
}

void NewProjectDialog::UpdateNewProject() {
    const std::string name = nameEntry.get_text();
    projectPath = projectDirEntry.get_text();
    // The project file is named after the project in the chosen folder: folder "/work/site" and
    // name "Demo" give "/work/site/Demo.tpr".
    projectFilePath = projectPath + "/" + name + ".tpr";
    currentProject = std::make_shared<CProject>();
    currentProject->CreateNewProject(name, authorEntry.get_text(), outputDirEntry.get_text(),
                                     localURLEntry.get_text());
    // The main file, named from the project name (for example "Demo.tol"), goes into both lists
    // before saving, so the written project already lists it.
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
        // The error goes to standard output and to the user, and no tab is opened.
        std::cout << "Tolva Editor Error: " << created.error << "\n";
        editor.Notify(created.error);
        return;
    }
    // The new tab's position is the notebook's current page count, which puts it after every open
    // tab.
    editor.OpenTab(mainPath, project.mainFile, notebook->get_n_pages());
}
