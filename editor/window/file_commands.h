// FileCommands: the main window's commands on the files of the open project: new, open,
// save, save all and close. They keep the tabs and the project's editFiles and srcFiles in
// step, and save the project file after every change of those lists.
#pragma once

#include <gtkmm/window.h>

#include "support/user_dialogs.h"
#include "window/document_keeper.h"
#include "window/session.h"

class FileCommands {
public:
    FileCommands(Gtk::Window& window, UserDialogs& dialogs, Session& session,
                 DocumentKeeper& keeper);

    void NewFile();
    void OpenFile();
    void Save();
    void SaveAll();
    void CloseCurrent();
    // Closes `tab`, asking first when its text is unsaved; the last tab stays.
    void Close(DocumentTab& tab);

private:
    void AddNewFile(const std::string& path);
    FileChooserRequest SourceFileChooser(FileChooserKind kind, const std::string& title,
                                         const std::string& acceptLabel) const;

    Gtk::Window& window;
    UserDialogs& dialogs;
    Session& session;
    DocumentKeeper& keeper;
};
