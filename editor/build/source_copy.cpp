// The copy is kept by name below both folders. A file's origin (the document's text, or the
// disk file's time and size) is remembered, so an update costs a look at each file and a
// write only for what changed: on a large project most checks write one file.
#include "build/source_copy.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "support/file_io.h"

namespace fs = std::filesystem;

namespace {

// Enough for any project; a folder far larger (a home folder chosen as the project's) is
// not searched further, and its listed files are still copied.
constexpr int kMostEntriesSearched = 20000;

bool IsSourceName(const fs::path& path) {
    std::string extension = path.extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".tol";
}

bool IsHidden(const fs::path& path) { return path.filename().string().rfind('.', 0) == 0; }

// The ".tol" files below `folder`, by their names below it. Hidden folders (version control,
// the editor's own) are skipped, and so is `skipped`, the copy itself when the cache lies
// inside the project.
std::set<std::string> SourceNamesBelow(const fs::path& folder, const fs::path& skipped) {
    std::set<std::string> names;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied,
                                           error);
    for (int searched = 0;
         !error && entry != fs::recursive_directory_iterator() && searched < kMostEntriesSearched;
         entry.increment(error), ++searched) {
        const fs::path& path = entry->path();
        if (IsHidden(path) || path == skipped) {
            entry.disable_recursion_pending();
        } else if (IsSourceName(path) && entry->is_regular_file(error)) {
            names.insert(path.lexically_relative(folder).generic_string());
        }
    }
    return names;
}

bool WriteWhole(const std::string& path, const std::string& text) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

SourceCopy::SourceCopy(std::string sourceFolder, std::string copyFolder)
    : sourceFolder(std::move(sourceFolder)), copyFolder(std::move(copyFolder)) {}

std::string SourceCopy::CopyOf(const std::string& path) const {
    if (path.rfind(sourceFolder + "/", 0) != 0) return path;
    return copyFolder + path.substr(sourceFolder.size());
}

std::string SourceCopy::OriginalOf(const std::string& copyPath) const {
    if (copyPath.rfind(copyFolder + "/", 0) != 0) return copyPath;
    return sourceFolder + copyPath.substr(copyFolder.size());
}

std::vector<std::string> SourceCopy::FilesToCopy(const std::vector<std::string>& files) const {
    std::set<std::string> names = SourceNamesBelow(sourceFolder, copyFolder);
    for (const std::string& file : files) {
        if (file.rfind(sourceFolder + "/", 0) == 0)
            names.insert(file.substr(sourceFolder.size() + 1));
    }
    return {names.begin(), names.end()};
}

std::optional<std::string> SourceCopy::Update(const std::vector<std::string>& files,
                                              const OpenText& openText) {
    std::error_code error;
    fs::create_directories(copyFolder, error);
    fs::permissions(copyFolder, fs::perms::owner_all, error);
    const std::vector<std::string> names = FilesToCopy(files);
    for (auto it = copied.begin(); it != copied.end();) {
        const std::string name = (it++)->first;
        if (!std::binary_search(names.begin(), names.end(), name)) Forget(name);
    }
    for (const std::string& name : names) {
        const std::optional<Origin> origin = OriginOf(name, openText);
        if (!origin) {
            Forget(name);
        } else if (!Refresh(name, *origin)) {
            return "Cannot write " + copyFolder + "/" + name;
        }
    }
    return std::nullopt;
}

// Nothing for a file that is neither open nor on disk.
std::optional<SourceCopy::Origin> SourceCopy::OriginOf(const std::string& name,
                                                       const OpenText& openText) const {
    const std::string path = sourceFolder + "/" + name;
    if (std::optional<std::string> text = openText(path)) return Origin{std::move(text), {}, 0};
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(path, error);
    const std::uintmax_t size = error ? 0 : fs::file_size(path, error);
    if (error) return std::nullopt;
    return Origin{std::nullopt, time, size};
}

bool SourceCopy::Refresh(const std::string& name, const Origin& origin) {
    const std::string copy = copyFolder + "/" + name;
    const auto known = copied.find(name);
    std::error_code error;
    if (known != copied.end() && known->second == origin && fs::exists(copy, error)) return true;
    std::optional<std::string> text = origin.text;
    if (!text) {
        FileRead file = ReadWholeFile(sourceFolder + "/" + name);
        if (file.error.empty()) text = std::move(file.contents);
    }
    if (!text) {  // gone since it was looked at: checked as missing
        Forget(name);
        return true;
    }
    if (!WriteWhole(copy, *text)) {
        copied.erase(name);
        return false;
    }
    copied[name] = origin;
    return true;
}

void SourceCopy::Forget(const std::string& name) {
    std::error_code ignored;
    fs::remove(copyFolder + "/" + name, ignored);
    copied.erase(name);
}
