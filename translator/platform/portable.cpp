// The part of the platform layer that the standard library does alike on every platform:
// canonical paths, the working folder, folder tests, existence and size of files, removing
// files and trees and opening text files in the platform's text file mode. Built on Linux and
// Windows alike.
#include <dirent.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/platform.h"

std::string CanonicalPath(const std::string& path) {
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path : canonical.string();
}

std::string CurrentDirectory() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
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
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

bool RemoveFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

void RemoveTree(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

bool FileSize(const std::string& path, std::uintmax_t& size) {
    std::error_code error;
    size = std::filesystem::file_size(path, error);
    return !error;
}

bool IsReadableFile(const std::string& path) {
    return IsRegularFile(path) && std::ifstream(path).is_open();
}

void OpenTextInput(std::ifstream& in, const std::string& path) { in.open(path, TextFileMode()); }

void OpenTextOutput(std::ofstream& out, const std::string& path) {
    out.open(path, TextFileMode() | std::ios::trunc);
}
