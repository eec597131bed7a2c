// ProjectSettingsDialog: edits the settings the translator is started with (output folder,
// local address, header, trace and comments) and lists the project's source files, from
// which a file can be opened in a tab or removed from the project. Apply answers with the
// settings, which its caller takes over and saves; the file list acts at once through the
// caller's ProjectFileActions, with messages shown over the dialog.
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/dialog.h>
#include <gtkmm/entry.h>
#include <gtkmm/liststore.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/treeview.h>

#include <optional>
#include <string>

#include "support/user_dialogs.h"

class OpenProject;

// The question asked before a file leaves the project, and the answer when it is the main
// file; the project tree's Remove asks the same.
extern const char* const kRemoveFileQuestion;
extern const char* const kMainFileStays;

// The settings the dialog edits.
struct ProjectSettings {
    std::string outputDir;
    std::string localURL;
    bool compileHeader = false;
    bool traceCode = false;
    bool outputComments = false;
};

// What the file list's buttons ask of the window behind the dialog.
class ProjectFileActions {
public:
    virtual ~ProjectFileActions() = default;
    // Opens the project's file `name` (at the full path `path`) in a tab and shows it, or
    // shows the tab it has; messages go over `dialog`.
    virtual void OpenListedFile(Gtk::Window& dialog, const std::string& name,
                                const std::string& path) = 0;
    // Takes the file at `path` out of the project and closes its tab; false when it stays
    // because the user kept its unsaved text.
    virtual bool RemoveListedFile(Gtk::Window& dialog, const std::string& path) = 0;
};

class ProjectSettingsDialog : public Gtk::Dialog {
public:
    ProjectSettingsDialog(Gtk::Window& parent, UserDialogs& dialogs, const OpenProject& project,
                          ProjectFileActions& files);

    Gtk::Entry outputDirEntry;
    Gtk::Entry localURLEntry;
    Gtk::CheckButton headerCheck{"Compile Tolva Header"};
    Gtk::CheckButton commentsCheck{"Output Comments"};
    Gtk::CheckButton traceCheck{"Trace Tolva Code"};

    void CreateWidgets();
    void ConnectSignals();
    void BrowseOutputDirectory();
    void OpenSourceFile();
    void RemoveClicked();
    void RemoveSourceFile();
    // Like the main window's Notify, over this dialog.
    void Notify(const std::string& message);

    // The settings as the dialog's widgets show them.
    ProjectSettings Settings() const;

    // Runs the dialog until it is answered: the settings on Apply, nothing otherwise.
    std::optional<ProjectSettings> Run();

    // The list of the project's files, one row per source file: "Filename" and "Path".
    Gtk::TreeView& FileList();

private:
    struct FileColumns : Gtk::TreeModelColumnRecord {
        FileColumns() {
            add(name);
            add(path);
        }
        Gtk::TreeModelColumn<Glib::ustring> name;
        Gtk::TreeModelColumn<Glib::ustring> path;
    };

    void FillFileList();
    void CreateFileList();
    void PackWidgets();

    UserDialogs& dialogs;
    const OpenProject& project;
    ProjectFileActions& files;
    Gtk::Box box{Gtk::ORIENTATION_VERTICAL, 5};
    Gtk::Button browseButton{"Browse"};
    FileColumns columns;
    Glib::RefPtr<Gtk::ListStore> fileStore;
    Gtk::TreeView fileView;
    Gtk::ScrolledWindow fileScroller;
    Gtk::Button openButton{"Open Selected"};
    Gtk::Button removeButton{"Remove Selected"};
};
