// RecentMenu: the toolbar item beside Open Project that lists the projects opened last,
// newest first, and opens the one chosen, asking first as Open Project does. Every project
// that opens or is created joins the list. Before the list is shown, projects whose file is
// gone are dropped from it with a message. Its last item says whether the last project is
// opened again at start.
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/checkmenuitem.h>
#include <gtkmm/menu.h>
#include <gtkmm/toolitem.h>
#include <gtkmm/window.h>

#include <string>

#include "project/recent_projects.h"
#include "support/user_dialogs.h"
#include "window/project_commands.h"
#include "window/session.h"

class RecentMenu : public Gtk::ToolItem {
public:
    // The list and the setting are kept in `settingsFolder`.
    RecentMenu(Gtk::Window& window, UserDialogs& dialogs, Session& session,
               ProjectCommands& projects, const std::string& settingsFolder);

    // Drops the projects that are gone, saying so, and shows the list under the button.
    // Menu() holds the list as it was shown last.
    void Popup();
    // Opens the last project again, as at a start without a project named: when none is
    // open, the setting allows it and that project still exists.
    void ReopenLast();

    const RecentProjects& Recent() const;
    Gtk::Menu& Menu();
    Gtk::CheckMenuItem& ReopenItem();

private:
    void OnProjectChanged();
    void DropMissing();
    void Rebuild();
    void Warn(const std::optional<std::string>& failure);

    Gtk::Window& window;
    UserDialogs& dialogs;
    Session& session;
    ProjectCommands& projects;
    RecentProjects recent;
    Gtk::Button button;
    Gtk::Menu menu;
    Gtk::CheckMenuItem reopenItem{"Reopen the last project at start"};
};
