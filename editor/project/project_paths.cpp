// Project-relative names and full paths, compared as strings: two paths are the same file
// when they are equal.
#include "project/project_paths.h"

#include <algorithm>

#include "support/editor_state.h"

namespace {

// Finds the first entry whose FullPathOf equals `path` exactly, with no normalising, so an entry
// "./a.tol" or "a//b.tol" never matches the document path projectPath + "/a.tol" or "/b.tol".
std::vector<std::string>::const_iterator FirstEntryNaming(const std::vector<std::string>& list,
                                                          const std::string& path) {
    return std::find_if(list.begin(), list.end(),
                        [&path](const std::string& entry) { return FullPathOf(entry) == path; });
}

}  // namespace

std::string FullPathOf(const std::string& entry) { return projectPath + "/" + entry; }

bool IsInProjectFolder(const std::string& path) {
    // With no project open nothing belongs to it; otherwise `folder` would be "/" and every
    // absolute path would count as inside.
    if (projectPath.empty()) return false;
    const std::string folder = projectPath + "/";
    // The size test rejects the folder itself: with projectPath "/p", "/p/x" is inside, while
    // "/p/" and "/pq/x" are not.
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0;
}

std::string RelativeNameOf(const std::string& path) {
    // Skips projectPath and the "/" after it: "/p/src/a.tol" gives "src/a.tol".
    return IsInProjectFolder(path) ? path.substr(projectPath.size() + 1) : path;
}

bool ListNames(const std::vector<std::string>& list, const std::string& path) {
    return FirstEntryNaming(list, path) != list.end();
}

void RemoveFirstEntryNaming(std::vector<std::string>& list, const std::string& path) {
    const auto entry = FirstEntryNaming(list, path);
    if (entry != list.end()) list.erase(entry);
}

std::string NewSourceText(const std::string& appName, const std::string& fileName,
                          const std::string& author) {
    return "'Project: " + appName + "\n'File: " + fileName + "\n'Author: " + author + "\n";
}
