// FileCommands: the main window's commands on the files of the open project: new, open,
// save, save all, close, and showing or renaming a file of the project tree. They keep the tabs and
// the project's editFiles and srcFiles in step, and save the project file after every change of
// those lists.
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
    // Shows the tab of the project's file at `path`, opening one first when it has none.
    void Show(const std::string& path);
    // Asks for a new name of the project's file at `path`, in its folder, and renames the
    // file and its entries; a name some file has already is refused, so no file is lost.
    // The file's tab is saved or discarded first as the user answers, and opens again
    // under the new name in its place.
    void Rename(const std::string& path);

private:
    void AddNewFile(const std::string& path);
    bool IsFreeName(const std::string& path, const std::string& name);
    void RenameTo(const std::string& path, const std::string& newPath);
    FileChooserRequest SourceFileChooser(FileChooserKind kind, const std::string& title,
                                         const std::string& acceptLabel) const;

    Gtk::Window& window;
    UserDialogs& dialogs;
    Session& session;
    DocumentKeeper& keeper;
};
