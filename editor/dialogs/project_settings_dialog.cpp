// The Project Settings dialog: its layout, the output folder chooser, the file list with
// "Open Selected" and "Remove Selected", and the settings it answers with. The main file
// cannot be removed; what else opening and removing do is the window's.
#include "dialogs/project_settings_dialog.h"

#include <gtkmm/label.h>

#include "dialogs/project_dialog_frame.h"
#include "project/open_project.h"

const char* const kRemoveFileQuestion = "Do you really want to remove this file from the project?";
const char* const kMainFileStays = "Tolva Basic: You cannot remove the main source file.";

ProjectSettingsDialog::ProjectSettingsDialog(Gtk::Window& parent, UserDialogs& dialogs,
                                             const OpenProject& project, ProjectFileActions& files)
    : dialogs(dialogs), project(project), files(files) {
    FrameProjectDialog(*this, parent, "Project settings...", 420);
    CreateWidgets();
    ConnectSignals();
}

// The widgets start from the project's current values. Nothing is written back here; Run hands the
// values to the caller.
void ProjectSettingsDialog::CreateWidgets() {
    outputDirEntry.set_text(project.outputDir);
    localURLEntry.set_text(project.localURL);
    headerCheck.set_active(project.compileHeader);
    traceCheck.set_active(project.traceCode);
    commentsCheck.set_active(project.outputComments);
    CreateFileList();
    PackWidgets();
    FinishProjectDialog(*this, box);
}

void ProjectSettingsDialog::CreateFileList() {
    // The rows go into the store before the view is given it as its model.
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
    // There is one row per srcFiles entry, in order. The name is shown as the project stores it,
    // and the path is the full path that RemoveSourceFile compares with the main file.
    for (const std::string& entry : project.srcFiles) {
        Gtk::TreeRow row = *fileStore->append();
        row[columns.name] = entry;
        row[columns.path] = project.FullPathOf(entry);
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
    // This is the only widget packed from the end, so it sits at the bottom.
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
    BrowseFolderInto(*this, dialogs, "Select output directory", outputDirEntry);
}

void ProjectSettingsDialog::Notify(const std::string& message) {
    dialogs.ShowWarning(*this, message);
}

Gtk::TreeView& ProjectSettingsDialog::FileList() { return fileView; }

// This reads the widgets when it is called, so it returns whatever they show after the dialog has
// been answered.
ProjectSettings ProjectSettingsDialog::Settings() const {
    return {outputDirEntry.get_text(), localURLEntry.get_text(), headerCheck.get_active(),
            traceCheck.get_active(), commentsCheck.get_active()};
}

std::optional<ProjectSettings> ProjectSettingsDialog::Run() {
    // One response ends the dialog, and the settings are not checked. Any response other than
    // Apply, including closing the window, leaves the project as it was.
    if (dialogs.RunDialog(*this) != Gtk::RESPONSE_APPLY) return std::nullopt;
    return Settings();
}

void ProjectSettingsDialog::OpenSourceFile() {
    // With no row selected, nothing happens. The column values are Glib::ustring and are converted
    // to std::string for the window.
    const Gtk::TreeIter selected = fileView.get_selection()->get_selected();
    if (!selected) return;
    const std::string name = Glib::ustring((*selected)[columns.name]);
    const std::string path = Glib::ustring((*selected)[columns.path]);
    files.OpenListedFile(*this, name, path);
}

void ProjectSettingsDialog::RemoveClicked() {
    // Selection is checked first so that no question is asked when there is nothing to remove.
    if (!fileView.get_selection()->get_selected()) return;
    if (dialogs.AskOkCancel(*this, kRemoveFileQuestion)) {
        RemoveSourceFile();
    }
}

// The file stays on disk; only the project forgets it.
void ProjectSettingsDialog::RemoveSourceFile() {
    // The selection is read again because the question ran a modal loop in between.
    const Gtk::TreeIter selected = fileView.get_selection()->get_selected();
    if (!selected) return;
    const std::string path = Glib::ustring((*selected)[columns.path]);
    // Comparing full paths finds the main file whatever its listed name. That row is never erased.
    if (path == project.MainFilePath()) {
        Notify(kMainFileStays);
        return;
    }
    // The row is erased only when the window reports that the file left the project, so the list
    // keeps matching the project when the user keeps unsaved text.
    if (files.RemoveListedFile(*this, path)) fileStore->erase(selected);
}
