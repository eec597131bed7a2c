// The folder is made readable by its user alone, as it names the user's projects. Glib
// writes a file through a temporary file beside it, renamed over it once complete.
#include "project/user_settings.h"

#include <glib/gstdio.h>
#include <glibmm/fileutils.h>
#include <glibmm/miscutils.h>

#include <cerrno>
#include <cstring>

std::string UserSettingsFolder() {
    return Glib::build_filename(Glib::get_user_config_dir(), "tolvaeditor");
}

Glib::KeyFile ReadSettingsFile(const std::string& folder, const std::string& name) {
    Glib::KeyFile settings;
    try {
        settings.load_from_file(folder + "/" + name);
    } catch (const Glib::Error&) {
        return Glib::KeyFile();
    }
    return settings;
}

std::optional<std::string> WriteSettingsFile(const std::string& folder, const std::string& name,
                                             Glib::KeyFile& settings) {
    if (g_mkdir_with_parents(folder.c_str(), 0700) != 0) {
        return "Cannot create " + folder + ": " + std::strerror(errno);
    }
    try {
        Glib::file_set_contents(folder + "/" + name, settings.to_data());
    } catch (const Glib::Error& error) {
        return error.what().raw();
    }
    return std::nullopt;
}
