// How the open project names its files: entries of its lists are relative to the project
// folder, documents carry full paths, and a full path belongs to the project only when it
// lies below the project folder itself (not in a sibling whose name merely starts alike).
#pragma once

#include <string>
#include <vector>

// projectPath + "/" + entry: the file a list entry names.
std::string FullPathOf(const std::string& entry);

// True when `path` lies below projectPath, that is starts with projectPath + "/".
bool IsInProjectFolder(const std::string& path);

// `path` without the leading projectPath + "/"; a path outside the folder stays whole.
std::string RelativeNameOf(const std::string& path);

// Whether an entry of `list` names the file at `path`, and removing the first such entry.
bool ListNames(const std::vector<std::string>& list, const std::string& path);
void RemoveFirstEntryNaming(std::vector<std::string>& list, const std::string& path);

// The three comment lines every new source file starts with.
std::string NewSourceText(const std::string& appName, const std::string& fileName,
                          const std::string& author);
