// Finding the installation root through the executable's own path, and the two messages
// printed when that path cannot be read or converted.
#include "support/app_location.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_layout.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// With no argument, LocateApplication reads the running test binary's own link. The expected
// values come from canonical("/proc/self/exe"), so the test holds wherever the binary is placed,
// and success prints nothing.
TEST(AppLocationTest, TheRootIsTheFolderOfTheRunningExecutable) {
    CaptureStdout();
    const Installation installation = LocateApplication();
    EXPECT_EQ(GetCapturedStdout(), "");
    const std::filesystem::path executable = std::filesystem::canonical("/proc/self/exe");
    EXPECT_EQ(installation.appPath, executable.string());
    EXPECT_EQ(installation.appDir, executable.parent_path().string());
}

TEST(AppLocationTest, AnUnreadableLinkLeavesTheRootUnknown) {
    TempLayout folder;
    CaptureStdout();
    // The path names a link that does not exist. The printed message still names /proc/self/exe,
    // and both fields stay empty optionals.
    const Installation installation = LocateApplication(folder.Root() + "/no-such-link");
    EXPECT_EQ(GetCapturedStdout(), "Error: Cannot aquire '/proc/self/exe' path");
    EXPECT_FALSE(installation.appPath);
    EXPECT_FALSE(installation.appDir);
}

TEST(AppLocationTest, APathThatIsNotUtf8LeavesTheRootUnknown) {
    TempLayout folder;
    const std::string link = folder.Root() + "/exe";
    // create_symlink does not need the target to exist. The lone 0xff byte is not valid UTF-8, so
    // appPath keeps the raw bytes while appDir stays unset.
    std::filesystem::create_symlink("/opt/tolva\xff/TolvaEditor", link);
    CaptureStdout();
    const Installation installation = LocateApplication(link);
    EXPECT_EQ(GetCapturedStdout(), "Error: Cannot convert app path to utf-8");
    EXPECT_EQ(installation.appPath, "/opt/tolva\xff/TolvaEditor");
    EXPECT_FALSE(installation.appDir);
}

TEST(AppLocationTest, ConfigFilesLieBelowTheRoot) {
    Installation installation;
    // A default Installation has no appDir, so ConfigFile yields nullopt. Once appDir is set,
    // config files lie in its "config" subfolder.
    EXPECT_EQ(installation.ConfigFile("start.bmp"), std::nullopt);
    installation.appDir = "/opt/tolva";
    EXPECT_EQ(installation.ConfigFolder(), "/opt/tolva/config");
    EXPECT_EQ(installation.ConfigFile("start.bmp"), "/opt/tolva/config/start.bmp");
}

}  // namespace
