// ProjectCommands: the main window's commands on the project itself: create one, open one
// (chosen, or named on the command line), close it, edit its settings, and show its folder or
// its output folder in the file manager. Replacing an open project asks first, and unsaved
// text is saved or discarded as the user answers; a cancel at either question leaves the
// open project as it was. A project that cannot be made or read is not opened.
#pragma once

#include <gtkmm/window.h>

#include <optional>
#include <string>

#include "build/project_runner.h"
#include "dialogs/new_project_dialog.h"
#include "dialogs/project_settings_dialog.h"
#include "support/user_dialogs.h"
#include "window/document_keeper.h"
#include "window/session.h"

class ProjectCommands : public ProjectFileActions {
public:
    ProjectCommands(Gtk::Window& window, UserDialogs& dialogs, Session& session,
                    DocumentKeeper& keeper, ProjectRunner& runner);

    void NewProject();
    void OpenExistingProject();
    // Opens the project file at `path` (a recent project), asking first, as Open Project
    // does, while another project is open.
    void OpenRecentProject(const std::string& path);
    // Asks for a project file and opens it.
    void ChooseAndOpenProject();
    // Opens the project file at `path` and its tabs, in the order they had; a file that is
    // no project file, or cannot be read, is refused with a message.
    void OpenProjectFile(const std::string& path);
    // Closes the open project and all its tabs without saving anything; its runs and its
    // local server end with it.
    void CloseProject();
    void EditSettings();
    void ExploreFolder();
    void ExploreOutput();
    // Takes the project's file at `path` out of the project after the question the settings
    // dialog asks; the main file stays.
    void RemoveFile(const std::string& path);

    void OpenListedFile(Gtk::Window& dialog, const std::string& name,
                        const std::string& path) override;
    bool RemoveListedFile(Gtk::Window& dialog, const std::string& path) override;

private:
    bool CloseAfterAsking(const std::string& question);
    std::optional<std::string> Create(const NewProjectEntries& entries);

    Gtk::Window& window;
    UserDialogs& dialogs;
    Session& session;
    DocumentKeeper& keeper;
    ProjectRunner& runner;
};
