// The translator's command line for Build and Start: the program installed below the
// editor's installation root, and the argument vector made from the open project's
// settings, one item per argument, so that no character of a path or an address splits it.
#pragma once

#include <string>
#include <vector>

class CProject;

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

// The full argument vector, program first: "-s" main file, "-o" output folder, for Start
// "-b" and the local address in double quotes, then "-httphead", "-t", "-c" as set.
std::vector<std::string> TranslatorArguments(const CProject& project, const std::string& appDir,
                                             const std::string& projectPath, RunMode mode);
