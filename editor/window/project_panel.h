// ProjectPanel: the side panel of the main window, the open project's source files as a
// tree. It shows the project when one opens, lists the files again after every change of
// the project's lists, and empties when the project closes. Its context menu and the
// activation of a file run the window's own commands, with their questions.
#pragma once

#include <sigc++/trackable.h>

#include "project/project_tree.h"
#include "window/document_keeper.h"
#include "window/editor_actions.h"
#include "window/file_commands.h"
#include "window/project_commands.h"
#include "window/session.h"

class ProjectPanel : public sigc::trackable {
public:
    // New file and Open file run the actions of those names in `actions`, greyed out as
    // the toolbar's buttons are.
    ProjectPanel(Session& session, DocumentKeeper& keeper, FileCommands& files,
                 ProjectCommands& projects, EditorActions& actions);

    ProjectTree& Tree();

private:
    void OnProjectChanged();
    void Refresh();

    Session& session;
    ProjectTree tree;
};
