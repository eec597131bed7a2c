// DiskVersion: which version of a document's file the editor last read or wrote, so that a
// change made by another program since then (an edit, a replacement, a removal) is noticed
// before the editor writes over it.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

class DiskVersion {
public:
    // Remembers the file at `path` as it is on disk now (also when it does not exist).
    // Call it right after the file was loaded or saved.
    void Remember(const std::string& path);

    // True when the file at `path` is no longer the version remembered last: its contents,
    // size, modification time or identity changed, or it appeared or vanished. False while
    // nothing was remembered.
    bool ChangedSince(const std::string& path) const;

private:
    struct Stamp {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long modifiedNs = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp StampOf(const std::string& path);

    std::optional<Stamp> remembered;
};
