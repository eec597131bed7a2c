// The main window's title: while a project is open, the current file (with "*" in front
// while it has unsaved changes) and the project before the editor's own title.
// WindowTitleKeeper keeps a window's title so as the session changes.
#pragma once

#include <gtkmm/textbuffer.h>
#include <gtkmm/window.h>
#include <sigc++/trackable.h>

#include <string>

#include "window/session.h"

// "file — project — TolvaBasic ('nix Edition)"; without a file "project — " and the
// editor's title; without a project the editor's title alone.
std::string WindowTitle(const std::string& projectName, const std::string& fileName,
                        bool unsavedChanges);

class WindowTitleKeeper : public sigc::trackable {
public:
    // Titles `window` after `session`: the project's name, the current tab's name and
    // whether its document is saved, followed as tabs switch, open and close, documents
    // change or are saved, and projects open and close.
    WindowTitleKeeper(Gtk::Window& window, Session& session);

private:
    void Update();
    void OnPageAdded(Gtk::Widget* page, guint number);

    Gtk::Window& window;
    Session& session;
};
