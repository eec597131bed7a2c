// Each project gets its own folder below the user's cache folder, the same one every time.
#include "build/cache_folders.h"

#include <glibmm/miscutils.h>
#include <gtest/gtest.h>

namespace {

TEST(CacheFoldersTest, OneStableFolderPerProjectAndPurpose) {
    const std::string check = ProjectCacheFolder("check", "/home/ada/site");
    EXPECT_EQ(check.rfind(Glib::get_user_cache_dir() + "/tolvaeditor/check/", 0), 0u) << check;
    EXPECT_EQ(ProjectCacheFolder("check", "/home/ada/site"), check);
    EXPECT_NE(ProjectCacheFolder("check", "/home/ada/site2"), check);
    EXPECT_NE(ProjectCacheFolder("maps", "/home/ada/site"), check);
    EXPECT_EQ(check.find("ada"), std::string::npos) << "the project's path is not spelled out";
}

}  // namespace
