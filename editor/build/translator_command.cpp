// Builds the translator's argument vector item by item from the project's settings. The
// output folder goes over resolved, so that the translator, which works in its own folder,
// writes where the project says and where Start serves and "explore output" looks.
#include "build/translator_command.h"

#include <filesystem>

#include "build/cache_folders.h"
#include "project/open_project.h"

std::string TranslatorFolder(const std::string& appDir) { return appDir + "/bin"; }

std::string TranslatorProgram(const std::string& appDir) {
    return TranslatorFolder(appDir) + "/" + TSG_NAME;
}

std::string AsTranslatorSees(const std::string& path, const std::string& appDir) {
    if (path.empty()) return path;
    std::filesystem::path seen(path);
    if (seen.is_relative()) seen = std::filesystem::path(TranslatorFolder(appDir)) / seen;
    return seen.lexically_normal().string();
}

std::optional<RunPlan> PlanRun(const OpenProject& project, const std::optional<std::string>& appDir,
                               RunMode mode) {
    if (!appDir) return std::nullopt;
    RunPlan plan{mode,
                 {},
                 project.OutputFolder(),
                 project.localURL,
                 ProjectCacheFolder("maps", project.Folder())};
    plan.arguments = {TranslatorProgram(*appDir), "-s", project.MainFilePath(), "-o",
                      plan.outputFolder};
    if (mode == RunMode::Start) {
        // The translator hands the address to the program that opens the browser; the
        // quotes once kept it one word on a shell's command line.
        plan.arguments.push_back("-b");
        plan.arguments.push_back("\"" + project.localURL + "\"");
    }
    if (project.compileHeader) plan.arguments.push_back("-httphead");
    if (project.traceCode) plan.arguments.push_back("-t");
    if (project.outputComments) plan.arguments.push_back("-c");
    // Build writes the maps too, so they always belong to the PHP the server serves.
    plan.arguments.push_back("--map");
    plan.arguments.push_back(plan.mapFolder);
    return plan;
}
