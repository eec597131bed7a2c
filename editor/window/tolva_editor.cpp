// The main window: construction of its widget tree, the table of actions and the toolbar
// built on them, and the question asked before unsaved changes would be lost by closing the
// window. The actions follow the session: those that need a project are enabled while one
// is open, Stop while a translation runs or waits to run. The window's size and the output
// pane's height are written when it closes.
#include "window/tolva_editor.h"

#include <gtkmm/box.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/separatortoolitem.h>
#include <gtkmm/toolbutton.h>

#include <iostream>

#include "documents/line_comments.h"
#include "project/user_settings.h"
#include "support/scrolled_around.h"

namespace {

// The output pane starts with this text; the constructor hands it to pane.Clear.
const char* const kWelcomeText =
    "Welcome to TolvaBasic\n"
    "The 'nix Edition (Version: 1.3)\n"
    "\n"
    "Made by the TolvaBasic developers; free to use and to share.\n";

// Pairs a file in the configuration folder with the name the toolbar uses to look up its image.
struct IconFile {
    const char* file;
    const char* name;
};

// In the order they are registered; "project-explorer-icon" is on no button.
const IconFile kIconFiles[] = {
    {"newproject.bmp", "new-project-icon"},
    {"openproject.bmp", "open-project-icon"},
    {"newfile.bmp", "new-file-icon"},
    {"openfile.bmp", "open-file-icon"},
    {"savefile.bmp", "save-file-icon"},
    {"saveall.bmp", "save-all-icon"},
    {"closefile.bmp", "close-file-icon"},
    {"projectexplorer.bmp", "project-explorer-icon"},
    {"opencontainingfolder.bmp", "open-project-folder-icon"},
    {"settings.bmp", "project-settings-icon"},
    {"start.bmp", "start-icon"},
    {"build.bmp", "build-icon"},
    {"openoutputdir.bmp", "open-output-dir-icon"},
    {"stop.bmp", "stop-icon"},
};

// One toolbar button bound to a window action; a separator has all three fields null, though
// CreateToolbar checks only iconName.
struct ToolbarEntry {
    const char* iconName;  // null for a separator
    const char* tooltip;
    const char* action;
};

// The toolbar from left to right.
const ToolbarEntry kToolbar[] = {
    {"new-project-icon", "Create a new project.", "new-project"},
    {"open-project-icon", "Open an existing project.", "open-project"},
    {nullptr, nullptr, nullptr},
    {"new-file-icon", "Create a new file.", "new-file"},
    {"open-file-icon", "Open an existing file.", "open-file"},
    {"save-file-icon", "Save the current file.", "save"},
    {"save-all-icon", "Save all opened files.", "save-all"},
    {"close-file-icon", "Close the current file.", "close-file"},
    {"open-project-folder-icon", "Explore the project's root folder.", "explore-project"},
    {nullptr, nullptr, nullptr},
    {"project-settings-icon", "Edit project settings.", "project-settings"},
    {"start-icon", "Build and run the project.", "start"},
    {"build-icon", "Build the project.", "build"},
    {"open-output-dir-icon", "Explore the output directory.", "explore-output"},
    {"stop-icon", "Stop the running translation.", "stop"},
};

// Minimum sizes in pixels: the output pane's height and the project panel's width.
constexpr int kOutputPaneHeight = 120;
constexpr int kProjectPanelWidth = 160;

}  // namespace

// Members are initialised in the order the class declares them, whatever this list says, so each
// member that takes another here, such as keeper taking session or panel taking actions, relies on
// being declared after it.
TolvaEditor::TolvaEditor(UserDialogs& dialogs, const Installation& installation)
    : dialogs(dialogs),
      installation(installation),
      session(installation),
      keeper(session, dialogs),
      builds(*this, dialogs, session, keeper, pane, installation),
      files(*this, dialogs, session, keeper),
      projects(*this, dialogs, session, keeper, builds.Runner()),
      findBar([this]() -> SourceView* {
          // The tab is looked up at each call, so the find bar works on whichever tab is current,
          // or on nothing when no tab is open.
          DocumentTab* tab = session.CurrentTab();
          return tab != nullptr ? &tab->View()->source : nullptr;
      }),
      liveErrors(session, statusBar, installation),
      actions(ActionTable()),
      panel(session, keeper, files, projects, actions),
      aids(session, findBar, installation),
      title(*this, session),
      recentMenu(*this, dialogs, session, projects, UserSettingsFolder()),
      stateTracker(*this, outputPanes) {
    set_default_size(640, 480);
    set_position(Gtk::WIN_POS_CENTER);
    // Puts the table under the "win" prefix, which the toolbar buttons' action names such as
    // "win.save" refer to.
    insert_action_group("win", actions.Group());
    pane.Clear(kWelcomeText);
    // The output view zooms together with the editor's views.
    aids.Zoom().Add(pane.View());

    auto* toolbar = Gtk::make_managed<Gtk::Toolbar>();
    toolbar->get_style_context()->add_class("primary-toolbar");
    // The toolbar's buttons exist, with their icons registered, before LayOut packs the toolbar
    // into the window.
    CreateToolbar(*toolbar);
    LayOut(*toolbar);

    // A tab's close button goes through the file commands rather than straight to
    // Session::RemoveTab, which discards the text.
    session.SetCloseRequest([this](DocumentTab& tab) { files.Close(tab); });
    statusBar.signal_error_activated().connect([this](const Report& error) {
        // The Report is copied field by field into the form BuildCommands navigates by.
        builds.GoToReport(ReportedError{error.message, error.file, error.line});
    });
    session.signal_project_changed().connect(sigc::mem_fun(*this, &TolvaEditor::UpdateActions));
    builds.Runner().signal_changed().connect(sigc::mem_fun(*this, &TolvaEditor::UpdateActions));
    // Called once now, so the actions start out as they should be for no project and nothing
    // running.
    UpdateActions();
}

// The project panel's visibility follows its toggle alone, also when the window is shown
// with all it holds.
void TolvaEditor::LayOut(Gtk::Toolbar& toolbar) {
    ProjectTree& tree = panel.Tree();
    tree.set_min_content_width(kProjectPanelWidth);
    // The children are shown now, because set_no_show_all also keeps any later show_all from
    // reaching them.
    tree.show_all();
    tree.set_no_show_all(true);
    panelToggle.signal_toggled().connect(
        [this] { panel.Tree().set_visible(panelToggle.get_active()); });
    // The tree neither resizes with the window nor shrinks below its size; the editing column
    // takes the extra width.
    sidePanes.pack1(tree, false, false);
    sidePanes.pack2(EditingColumn(), true, false);
    outputPanes.pack1(sidePanes, true, false);
    // The output column keeps its height as the window grows, and the panes above take the extra
    // height.
    outputPanes.pack2(OutputColumn(), false, false);
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    box->pack_start(toolbar, false, true, 5);
    box->pack_start(outputPanes, true, true, 0);
    add(*box);
}

Gtk::Widget& TolvaEditor::EditingColumn() {
    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    // From top to bottom: notebook, status bar, find bar; only the notebook grows.
    column->pack_start(session.Notebook(), true, true, 5);
    column->pack_start(statusBar, false, true, 0);
    column->pack_start(findBar, false, true, 0);
    return *column;
}

Gtk::Widget& TolvaEditor::OutputColumn() {
    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    column->pack_start(*Gtk::make_managed<Gtk::Label>("Output"), false, true, 0);
    // Tall enough for the welcome text and a few lines of the translator's report.
    Gtk::ScrolledWindow& outputScroller = ScrolledAround(pane.View());
    outputScroller.set_min_content_height(kOutputPaneHeight);
    // pack_end puts the scroller below the heading, and it takes all the height the column has
    // left.
    column->pack_end(outputScroller, true, true, 5);
    return *column;
}

std::vector<ActionEntry> TolvaEditor::ActionTable() {
    // actions.Update enables these classes: Always stays on, WithProject follows whether a project
    // is open, and WhileRunning follows the runner.
    const auto always = Availability::Always;
    const auto withProject = Availability::WithProject;
    return {
        {"new-project", {}, always, [this] { projects.NewProject(); }},
        {"open-project", {}, always, [this] { projects.OpenExistingProject(); }},
        {"new-file", {"<Control>n"}, withProject, [this] { files.NewFile(); }},
        {"open-file", {"<Control>o"}, withProject, [this] { files.OpenFile(); }},
        {"save", {"<Control>s"}, withProject, [this] { files.Save(); }},
        {"save-all", {"<Control><Shift>s"}, withProject, [this] { files.SaveAll(); }},
        {"close-file", {"<Control>w"}, withProject, [this] { files.CloseCurrent(); }},
        {"explore-project", {}, withProject, [this] { projects.ExploreFolder(); }},
        {"project-settings", {}, withProject, [this] { projects.EditSettings(); }},
        {"start", {"F5"}, withProject, [this] { builds.Start(); }},
        {"build", {"F7"}, withProject, [this] { builds.Build(); }},
        {"explore-output", {}, withProject, [this] { projects.ExploreOutput(); }},
        {"stop", {}, Availability::WhileRunning, [this] { builds.Stop(); }},
        {"next-error", {"F8"}, withProject, [this] { builds.GoToNextReport(); }},
        {"previous-tab",
         {"<Control>Page_Up"},
         withProject,
         [this] { session.Notebook().prev_page(); }},
        {"next-tab",
         {"<Control>Page_Down"},
         withProject,
         [this] { session.Notebook().next_page(); }},
        {"find", {"<Control>f"}, always, [this] { findBar.ShowFind(); }},
        {"go-to-line", {"<Control>g"}, always, [this] { findBar.ShowGoToLine(); }},
        {"replace", {"<Control>h"}, always, [this] { findBar.ShowReplace(); }},
        {"find-next", {"F3"}, always, [this] { findBar.FindNext(); }},
        {"find-previous", {"<Shift>F3"}, always, [this] { findBar.FindPrevious(); }},
        // The window's shortcuts come before the view's, where Ctrl+/ selects all.
        {"toggle-comment", {"<Control>slash"}, withProject, [this] { ToggleComment(); }},
        {"toggle-project-panel",
         {"F9"},
         always,
         [this] { panelToggle.set_active(!panelToggle.get_active()); }},
        // Ctrl and the key of "+" gives "=" or, with Shift, "+", as the keyboard has it.
        {"zoom-in",
         {"<Control>equal", "<Control>plus", "<Control><Shift>plus", "<Control>KP_Add"},
         always,
         [this] { aids.Zoom().ZoomIn(); }},
        {"zoom-out",
         {"<Control>minus", "<Control>KP_Subtract"},
         always,
         [this] { aids.Zoom().ZoomOut(); }},
        {"zoom-reset", {"<Control>0", "<Control>KP_0"}, always, [this] { aids.Zoom().Reset(); }},
        {"quit", {"<Control>q"}, always, [this] { Quit(); }},
    };
}

void TolvaEditor::ToggleComment() {
    if (DocumentTab* tab = session.CurrentTab()) {
        // Nothing happens without a current tab; the view's editable flag is passed along with the
        // buffer.
        ToggleLineComments(tab->GetDocument().Buffer(), tab->View()->view.get_editable());
    }
}

void TolvaEditor::UpdateActions() {
    const ProjectRunner& runner = builds.Runner();
    // Stop stays enabled while a translation waits in the queue, not only while one runs.
    actions.Update(session.Project() != nullptr, runner.IsRunning() || runner.Queued());
}

void TolvaEditor::Notify(const std::string& message) { dialogs.ShowWarning(*this, message); }

Session& TolvaEditor::GetSession() { return session; }

OutputPane& TolvaEditor::Pane() { return pane; }

EditorActions& TolvaEditor::Actions() { return actions; }

DocumentKeeper& TolvaEditor::Keeper() { return keeper; }

FileCommands& TolvaEditor::Files() { return files; }

ProjectCommands& TolvaEditor::Projects() { return projects; }

BuildCommands& TolvaEditor::Builds() { return builds; }

FindBar& TolvaEditor::Finder() { return findBar; }

StatusBar& TolvaEditor::Status() { return statusBar; }

LiveErrors& TolvaEditor::Live() { return liveErrors; }

ProjectPanel& TolvaEditor::Panel() { return panel; }

RecentMenu& TolvaEditor::Recents() { return recentMenu; }

ViewAids& TolvaEditor::Aids() { return aids; }

Gtk::Paned& TolvaEditor::OutputPanes() { return outputPanes; }

Gtk::ToggleToolButton& TolvaEditor::PanelToggle() { return panelToggle; }

void TolvaEditor::RestoreWindowState() {
    // Without a saved state, the constructor's defaults stand: 640 by 480, centred.
    if (const std::optional<WindowState> state = LoadWindowState(UserSettingsFolder())) {
        stateTracker.Restore(*state);
    }
}

const IconRegistry& TolvaEditor::Icons() const { return icons; }

void TolvaEditor::RegisterIcons() {
    for (const IconFile& icon : kIconFiles) {
        icons.Register(icon.name, installation.ConfigFile(icon.file));
    }
}

void TolvaEditor::CreateToolbar(Gtk::Toolbar& toolbar) {
    RegisterIcons();
    toolbar.set_toolbar_style(Gtk::TOOLBAR_ICONS);
    for (const ToolbarEntry& entry : kToolbar) {
        if (entry.iconName == nullptr) {
            toolbar.append(*Gtk::make_managed<Gtk::SeparatorToolItem>());
            continue;
        }
        auto* button = Gtk::make_managed<Gtk::ToolButton>();
        // A missing image leaves the button without an icon, but it is still added and bound to
        // its action.
        if (const Glib::RefPtr<Gdk::Pixbuf> image = icons.Find(entry.iconName)) {
            button->set_icon_widget(*Gtk::make_managed<Gtk::Image>(image));
        }
        button->set_tooltip_text(entry.tooltip);
        // Binding the button through the actionable interface to "win." plus the action name ties
        // its sensitivity to the action's enabled state, so UpdateActions greys the buttons as
        // well.
        gtk_actionable_set_action_name(GTK_ACTIONABLE(button->gobj()),
                                       (std::string("win.") + entry.action).c_str());
        toolbar.append(*button);
    }
    // Inserted after the loop at index 2, so it sits right after New Project and Open Project,
    // before the first separator.
    toolbar.insert(recentMenu, 2);
    toolbar.append(*Gtk::make_managed<Gtk::SeparatorToolItem>());
    panelToggle.set_icon_name("sidebar-show-symbolic");
    panelToggle.set_tooltip_text("Show or hide the project's files.");
    // The toggled handler is connected later, in LayOut, so this does not go through it; the tree
    // starts visible through LayOut's show_all.
    panelToggle.set_active(true);
    toolbar.append(panelToggle);
}

bool TolvaEditor::HandleShortcut(guint keyval, GdkModifierType state) {
    // True when an action took the key, which stops the event there.
    return actions.Activate(keyval, state);
}

bool TolvaEditor::on_delete_event(GdkEventAny*) {
    // Returning true keeps the window open, so a cancel leaves everything as it was; returning
    // false lets the close go on.
    if (!keeper.ConfirmDiscarding(session.Tabs(), *this)) return true;
    builds.Runner().EndEverything();
    return false;
}

void TolvaEditor::Quit() {
    if (!keeper.ConfirmDiscarding(session.Tabs(), *this)) return;
    builds.Runner().EndEverything();
    // As with closing the window, a cancel stops here; hide() then leads to on_hide, which writes
    // the window's state.
    hide();
}

bool TolvaEditor::on_key_press_event(GdkEventKey* event) {
    // Shortcuts are tried before the base handler passes the key to the focused widget.
    if (HandleShortcut(event->keyval, static_cast<GdkModifierType>(event->state))) return true;
    return Gtk::Window::on_key_press_event(event);
}

void TolvaEditor::on_hide() {
    if (const std::optional<std::string> failure =
            SaveWindowState(UserSettingsFolder(), stateTracker.Current())) {
        std::cerr << "Tolva Warning: " << *failure << "\n";
    }
    // Every way of hiding the window passes through here, so runs and the live error checking are
    // ended before the base class hides it.
    builds.Runner().EndEverything();
    liveErrors.End();
    Gtk::Window::on_hide();
}
