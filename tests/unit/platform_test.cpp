// The platform layer: creating and testing folders, copying, renaming and telling regular files
// apart, listing sub-folders and the program's own path, on real folders below a temporary one.
#include "platform/platform.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "test_support.h"

namespace fs = std::filesystem;

namespace {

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
    EXPECT_FALSE(DirectoryExists(""));
}

TEST(FileCopy, CopiesEveryByteAndCreatesAnEmptyCopyOfAMissingSource) {
    TempFolder temp;
    const std::string content("<?php\0\xC3\xA9\r\n", 10);
    WriteFile(temp / "a.php", content);
    EXPECT_TRUE(FileCopy((temp / "a.php").string(), (temp / "b.php").string()));
    EXPECT_EQ(ReadFile(temp / "b.php"), content);

    EXPECT_TRUE(FileCopy((temp / "missing.php").string(), (temp / "c.php").string()));
    EXPECT_TRUE(fs::exists(temp / "c.php"));
    EXPECT_EQ(ReadFile(temp / "c.php"), "");
}

TEST(RenameOver, ReplacesAFileInOneStepAndFailsForAMissingSource) {
    TempFolder temp;
    WriteFile(temp / ".page.php.tsg-new", "new");
    WriteFile(temp / "page.php", "old");
    EXPECT_TRUE(RenameOver((temp / ".page.php.tsg-new").string(), (temp / "page.php").string()));
    EXPECT_EQ(ReadFile(temp / "page.php"), "new");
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
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(ListSubfolders((temp / "missing").string(), names));
}

TEST(GetAppDir, IsThePathOfTheRunningProgramFile) {
    fs::path program = GetAppDir();
    EXPECT_TRUE(program.is_absolute());
    EXPECT_TRUE(fs::is_regular_file(program));
}

TEST(PathExists, IsTrueForFilesFoldersAndEvenDanglingLinks) {
    TempFolder temp;
    WriteFile(temp / "page.php", "x");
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
    RemoveTree((temp / "missing").string());
}

TEST(FileSize, ReadsTheSizeOfAFileAndFailsForAMissingOne) {
    TempFolder temp;
    WriteFile(temp / "main.tol", "Print 1\n");
    std::uintmax_t size = 0;
    ASSERT_TRUE(FileSize((temp / "main.tol").string(), size));
    EXPECT_EQ(size, 8u);
    EXPECT_FALSE(FileSize((temp / "missing").string(), size));
}

TEST(IsReadableFile, IsTrueForARegularFileThatOpensOnly) {
    TempFolder temp;
    WriteFile(temp / "main.tol", "Print 1\n");
    EXPECT_TRUE(IsReadableFile((temp / "main.tol").string()));
    EXPECT_FALSE(IsReadableFile(temp.Path().string()));
    EXPECT_FALSE(IsReadableFile((temp / "missing").string()));
}

TEST(CanonicalPath, GivesOneTextForTwoNamesOfAFileAndKeepsAMissingTail) {
    TempFolder temp;
    WriteFile(temp / "a/main.tol", "x");
    fs::create_symlink(temp / "a", temp / "link");
    std::string real = fs::canonical(temp / "a/main.tol").string();
    EXPECT_EQ(CanonicalPath((temp / "link/../a/./main.tol").string()), real);
    EXPECT_EQ(CanonicalPath((temp / "link/main.tol").string()), real);
    EXPECT_EQ(CanonicalPath((temp / "a/missing.tol").string()),
              fs::canonical(temp / "a").string() + "/missing.tol");
}

TEST(OpenTextOutput, EmptiesAnExistingFile) {
    TempFolder temp;
    WriteFile(temp / "page.php", "old text");
    std::ofstream out;
    OpenTextOutput(out, (temp / "page.php").string());
    out << "new";
    out.close();
    EXPECT_EQ(ReadFile(temp / "page.php"), "new");
}

}  // namespace
