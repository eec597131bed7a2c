// The part of the platform layer that the standard library, or the platform's own primitives,
// do alike on every platform: canonical paths, the working folder, folder tests, existence of
// files, removing files and trees, and copying a file. Built on Linux and Windows alike.
#include <dirent.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/platform.h"

namespace fs = std::filesystem;

std::string CanonicalPath(const std::string& path) {
    std::error_code error;
    fs::path canonical = fs::weakly_canonical(path, error);
    return error ? path : canonical.string();
}

std::string CurrentDirectory() {
    std::error_code error;
    fs::path folder = fs::current_path(error);
    return error ? std::string() : folder.string();
}

// A folder that cannot be opened for listing counts as none.
bool DirectoryExists(const std::string& path) {
    DIR* folder = opendir(path.c_str());
    if (folder == nullptr) return false;
    closedir(folder);
    return true;
}

bool PathExists(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

bool RemoveFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

void RemoveTree(const std::string& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

// The walk does not follow links to folders, and a matching folder is removed whole without
// being walked. Everything is found before anything is removed, so the walk never meets a
// hole of its own making.
void RemoveMatchingBelow(const std::string& folder, bool (*isMatching)(std::string_view name)) {
    std::error_code error;
    std::vector<fs::path> found;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied,
                                           error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (!isMatching(entry->path().filename().string())) continue;
        found.push_back(entry->path());
        entry.disable_recursion_pending();
    }
    for (const fs::path& path : found) fs::remove_all(path, error);
}

bool FileCopy(const std::string& source, const std::string& destination) {
    FileGuard in(OpenRegularFile(source, false));
    FileGuard out(CreateNewFile(destination, false));
    if (out.Get() < 0) return false;
    constexpr std::size_t kPiece = 1 << 16;
    auto piece = std::make_unique_for_overwrite<char[]>(kPiece);
    std::int64_t got = 0;
    while (in.Get() >= 0 && (got = ReadSome(in.Get(), piece.get(), kPiece)) > 0) {
        if (!WriteAll(out.Get(), piece.get(), static_cast<std::size_t>(got))) return false;
    }
    return got == 0 && out.Close();
}
