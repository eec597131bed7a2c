// The New Project dialog: its layout, the two folder choosers, and the checks Apply makes.
// A name may not be empty (it would make hidden ".tpr" and ".tol" files) nor hold "/"; the
// project folder is taken below the working folder when it is relative.
#include "dialogs/new_project_dialog.h"

#include <gtkmm/label.h>

#include <filesystem>
#include <system_error>

#include "dialogs/project_dialog_frame.h"

namespace {

// Empty stays empty, so that CanMakeAProject asks for a folder instead of taking the working
// folder. A relative path is resolved against the working folder, and lexically_normal drops "."
// and ".." steps without reading the disk. For example, in /home/u the text "proj/../work/"
// becomes "/home/u/work/", and then "/home/u/work".
std::string FullFolderPath(const std::string& typed) {
    if (typed.empty()) return typed;
    std::string folder = std::filesystem::absolute(typed).lexically_normal().string();
    // The size check keeps the root "/" as it is; any other trailing "/" left by normalising is
    // dropped.
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace

NewProjectDialog::NewProjectDialog(Gtk::Window& parent, UserDialogs& dialogs) : dialogs(dialogs) {
    FrameProjectDialog(*this, parent, "New project...", 370);
    CreateWidgets();
    ConnectSignals();
}

void NewProjectDialog::CreateWidgets() {
    // `grows` is pack_start's expand flag. Only the first label is packed without it. Each label
    // is managed, so the box owns it.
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
    // This is the only widget packed from the end, so it stays the lowest one in the box.
    box.pack_end(localURLEntry, true, true, 0);
    // This comes after all packing, because FinishProjectDialog shows the children that are in the
    // box by then.
    FinishProjectDialog(*this, box);
}

void NewProjectDialog::ConnectSignals() {
    browseProjectButton.signal_clicked().connect(
        sigc::mem_fun(*this, &NewProjectDialog::BrowseProjectDirectory));
    browseOutputButton.signal_clicked().connect(
        sigc::mem_fun(*this, &NewProjectDialog::BrowseOutputDirectory));
}

void NewProjectDialog::BrowseProjectDirectory() {
    BrowseFolderInto(*this, dialogs, "Select project directory", projectDirEntry);
}

void NewProjectDialog::BrowseOutputDirectory() {
    BrowseFolderInto(*this, dialogs, "Select output directory", outputDirEntry);
}

// Only the project folder is made a full path; the output folder is handed on as typed.
NewProjectEntries NewProjectDialog::Entries() const {
    return {nameEntry.get_text(), authorEntry.get_text(),
            FullFolderPath(projectDirEntry.get_text()), outputDirEntry.get_text(),
            localURLEntry.get_text()};
}

bool NewProjectDialog::Run(const Create& create) {
    // Each Apply reads the entries again, and the dialog stays open with the text kept. Close, or
    // any response other than Apply, ends the loop with false.
    while (dialogs.RunDialog(*this) == Gtk::RESPONSE_APPLY) {
        const NewProjectEntries entries = Entries();
        // CanMakeAProject has already shown why, so the loop simply waits for the next answer.
        if (!CanMakeAProject(entries)) continue;
        const std::optional<std::string> problem = create(entries);
        if (!problem) return true;
        dialogs.ShowWarning(*this, *problem);
    }
    return false;
}

// The checks run cheapest first, and only the last one touches the disk. For example, "a/b" is
// refused before the folder is looked at.
bool NewProjectDialog::CanMakeAProject(const NewProjectEntries& entries) {
    if (entries.name.empty()) {
        dialogs.ShowWarning(*this, "The project needs a name.");
        return false;
    }
    if (entries.name.find('/') != std::string::npos) {
        dialogs.ShowWarning(*this, "A project name cannot contain \"/\".");
        return false;
    }
    if (entries.folder.empty()) {
        dialogs.ShowWarning(*this, "Choose the folder to create the project in.");
        return false;
    }
    return HasFolder(entries.folder);
}

// A missing folder is created, with the folders above it, when the user agrees.
bool NewProjectDialog::HasFolder(const std::string& folder) {
    // The error_code overloads report an unreadable path as "not a directory" and "not existing"
    // instead of throwing, so such a path ends at the question below.
    std::error_code problem;
    if (std::filesystem::is_directory(folder, problem)) return true;
    if (std::filesystem::exists(folder, problem)) {
        dialogs.ShowWarning(*this, "'" + folder + "' is not a folder.");
        return false;
    }
    // Declining leaves the dialog open for another folder.
    if (!dialogs.AskOkCancel(*this, "The folder '" + folder + "' does not exist.\n\nCreate it?")) {
        return false;
    }
    // create_directories clears `problem` on success, so an error left by the checks above does
    // not count as a failure here.
    std::filesystem::create_directories(folder, problem);
    if (problem) {
        dialogs.ShowWarning(*this,
                            "Cannot create the folder '" + folder + "': " + problem.message());
        return false;
    }
    return true;
}
