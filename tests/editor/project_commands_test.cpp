// The project commands on a real window: creating a project as a user does, opening one
// and getting its tabs back, the questions before an open project is replaced and the
// unsaved text it holds, the project named on the command line, and the file manager.
#include <gtkmm/notebook.h>

#include <filesystem>

#include "app/editor_main.h"
#include "command_fixture.h"
#include "project/project.h"
#include "support/editor_state.h"

namespace {

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

const char* const kNewQuestion =
    "There is a project already opened...\n\nWould you still like to create a new project?";
const char* const kOpenQuestion =
    "There is a project already opened...\n\nWould you still like to open a project?";

using ProjectCommandTest = CommandTest;

TEST_F(ProjectCommandTest, ANewProjectWritesItsFileAndMainFileAndOpensOneTab) {
    CreateProject();
    EXPECT_EQ(dialogs.dialogTitles, std::vector<std::string>{"New project..."});
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(projectPath, Site());
    EXPECT_EQ(projectFilePath, Site("site.tpr"));
    EXPECT_EQ(ProjectFileLines(),
              (std::vector<std::string>{"GENERAL", "site", "Ann", "site.tol", OutputFolder(),
                                        "http://localhost/site", "false", "false", "false",
                                        "EDITFILES", "site.tol", "EDITFILESEND", "SRCFILES",
                                        "site.tol", "SRCFILESEND"}));
    const std::string header = "'Project: site\n'File: site.tol\n'Author: Ann\n";
    EXPECT_EQ(ReadFileBytes(Site("site.tol")), header);
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"site.tol"});
    Document(0)->buffer->set_text("Print 1\n");
    Click("Save the current file.");
    EXPECT_EQ(ReadFileBytes(Site("site.tol")), "Print 1\n");
    EXPECT_TRUE(dialogs.warnings.empty());
}

TEST_F(ProjectCommandTest, ANewProjectKeepsAMainFileThatIsAlreadyThere) {
    WriteFileBytes(Site("site.tol"), "Print \"kept\"\n");
    CreateProject();
    EXPECT_EQ(ReadFileBytes(Site("site.tol")), "Print \"kept\"\n");
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"site.tol"});
    EXPECT_EQ(Document(0)->buffer->get_text(), "Print \"kept\"\n");
    EXPECT_EQ(ProjectFileLines().at(10), "site.tol");
    EXPECT_TRUE(dialogs.warnings.empty());
}

TEST_F(ProjectCommandTest, AMainFileThatCannotBeCreatedIsReportedToTheUser) {
    CaptureStdout();
    CaptureStderr();
    CreateProject("site", Site("missing"));
    const std::string printed = GetCapturedStdout();
    EXPECT_NE(GetCapturedStderr().find("Tolva Warning: "), std::string::npos);
    ASSERT_EQ(dialogs.warnings.size(), 1u);
    EXPECT_NE(dialogs.warnings[0].find(Site("missing/site.tol")), std::string::npos);
    EXPECT_EQ(printed, "Tolva Editor Error: " + dialogs.warnings[0] + "\n");
    EXPECT_TRUE(currentProject);
    EXPECT_EQ(notebook->get_n_pages(), 0);
}

TEST_F(ProjectCommandTest, ClosingTheNewProjectDialogChangesNothing) {
    dialogs.dialogScripts.push_back(
        [](Gtk::Dialog& dialog) { dialog.response(Gtk::RESPONSE_CLOSE); });
    Click("Create a new project.");
    EXPECT_FALSE(currentProject);
    EXPECT_TRUE(std::filesystem::is_empty(Site()));
}

TEST_F(ProjectCommandTest, OpeningAProjectRestoresItsTabsInOrderWithTheirCurrentText) {
    CreateProject();
    dialogs.fileChoices = {Site("b.tol"), Site("a.tol")};
    Click("Create a new file.");
    Click("Create a new file.");
    window->closeProject();
    WriteFileBytes(Site("a.tol"), "Print \"a now\"\n");
    dialogs.fileChoices = {Site("site.tpr")};
    Click("Open an existing project.");
    const FileChooserRequest& chooser = dialogs.fileRequests.back();
    EXPECT_EQ(chooser.kind, FileChooserKind::Open);
    EXPECT_EQ(chooser.title, "Choose project file...");
    EXPECT_EQ(chooser.acceptLabel, "gtk-open");
    EXPECT_EQ(chooser.filterName, "TolvaBasic Project Files (*.tpr)");
    EXPECT_EQ(chooser.filterPattern, "*.tpr");
    EXPECT_FALSE(chooser.startFolder);
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"site.tol", "b.tol", "a.tol"}));
    for (int page = 0; page < 3; ++page) EXPECT_EQ(Document(page)->page, page);
    EXPECT_EQ(Document(2)->buffer->get_text(), "Print \"a now\"\n");
    EXPECT_EQ(Document(2)->filePath, Site("a.tol"));
}

TEST_F(ProjectCommandTest, ClosingAProjectForgetsItWithoutWritingAnything) {
    CreateProject();
    Document(0)->buffer->set_text("unsaved");
    const std::string projectFile = ReadFileBytes(projectFilePath);
    window->closeProject();
    EXPECT_FALSE(currentProject);
    EXPECT_EQ(projectPath, "");
    EXPECT_EQ(projectFilePath, "");
    EXPECT_TRUE(documents.empty());
    EXPECT_EQ(notebook->get_n_pages(), 0);
    EXPECT_EQ(ReadFileBytes(Site("site.tpr")), projectFile);
    EXPECT_EQ(ReadFileBytes(Site("site.tol")), "'Project: site\n'File: site.tol\n'Author: Ann\n");
}

// Replacing the open project: the question, then (with unsaved text) save, discard or cancel.
TEST_F(ProjectCommandTest, ReplacingAnOpenProjectAsksFirst) {
    struct Case {
        const char* button;
        const char* question;
        bool confirmed;
        std::optional<UnsavedChangesAnswer> unsaved;  // none: nothing unsaved
        bool replaced;
        const char* mainFileAfterwards;
    };
    const char* const header = "'Project: site\n'File: site.tol\n'Author: Ann\n";
    const Case cases[] = {
        {"Create a new project.", kNewQuestion, false, std::nullopt, false, header},
        {"Create a new project.", kNewQuestion, true, std::nullopt, true, header},
        {"Open an existing project.", kOpenQuestion, false, std::nullopt, false, header},
        {"Open an existing project.", kOpenQuestion, true, std::nullopt, true, header},
        {"Open an existing project.", kOpenQuestion, true, UnsavedChangesAnswer::Cancel, false,
         header},
        {"Open an existing project.", kOpenQuestion, true, UnsavedChangesAnswer::Discard, true,
         header},
        {"Open an existing project.", kOpenQuestion, true, UnsavedChangesAnswer::Save, true,
         "new text\n"},
        {"Create a new project.", kNewQuestion, true, UnsavedChangesAnswer::Save, true,
         "new text\n"},
        {"Create a new project.", kNewQuestion, true, UnsavedChangesAnswer::Cancel, false, header},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(&c - cases));
        std::filesystem::remove_all(Site());
        std::filesystem::create_directories(Site());
        window->closeProject();
        CreateProject();
        if (c.unsaved) Document(0)->buffer->set_text("new text\n");
        dialogs = ScriptedDialogs();
        dialogs.okCancelAnswers = {c.confirmed};
        if (c.unsaved) dialogs.unsavedChangesAnswers = {*c.unsaved};
        if (c.replaced && c.question == kNewQuestion) {
            dialogs.dialogScripts.push_back(ApplyNewProject("other", folder.Root() + "/site2"));
        }
        if (c.replaced && c.question == kOpenQuestion) dialogs.fileChoices = {Site("site.tpr")};
        const std::shared_ptr<CProject> before = currentProject;
        Click(c.button);
        EXPECT_EQ(dialogs.questions, std::vector<std::string>{c.question});
        EXPECT_EQ(dialogs.unsavedChangesFiles.size(), c.unsaved ? 1u : 0u);
        EXPECT_EQ(currentProject != before, c.replaced);
        EXPECT_EQ(notebook->get_n_pages(), 1) << "the kept or the new project's tab";
        if (!c.replaced) {
            EXPECT_EQ(projectPath, Site());
        }
        if (!c.replaced && c.unsaved) {
            EXPECT_EQ(Document(0)->buffer->get_text(), "new text\n");
        }
        EXPECT_EQ(ReadFileBytes(Site("site.tol")), c.mainFileAfterwards);
    }
}

TEST_F(ProjectCommandTest, ConfirmingTheOpenQuestionAndCancellingTheChooserLeavesNoProject) {
    CreateProject();
    dialogs.okCancelAnswers = {true};
    dialogs.fileChoices = {std::nullopt};
    Click("Open an existing project.");
    EXPECT_FALSE(currentProject);
    EXPECT_EQ(notebook->get_n_pages(), 0);
    EXPECT_TRUE(documents.empty());
}

TEST_F(ProjectCommandTest, AProjectNamedOnTheCommandLineOpensAtStart) {
    CreateProject();
    window->closeProject();
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Root());
    OpenStartProject(*window, {"site/site.tpr"});
    std::filesystem::current_path(previous);
    EXPECT_EQ(projectFilePath, Site("site.tpr"));
    EXPECT_EQ(projectPath, Site());
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"site.tol"});
    OpenStartProject(*window, {});
    EXPECT_EQ(projectPath, Site());
}

TEST_F(ProjectCommandTest, TheFileManagerIsShownTheProjectAndOutputFoldersAsOneArgumentEach) {
    CreateProject();
    Click("Explore the project's root folder.");
    Click("Explore the output directory.");
    EXPECT_EQ(LauncherRuns(), Site() + "|\n" + OutputFolder() + "|\n");
}

TEST_F(ProjectCommandTest, AMissingFileManagerLauncherIsReportedOnStandardError) {
    CreateProject();
    setenv("PATH", (folder.Root() + "/site2").c_str(), 1);
    CaptureStderr();
    Click("Explore the project's root folder.");
    EXPECT_EQ(GetCapturedStderr().rfind("Tolva Warning: ", 0), 0u);
    EXPECT_TRUE(dialogs.warnings.empty());
}

TEST_F(ProjectCommandTest, TheSettingsButtonRunsTheSettingsDialog) {
    CreateProject();
    dialogs.dialogScripts.push_back(
        [](Gtk::Dialog& dialog) { dialog.response(Gtk::RESPONSE_CLOSE); });
    Click("Edit project settings.");
    EXPECT_EQ(dialogs.dialogTitles.back(), "Project settings...");
}

}  // namespace
