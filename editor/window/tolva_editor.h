// TolvaEditor: the main window. A toolbar whose buttons run the window's actions; the
// project's files in a side panel beside a notebook with one tab per open document, a status
// bar and a find bar; under them the output pane of the translator, its height set with a
// handle. The open project is checked live as it is edited. The window owns the session
// (the open project and its documents) and the objects that carry out its commands, and
// wires the commands to actions, keys and buttons; problems are shown through the dialog
// seam with Notify. It remembers its size and the output pane's height for the next start.
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/paned.h>
#include <gtkmm/toggletoolbutton.h>
#include <gtkmm/toolbar.h>
#include <gtkmm/window.h>

#include <string>

#include "build/output_pane.h"
#include "documents/find_bar.h"
#include "support/app_location.h"
#include "support/user_dialogs.h"
#include "window/build_commands.h"
#include "window/document_keeper.h"
#include "window/editor_actions.h"
#include "window/file_commands.h"
#include "window/icon_registry.h"
#include "window/live_errors.h"
#include "window/project_commands.h"
#include "window/project_panel.h"
#include "window/recent_menu.h"
#include "window/session.h"
#include "window/status_bar.h"
#include "window/view_aids.h"
#include "window/window_state.h"
#include "window/window_title.h"

class TolvaEditor : public Gtk::Window {
public:
    // The installation is read at each use: the translator and the documents' word lists
    // are looked up below it when they are needed.
    TolvaEditor(UserDialogs& dialogs, const Installation& installation);

    // Shows `message` literally in a modal warning box over this window.
    void Notify(const std::string& message);

    Session& GetSession();
    OutputPane& Pane();
    EditorActions& Actions();
    DocumentKeeper& Keeper();
    FileCommands& Files();
    ProjectCommands& Projects();
    BuildCommands& Builds();
    FindBar& Finder();
    StatusBar& Status();
    LiveErrors& Live();
    ProjectPanel& Panel();
    RecentMenu& Recents();
    ViewAids& Aids();
    const IconRegistry& Icons() const;
    // The handle between the documents and the output pane.
    Gtk::Paned& OutputPanes();
    // Shows or hides the project panel, as its toolbar toggle does.
    Gtk::ToggleToolButton& PanelToggle();

    // Takes the size, maximised state and output pane height kept from the last session;
    // call it before the window is first shown. On the very first start nothing is kept
    // and the window keeps its default size and place.
    void RestoreWindowState();

    // Runs the action bound to the key `keyval` with the modifiers `state`; false when no
    // action that can run now is bound to that key.
    bool HandleShortcut(guint keyval, GdkModifierType state);

    // Closes the window as its close button does, asking about unsaved changes first.
    void Quit();

protected:
    // Closing with unsaved changes asks first; the window stays when the user cancels or a
    // save fails. Otherwise every run ends at once, with its queue and the local server.
    bool on_delete_event(GdkEventAny* event) override;
    bool on_key_press_event(GdkEventKey* event) override;
    void on_hide() override;

private:
    std::vector<ActionEntry> ActionTable();
    void CreateToolbar(Gtk::Toolbar& toolbar);
    void RegisterIcons();
    void UpdateActions();
    void ToggleComment();
    void LayOut(Gtk::Toolbar& toolbar);
    Gtk::Widget& EditingColumn();
    Gtk::Widget& OutputColumn();

    UserDialogs& dialogs;
    const Installation& installation;
    IconRegistry icons;
    OutputPane pane;
    Session session;
    DocumentKeeper keeper;
    BuildCommands builds;
    FileCommands files;
    ProjectCommands projects;
    FindBar findBar;
    StatusBar statusBar;
    LiveErrors liveErrors;
    EditorActions actions;
    ProjectPanel panel;
    ViewAids aids;
    WindowTitleKeeper title;
    RecentMenu recentMenu;
    Gtk::ToggleToolButton panelToggle;
    Gtk::Paned sidePanes{Gtk::ORIENTATION_HORIZONTAL};
    Gtk::Paned outputPanes{Gtk::ORIENTATION_VERTICAL};
    WindowStateTracker stateTracker;
};
