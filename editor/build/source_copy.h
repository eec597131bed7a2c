// SourceCopy: a private copy of a project's source files, for checking the text as it is in
// the editor without writing the user's files: the main file's folder is mirrored into a
// folder of the editor's own, an open document's file with the document's current text,
// every other file as it is on disk. Includes name files below the main file's folder, so
// the copy resolves them as the original would.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class SourceCopy {
public:
    // The text of the open document of a file (a full path), or nothing when it is not open.
    using OpenText = std::function<std::optional<std::string>(const std::string& path)>;

    // Mirrors `sourceFolder` (the main file's folder, a full path) into `copyFolder`.
    SourceCopy(std::string sourceFolder, std::string copyFolder);

    // Brings the copy up to date: every ".tol" file below the source folder and every file
    // of `files` (full paths; a document may not be on disk yet) that lies below it.
    // Writes only what changed since the last update and removes the copies of files that
    // are gone. Returns the reason when the copy could not be written.
    std::optional<std::string> Update(const std::vector<std::string>& files,
                                      const OpenText& openText);

    // The copy of the user's file `path`, and the user's file of the copy `copyPath`; a path
    // outside the folders comes back unchanged.
    std::string CopyOf(const std::string& path) const;
    std::string OriginalOf(const std::string& copyPath) const;

private:
    // Where a file's copy came from: an open document's text, or the file on disk as it
    // was at that time.
    struct Origin {
        std::optional<std::string> text;
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        bool operator==(const Origin&) const = default;
    };

    std::vector<std::string> FilesToCopy(const std::vector<std::string>& files) const;
    std::optional<Origin> OriginOf(const std::string& name, const OpenText& openText) const;
    bool Refresh(const std::string& name, const Origin& origin);
    void Forget(const std::string& name);

    std::string sourceFolder;
    std::string copyFolder;
    std::map<std::string, Origin> copied;  // by name below both folders
};
