// The digest is SHA-1 of the folder's path as given, written in hex: stable from one session
// to the next, so a project finds its folders again.
#include "build/cache_folders.h"

#include <glibmm/checksum.h>
#include <glibmm/miscutils.h>

std::string ProjectCacheFolder(const std::string& purpose, const std::string& projectFolder) {
    const std::string digest =
        Glib::Checksum::compute_checksum(Glib::Checksum::CHECKSUM_SHA1, projectFolder);
    return Glib::build_filename(Glib::get_user_cache_dir(), "tolvaeditor", purpose, digest);
}
