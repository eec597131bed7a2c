// Writing line maps as JSON files.
#include "driver/line_map_files.h"

#include "base/die.h"
#include "base/strings.h"
#include "platform/platform.h"

namespace {

// Paths are written byte for byte, with what JSON cannot hold in a string escaped.
void AppendJsonString(std::string& text, const std::string& value) {
    static constexpr char kHex[] = "0123456789abcdef";
    text += '"';
    for (char c : value) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text.append(1, '\\').append(1, c);
        } else if (byte < 0x20) {
            text.append("\\u00").append(1, kHex[byte >> 4]).append(1, kHex[byte & 15]);
        } else {
            text += c;
        }
    }
    text += '"';
}

// The folder and every folder above it that is missing.
bool MakeFolders(const std::string& folder) {
    if (folder.empty() || DirectoryExists(folder)) return true;
    std::string parent = StripFilename(folder);
    if (parent != folder && !MakeFolders(parent)) return false;
    return CreateDir(folder) || DirectoryExists(folder);
}

// Written beside its place and renamed over it. A temporary left by a run that was stopped is
// removed first (a link planted there goes, its target stays untouched); the new one is made
// exclusively, so nothing is ever written through a link.
bool WriteReplacing(const std::string& path, const std::string& text) {
    std::string temporary = path + ".tsg-new";
    RemoveFile(temporary);
    int file = CreateNewFile(temporary, true);
    if (file < 0) return false;
    bool written = WriteAll(file, text.data(), text.size());
    if (CloseFile(file) && written && RenameOver(temporary, path)) return true;
    RemoveFile(temporary);
    return false;
}

std::string WriteLineMap(const std::string& folder, const PhpLineMap& map) {
    std::string path = folder + "/" + map.php + ".map";
    if (!MakeFolders(StripFilename(path))) Die("Cannot create line map folder.");
    if (!WriteReplacing(path, LineMapText(map))) {
        Die("Cannot write line map '" + ReportedText(map.php) + ".map'.");
    }
    return path;
}

}  // namespace

std::string LineMapText(const PhpLineMap& map) {
    std::string text = "{\"version\": 1, \"php\": ";
    AppendJsonString(text, map.php);
    text += ", \"source\": ";
    AppendJsonString(text, map.source);
    text += ", \"lines\": [";
    for (std::size_t i = 0; i < map.lines.size(); ++i) {
        if (i > 0) text += ", ";
        text += std::to_string(map.lines[i]);
    }
    text += "]}\n";
    return text;
}

std::vector<std::string> WriteLineMaps(const std::string& folder,
                                       const std::vector<PhpLineMap>& maps) {
    std::vector<std::string> written;
    for (const PhpLineMap& map : maps) written.push_back(WriteLineMap(folder, map));
    return written;
}
