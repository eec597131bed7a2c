// The open project's names for its files: what lies inside the project folder (not a
// sibling folder whose name starts alike), the relative name that removes only the leading
// folder, list entries that name a full path, the output folder resolved against the
// project folder, and the project files that can and cannot be opened.
#include "project/open_project.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_layout.h"

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Builds a project for /data/site/site.tpr with default settings; the constructor reads no file,
// so the path need not exist.
OpenProject OpenSiteProject() { return OpenProject("/data/site/site.tpr", CProject()); }

TEST(OpenProjectTest, TheProjectFolderIsTheFolderOfTheProjectFile) {
    // The folder is everything before the last slash, taken literally: folders named site.tpr or
    // site.tprx are kept whole, and a file at the root gives an empty folder rather than "/".
    const std::pair<const char*, const char*> cases[] = {
        {"/data/site/site.tpr", "/data/site"},
        {"/data/site.tpr/site.tpr", "/data/site.tpr"},
        {"/data/site.tprx/site.tpr", "/data/site.tprx"},
        {"/site.tpr", ""},
    };
    for (const auto& [file, folder] : cases) {
        const OpenProject project(file, CProject());
        EXPECT_EQ(project.FilePath(), file);
        EXPECT_EQ(project.Folder(), folder) << file;
    }
}

// Contains needs the folder followed by a slash and at least one more character, so /data/site2
// and /data/sitex.tol, which share the prefix, are outside. The folder itself and the folder with
// a trailing slash are outside too. RelativeNameOf strips only the leading "/data/site/", so
// /data/site/data/site/b.tol becomes data/site/b.tol, and it returns outside paths unchanged.
TEST(OpenProjectTest, OnlyFilesBelowTheProjectFolderAreInIt) {
    struct Case {
        const char* path;
        bool inside;
        const char* relative;
    };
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
    const OpenProject project = OpenSiteProject();
    for (const Case& c : cases) {
        EXPECT_EQ(project.Contains(c.path), c.inside) << c.path;
        EXPECT_EQ(project.RelativeNameOf(c.path), c.relative) << c.path;
    }
}

// List entries are relative names, and FullPathOf, MainFilePath, Lists and Unlist each join them
// to the project folder before comparing with a full path.
TEST(OpenProjectTest, EntriesNameFullPathsAndOnlyTheFirstIsRemoved) {
    OpenProject project = OpenSiteProject();
    project.mainFile = "site.tol";
    std::vector<std::string> list = {"a.tol", "lib/x.tol", "a.tol"};
    EXPECT_EQ(project.FullPathOf("lib/x.tol"), "/data/site/lib/x.tol");
    EXPECT_EQ(project.MainFilePath(), "/data/site/site.tol");
    EXPECT_TRUE(project.Lists(list, "/data/site/lib/x.tol"));
    EXPECT_FALSE(project.Lists(list, "/data/site/x.tol"));
    // Unlist removes only the first matching entry, so the later duplicate "a.tol" stays; a path
    // with no entry leaves the list as it was.
    project.Unlist(list, "/data/site/a.tol");
    EXPECT_EQ(list, (std::vector<std::string>{"lib/x.tol", "a.tol"}));
    project.Unlist(list, "/data/site/none.tol");
    EXPECT_EQ(list.size(), 2u);
}

// The translator works in its own folder, so a relative output folder must be resolved
// before Build, Start and the file manager get it; each takes it from here.
TEST(OpenProjectTest, ARelativeOutputFolderLiesBelowTheProjectFolder) {
    // An absolute folder is kept, and a relative one is joined to the project folder with "." and
    // ".." resolved, keeping spaces and a trailing slash. For example, "./public/../out/" becomes
    // /data/site/out/. An empty entry stays empty and does not become the project folder.
    const std::pair<const char*, const char*> cases[] = {
        {"/srv/www", "/srv/www"},
        {"out", "/data/site/out"},
        {"./public/../out/", "/data/site/out/"},
        {"../shared out", "/data/shared out"},
        {"", ""},
    };
    OpenProject project = OpenSiteProject();
    for (const auto& [entered, resolved] : cases) {
        project.outputDir = entered;
        EXPECT_EQ(project.OutputFolder(), resolved) << entered;
    }
}

// The three lines each begin with a single quote and give the project name, the file's name
// relative to the project, and the author.
TEST(OpenProjectTest, NewSourceFilesStartWithThreeCommentLines) {
    EXPECT_EQ(NewSourceText("site", "lib/x.tol", "Ann"),
              "'Project: site\n'File: lib/x.tol\n'Author: Ann\n");
}

TEST(OpenProjectTest, AProjectFileOpensWithItsFullPath) {
    const TempLayout folder;
    CProject saved;
    // The output folder is saved as the relative "out" and must come back resolved against the
    // folder the project file sits in.
    saved.CreateNewProject("site", "Ann", "out", "http://localhost/");
    saved.editFiles = {"site.tol"};
    ASSERT_EQ(saved.SaveProject(folder.Root() + "/site.tpr"), std::nullopt);
    const std::filesystem::path previous = std::filesystem::current_path();
    // The working folder is changed so that "../site.tpr" resolves only relative to it; the opened
    // project must still hold the absolute path. The working folder is restored before the ASSERT,
    // which would otherwise leave the test in the wrong folder.
    std::filesystem::current_path(folder.Root() + "/config");
    const ProjectOpening opening = OpenProjectAt("../site.tpr");
    std::filesystem::current_path(previous);
    ASSERT_TRUE(opening.project) << opening.problem;
    EXPECT_EQ(opening.project->FilePath(), folder.Root() + "/site.tpr");
    EXPECT_EQ(opening.project->Folder(), folder.Root());
    EXPECT_EQ(opening.project->editFiles, std::vector<std::string>{"site.tol"});
    EXPECT_EQ(opening.project->OutputFolder(), folder.Root() + "/out");
}

// A path that exists but cannot be read as a file prints a warning on standard error. A path not
// ending in ".tpr", the empty path included, gets the extension reason and no warning, even though
// main.tol exists. The problem text always names the path and the reason.
TEST(OpenProjectTest, WhatCannotBeReadOrIsNoProjectFileOpensNothing) {
    const TempLayout folder;
    std::filesystem::create_directory(folder.Root() + "/folder.tpr");
    WriteFileBytes(folder.Root() + "/main.tol", "GENERAL\n");
    struct Case {
        std::string path;
        const char* reason;
        const char* warning;  // on standard error
    };
    const Case cases[] = {
        {folder.Root() + "/absent.tpr", "No such file or directory",
         "Tolva Warning: Cannot open project file.\n"},
        {folder.Root() + "/folder.tpr", "Is a directory",
         "Tolva Warning: Cannot open project file.\n"},
        {folder.Root() + "/main.tol", "project files end in \".tpr\"", ""},
        {"", "project files end in \".tpr\"", ""},
    };
    for (const Case& c : cases) {
        // Standard error is captured around each call alone, so each case's warning is compared by
        // itself.
        CaptureStderr();
        const ProjectOpening opening = OpenProjectAt(c.path);
        EXPECT_EQ(GetCapturedStderr(), c.warning) << c.path;
        EXPECT_FALSE(opening.project) << c.path;
        EXPECT_NE(opening.problem.find(c.path), std::string::npos) << opening.problem;
        EXPECT_NE(opening.problem.find(c.reason), std::string::npos) << opening.problem;
    }
}

}  // namespace
