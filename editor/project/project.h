// CProject: a project's settings for the translator, its source files and the files open in
// the editor, and the ".tpr" project file that keeps them between sessions. The project
// folder is not stored: it is always the folder that holds the project file, which the
// caller names when the file is read or written.
#pragma once

#include <optional>
#include <string>
#include <vector>

class CProject {
public:
    std::string appName;      // written into the header comment of new source files
    std::string companyName;  // the author, likewise
    std::string mainFile;     // relative to the project folder
    std::string outputDir;    // as entered
    std::string localURL;     // the address a started project is opened at
    bool traceCode = false;
    bool compileHeader = false;
    bool outputComments = false;
    std::vector<std::string> editFiles;  // open in the editor, in tab order
    std::vector<std::string> srcFiles;   // the project's source files

    // A fresh project named `appName`, whose main file is appName + ".tol". Writes nothing.
    void CreateNewProject(const std::string& appName, const std::string& companyName,
                          const std::string& outputDir, const std::string& localURL);

    // Writes the project to the file at `projectFilePath`, leaving the previous file intact
    // when that fails. Returns the reason for a failure, which is also printed on standard
    // error as a "Tolva Warning: " line.
    std::optional<std::string> SaveProject(const std::string& projectFilePath) const;

    // Empties both lists and fills the project from the file at `path`; the other fields
    // keep their values until the file sets them. Returns the reason when the file cannot be
    // read, after a "Tolva Warning: " line on standard error.
    std::optional<std::string> LoadProject(const std::string& path);

    // Empties both lists and fills the project from the text of a project file.
    void ReadProjectText(const std::string& text);

    // The text SaveProject writes.
    std::string ProjectFileText() const;
};
