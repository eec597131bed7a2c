// NewProjectDialog: asks for the name, author, folder, output folder and local address of a
// new project. It checks its entries before anything is created (a name, and a project
// folder that exists or that it creates when the user agrees), and hands entries that can
// make a project to its caller, which makes it. Whatever stands in the way is shown over the
// dialog, which stays open for a correction.
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/dialog.h>
#include <gtkmm/entry.h>

#include <functional>
#include <optional>
#include <string>

#include "support/user_dialogs.h"

// What the dialog asks for; the folder as a full path without a trailing "/".
struct NewProjectEntries {
    std::string name;
    std::string author;
    std::string folder;
    std::string outputDir;
    std::string localURL;
};

class NewProjectDialog : public Gtk::Dialog {
public:
    // Makes the project of the entries; returns why it could not.
    using Create = std::function<std::optional<std::string>(const NewProjectEntries&)>;

    NewProjectDialog(Gtk::Window& parent, UserDialogs& dialogs);

    Gtk::Entry nameEntry;
    Gtk::Entry authorEntry;
    Gtk::Entry projectDirEntry;
    Gtk::Entry outputDirEntry;
    Gtk::Entry localURLEntry;

    void CreateWidgets();
    void ConnectSignals();
    void BrowseProjectDirectory();
    void BrowseOutputDirectory();

    NewProjectEntries Entries() const;

    // Runs the dialog until it is closed, or until Apply found entries that can make a
    // project and `create` made it; true in the latter case.
    bool Run(const Create& create);

private:
    bool CanMakeAProject(const NewProjectEntries& entries);
    bool HasFolder(const std::string& folder);

    UserDialogs& dialogs;
    Gtk::Box box{Gtk::ORIENTATION_VERTICAL, 5};
    Gtk::Button browseOutputButton{"Browse"};
    Gtk::Button browseProjectButton{"Browse"};
};
