// TolvaEditor: the main window. A toolbar with the editor's commands, a notebook with one
// tab per open document, a find bar and the output pane of the translator; it publishes
// the notebook and the pane through the editor-wide state and reports problems with Notify.
// The commands live in project_commands.cpp and file_commands.cpp, the bookkeeping of the
// documents and their tabs in document_tabs.cpp, the keyboard table in editor_shortcuts.cpp.
#pragma once

#include <gtkmm/toolbar.h>
#include <gtkmm/window.h>

#include <memory>
#include <string>
#include <vector>

#include "find_bar.h"
#include "icon_registry.h"
#include "user_dialogs.h"

class EditView;

class TolvaEditor : public Gtk::Window {
  public:
    explicit TolvaEditor(UserDialogs& dialogs);
    ~TolvaEditor() override;

    // Shows `message` literally in a modal warning box over this window.
    void Notify(const std::string& message);

    UserDialogs& Dialogs();
    const IconRegistry& Icons() const;
    FindBar& Finder();

    // Toolbar commands. All but the two project commands act only while a project is open.
    void on_new_project_clicked();
    void on_open_project_clicked();
    void on_new_file_clicked();
    void on_open_clicked();
    void on_save_clicked();
    void on_save__all_clicked();
    void on_close_file_clicked();
    void on_open_project_dir_clicked();
    void on_project_settings_clicked();
    void on_start_clicked();
    void on_build_clicked();
    void on_open_output_dir_clicked();

    // Asks for a project file and opens it.
    void openProject();
    // Opens the project file at `path` (a full path) and its tabs, in the order they had.
    void OpenProjectFile(const std::string& path);
    // Closes the open project and all its tabs without saving anything.
    void closeProject();

    // The close-file command for the tab on notebook page `page`.
    void CloseFileOnPage(int page);

    // Closes the window as its close button does, asking about unsaved changes first.
    void Quit();

    // Runs the command bound to the key `keyval` with the modifiers `state`, as its button
    // would; false when no command is bound to that key.
    bool HandleShortcut(guint keyval, GdkModifierType state);

    // Opens a tab for the file at `filePath` with the label `label`, as document number
    // `page`; reading problems are shown with Notify and the tab still opens. The new page
    // does not become the current page.
    void OpenTab(const std::string& filePath, const std::string& label, int page);

    // Removes document number `page` and its tab, without saving or asking, and numbers
    // the remaining documents 0, 1, 2, ... again.
    void RemoveDocument(int page);

    // The document with `filePath`, or the one on the notebook's current page; empty when
    // there is none.
    std::shared_ptr<EditView> DocumentWithPath(const std::string& filePath) const;
    std::shared_ptr<EditView> CurrentDocument() const;

    // Saves every document in order, showing each failure and going on; true when all
    // were saved.
    bool SaveDocuments();

    // Before the unsaved text of `concerned` would be lost: asks save, discard or cancel,
    // naming the files, over `parent`. True when the caller may go on (nothing was unsaved,
    // the changes were discarded, or all were saved).
    bool ConfirmDiscarding(const std::vector<std::shared_ptr<EditView>>& concerned,
                           Gtk::Window& parent);
    bool ConfirmDiscarding(const std::vector<std::shared_ptr<EditView>>& concerned);

  protected:
    // Closing with unsaved changes asks first; the window stays when the user cancels or
    // a save fails.
    bool on_delete_event(GdkEventAny* event) override;
    bool on_key_press_event(GdkEventKey* event) override;

  private:
    void CreateToolbar(Gtk::Toolbar& toolbar);
    void RegisterIcons();
    void RunNewProjectDialog();
    bool CloseProjectAfterAsking(const std::string& question);

    UserDialogs& dialogs;
    IconRegistry icons;
    FindBar findBar;
};
