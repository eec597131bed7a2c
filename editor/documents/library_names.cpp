// Folders are listed with the standard library's file system functions; an error while
// listing or reading ends the lookup of that folder or file without a message, because
// completion can do without a library.
#include "documents/library_names.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "documents/declared_names.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> SortedFolders(const fs::path& parent) {
    std::vector<fs::path> folders;
    std::error_code error;
    for (fs::directory_iterator entry(parent, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_directory(error)) folders.push_back(entry->path());
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

void AppendNamesOfHeader(const fs::path& header, std::vector<std::string>& names) {
    std::ifstream in(header, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) AppendHeaderNames(line, names);
}

}  // namespace

std::vector<std::string> ReadLibraryNames(const std::string& librariesFolder) {
    std::vector<std::string> names;
    for (const fs::path& library : SortedFolders(librariesFolder)) {
        for (const fs::path& module : SortedFolders(library)) {
            AppendNamesOfHeader(module / (module.filename().string() + ".hol"), names);
        }
    }
    return names;
}
