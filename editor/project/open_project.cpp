// Names of the open project's files, its output folder, and the opening of a project file,
// which is read whole before anything of it is taken over.
#include "project/open_project.h"

#include <algorithm>
#include <filesystem>

#include "support/file_io.h"

namespace {

// Relative paths are resolved against the working folder, and "." and ".." are removed as text
// without following links: "a/../b.tpr" in "/w" becomes "/w/b.tpr".
std::string AbsolutePath(const std::string& path) {
    return std::filesystem::absolute(path).lexically_normal().string();
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The size check comes first so the offset handed to compare cannot wrap below zero.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

OpenProject::OpenProject(const std::string& projectFilePath, CProject project)
    : CProject(std::move(project)), filePath(projectFilePath), folder(FolderOf(projectFilePath)) {}

const std::string& OpenProject::FilePath() const { return filePath; }

const std::string& OpenProject::Folder() const { return folder; }

// The result is plain concatenation with no normalising: in folder "/p", the entry "src/../a.tol"
// gives "/p/src/../a.tol", which does not equal "/p/a.tol" as a string.
std::string OpenProject::FullPathOf(const std::string& entry) const { return folder + "/" + entry; }

std::string OpenProject::MainFilePath() const { return FullPathOf(mainFile); }

bool OpenProject::Contains(const std::string& path) const {
    const std::string prefix = folder + "/";
    // The prefix includes the "/": with folder "/p/site", "/p/site/a.tol" is contained and
    // "/p/site2/a.tol" is not, and "/p/site/" itself is not, since the path must be longer.
    return path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0;
}

std::string OpenProject::RelativeNameOf(const std::string& path) const {
    // Adding 1 skips the "/": "/p/site/src/a.tol" gives "src/a.tol".
    return Contains(path) ? path.substr(folder.size() + 1) : path;
}

bool OpenProject::Lists(const std::vector<std::string>& list, const std::string& path) const {
    return std::any_of(list.begin(), list.end(),
                       [&](const std::string& entry) { return FullPathOf(entry) == path; });
}

void OpenProject::Unlist(std::vector<std::string>& list, const std::string& path) const {
    const auto entry = std::find_if(list.begin(), list.end(), [&](const std::string& entry) {
        return FullPathOf(entry) == path;
    });
    // Only the first matching entry goes; later duplicates stay.
    if (entry != list.end()) list.erase(entry);
}

void OpenProject::Rename(const std::string& path, const std::string& entry) {
    for (std::vector<std::string>* list : {&editFiles, &srcFiles}) {
        for (std::string& listed : *list) {
            if (FullPathOf(listed) == path) listed = entry;
        }
    }
    if (MainFilePath() == path) mainFile = entry;
}

// The translator moves into its own folder before it writes anything, so a relative folder
// handed over as entered would land below the installation.
std::string OpenProject::OutputFolder() const {
    if (outputDir.empty()) return outputDir;
    const std::filesystem::path output(outputDir);
    if (output.is_absolute()) return outputDir;
    // With folder "/p/site", outputDir "../out" gives "/p/out", while "/srv/www" is returned as
    // entered.
    return (std::filesystem::path(folder) / output).lexically_normal().string();
}

std::optional<std::string> OpenProject::Save() const { return SaveProject(filePath); }

ProjectOpening OpenProjectAt(const std::string& path) {
    ProjectOpening opening;
    // The extension is checked on the path as given and case-sensitively, so "Site.TPR" is refused
    // before any file is read.
    if (!EndsWith(path, ".tpr")) {
        opening.problem = "Cannot open '" + path + "' as a project: project files end in \".tpr\".";
        return opening;
    }
    const std::string fullPath = AbsolutePath(path);
    CProject project;
    if (std::optional<std::string> problem = project.LoadProject(fullPath)) {
        opening.problem = *problem;
        return opening;
    }
    // An OpenProject is built only after loading succeeded, from the loaded project moved in.
    opening.project = std::make_unique<OpenProject>(fullPath, std::move(project));
    return opening;
}

std::string NewSourceText(const std::string& appName, const std::string& fileName,
                          const std::string& author) {
    // With "Demo", "Demo.tol" and "Team" this gives three lines, each starting with "'":
    // "'Project: Demo", "'File: Demo.tol" and "'Author: Team".
    return "'Project: " + appName + "\n'File: " + fileName + "\n'Author: " + author + "\n";
}
