// What Build and Start run: the translator installed below the editor's installation root,
// the argument vector made from the open project's settings, one item per argument so that
// no character of a path or an address splits it, and the folders the run works with.
#pragma once

#include <optional>
#include <string>
#include <vector>

class OpenProject;

enum class RunMode { Build, Start };

// Shown instead of starting anything while the editor's installation folder is unknown.
inline constexpr char kTranslatorNotFound[] =
    "Cannot start the translator: the editor's installation folder is unknown.";

// appDir + "/bin": where the translator is installed, and the folder it works in.
std::string TranslatorFolder(const std::string& appDir);

// The translator's full path: appDir + "/bin/" + its installed name.
std::string TranslatorProgram(const std::string& appDir);

// `path` as the translator resolves it: it moves into its own folder before reading or
// writing anything, so a relative path names a place below TranslatorFolder(appDir).
std::string AsTranslatorSees(const std::string& path, const std::string& appDir);

// One run of the translator on a project, as the settings were when it started.
struct RunPlan {
    RunMode mode = RunMode::Build;
    // The full argument vector, program first: "-s" main file, "-o" output folder, for
    // Start "-b" and the local address in double quotes, then "-httphead", "-t", "-c" as set,
    // then "--map" and the map folder.
    std::vector<std::string> arguments;
    std::string outputFolder;  // the project's, resolved; created before the run when missing
    std::string localURL;      // served before a Start when it is an address of this machine
    // The editor's own folder for the translator's line maps, from which the local server's
    // PHP messages are led back to the TolvaBasic source; made by the translator.
    std::string mapFolder;
};

// The run of Build or Start on `project`; nothing while the installation folder is unknown,
// since then no translator can be found.
std::optional<RunPlan> PlanRun(const OpenProject& project, const std::optional<std::string>& appDir,
                               RunMode mode);
