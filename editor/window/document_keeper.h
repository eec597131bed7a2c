// DocumentKeeper: the main window's dealings with the session's documents where the user is
// involved: opening a tab with its reading problem shown, saving without writing over a file
// that another program changed unasked, saving the project file after a change of its
// lists, and the question asked before unsaved text would be lost. Problems are shown over
// the window given, so that a dialog shows them over itself.
#pragma once

#include <gtkmm/window.h>

#include <string>
#include <vector>

#include "support/user_dialogs.h"
#include "window/session.h"

class DocumentKeeper {
public:
    DocumentKeeper(Session& session, UserDialogs& dialogs);

    // Opens a tab as Session::OpenTab does; a reading problem is shown over `parent`.
    DocumentTab& OpenTab(const std::string& filePath, const std::string& name, Gtk::Window& parent);

    // Lists the file at `path` among the project's open files, and among its source files
    // when it is not one yet, saves the project and opens the file's tab.
    DocumentTab& AddOpenFile(const std::string& path, Gtk::Window& parent);

    // Writes the document of `tab` to its file. When another program changed the file since
    // the document last read or wrote it, asks first whether to overwrite it, reload the
    // document from it or skip it. False when the file was skipped or could not be written
    // or reloaded; a read-only document is never written and counts as saved.
    bool Save(DocumentTab& tab, Gtk::Window& parent);
    // Saves each of `tabs` in order, showing each failure and going on; true when all were.
    bool SaveEach(const std::vector<DocumentTab*>& tabs, Gtk::Window& parent);
    // Saves the documents with unsaved changes; read-only ones never.
    void SaveModified(Gtk::Window& parent);

    // Before the unsaved text of `concerned` would be lost: asks save, discard or cancel,
    // naming the files. True when the caller may go on (nothing was unsaved, the changes
    // were discarded, or all were saved).
    bool ConfirmDiscarding(const std::vector<DocumentTab*>& concerned, Gtk::Window& parent);

    // Writes the project file; a failure is shown over `parent`.
    void SaveProject(Gtk::Window& parent);
    // Emitted after each SaveProject, which follows every change of the project's file
    // lists and settings, whether the file could be written or not.
    sigc::signal<void()>& signal_project_saved();

private:
    bool Reload(DocumentTab& tab, Gtk::Window& parent);

    Session& session;
    UserDialogs& dialogs;
    sigc::signal<void()> projectSaved;
};
