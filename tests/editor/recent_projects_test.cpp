// The recent projects in a settings folder of the test's own: newest first, each once by
// its canonical path, at most ten, written at once and read back by the next session, a
// project gone from disk dropped with a message, and the reopen setting kept alongside.
#include "project/recent_projects.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_layout.h"

namespace {

// The settings folder lies below the test's own temporary root and does not exist until something
// is written.
class RecentProjectsTest : public testing::Test {
protected:
    // Creates the project's folder and a one-line file, because dropping missing projects and
    // resolving canonical paths both need the file to exist on disk.
    std::string Project(const std::string& name) {
        const std::string path = layout.Root() + "/" + name + "/" + name + ".tpr";
        std::filesystem::create_directories(layout.Root() + "/" + name);
        WriteFileBytes(path, "GENERAL\n");
        return path;
    }

    // A fresh RecentProjects reads only what was written to disk, so this shows whether each
    // change was saved at once.
    std::vector<std::string> ReadBack() { return RecentProjects(settings).Projects(); }

    TempLayout layout;
    const std::string settings = layout.Root() + "/settings/tolvaeditor";
};

TEST_F(RecentProjectsTest, AFirstSessionHasNoProjectsAndReopensByDefault) {
    const RecentProjects recent(settings);
    EXPECT_TRUE(recent.Projects().empty());
    EXPECT_TRUE(recent.ReopenLastOnStart());
    // Only reading never creates the settings folder.
    EXPECT_FALSE(std::filesystem::exists(settings));
}

TEST_F(RecentProjectsTest, AProjectRemovedFromDiskIsDroppedWithAMessage) {
    RecentProjects recent(settings);
    const std::string a = Project("a"), b = Project("b"), c = Project("c");
    for (const std::string& path : {a, b, c}) EXPECT_EQ(recent.Add(path), std::nullopt);
    EXPECT_EQ(ReadBack(), (std::vector<std::string>{c, b, a}));
    std::filesystem::remove_all(layout.Root() + "/b");
    const std::vector<std::string> messages = recent.DropMissing();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(b), std::string::npos) << messages[0];
    EXPECT_EQ(recent.Projects(), (std::vector<std::string>{c, a}));
    EXPECT_EQ(ReadBack(), (std::vector<std::string>{c, a}));
    // Once b is gone from the list, a second check has nothing left to report.
    EXPECT_TRUE(recent.DropMissing().empty());
}

TEST_F(RecentProjectsTest, ReopeningMovesAProjectFirstAndOnlyTheNewestTenAreKept) {
    RecentProjects recent(settings);
    std::vector<std::string> paths;
    // p0 to p11 are added in order. Only the newest ten, p11 down to p2, remain.
    for (int i = 0; i < 12; ++i) {
        paths.push_back(Project("p" + std::to_string(i)));
        recent.Add(paths.back());
    }
    // The same project by another way: a relative part and a link.
    std::filesystem::create_directory_symlink(layout.Root() + "/p5", layout.Root() + "/link");
    // Through the link and the ".." part this names p5.tpr, so p5 moves to the front instead of
    // appearing twice. Adding an empty path changes nothing.
    recent.Add(layout.Root() + "/p3/../link/p5.tpr");
    recent.Add("");
    const std::vector<std::string> expected = {paths[5], paths[11], paths[10], paths[9], paths[8],
                                               paths[7], paths[6],  paths[4],  paths[3], paths[2]};
    EXPECT_EQ(recent.Projects(), expected);
    EXPECT_EQ(ReadBack(), expected);
}

TEST_F(RecentProjectsTest, TheReopenSettingIsKeptWithTheList) {
    // A semicolon and spaces in the folder and file name must survive the write and the read back.
    const std::string odd = Project("semi;colon and space");
    {
        RecentProjects recent(settings);
        recent.Add(odd);
        EXPECT_EQ(recent.SetReopenLastOnStart(false), std::nullopt);
    }
    const RecentProjects next(settings);
    EXPECT_FALSE(next.ReopenLastOnStart());
    EXPECT_EQ(next.Projects(), std::vector<std::string>{odd});
}

TEST_F(RecentProjectsTest, AnUnreadableListCountsAsNone) {
    std::filesystem::create_directories(settings);
    // The file holds a control byte and unbalanced brackets. It reads as no projects, with
    // reopening left at its default of true.
    WriteFileBytes(settings + "/recent-projects", "\x01garbage[\n=");
    const RecentProjects recent(settings);
    EXPECT_TRUE(recent.Projects().empty());
    EXPECT_TRUE(recent.ReopenLastOnStart());
}

TEST_F(RecentProjectsTest, AFailedWriteIsReported) {
    // A plain file named "settings" stands where the settings folder should go, so the folder
    // cannot be created and Add returns a message.
    WriteFileBytes(layout.Root() + "/settings", "a file where the folder should be");
    RecentProjects recent(settings);
    EXPECT_NE(recent.Add(Project("a")), std::nullopt);
}

}  // namespace
