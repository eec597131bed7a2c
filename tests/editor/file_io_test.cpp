// Whole-file reading and the replacing of files through a temporary file: contents, modes,
// symbolic links, and failures that must leave the old file as it was; renaming that never
// replaces another file.
#include "support/file_io.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>

#include "temp_layout.h"

namespace {

namespace fs = std::filesystem;

// Sorted because directory_iterator gives no fixed order. The tests use it to prove that no
// temporary file is left behind.
std::vector<std::string> FileNamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
}

mode_t ModeOf(const std::string& path) {
    // Zero-initialised and the stat result not checked, so a path that cannot be stat'ed gives
    // mode 0. The mask keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits.
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

TEST(FolderOfTest, TakesEverythingBeforeTheLastSlash) {
    // A leading-slash path yields an empty folder, a path without a slash yields ".", and a
    // trailing slash is cut off with nothing after it.
    const std::pair<const char*, const char*> cases[] = {
        {"/a/b/c.tol", "/a/b"}, {"/c.tol", ""}, {"c.tol", "."}, {"a/b/", "a/b"}, {"", "."},
    };
    for (const auto& [path, folder] : cases) EXPECT_EQ(FolderOf(path), folder) << path;
}

class FileIoTest : public testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return folder.Root() + "/" + name; }
    TempLayout folder;
};

TEST_F(FileIoTest, ReadsEveryByteAsItIs) {
    // The explicit length keeps the embedded NUL, which converting the bare literal would stop at.
    const std::string bytes("line\r\n\0\xff\xfe end", 14);
    WriteFileBytes(PathOf("raw"), bytes);
    const FileRead read = ReadWholeFile(PathOf("raw"));
    EXPECT_EQ(read.contents, bytes);
    EXPECT_EQ(read.error, "");
}

TEST_F(FileIoTest, TellsAMissingFileFromOneThatCannotBeRead) {
    const FileRead missing = ReadWholeFile(PathOf("absent"));
    EXPECT_TRUE(missing.missing);
    EXPECT_NE(missing.error.find(PathOf("absent")), std::string::npos) << missing.error;

    // "config" is present in the root, as FileNamesIn shows below, yet cannot be read as a file.
    // So missing is false while an error is set.
    const FileRead folderRead = ReadWholeFile(folder.Root() + "/config");
    EXPECT_FALSE(folderRead.missing);
    EXPECT_NE(folderRead.error, "");
}

TEST_F(FileIoTest, CreatesANewFileWithTheUsualMode) {
    // A fixed umask makes the expected mode certain: 0666 without 022 is 0644. The old mask is
    // restored at once so later tests are not affected.
    const mode_t oldMask = umask(022);
    EXPECT_EQ(ReplaceFileContents(PathOf("new.tol"), "Print 1\n"), std::nullopt);
    umask(oldMask);
    EXPECT_EQ(ReadFileBytes(PathOf("new.tol")), "Print 1\n");
    EXPECT_EQ(ModeOf(PathOf("new.tol")), 0644u);
}

TEST_F(FileIoTest, AReplacedFileKeepsItsMode) {
    WriteFileBytes(PathOf("old.tol"), "old");
    chmod(PathOf("old.tol").c_str(), 0640);
    EXPECT_EQ(ReplaceFileContents(PathOf("old.tol"), "new"), std::nullopt);
    EXPECT_EQ(ReadFileBytes(PathOf("old.tol")), "new");
    EXPECT_EQ(ModeOf(PathOf("old.tol")), 0640u);
    // Only the two names remain, so the temporary file was renamed over the old one or removed.
    EXPECT_EQ(FileNamesIn(folder.Root()), (std::vector<std::string>{"config", "old.tol"}));
}

TEST_F(FileIoTest, ASymbolicLinkStaysAndItsTargetIsReplaced) {
    WriteFileBytes(PathOf("target.tol"), "old");
    // Writing through the link must change the target and leave the link itself in place.
    fs::create_symlink(PathOf("target.tol"), PathOf("link.tol"));
    EXPECT_EQ(ReplaceFileContents(PathOf("link.tol"), "new"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(PathOf("link.tol")));
    EXPECT_EQ(ReadFileBytes(PathOf("target.tol")), "new");
}

TEST_F(FileIoTest, AMissingFolderIsReportedAndNothingIsCreated) {
    const std::optional<std::string> error = ReplaceFileContents(PathOf("gone/x.tol"), "x");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(PathOf("gone/x.tol")), std::string::npos) << *error;
    EXPECT_FALSE(fs::exists(PathOf("gone")));
}

TEST_F(FileIoTest, AWriteThatFailsPartWayKeepsTheOldFile) {
    WriteFileBytes(PathOf("keep.tol"), "the old text");
    // The soft file-size limit is cut to 100 bytes so the 1000-byte write fails part way. SIGXFSZ
    // is ignored so the process gets a write error instead of being killed.
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    rlimit limited = original;
    limited.rlim_cur = 100;
    const sighandler_t oldHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limited);
    const std::optional<std::string> error =
        ReplaceFileContents(PathOf("keep.tol"), std::string(1000, 'x'));
    // Limits and handler are restored before any ASSERT can return from the test early.
    setrlimit(RLIMIT_FSIZE, &original);
    signal(SIGXFSZ, oldHandler);

    ASSERT_TRUE(error);
    EXPECT_NE(error->find(PathOf("keep.tol")), std::string::npos) << *error;
    EXPECT_EQ(ReadFileBytes(PathOf("keep.tol")), "the old text");
    EXPECT_EQ(FileNamesIn(folder.Root()), (std::vector<std::string>{"config", "keep.tol"}));
}

TEST_F(FileIoTest, AFolderInTheWayIsNotReplaced) {
    fs::create_directories(PathOf("taken/inside"));
    // A returned error string counts as true here.
    EXPECT_TRUE(ReplaceFileContents(PathOf("taken"), "x"));
    EXPECT_TRUE(fs::is_directory(PathOf("taken/inside")));
    EXPECT_EQ(FileNamesIn(folder.Root()), (std::vector<std::string>{"config", "taken"}));
}

// A rename never replaces what carries the new name: a file, a link or a folder.
TEST_F(FileIoTest, ARenameNeverReplacesAnExistingName) {
    WriteFileBytes(PathOf("a.tol"), "a");
    WriteFileBytes(PathOf("taken.tol"), "taken");
    // The link is dangling, and its name still counts as taken.
    fs::create_symlink(PathOf("nowhere"), PathOf("link.tol"));
    fs::create_directory(PathOf("folder.tol"));
    for (const char* name : {"taken.tol", "link.tol", "folder.tol"}) {
        const std::optional<std::string> error =
            RenameWithoutReplacing(PathOf("a.tol"), PathOf(name));
        ASSERT_TRUE(error) << name;
        EXPECT_NE(error->find(PathOf("a.tol")), std::string::npos) << *error;
    }
    EXPECT_EQ(ReadFileBytes(PathOf("a.tol")), "a");
    EXPECT_EQ(ReadFileBytes(PathOf("taken.tol")), "taken");
    EXPECT_TRUE(fs::is_symlink(PathOf("link.tol")));
    // To a free name the rename succeeds and the old name is gone.
    EXPECT_EQ(RenameWithoutReplacing(PathOf("a.tol"), PathOf("b.tol")), std::nullopt);
    EXPECT_FALSE(fs::exists(PathOf("a.tol")));
    EXPECT_EQ(ReadFileBytes(PathOf("b.tol")), "a");
}

}  // namespace
