// The main window's title: while a project is open, the current file (with "*" in front
// while it has unsaved changes) and the project before the editor's own title.
#pragma once

#include <string>

// "file — project — TolvaBasic ('nix Edition)"; without a file "project — " and the
// editor's title; without a project the editor's title alone.
std::string WindowTitle(const std::string& projectName, const std::string& fileName,
                        bool unsavedChanges);
