// The launcher gets an argument vector, so a folder name with spaces, quotes or other
// characters a shell would interpret reaches it as one argument, unchanged.
#include "support/desktop_open.h"

#include <glibmm/spawn.h>

#include <iostream>
#include <vector>

void OpenInFileManager(const std::string& folder) {
    const std::vector<std::string> arguments = {"xdg-open", folder};
    try {
        Glib::spawn_sync("", arguments, Glib::SPAWN_SEARCH_PATH);
    } catch (const Glib::Error& error) {
        std::cerr << "Tolva Warning: " << error.what() << "\n";
    }
}
