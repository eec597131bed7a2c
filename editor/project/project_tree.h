// ProjectTree: the side panel that lists the open project's source files as a tree of
// folders, the main file in bold. Activating a file, and the commands of its context menu,
// are only announced through signals: the window carries them out with its own commands
// and questions.
#pragma once

#include <gtkmm/menu.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/treestore.h>
#include <gtkmm/treeview.h>

#include <set>
#include <string>
#include <vector>

class ProjectTree : public Gtk::ScrolledWindow {
public:
    ProjectTree();

    // Lists `sourceFiles`, names relative to `projectFolder` as the project keeps them ("/"
    // between folders), marking `mainFile`. Every folder starts open.
    void Show(const std::string& projectFolder, const std::vector<std::string>& sourceFiles,
              const std::string& mainFile);
    // Lists the open project's files again after a change: folders stay open or closed as
    // the user left them; folders new to the list start open.
    void Refresh(const std::vector<std::string>& sourceFiles, const std::string& mainFile);
    // Lists nothing, as while no project is open.
    void Clear();

    // The full path of the selected file; empty when a folder or nothing is selected.
    std::string SelectedFile();
    // Selects the file at `fullPath`; false when it is not listed.
    bool SelectFile(const std::string& fullPath);

    // A file was activated (double click or Enter): its full path.
    sigc::signal<void(const std::string&)>& signal_file_activated();
    // Context menu commands; Remove and Rename carry the selected file's full path.
    sigc::signal<void()>& signal_new_file();
    sigc::signal<void()>& signal_open_file();
    sigc::signal<void(const std::string&)>& signal_remove_file();
    sigc::signal<void(const std::string&)>& signal_rename_file();

    struct Columns : Gtk::TreeModelColumnRecord {
        Columns();
        Gtk::TreeModelColumn<Glib::ustring> name;
        Gtk::TreeModelColumn<std::string> folderPath;  // relative; for folders only
        Gtk::TreeModelColumn<std::string> filePath;    // full; for files only
        Gtk::TreeModelColumn<int> weight;              // bold for the main file
        Gtk::TreeModelColumn<Glib::ustring> iconName;
    };
    const Columns columns;
    Glib::RefPtr<Gtk::TreeStore> store;
    Gtk::TreeView view;
    Gtk::Menu menu;
    Gtk::MenuItem newFileItem{"New file"};
    Gtk::MenuItem openFileItem{"Open file"};
    Gtk::MenuItem removeItem{"Remove"};
    Gtk::MenuItem renameItem{"Rename"};

private:
    struct Folder;
    void SetUpView();
    void SetUpMenu();
    void Fill(const Folder& folder, const Gtk::TreeNodeChildren& rows, const std::string& mainFile);
    void OpenFolders(const Gtk::TreeNodeChildren& rows, const std::set<std::string>& closed);
    void CollectClosedFolders(const Gtk::TreeNodeChildren& rows, std::set<std::string>& closed);
    void OnRowActivated(const Gtk::TreeModel::Path& path);
    bool OnButtonPress(GdkEventButton* event);
    void UpdateMenu();

    std::string projectFolder;
    sigc::signal<void(const std::string&)> fileActivated;
    sigc::signal<void()> newFile;
    sigc::signal<void()> openFile;
    sigc::signal<void(const std::string&)> removeFile;
    sigc::signal<void(const std::string&)> renameFile;
};
