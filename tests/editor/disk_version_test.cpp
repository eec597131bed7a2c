// Telling whether another program changed a document's file since the editor last read or
// wrote it: edits of the same size, replacements, removals, and the editor's own saves.
#include "support/disk_version.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "support/file_io.h"
#include "temp_layout.h"

namespace {

struct ChangeCase {
    const char* what;
    std::function<void(const std::string& path)> change;
    bool noticed;
};

void SetModifiedTime(const std::string& path, long seconds) {
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

const ChangeCase kChanges[] = {
    {"nothing", [](const std::string&) {}, false},
    {"read again", [](const std::string& path) { ReadWholeFile(path); }, false},
    {"same size, other bytes", [](const std::string& path) { WriteFileBytes(path, "Print 2\n"); },
     true},
    {"longer", [](const std::string& path) { WriteFileBytes(path, "Print 1\nPrint 2\n"); }, true},
    {"touched", [](const std::string& path) { SetModifiedTime(path, 1000); }, true},
    {"replaced by rename", [](const std::string& path) { ReplaceFileContents(path, "Print 1\n"); },
     true},
    {"removed", [](const std::string& path) { std::filesystem::remove(path); }, true},
};

TEST(DiskVersionTest, NoticesWhatAnotherProgramDidToTheFile) {
    for (const ChangeCase& c : kChanges) {
        const TempLayout layout;
        const std::string path = layout.Root() + "/main.tol";
        WriteFileBytes(path, "Print 1\n");
        SetModifiedTime(path, 500);
        DiskVersion version;
        version.Remember(path);
        c.change(path);
        EXPECT_EQ(version.ChangedSince(path), c.noticed) << c.what;
    }
}

TEST(DiskVersionTest, TheEditorsOwnSaveIsRememberedAfterwards) {
    const TempLayout layout;
    const std::string path = layout.Root() + "/main.tol";
    DiskVersion version;
    EXPECT_FALSE(version.ChangedSince(path));  // nothing remembered yet
    version.Remember(path);                    // a new document, not on disk yet
    EXPECT_FALSE(version.ChangedSince(path));
    WriteFileBytes(path, "Print 1\n");  // another program created it meanwhile
    EXPECT_TRUE(version.ChangedSince(path));
    ASSERT_EQ(ReplaceFileContents(path, "Print 1\nPrint 2\n"), std::nullopt);
    version.Remember(path);
    EXPECT_FALSE(version.ChangedSince(path));
}

}  // namespace
