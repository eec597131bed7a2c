// The Project Settings dialog: its layout, the output folder chooser, the file list with
// "Open Selected" and "Remove Selected", and Apply. Removing a file whose tab holds unsaved
// text asks to save or discard it first.
#include "dialogs/project_settings_dialog.h"

#include <gtkmm/label.h>
#include <gtkmm/notebook.h>

#include "dialogs/project_dialog_frame.h"
#include "documents/edit_view.h"
#include "project/project.h"
#include "project/project_paths.h"
#include "support/editor_state.h"
#include "window/tolva_editor.h"

ProjectSettingsDialog::ProjectSettingsDialog(TolvaEditor& editor) : editor(editor) {
    FrameProjectDialog(*this, editor, "Project settings...", 420);
    CreateWidgets();
    ConnectSignals();
}

void ProjectSettingsDialog::CreateWidgets() {
    outputDirEntry.set_text(currentProject->outputDir);
    localURLEntry.set_text(currentProject->localURL);
    headerCheck.set_active(currentProject->compileHeader);
    traceCheck.set_active(currentProject->traceCode);
    commentsCheck.set_active(currentProject->outputComments);
    CreateFileList();
    PackWidgets();
    FinishProjectDialog(*this, box);
}

void ProjectSettingsDialog::CreateFileList() {
    fileStore = Gtk::ListStore::create(columns);
    FillFileList();
    fileView.set_model(fileStore);
    fileView.append_column("Filename", columns.name);
    fileView.append_column("Path", columns.path);
    fileScroller.set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
    fileScroller.set_size_request(250, 150);
    fileScroller.add(fileView);
}

void ProjectSettingsDialog::FillFileList() {
    for (const std::string& entry : currentProject->srcFiles) {
        Gtk::TreeRow row = *fileStore->append();
        row[columns.name] = entry;
        row[columns.path] = FullPathOf(entry);
    }
}

void ProjectSettingsDialog::PackWidgets() {
    const auto addLabel = [this](const char* text) {
        box.pack_start(*Gtk::make_managed<Gtk::Label>(text), true, true, 0);
    };
    addLabel("Output Directory:");
    box.pack_start(outputDirEntry, true, true, 0);
    box.pack_start(browseButton, true, true, 0);
    addLabel("Local URL:");
    box.pack_start(localURLEntry, true, true, 0);
    addLabel("---------------");
    box.pack_start(headerCheck, true, true, 0);
    box.pack_start(traceCheck, true, true, 0);
    box.pack_start(commentsCheck, true, true, 0);
    addLabel("---------------");
    addLabel("Project files:");
    box.pack_start(fileScroller, true, true, 0);
    box.pack_start(openButton, true, true, 0);
    box.pack_end(removeButton, true, true, 0);
}

void ProjectSettingsDialog::ConnectSignals() {
    browseButton.signal_clicked().connect(
        sigc::mem_fun(*this, &ProjectSettingsDialog::BrowseOutputDirectory));
    openButton.signal_clicked().connect(
        sigc::mem_fun(*this, &ProjectSettingsDialog::OpenSourceFile));
    removeButton.signal_clicked().connect(
        sigc::mem_fun(*this, &ProjectSettingsDialog::RemoveClicked));
}

void ProjectSettingsDialog::BrowseOutputDirectory() {
    BrowseFolderInto(*this, editor.Dialogs(), "Select output directory", outputDirEntry);
}

void ProjectSettingsDialog::Notify(const std::string& message) {
    editor.Dialogs().ShowWarning(*this, message);
}

Gtk::TreeView& ProjectSettingsDialog::FileList() { return fileView; }

void ProjectSettingsDialog::on_response(int response) {
    if (response == Gtk::RESPONSE_APPLY) UpdateProject();
}

void ProjectSettingsDialog::UpdateProject() {
    currentProject->outputDir = outputDirEntry.get_text();
    currentProject->localURL = localURLEntry.get_text();
    currentProject->compileHeader = headerCheck.get_active();
    currentProject->traceCode = traceCheck.get_active();
    currentProject->outputComments = commentsCheck.get_active();
    currentProject->SaveProject();
}

void ProjectSettingsDialog::OpenSourceFile() {
    const Gtk::TreeIter selected = fileView.get_selection()->get_selected();
    if (!selected) return;
    const std::string name = Glib::ustring((*selected)[columns.name]);
    const std::string path = Glib::ustring((*selected)[columns.path]);
    if (const std::shared_ptr<EditView> document = editor.DocumentWithPath(path)) {
        Notify(name + " is already open in the editor.");
        notebook->set_current_page(document->page);
        return;
    }
    currentProject->editFiles.push_back(name);
    currentProject->SaveProject();
    editor.OpenTab(path, name, notebook->get_n_pages());
    notebook->set_current_page(notebook->get_n_pages() - 1);
}

void ProjectSettingsDialog::RemoveClicked() {
    if (!fileView.get_selection()->get_selected()) return;
    if (editor.Dialogs().AskOkCancel(*this,
                                     "Do you really want to remove this file from the project?")) {
        RemoveSourceFile();
    }
}

// The file stays on disk; only the project forgets it, and its tab closes.
void ProjectSettingsDialog::RemoveSourceFile() {
    const Gtk::TreeIter selected = fileView.get_selection()->get_selected();
    if (!selected) return;
    const std::string path = Glib::ustring((*selected)[columns.path]);
    if (path == FullPathOf(currentProject->mainFile)) {
        Notify("Tolva Basic: You cannot remove the main source file.");
        return;
    }
    if (const std::shared_ptr<EditView> document = editor.DocumentWithPath(path)) {
        if (!editor.ConfirmDiscarding({document}, *this)) return;
        editor.RemoveDocument(document->page);
    }
    RemoveFirstEntryNaming(currentProject->editFiles, path);
    RemoveFirstEntryNaming(currentProject->srcFiles, path);
    currentProject->SaveProject();
    notebook->show_all();
    fileStore->erase(selected);
}
