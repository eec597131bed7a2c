// Reads the open project and the installation folder from the editor-wide state at each
// run, so that changed settings apply to the next Build or Start.
#include "build/project_runner.h"

#include "project/project.h"
#include "support/editor_state.h"

ProjectRunner::ProjectRunner(Gtk::TextView& pane) : run(pane), reports(pane) {}

std::optional<std::string> ProjectRunner::Run(RunMode mode) {
    if (!currentProject) return std::nullopt;
    if (!appDir) return kTranslatorNotFound;
    std::string serverLine;
    if (mode == RunMode::Start) {
        run.WaitUntilIdle();
        serverLine = server.ServeIfNeeded(currentProject->localURL,
                                          AsTranslatorSees(currentProject->outputDir, *appDir));
    }
    return run.CallTSG(TranslatorArguments(*currentProject, *appDir, projectPath, mode),
                       serverLine);
}

TranslatorRun& ProjectRunner::Translator() { return run; }

ErrorReports& ProjectRunner::Reports() { return reports; }

void ProjectRunner::CloseProject() { server.StopServing(); }
