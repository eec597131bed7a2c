// OpenProject: the project the editor has open: its settings and file lists (a CProject) and
// the project file they come from, whose folder is the project folder. Entries of the lists
// are relative to that folder; documents carry full paths, and a full path belongs to the
// project only when it lies below the project folder itself (not in a sibling whose name
// merely starts alike). Two paths are the same file when they are equal as strings.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "project/project.h"

class OpenProject : public CProject {
public:
    // The project of the file at `projectFilePath`, a full path.
    OpenProject(const std::string& projectFilePath, CProject project);

    // The ".tpr" file, and the folder that holds it, without a trailing "/".
    const std::string& FilePath() const;
    const std::string& Folder() const;

    // Folder() + "/" + entry: the file a list entry names.
    std::string FullPathOf(const std::string& entry) const;
    std::string MainFilePath() const;

    // True when `path` lies below the project folder, that is starts with Folder() + "/".
    bool Contains(const std::string& path) const;

    // `path` without the leading Folder() + "/"; a path outside the folder stays whole.
    std::string RelativeNameOf(const std::string& path) const;

    // Whether an entry of `list` names the file at `path`, and removing the first such entry.
    bool Lists(const std::vector<std::string>& list, const std::string& path) const;
    void Unlist(std::vector<std::string>& list, const std::string& path) const;
    // Makes every entry that names the file at `path` (in both lists, and the main file)
    // name `entry` instead, in its place.
    void Rename(const std::string& path, const std::string& entry);

    // The folder the translator writes the site into and the local server serves: outputDir
    // as entered when it is a full path, taken below the project folder when it is relative,
    // and empty when it is empty.
    std::string OutputFolder() const;

    // Writes the project file; the reason when that failed.
    std::optional<std::string> Save() const;

private:
    std::string filePath;
    std::string folder;
};

struct ProjectOpening {
    std::unique_ptr<OpenProject> project;  // none when the file could not be opened
    std::string problem;                   // why not, for the user
};

// Opens the project file at `path`, taken below the working folder when it is relative. A
// name that does not end in ".tpr", or a file that cannot be read, opens no project.
ProjectOpening OpenProjectAt(const std::string& path);

// The three comment lines every new source file starts with.
std::string NewSourceText(const std::string& appName, const std::string& fileName,
                          const std::string& author);
