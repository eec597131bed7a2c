// Taking a folder tree's content, links as links.
#include "folder_snapshot.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string Content(const fs::directory_entry& entry) {
    // The link test comes first because is_directory and is_regular_file follow links; otherwise a
    // link to a folder would read as "/".
    if (entry.is_symlink()) return "-> " + fs::read_symlink(entry.path()).string();
    if (entry.is_directory()) return "/";
    if (!entry.is_regular_file()) return "?";
    // Files larger than 1 << 20 bytes (1048576) are recorded by their size alone.
    if (entry.file_size() > (1 << 20)) return std::to_string(entry.file_size()) + " bytes";
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace

std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> content;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // recursive_directory_iterator does not enter linked folders by default, so their content
        // is left out. std::map keeps the paths sorted, so two snapshots compare with ==.
        content[entry.path().lexically_relative(folder).generic_string()] = Content(entry);
    }
    return content;
}
