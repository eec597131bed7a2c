// Builds the translator's argument vector item by item from the project's settings.
#include "build/translator_command.h"

#include <filesystem>

#include "project/project.h"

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

std::vector<std::string> TranslatorArguments(const CProject& project, const std::string& appDir,
                                             const std::string& projectPath, RunMode mode) {
    std::vector<std::string> arguments = {TranslatorProgram(appDir), "-s",
                                          projectPath + "/" + project.mainFile, "-o",
                                          project.outputDir};
    if (mode == RunMode::Start) {
        // The translator hands the address to a shell command line that opens the browser;
        // the quotes keep it one word there.
        arguments.push_back("-b");
        arguments.push_back("\"" + project.localURL + "\"");
    }
    if (project.compileHeader) arguments.push_back("-httphead");
    if (project.traceCode) arguments.push_back("-t");
    if (project.outputComments) arguments.push_back("-c");
    return arguments;
}
