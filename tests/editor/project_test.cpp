// CProject and the ".tpr" file: the exact layout written, the tolerant reading of whatever
// a file holds, and saves that never leave a half-written project file behind.
#include "project/project.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>

#include "temp_layout.h"

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

class ProjectTest : public testing::Test {
protected:
    void SetUp() override {
        // The folder must exist before any save; the missing-folder test instead aims at a "gone"
        // subfolder that is never created.
        std::filesystem::create_directory(ProjectFolder());
        projectFilePath = ProjectFolder() + "/site.tpr";
    }

    std::string ProjectFolder() const { return folder.Root() + "/project"; }

    // Loads `text` as a project file into `project`; returns what went to standard error.
    std::string LoadText(const std::string& text, CProject& project) {
        // Writing to load.tpr at the root keeps loaded text out of the project folder, which
        // AFailedSaveKeepsThePreviousFile lists entry by entry.
        WriteFileBytes(folder.Root() + "/load.tpr", text);
        CaptureStderr();
        project.LoadProject(folder.Root() + "/load.tpr");
        return GetCapturedStderr();
    }

    TempLayout folder;
    std::string projectFilePath;
};

// Gives a project with two edit files and three source files. As the layout test shows, its main
// file comes out as "site.tol", the app name plus ".tol".
CProject SiteProject() {
    CProject project;
    project.CreateNewProject("site", "Ann", "/srv/out", "localhost/site");
    project.editFiles = {"site.tol", "lib/x.tol"};
    project.srcFiles = {"site.tol", "lib/x.tol", "util.tol"};
    return project;
}

// Layout: GENERAL, then app name, company, main file, output folder, local URL and the three
// flags, one per line. Each list follows, between its start and end markers. compileHeader is set
// so that the seventh line reads "true".
TEST_F(ProjectTest, SavesEveryLineInTheLayoutOrder) {
    CProject project = SiteProject();
    project.compileHeader = true;
    project.SaveProject(projectFilePath);
    EXPECT_EQ(ReadFileBytes(projectFilePath),
              "GENERAL\nsite\nAnn\nsite.tol\n/srv/out\nlocalhost/site\ntrue\nfalse\nfalse\n"
              "EDITFILES\nsite.tol\nlib/x.tol\nEDITFILESEND\n"
              "SRCFILES\nsite.tol\nlib/x.tol\nutil.tol\nSRCFILESEND\n");
}

// CreateNewProject("a", ...) yields main file "a.tol". With both lists empty, each start marker is
// followed at once by its end marker.
TEST_F(ProjectTest, EmptyListsPutTheirMarkersBackToBack) {
    CProject project;
    project.CreateNewProject("a", "b", "c", "d");
    project.SaveProject(projectFilePath);
    EXPECT_EQ(ReadFileBytes(projectFilePath),
              "GENERAL\na\nb\na.tol\nc\nd\nfalse\nfalse\nfalse\n"
              "EDITFILES\nEDITFILESEND\nSRCFILES\nSRCFILESEND\n");
}

// The three flags stand as header, trace, comments on lines 7 to 9, both ways.
TEST_F(ProjectTest, FlagsKeepTheirOrderWrittenAndRead) {
    struct Case {
        bool compileHeader, traceCode, outputComments;
        const char* flagLines;
    };
    // Each of the first three cases sets a different single flag, so writing or reading any two
    // flags in swapped positions would fail one of them.
    const Case cases[] = {
        {true, false, false, "true\nfalse\nfalse\n"},
        {false, true, false, "false\ntrue\nfalse\n"},
        {false, false, true, "false\nfalse\ntrue\n"},
        {true, true, true, "true\ntrue\ntrue\n"},
    };
    for (const Case& c : cases) {
        CProject project = SiteProject();
        project.compileHeader = c.compileHeader;
        project.traceCode = c.traceCode;
        project.outputComments = c.outputComments;
        project.SaveProject(projectFilePath);
        const std::string text = ReadFileBytes(projectFilePath);
        // Searching for the local URL line, then the flag lines, then EDITFILES pins the flags to
        // the lines directly between the two.
        EXPECT_NE(text.find("localhost/site\n" + std::string(c.flagLines) + "EDITFILES\n"),
                  std::string::npos)
            << text;

        CProject loaded;
        loaded.LoadProject(projectFilePath);
        EXPECT_EQ(loaded.compileHeader, c.compileHeader);
        EXPECT_EQ(loaded.traceCode, c.traceCode);
        EXPECT_EQ(loaded.outputComments, c.outputComments);
    }
}

TEST_F(ProjectTest, OnlyTheExactTextTrueReadsAsTrue) {
    // Any change of case, a surrounding space, a carriage return, "1" or an empty line must all
    // read as false.
    const std::pair<const char*, bool> cases[] = {
        {"true", true},    {"True", false}, {"TRUE", false},  {"true ", false}, {" true", false},
        {"true\r", false}, {"1", false},    {"false", false}, {"", false},
    };
    for (const auto& [line, expected] : cases) {
        CProject project;
        // The flag line comes right after the five text lines n, c, m, o, u, which puts it in the
        // compileHeader position.
        LoadText("GENERAL\nn\nc\nm\no\nu\n" + std::string(line) + "\nfalse\nfalse\n", project);
        EXPECT_EQ(project.compileHeader, expected) << "'" << line << "'";
    }
}

TEST_F(ProjectTest, CreatingANewProjectResetsEverythingAndWritesNothing) {
    CProject project = SiteProject();
    // Every flag is set first so that the reset by CreateNewProject can be seen.
    project.traceCode = project.compileHeader = project.outputComments = true;
    project.CreateNewProject("shop", "Bo", "out", "localhost/shop");
    EXPECT_EQ(project.appName, "shop");
    EXPECT_EQ(project.companyName, "Bo");
    EXPECT_EQ(project.mainFile, "shop.tol");
    EXPECT_EQ(project.outputDir, "out");
    EXPECT_EQ(project.localURL, "localhost/shop");
    EXPECT_FALSE(project.traceCode || project.compileHeader || project.outputComments);
    EXPECT_TRUE(project.editFiles.empty());
    EXPECT_TRUE(project.srcFiles.empty());
    // CreateNewProject only changes fields in memory; the project file path is never written.
    EXPECT_FALSE(std::filesystem::exists(projectFilePath));
}

TEST_F(ProjectTest, SavingTwiceWritesIdenticalFiles) {
    // SaveProject is called here on a const project, so saving must not change the object.
    const CProject project = SiteProject();
    project.SaveProject(projectFilePath);
    const std::string first = ReadFileBytes(projectFilePath);
    project.SaveProject(projectFilePath);
    EXPECT_EQ(ReadFileBytes(projectFilePath), first);
}

TEST_F(ProjectTest, ASavedProjectLoadsBackUnchanged) {
    CProject saved = SiteProject();
    saved.traceCode = true;
    saved.SaveProject(projectFilePath);
    CProject loaded;
    loaded.LoadProject(projectFilePath);
    EXPECT_EQ(loaded.appName, saved.appName);
    EXPECT_EQ(loaded.companyName, saved.companyName);
    EXPECT_EQ(loaded.mainFile, saved.mainFile);
    EXPECT_EQ(loaded.outputDir, saved.outputDir);
    EXPECT_EQ(loaded.localURL, saved.localURL);
    EXPECT_EQ(loaded.traceCode, saved.traceCode);
    EXPECT_EQ(loaded.editFiles, saved.editFiles);
    EXPECT_EQ(loaded.srcFiles, saved.srcFiles);
}

// A file that cannot be opened prints a fixed warning and returns a message that names the path.
// The app name keeps its value, but both lists end up empty even though SiteProject had filled
// them.
TEST_F(ProjectTest, AMissingFileWarnsAndLeavesTheFieldsAsTheyWere) {
    CProject project = SiteProject();
    CaptureStderr();
    const std::optional<std::string> problem = project.LoadProject(folder.Root() + "/absent.tpr");
    EXPECT_EQ(GetCapturedStderr(), "Tolva Warning: Cannot open project file.\n");
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find(folder.Root() + "/absent.tpr"), std::string::npos) << *problem;
    EXPECT_EQ(project.appName, "site");
    EXPECT_TRUE(project.editFiles.empty());
    EXPECT_TRUE(project.srcFiles.empty());
}

// One load case. An expected appName or localURL of "old" means no GENERAL section was applied,
// since the loop below seeds both fields with "old".
struct ReadCase {
    const char* name;
    const char* text;
    std::vector<std::string> editFiles;
    std::vector<std::string> srcFiles;
    const char* appName;  // the project held "old" before loading
    const char* localURL;
    bool outputComments;
};

TEST_F(ProjectTest, TheReaderTakesWhateverTheFileHolds) {
    // The loop seeds srcFiles with "stale.tol", and no case expects it afterwards, so loading
    // empties the lists before reading. A list keeps every line up to its end marker, even blank
    // lines and section names. A GENERAL section cut short leaves the missing fields empty:
    // localURL "" in the eighth case.
    const ReadCase cases[] = {
        {"sections in any order",
         "SRCFILES\na.tol\nSRCFILESEND\nGENERAL\nn\nc\nm\no\nu\nfalse\nfalse\ntrue\n"
         "EDITFILES\nb.tol\nEDITFILESEND\n",
         {"b.tol"},
         {"a.tol"},
         "n",
         "u",
         true},
        {"repeated lists add, a repeated GENERAL overwrites",
         "GENERAL\nn\nc\nm\no\nu\nfalse\nfalse\nfalse\nEDITFILES\na\nEDITFILESEND\n"
         "EDITFILES\nb\nEDITFILESEND\nGENERAL\nn2\nc\nm\no\nu2\nfalse\nfalse\nfalse\n",
         {"a", "b"},
         {},
         "n2",
         "u2",
         false},
        {"every line up to the end marker is an entry",
         "SRCFILES\n\nGENERAL\nEDITFILES\nSRCFILESEND\n",
         {},
         {"", "GENERAL", "EDITFILES"},
         "old",
         "old",
         false},
        {"a missing SRCFILES section leaves the list empty",
         "EDITFILES\na.tol\nEDITFILESEND\n",
         {"a.tol"},
         {},
         "old",
         "old",
         false},
        {"unknown lines are skipped",
         "# note\nEDITFILESEND\nSRCFILES\nx.tol\nSRCFILESEND\njunk\n",
         {},
         {"x.tol"},
         "old",
         "old",
         false},
        {"a last line without a line end still counts",
         "SRCFILES\na.tol",
         {},
         {"a.tol"},
         "old",
         "old",
         false},
        {"a list without its end marker runs to the end",
         "EDITFILES\na\nGENERAL\nx\n",
         {"a", "GENERAL", "x"},
         {},
         "old",
         "old",
         false},
        {"the file ends inside GENERAL", "GENERAL\nn\nc\n", {}, {}, "n", "", false},
        {"carriage returns stay in the names",
         "SRCFILES\nmain.tol\r\nSRCFILESEND\n",
         {},
         {"main.tol\r"},
         "old",
         "old",
         false},
        {"with carriage returns no section marker is recognised",
         "GENERAL\r\nn\r\nc\r\nm\r\no\r\nu\r\ntrue\r\ntrue\r\ntrue\r\nEDITFILES\r\na.tol\r\n"
         "EDITFILESEND\r\n",
         {},
         {},
         "old",
         "old",
         false},
    };
    for (const ReadCase& c : cases) {
        CProject project;
        project.appName = project.localURL = "old";
        project.outputComments = true;
        // No expected srcFiles contains "stale.tol", which proves the reader starts both lists
        // afresh.
        project.srcFiles = {"stale.tol"};
        const std::string warnings = LoadText(c.text, project);
        SCOPED_TRACE(c.name);
        // None of these inputs, however odd, produces a warning.
        EXPECT_EQ(warnings, "");
        EXPECT_EQ(project.editFiles, c.editFiles);
        EXPECT_EQ(project.srcFiles, c.srcFiles);
        EXPECT_EQ(project.appName, c.appName);
        EXPECT_EQ(project.localURL, c.localURL);
        // outputComments is checked only where a GENERAL section was read. Otherwise it keeps the
        // seeded true, which says nothing about the reader. The truncated GENERAL case expects
        // false, so a flag line that is missing reads as false.
        if (std::string(c.appName) != "old") {
            EXPECT_EQ(project.outputComments, c.outputComments);
        }
    }
}

TEST_F(ProjectTest, ASaveIntoAMissingFolderOnlyWarns) {
    // The "gone" folder is never created, so the save cannot open its file.
    projectFilePath = ProjectFolder() + "/gone/site.tpr";
    CaptureStderr();
    const std::optional<std::string> problem = SiteProject().SaveProject(projectFilePath);
    const std::string warning = GetCapturedStderr();
    ASSERT_TRUE(problem);
    // The returned problem and the warning on standard error carry the same text, prefixed by
    // "Tolva Warning: " and followed by a newline.
    EXPECT_EQ(warning, "Tolva Warning: " + *problem + "\n");
    EXPECT_EQ(warning.rfind("Tolva Warning: ", 0), 0u) << warning;
    EXPECT_NE(warning.find(projectFilePath), std::string::npos) << warning;
    EXPECT_EQ(warning.back(), '\n');
    EXPECT_FALSE(std::filesystem::exists(projectFilePath));
}

// A save that fails part-way, here because the file grows past the process's size limit,
// keeps the previous file whole and leaves no temporary file behind.
TEST_F(ProjectTest, AFailedSaveKeepsThePreviousFile) {
    CProject project;
    // The first save holds only empty fields, three flags and markers, so it stays well below the
    // 512-byte limit set later.
    project.CreateNewProject("old", "", "", "");
    project.SaveProject(projectFilePath);
    const std::string previous = ReadFileBytes(projectFilePath);

    // 200 entries of 34 characters plus a newline come to 7000 bytes, far past the 512-byte limit.
    project.srcFiles.assign(200, "a-rather-long-source-file-name.tol");
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    rlimit limited = original;
    limited.rlim_cur = 512;
    // By default SIGXFSZ ends the process once a file passes RLIMIT_FSIZE. Ignoring it makes the
    // write fail with an error instead, which the save must then handle.
    const sighandler_t oldHandler = signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, so it can be raised back to the original below.
    setrlimit(RLIMIT_FSIZE, &limited);
    CaptureStderr();
    project.SaveProject(projectFilePath);
    const std::string warning = GetCapturedStderr();
    // The limit and the handler are restored right after the save, before any assertion, so gtest
    // output and later tests are not held to 512 bytes.
    setrlimit(RLIMIT_FSIZE, &original);
    signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(warning.rfind("Tolva Warning: ", 0), 0u) << warning;
    EXPECT_EQ(ReadFileBytes(projectFilePath), previous);
    std::vector<std::string> entries;
    // Only site.tpr may remain: any temporary file the save used must be gone after the failure.
    for (const auto& entry : std::filesystem::directory_iterator(ProjectFolder())) {
        entries.push_back(entry.path().filename());
    }
    EXPECT_EQ(entries, std::vector<std::string>{"site.tpr"});
}

}  // namespace
