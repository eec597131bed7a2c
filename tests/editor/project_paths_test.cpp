// Project-relative names: what lies inside the project folder (not a sibling folder whose
// name starts alike), the relative name that removes only the leading folder, and list
// entries that name a full path.
#include "project/project_paths.h"

#include <gtest/gtest.h>

#include "support/editor_state.h"

namespace {

// Each test starts with the shared projectPath set to "/data/site" and ends with it cleared, so no
// test sees a folder left behind by another.
class ProjectPathsTest : public testing::Test {
protected:
    void SetUp() override { projectPath = "/data/site"; }
    void TearDown() override { projectPath.clear(); }
};

TEST_F(ProjectPathsTest, OnlyFilesBelowTheProjectFolderAreInIt) {
    struct Case {
        const char* path;
        bool inside;
        const char* relative;
    };
    // "/data/site2/a.tol" and "/data/sitex.tol" begin with the same characters as the folder but
    // lack the separator after it, so they lie outside. The folder itself, with or without a
    // trailing slash, is not counted as inside either. For "/data/site/data/site/b.tol" only the
    // leading "/data/site/" is removed, giving "data/site/b.tol". Every path outside comes back
    // from RelativeNameOf unchanged.
    const Case cases[] = {
        {"/data/site/a.tol", true, "a.tol"},
        {"/data/site/lib/x.tol", true, "lib/x.tol"},
        {"/data/site/data/site/b.tol", true, "data/site/b.tol"},
        {"/data/site2/a.tol", false, "/data/site2/a.tol"},
        {"/data/sitex.tol", false, "/data/sitex.tol"},
        {"/data/site", false, "/data/site"},
        {"/data/site/", false, "/data/site/"},
        {"/other/a.tol", false, "/other/a.tol"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsInProjectFolder(c.path), c.inside) << c.path;
        EXPECT_EQ(RelativeNameOf(c.path), c.relative) << c.path;
    }
}

TEST_F(ProjectPathsTest, WithoutAProjectFolderNothingIsInIt) {
    // With an empty project folder no path counts as inside, so RelativeNameOf hands back the full
    // path as given.
    projectPath.clear();
    EXPECT_FALSE(IsInProjectFolder("/data/site/a.tol"));
    EXPECT_EQ(RelativeNameOf("/data/site/a.tol"), "/data/site/a.tol");
}

TEST_F(ProjectPathsTest, EntriesNameFullPathsAndOnlyTheFirstIsRemoved) {
    // "a.tol" is listed twice, so the removal below can show that only its first entry goes.
    std::vector<std::string> list = {"a.tol", "lib/x.tol", "a.tol"};
    EXPECT_EQ(FullPathOf("lib/x.tol"), "/data/site/lib/x.tol");
    EXPECT_TRUE(ListNames(list, "/data/site/lib/x.tol"));
    EXPECT_FALSE(ListNames(list, "/data/site/x.tol"));
    RemoveFirstEntryNaming(list, "/data/site/a.tol");
    EXPECT_EQ(list, (std::vector<std::string>{"lib/x.tol", "a.tol"}));
    // A path that no entry names leaves the list as it was, still with two entries.
    RemoveFirstEntryNaming(list, "/data/site/none.tol");
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(ProjectPathsTest, NewSourceFilesStartWithThreeCommentLines) {
    // Each of the three lines starts with an apostrophe and ends with a newline, in the order
    // project, file, author.
    EXPECT_EQ(NewSourceText("site", "lib/x.tol", "Ann"),
              "'Project: site\n'File: lib/x.tol\n'Author: Ann\n");
}

}  // namespace
