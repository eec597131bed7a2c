// The content of a folder tree at one moment, for tests that compare an output folder before
// and after a run byte for byte.
#pragma once

#include <filesystem>
#include <map>
#include <string>

// Every entry below folder by its path relative to folder, "/" between the parts: a regular
// file's bytes (its size alone past a megabyte), "/" for a folder, "->" and the target for a
// link, "?" for anything else.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder);
