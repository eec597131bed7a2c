// TolvaEditor: the main window. A toolbar with the editor's commands, a notebook with one
// tab per open document, a find bar and the output pane of the translator; it publishes
// the notebook and the pane through the editor-wide state and reports problems with Notify.
// The commands live in project_commands.cpp, file_commands.cpp and build_commands.cpp, the
// bookkeeping of the documents and their tabs in document_tabs.cpp, the keyboard table in
// editor_shortcuts.cpp.
#pragma once

#include <gtkmm/textview.h>
#include <gtkmm/toolbar.h>
#include <gtkmm/window.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "build/project_runner.h"
#include "documents/find_bar.h"
#include "support/user_dialogs.h"
#include "window/icon_registry.h"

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
    ProjectRunner& Runner();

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
    void on_stop_clicked();

    // Opens the file that `report` names in a tab, makes it the current page and puts the
    // cursor at the start of the reported line.
    void GoToReport(const ReportedError& report);
    // Goes to the next report in the output pane after the one gone to last; after the
    // last report comes the first again.
    void GoToNextReport();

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

    // Writes `document` to its file. When another program changed the file since the
    // document last read or wrote it, asks first whether to overwrite it, reload the
    // document from it or skip it. Problems are shown over `parent`. False when the file
    // was skipped or could not be written or reloaded; a read-only document is never
    // written and counts as saved.
    bool SaveDocument(EditView& document, Gtk::Window& parent);

    // Saves every document in order, showing each failure and going on; true when all
    // were saved.
    bool SaveDocuments();
    // Saves the documents with unsaved changes, as SaveDocument does; read-only ones never.
    void SaveModifiedDocuments();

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
    // A translation still running when the window closes is stopped, so the editor can end.
    void on_hide() override;

private:
    void CreateToolbar(Gtk::Toolbar& toolbar);
    void RegisterIcons();
    void RunNewProjectDialog();
    bool CloseProjectAfterAsking(const std::string& question);
    void AddOpenFile(const std::string& path);
    bool SaveEach(const std::vector<std::shared_ptr<EditView>>& concerned, Gtk::Window& parent);
    bool ReloadDocument(EditView& document, Gtk::Window& parent);
    void BuildOrStart(RunMode mode);
    std::shared_ptr<EditView> DocumentForReport(const std::string& path);
    bool OnOutputKeyPress(GdkEventKey* event);
    bool OnOutputButtonRelease(GdkEventButton* event);

    UserDialogs& dialogs;
    IconRegistry icons;
    FindBar findBar;
    Gtk::TextView& output;
    // Runs the translator into `output`; it ends the local server and any running
    // translator when the window goes.
    ProjectRunner runner;
    // Where in the output pane the report gone to last begins; none since the last run.
    std::optional<int> lastReport;
};
