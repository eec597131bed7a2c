// The tree is told about the project, never asked: every command it announces goes back to
// the window, which changes the project and saves it, and the save refreshes the tree.
#include "window/project_panel.h"

ProjectPanel::ProjectPanel(Session& session, DocumentKeeper& keeper, FileCommands& files,
                           ProjectCommands& projects, EditorActions& actions)
    : session(session) {
    session.signal_project_changed().connect(sigc::mem_fun(*this, &ProjectPanel::OnProjectChanged));
    keeper.signal_project_saved().connect(sigc::mem_fun(*this, &ProjectPanel::Refresh));
    tree.signal_new_file().connect([&actions] { actions.Group()->activate_action("new-file"); });
    tree.signal_open_file().connect([&actions] { actions.Group()->activate_action("open-file"); });
    tree.signal_file_activated().connect(sigc::mem_fun(files, &FileCommands::Show));
    tree.signal_remove_file().connect(sigc::mem_fun(projects, &ProjectCommands::RemoveFile));
    tree.signal_rename_file().connect(sigc::mem_fun(files, &FileCommands::Rename));
}

ProjectTree& ProjectPanel::Tree() { return tree; }

void ProjectPanel::OnProjectChanged() {
    if (const OpenProject* project = session.Project()) {
        tree.Show(project->Folder(), project->srcFiles, project->mainFile);
    } else {
        tree.Clear();
    }
}

void ProjectPanel::Refresh() {
    if (const OpenProject* project = session.Project()) {
        tree.Refresh(project->srcFiles, project->mainFile);
    }
}
