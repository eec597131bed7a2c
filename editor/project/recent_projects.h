// RecentProjects: the projects the user opened last, newest first, for a menu of recent
// projects and for reopening the last one at start (a setting, on by default, kept with the
// list). Both live in the file "recent-projects" of the user's settings folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

class RecentProjects {
public:
    static constexpr size_t kKept = 10;

    // Reads the list kept in `settingsFolder` (UserSettingsFolder() in the editor).
    explicit RecentProjects(std::string settingsFolder);

    // The project files, as full canonical paths, newest first, at most kKept.
    const std::vector<std::string>& Projects() const;

    // Puts the project file at `path` first (removing it further down) and writes the list;
    // the reason when it could not be written. The list changes in either case. An empty
    // path names no project and is not kept.
    std::optional<std::string> Add(const std::string& path);

    // Takes out the projects whose file no longer exists and writes the list when one
    // went; one message for the user per project taken out (and the reason when the list
    // could not be written).
    std::vector<std::string> DropMissing();

    bool ReopenLastOnStart() const;
    std::optional<std::string> SetReopenLastOnStart(bool reopen);

private:
    std::optional<std::string> Write() const;

    std::string folder;
    std::vector<std::string> projects;
    bool reopenLast = true;
};
