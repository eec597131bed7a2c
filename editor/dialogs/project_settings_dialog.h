// ProjectSettingsDialog: edits the settings the translator is started with (output folder,
// local address, header, trace and comments) and lists the project's source files, from
// which a file can be opened in a tab or removed from the project. Apply saves the
// settings; the file list acts at once and saves the project each time.
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/dialog.h>
#include <gtkmm/entry.h>
#include <gtkmm/liststore.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/treeview.h>

class TolvaEditor;

class ProjectSettingsDialog : public Gtk::Dialog {
public:
    explicit ProjectSettingsDialog(TolvaEditor& editor);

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
    void UpdateProject();
    // Like the main window's Notify, over this dialog.
    void Notify(const std::string& message);

    // The list of the project's files, one row per source file: "Filename" and "Path".
    Gtk::TreeView& FileList();

protected:
    void on_response(int response) override;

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

    TolvaEditor& editor;
    Gtk::Box box{Gtk::ORIENTATION_VERTICAL, 5};
    Gtk::Button browseButton{"Browse"};
    FileColumns columns;
    Glib::RefPtr<Gtk::ListStore> fileStore;
    Gtk::TreeView fileView;
    Gtk::ScrolledWindow fileScroller;
    Gtk::Button openButton{"Open Selected"};
    Gtk::Button removeButton{"Remove Selected"};
};
