// The platform layer: creating and testing folders, copying, renaming and telling regular files
// apart, listing sub-folders and the program's own path, making files never through a name
// that stands already, stamps, the folder lock, the stop signals and removing what matches
// below a folder, on real folders below a temporary one.
#include "platform/platform.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// Only the last part of the path is made: a missing parent gives false instead of creating the
// levels between, and a second call on a name that now stands also gives false.
TEST(CreateDir, CreatesOneFolderAndFailsWhenItExistsOrItsParentIsMissing) {
    TempFolder temp;
    std::string folder = (temp / "css").string();
    EXPECT_TRUE(CreateDir(folder));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_FALSE(CreateDir(folder)) << "an existing folder";
    EXPECT_FALSE(CreateDir((temp / "missing/child").string())) << "one level only";
}

TEST(DirectoryExists, IsTrueOnlyForAFolderThatCanBeOpened) {
    TempFolder temp;
    WriteFile(temp / "file.txt", "x");
    EXPECT_TRUE(DirectoryExists(temp.Path().string()));
    EXPECT_FALSE(DirectoryExists((temp / "missing").string()));
    EXPECT_FALSE(DirectoryExists((temp / "file.txt").string()));
    // The empty string counts as no folder; it is not taken as the current folder.
    EXPECT_FALSE(DirectoryExists(""));
}

TEST(FileCopy, CopiesEveryByteAndCreatesAnEmptyCopyOfAMissingSource) {
    TempFolder temp;
    // The explicit length 10 keeps the NUL, which the plain const char* constructor would stop at;
    // the text also carries UTF-8 bytes and CR LF, and 200000 more bytes make a copy far longer
    // than one small read.
    const std::string content = std::string("<?php\0\xC3\xA9\r\n", 10) + std::string(200000, 'x');
    WriteFile(temp / "a.php", content);
    EXPECT_TRUE(FileCopy((temp / "a.php").string(), (temp / "b.php").string()));
    EXPECT_EQ(ReadFile(temp / "b.php"), content);

    // A missing source is copied as an empty file and still counts as success.
    EXPECT_TRUE(FileCopy((temp / "missing.php").string(), (temp / "c.php").string()));
    EXPECT_TRUE(fs::exists(temp / "c.php"));
    EXPECT_EQ(ReadFile(temp / "c.php"), "");
    // An existing destination fails, and the check below shows the empty c.php was not
    // overwritten.
    EXPECT_FALSE(FileCopy((temp / "a.php").string(), (temp / "c.php").string()))
        << "the destination exists";
    EXPECT_EQ(ReadFile(temp / "c.php"), "");
}

// Whatever stands at the name, a file, a link to one, a link that leads nowhere, a folder:
// nothing is made and nothing is written through.
TEST(CreateNewFile, MakesOnlyFilesWhereNoNameStands) {
    TempFolder temp;
    WriteFile(temp / "target.txt", "kept");
    WriteFile(temp / "file", "kept");
    fs::create_symlink(temp / "target.txt", temp / "link");
    // The link points at a name that doesn't exist, so an ordinary create would follow it and make
    // nowhere.txt; the check below shows it was not made.
    fs::create_symlink(temp / "nowhere.txt", temp / "dangling");
    fs::create_directories(temp / "folder");
    for (const char* name : {"file", "link", "dangling", "folder"}) {
        // Each of the four names gives -1, whether a regular file, a link, a dangling link or a
        // folder stands there.
        EXPECT_EQ(CreateNewFile((temp / name).string(), true), -1) << name;
    }
    EXPECT_EQ(ReadFile(temp / "target.txt"), "kept");
    EXPECT_EQ(ReadFile(temp / "file"), "kept");
    EXPECT_FALSE(fs::exists(temp / "nowhere.txt"));

    int file = CreateNewFile((temp / "new.php").string(), true);
    ASSERT_GE(file, 0);
    // 6 is the length of "<?php\n".
    EXPECT_TRUE(WriteAll(file, "<?php\n", 6));
    EXPECT_TRUE(CloseFile(file));
    EXPECT_EQ(ReadFile(temp / "new.php"), "<?php\n");
}

TEST(OpenRegularFile, OpensFilesOnlyNeverPipesDevicesOrFolders) {
    TempFolder temp;
    WriteFile(temp / "main.tol", "Print 1\n");
    // mkfifo makes a named pipe; opening one for reading can wait for a writer, so -1 here also
    // shows the open returns instead of hanging.
    ASSERT_EQ(mkfifo((temp / "pipe").c_str(), 0600), 0);
    // The cases are a pipe, a character device, the temporary folder itself and a missing name.
    for (const std::string& path : {(temp / "pipe").string(), std::string("/dev/zero"),
                                    temp.Path().string(), (temp / "missing").string()}) {
        EXPECT_EQ(OpenRegularFile(path, true), -1) << path;
    }
    int file = OpenRegularFile((temp / "main.tol").string(), true);
    ASSERT_GE(file, 0);
    char text[16];
    // ReadSome returns the count read: the 8 bytes of "Print 1\n", then 0 at the end of the file.
    EXPECT_EQ(ReadSome(file, text, sizeof text), 8);
    EXPECT_EQ(ReadSome(file, text, sizeof text), 0);
    EXPECT_TRUE(CloseFile(file));
}

// A descriptor the guard holds is closed once: at the end of its scope, or by Close, after
// which the number the system hands out again stays open.
TEST(FileGuard, ClosesItsFileOnceAtScopeEndOrByClose) {
    TempFolder temp;
    WriteFile(temp / "main.tol", "Print 1\n");
    std::string path = (temp / "main.tol").string();
    int file = OpenRegularFile(path, true);
    ASSERT_GE(file, 0);
    { FileGuard guard(file); }
    // fcntl with F_GETFD returns -1 on a descriptor that is no longer open, so this checks the
    // close without closing again.
    EXPECT_EQ(fcntl(file, F_GETFD), -1) << "closed at the end of the scope";

    int reused = -1;
    {
        FileGuard guard(OpenRegularFile(path, true));
        ASSERT_GE(guard.Get(), 0);
        EXPECT_TRUE(guard.Close());
        // After Close the guard holds nothing, so a second Close returns false.
        EXPECT_FALSE(guard.Close()) << "nothing left to close";
        // The system hands out the lowest free number, so this open can get the number the guard
        // just closed.
        reused = OpenRegularFile(path, true);
        ASSERT_GE(reused, 0);
    }
    // The guard's destructor leaves the reused number open, so Close must have cleared what it
    // holds.
    EXPECT_NE(fcntl(reused, F_GETFD), -1) << "a later file is not the guard's";
    EXPECT_TRUE(CloseFile(reused));
    // A guard built on -1 has nothing to close.
    EXPECT_FALSE(FileGuard(-1).Close());
}

// Opened for its stamp, a file tells whether a link stands at its path: a link is followed to
// its file, also a link to a link, while a link to a pipe or to nothing opens nothing.
TEST(OpenRegularFile, TellsALinkAtThePathAndFollowsItToAFileOnly) {
    TempFolder temp;
    WriteFile(temp / "main.tol", "Print 1\n");
    ASSERT_EQ(mkfifo((temp / "pipe").c_str(), 0600), 0);
    fs::create_symlink(temp / "main.tol", temp / "link.tol");
    fs::create_symlink(temp / "link.tol", temp / "twice.tol");
    fs::create_symlink(temp / "pipe", temp / "pipe.tol");
    fs::create_symlink(temp / "missing", temp / "dangling.tol");
    const std::pair<const char*, bool> files[] = {
        {"main.tol", false}, {"link.tol", true}, {"twice.tol", true}};
    for (const auto& [name, link] : files) {
        FileStamp stamp;
        // isLink starts as the opposite of the expected value, so the check below proves the call
        // wrote it.
        bool isLink = !link;
        int file = OpenRegularFile((temp / name).string(), true, stamp, isLink);
        ASSERT_GE(file, 0) << name;
        EXPECT_EQ(isLink, link) << name;
        // The 8 bytes of "Print 1\n" are reported through one link and through two links alike.
        EXPECT_EQ(stamp.size, 8u) << name;
        EXPECT_TRUE(CloseFile(file));
    }
    // A link to the pipe and a link to nothing both give -1.
    for (const char* name : {"pipe.tol", "dangling.tol"}) {
        FileStamp stamp;
        bool isLink = false;
        EXPECT_EQ(OpenRegularFile((temp / name).string(), true, stamp, isLink), -1) << name;
    }
}

// A stamp taken through the open file equals one taken by name until the file changes, by
// its size, its time or by another file taking its name.
TEST(FileStamp, TellsVersionsOfAFileApart) {
    TempFolder temp;
    fs::path path = temp / "main.tol";
    WriteFile(path, "Print 1\n");
    int file = OpenRegularFile(path.string(), true);
    FileStamp opened, named;
    ASSERT_TRUE(StampOfOpenFile(file, opened));
    // The file is closed before the stamp is taken by name.
    CloseFile(file);
    ASSERT_TRUE(StampOf(path.string(), named));
    EXPECT_EQ(opened, named);
    EXPECT_EQ(named.size, 8u);

    FileStamp now;
    // Moving the time one second forward, with the same size, is enough to change the stamp.
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(1));
    ASSERT_TRUE(StampOf(path.string(), now));
    EXPECT_NE(now, named) << "a new time";
    WriteFile(temp / "other.tol", "Print 1\n");
    fs::last_write_time(temp / "other.tol", fs::last_write_time(path));
    // other.tol has the same size and time as the file it replaces, so the stamp must hold
    // something beyond size and time that tells the two files apart.
    fs::rename(temp / "other.tol", path);
    FileStamp replaced;
    ASSERT_TRUE(StampOf(path.string(), replaced));
    EXPECT_EQ(replaced.size, now.size);
    EXPECT_EQ(replaced.modified, now.modified);
    EXPECT_NE(replaced, now) << "another file under the name";
    // A missing file gives false.
    EXPECT_FALSE(StampOf((temp / "missing").string(), now));
}

TEST(LockFolder, LetsOneHolderAtATimeAndFreesTheFolderOnRelease) {
    TempFolder temp;
    std::intptr_t first = 0, second = 0;
    // The handle is written through the intptr_t argument and must be passed to ReleaseFolderLock
    // later.
    ASSERT_EQ(LockFolder(temp.Path().string(), first), FolderLock::kHeld);
    EXPECT_EQ(LockFolder(temp.Path().string(), second), FolderLock::kBusy);
    fs::create_symlink(temp.Path(), temp / "link");
    // A second name for the same folder is still busy, so the lock goes by the folder and not by
    // the text of its path.
    EXPECT_EQ(LockFolder((temp / "link").string(), second), FolderLock::kBusy) << "another name";
    ReleaseFolderLock(first);
    ASSERT_EQ(LockFolder(temp.Path().string(), second), FolderLock::kHeld);
    ReleaseFolderLock(second);
    // A missing folder gives kNoFolder, a result apart from kBusy.
    EXPECT_EQ(LockFolder((temp / "missing").string(), second), FolderLock::kNoFolder);
}

// Watched, a stop signal marks the process and returns; a signal ignored from the start stays
// ignored; unwatched, each has its usual action again.
TEST(StopSignals, AreMarkedWhileWatchedAndLeftIgnoredWhenIgnored) {
    std::signal(SIGHUP, SIG_IGN);
    WatchStopSignals();
    for (int signal : {SIGINT, SIGTERM}) {
        stopSignal = 0;
        // In a single-threaded process std::raise runs the handler before it returns, so
        // stopSignal can be checked on the next line.
        std::raise(signal);
        EXPECT_EQ(stopSignal, signal) << SignalName(signal);
    }
    stopSignal = 0;
    std::raise(SIGHUP);
    EXPECT_EQ(stopSignal, 0) << "SIGHUP was ignored before";
    // The test goes on after this, so while watched SIGXFSZ does not take its default action of
    // ending the process.
    std::raise(SIGXFSZ);
    UnwatchStopSignals();
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction now;
        // A null new action makes sigaction only read the current one.
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << SignalName(signal);
    }
    // SIGHUP and SIGXFSZ are set back to their defaults, and stopSignal cleared, so later tests in
    // the same process start unchanged.
    std::signal(SIGHUP, SIG_DFL);
    std::signal(SIGXFSZ, SIG_DFL);
    stopSignal = 0;
}

// The predicate marks names that start with "x-".
bool IsMarked(std::string_view name) { return name.starts_with("x-"); }

// A link that matches is removed itself; a link that does not is never walked into.
TEST(RemoveMatchingBelow, RemovesMatchesAtAnyDepthWithoutFollowingLinks) {
    TempFolder temp;
    WriteFile(temp / "outside/x-kept.txt", "kept");
    WriteFile(temp / "site/x-a.txt", "a");
    WriteFile(temp / "site/page.php", "page");
    WriteFile(temp / "site/deep/er/x-b.txt", "b");
    // x-folder matches, so it goes together with inner.txt, whose own name does not match.
    WriteFile(temp / "site/x-folder/inner.txt", "inner");
    fs::create_symlink(temp / "outside", temp / "site/through");
    fs::create_symlink(temp / "outside", temp / "site/x-link");
    // Only names below site are tested, so site itself and everything outside it stay.
    RemoveMatchingBelow((temp / "site").string(), IsMarked);
    std::set<std::string> left;
    // recursive_directory_iterator follows no folder links by default, so site/through is listed
    // but nothing through it.
    for (const auto& entry : fs::recursive_directory_iterator(temp.Path())) {
        left.insert(entry.path().lexically_relative(temp.Path()).generic_string());
    }
    EXPECT_EQ(left, (std::set<std::string>{"outside", "outside/x-kept.txt", "site", "site/page.php",
                                           "site/deep", "site/deep/er", "site/through"}));
}

TEST(RenameOver, ReplacesAFileInOneStepAndFailsForAMissingSource) {
    TempFolder temp;
    // The new file lies beside the target, hidden by its leading dot.
    WriteFile(temp / ".page.php.tsg-new", "new");
    WriteFile(temp / "page.php", "old");
    EXPECT_TRUE(RenameOver((temp / ".page.php.tsg-new").string(), (temp / "page.php").string()));
    EXPECT_EQ(ReadFile(temp / "page.php"), "new");
    // The source name is gone after the rename.
    EXPECT_FALSE(fs::exists(temp / ".page.php.tsg-new"));
    EXPECT_FALSE(RenameOver((temp / "missing").string(), (temp / "page.php").string()));
}

TEST(IsRegularFile, IsTrueForFilesOnlyNotForFoldersDevicesOrPipes) {
    TempFolder temp;
    WriteFile(temp / "main.tol", "Print 1\n");
    ASSERT_EQ(mkfifo((temp / "pipe").c_str(), 0600), 0);
    EXPECT_TRUE(IsRegularFile((temp / "main.tol").string()));
    EXPECT_FALSE(IsRegularFile(temp.Path().string()));
    EXPECT_FALSE(IsRegularFile((temp / "pipe").string()));
    // /dev/zero is a character device.
    EXPECT_FALSE(IsRegularFile("/dev/zero"));
    EXPECT_FALSE(IsRegularFile((temp / "missing").string()));
}

TEST(ListSubfolders, NamesFoldersOnlyWithoutDotEntries) {
    TempFolder temp;
    fs::create_directories(temp / "lib/a");
    fs::create_directories(temp / "lib/b");
    WriteFile(temp / "lib/readme.txt", "x");
    std::vector<std::string> names;
    ASSERT_TRUE(ListSubfolders((temp / "lib").string(), names));
    // Sorted, because the order of a folder listing is not fixed.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    // A missing folder gives false.
    EXPECT_FALSE(ListSubfolders((temp / "missing").string(), names));
}

TEST(GetAppDir, IsThePathOfTheRunningProgramFile) {
    fs::path program = GetAppDir();
    EXPECT_TRUE(program.is_absolute());
    // The result is the program file itself, checked to be a regular file and not a folder.
    EXPECT_TRUE(fs::is_regular_file(program));
}

TEST(PathExists, IsTrueForFilesFoldersAndEvenDanglingLinks) {
    TempFolder temp;
    WriteFile(temp / "page.php", "x");
    // The link points at nothing, yet it counts as existing, so the last link of the path is not
    // followed.
    fs::create_symlink(temp / "missing", temp / "dangling");
    const std::pair<std::string, bool> cases[] = {
        {"page.php", true}, {".", true}, {"dangling", true}, {"missing", false}};
    for (const auto& [name, exists] : cases) {
        EXPECT_EQ(PathExists((temp / name).string()), exists) << name;
    }
}

TEST(RemoveTree, RemovesAFolderWithEverythingBelowAndIgnoresAMissingPath) {
    TempFolder temp;
    WriteFile(temp / "css/deep/mystyle.css", "x");
    RemoveTree((temp / "css").string());
    EXPECT_FALSE(fs::exists(temp / "css"));
    // A missing path is passed without any failure being raised.
    RemoveTree((temp / "missing").string());
}

TEST(IsReadableFile, IsTrueForARegularFileThatOpensOnly) {
    TempFolder temp;
    WriteFile(temp / "main.tol", "Print 1\n");
    EXPECT_TRUE(IsReadableFile((temp / "main.tol").string()));
    // A folder gives false.
    EXPECT_FALSE(IsReadableFile(temp.Path().string()));
    EXPECT_FALSE(IsReadableFile((temp / "missing").string()));
}

TEST(CanonicalPath, GivesOneTextForTwoNamesOfAFileAndKeepsAMissingTail) {
    TempFolder temp;
    WriteFile(temp / "a/main.tol", "x");
    fs::create_symlink(temp / "a", temp / "link");
    std::string real = fs::canonical(temp / "a/main.tol").string();
    // The "..", "." and the link are all resolved away, giving the same text as the real path.
    EXPECT_EQ(CanonicalPath((temp / "link/../a/./main.tol").string()), real);
    EXPECT_EQ(CanonicalPath((temp / "link/main.tol").string()), real);
    // fs::canonical fails on a missing file, so the missing name is appended to the canonical
    // folder; the folder is made canonical too, because the temporary folder may itself lie below
    // a link.
    EXPECT_EQ(CanonicalPath((temp / "a/missing.tol").string()),
              fs::canonical(temp / "a").string() + "/missing.tol");
}

}  // namespace
