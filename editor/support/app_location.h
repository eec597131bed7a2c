// Finds the installation root from the path of the running executable, so that the editor
// reads its icons, word lists and highlighting definition wherever it was installed and
// from whatever working folder it was started.
#pragma once

#include <optional>
#include <string>

// Where the running editor is installed. Both paths are unknown when the executable's path
// could not be read or converted, and then nothing below the root is looked up.
struct Installation {
    std::optional<std::string> appPath;  // the running executable, in UTF-8
    std::optional<std::string> appDir;   // its folder, without a trailing "/": config/, bin/

    // appDir + "/config", or nothing while appDir is unknown.
    std::optional<std::string> ConfigFolder() const;
    // ConfigFolder() + "/" + fileName, or nothing while appDir is unknown.
    std::optional<std::string> ConfigFile(const std::string& fileName) const;
};

// The installation of the executable that the symbolic link `exeLink` leads to, printing the
// reason on standard output (without a line end) when it cannot be found.
Installation LocateApplication(const std::string& exeLink = "/proc/self/exe");
