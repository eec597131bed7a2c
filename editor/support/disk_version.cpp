// Compares a file's identity on disk (device, inode, size, modification time to the
// nanosecond) with the one remembered. The editor replaces files by renaming a new file
// over them, so its own saves change the inode too: they must be remembered afterwards.
#include "support/disk_version.h"

#include <sys/stat.h>

void DiskVersion::Remember(const std::string& path) { remembered = StampOf(path); }

bool DiskVersion::ChangedSince(const std::string& path) const {
    return remembered.has_value() && !(StampOf(path) == *remembered);
}

// A symbolic link is followed: saving writes to its target, so the target's version counts.
DiskVersion::Stamp DiskVersion::StampOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return Stamp{};
    return Stamp{true, status.st_dev, status.st_ino, status.st_size,
                 status.st_mtim.tv_sec * 1000000000LL + status.st_mtim.tv_nsec};
}
