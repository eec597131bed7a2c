// NewProjectDialog: asks for the name, author, folder, output folder and local address of a
// new project and, on Apply, makes it the open project: it writes the project file, creates
// the main source file in the chosen folder (or keeps the one already there) and opens it
// in a tab. The folder must exist; nothing is validated.
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/dialog.h>
#include <gtkmm/entry.h>

class TolvaEditor;

class NewProjectDialog : public Gtk::Dialog {
public:
    explicit NewProjectDialog(TolvaEditor& editor);

    Gtk::Entry nameEntry;
    Gtk::Entry authorEntry;
    Gtk::Entry projectDirEntry;
    Gtk::Entry outputDirEntry;
    Gtk::Entry localURLEntry;

    void CreateWidgets();
    void ConnectSignals();
    void BrowseProjectDirectory();
    void BrowseOutputDirectory();
    void UpdateNewProject();

protected:
    void on_response(int response) override;

private:
    void CreateMainFile(const std::string& mainPath);

    TolvaEditor& editor;
    Gtk::Box box{Gtk::ORIENTATION_VERTICAL, 5};
    Gtk::Button browseOutputButton{"Browse"};
    Gtk::Button browseProjectButton{"Browse"};
};
