// The editor's own settings files, kept per user apart from any project: the folder they
// live in, and reading and writing one of them as a key file. A settings file is replaced
// whole through a temporary file, so a crash while writing leaves the previous one.
#pragma once

#include <glibmm/keyfile.h>

#include <optional>
#include <string>

// The user's configuration folder (XDG_CONFIG_HOME, by default ~/.config) + "/tolvaeditor".
std::string UserSettingsFolder();

// The key file `name` in `folder`; empty when it is missing or cannot be read as one.
Glib::KeyFile ReadSettingsFile(const std::string& folder, const std::string& name);

// Writes `settings` as the file `name` in `folder`, creating the folder when needed; the
// reason when it could not be written.
std::optional<std::string> WriteSettingsFile(const std::string& folder, const std::string& name,
                                             Glib::KeyFile& settings);
