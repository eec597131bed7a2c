// Paths are made absolute and canonical (links and "." and ".." resolved) before they are
// compared, so one project never shows twice. The list is read leniently: a file that
// cannot be read counts as no list, and a hand-edited one is cut back to its rules.
#include "project/recent_projects.h"

#include <algorithm>
#include <filesystem>

#include "project/user_settings.h"

namespace {

const char* const kFile = "recent-projects";
const char* const kGroup = "Recent";
const char* const kProjectsKey = "Projects";
const char* const kReopenKey = "ReopenLastProject";

std::string Canonical(const std::string& path) {
    std::error_code error;
    const std::filesystem::path canonical =
        std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
    return error ? path : canonical.string();
}

// Each path once, at its newest place, at most `kept` of them.
std::vector<std::string> Tidied(const std::vector<std::string>& paths, size_t kept) {
    std::vector<std::string> tidy;
    for (const std::string& path : paths) {
        if (tidy.size() == kept) break;
        if (!path.empty() && std::find(tidy.begin(), tidy.end(), path) == tidy.end()) {
            tidy.push_back(path);
        }
    }
    return tidy;
}

}  // namespace

RecentProjects::RecentProjects(std::string settingsFolder) : folder(std::move(settingsFolder)) {
    const Glib::KeyFile settings = ReadSettingsFile(folder, kFile);
    try {
        std::vector<std::string> read;
        for (const Glib::ustring& path : settings.get_string_list(kGroup, kProjectsKey)) {
            read.push_back(path.raw());
        }
        projects = Tidied(read, kKept);
    } catch (const Glib::Error&) {
        projects.clear();
    }
    try {
        reopenLast = settings.get_boolean(kGroup, kReopenKey);
    } catch (const Glib::Error&) {
        reopenLast = true;
    }
}

const std::vector<std::string>& RecentProjects::Projects() const { return projects; }

std::optional<std::string> RecentProjects::Add(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::vector<std::string> newestFirst{Canonical(path)};
    newestFirst.insert(newestFirst.end(), projects.begin(), projects.end());
    projects = Tidied(newestFirst, kKept);
    return Write();
}

std::vector<std::string> RecentProjects::DropMissing() {
    std::vector<std::string> messages;
    std::vector<std::string> existing;
    for (const std::string& path : projects) {
        // A project that cannot be looked at now (a folder without permission) stays.
        std::error_code error;
        if (std::filesystem::exists(path, error) || error) {
            existing.push_back(path);
        } else {
            messages.push_back("The project " + path +
                               " no longer exists; it was removed from the recent projects.");
        }
    }
    projects = existing;
    if (messages.empty()) return messages;
    if (std::optional<std::string> failure = Write()) messages.push_back(*failure);
    return messages;
}

bool RecentProjects::ReopenLastOnStart() const { return reopenLast; }

std::optional<std::string> RecentProjects::SetReopenLastOnStart(bool reopen) {
    reopenLast = reopen;
    return Write();
}

std::optional<std::string> RecentProjects::Write() const {
    Glib::KeyFile settings;
    std::vector<Glib::ustring> paths(projects.begin(), projects.end());
    settings.set_string_list(kGroup, kProjectsKey, paths);
    settings.set_boolean(kGroup, kReopenKey, reopenLast);
    return WriteSettingsFile(folder, kFile, settings);
}
