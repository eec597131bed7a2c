// The project commands on a real window: creating a project as a user does, and the entries
// that cannot make one; opening one and getting its tabs back, and files that are no
// project; the questions before an open project is replaced and the unsaved text it holds,
// the project named on the command line, and the file manager.
#include <gtkmm/notebook.h>

#include <deque>
#include <filesystem>

#include "app/editor_main.h"
#include "command_fixture.h"

namespace {

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

using ProjectCommandTest = CommandTest;

// With no project open, no question is asked before the New dialog. The project file lists a
// GENERAL section (name, author, main file, output folder, address, three false flags), then
// EDITFILES and SRCFILES, each holding only the main file.
TEST_F(ProjectCommandTest, ANewProjectWritesItsFileAndMainFileAndOpensOneTab) {
    CreateProject();
    EXPECT_EQ(dialogs.dialogTitles, std::vector<std::string>{"New project..."});
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(Project()->Folder(), Site());
    EXPECT_EQ(Project()->FilePath(), Site("site.tpr"));
    EXPECT_EQ(ProjectFileLines(),
              (std::vector<std::string>{"GENERAL", "site", "Ann", "site.tol", OutputFolder(),
                                        "http://localhost/site", "false", "false", "false",
                                        "EDITFILES", "site.tol", "EDITFILESEND", "SRCFILES",
                                        "site.tol", "SRCFILESEND"}));
    const std::string header = "'Project: site\n'File: site.tol\n'Author: Ann\n";
    EXPECT_EQ(ReadFileBytes(Site("site.tol")), header);
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"site.tol"});
    // Saving the edited tab writes over the header, which shows the tab is bound to the main file
    // on disk.
    Text(0)->set_text("Print 1\n");
    Click("Save the current file.");
    EXPECT_EQ(ReadFileBytes(Site("site.tol")), "Print 1\n");
    EXPECT_TRUE(dialogs.warnings.empty());
}

// An existing main file is neither overwritten with a header nor refused: its text opens in the
// tab, and index 10 of the project file, the first EDITFILES entry, names it.
TEST_F(ProjectCommandTest, ANewProjectKeepsAMainFileThatIsAlreadyThere) {
    WriteFileBytes(Site("site.tol"), "Print \"kept\"\n");
    CreateProject();
    EXPECT_EQ(ReadFileBytes(Site("site.tol")), "Print \"kept\"\n");
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"site.tol"});
    EXPECT_EQ(Text(0)->get_text(), "Print \"kept\"\n");
    EXPECT_EQ(ProjectFileLines().at(10), "site.tol");
    EXPECT_TRUE(dialogs.warnings.empty());
}

// Entries that cannot make a project are refused before anything is created, and the dialog
// stays open with the message until it is closed; a missing folder is created on request.
TEST_F(ProjectCommandTest, ANewProjectNeedsANameAndAFolder) {
    struct Case {
        const char* name;
        std::string folder;
        // An empty queue means the create-folder question must not be asked at all.
        std::deque<bool> createFolder;  // the answer when asked to create the folder
        const char* message;            // null when the project is made
    };
    const Case cases[] = {
        {"", Site(), {}, "The project needs a name."},
        {"a/b", Site(), {}, "A project name cannot contain \"/\"."},
        {"site", "", {}, "Choose the folder to create the project in."},
        {"site", Site("missing"), {false}, nullptr},
        {"site", Site("missing/deeper"), {true}, nullptr},
    };
    // Each case starts with no project and fresh scripted dialogs. The first script fills in and
    // applies the dialog, and the second, which closes it, runs only if the dialog was shown again
    // after a refusal.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + (" in " + c.folder));
        window->Projects().CloseProject();
        dialogs = ScriptedDialogs();
        dialogs.okCancelAnswers = c.createFolder;
        const auto close = [](Gtk::Dialog& dialog) { dialog.response(Gtk::RESPONSE_CLOSE); };
        dialogs.dialogScripts = {ApplyNewProject(c.name, c.folder), close};
        Click("Create a new project.");
        EXPECT_EQ(dialogs.warnings,
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        // A project is made only when the folder question was asked and answered yes. The refused
        // entries never reach that question, and a no leaves the missing folder uncreated and no
        // project, without a warning.
        const bool made = !c.createFolder.empty() && c.createFolder.front();
        EXPECT_EQ(Project() != nullptr, made);
        EXPECT_EQ(dialogs.dialogTitles.size(), made ? 1u : 2u) << "the dialog stays open";
        EXPECT_EQ(std::filesystem::exists(c.folder + "/site.tpr"), made);
        EXPECT_EQ(TabTexts(),
                  made ? std::vector<std::string>{"site.tol"} : std::vector<std::string>{});
        if (!c.createFolder.empty()) {
            EXPECT_EQ(dialogs.questions,
                      std::vector<std::string>{"The folder '" + c.folder +
                                               "' does not exist.\n\nCreate it?"});
            EXPECT_EQ(std::filesystem::is_directory(c.folder), made);
        }
    }
    // The empty name must not leave a project file called just ".tpr" behind.
    EXPECT_FALSE(std::filesystem::exists(Site(".tpr")));
}

// A folder typed relative to the working folder, or with a trailing "/", names the same
// project folder as the chosen one.
TEST_F(ProjectCommandTest, ATypedProjectFolderIsTakenAsAFullPath) {
    // From folder.Root(), "site/" is both relative and slash-ended, yet the project file and the
    // main file get the same absolute paths as when the folder is chosen.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Root());
    CreateProject("site", "site/");
    std::filesystem::current_path(previous);
    ASSERT_TRUE(Project());
    EXPECT_EQ(Project()->FilePath(), Site("site.tpr"));
    EXPECT_EQ(Doc(0).FilePath(), Site("site.tol"));
}

// A name too long for a file name passes the dialog's checks, but its main file cannot be
// created: the dialog stays open with the reason, and no project file is left behind.
TEST_F(ProjectCommandTest, AMainFileThatCannotBeCreatedOpensNoProject) {
    // A 300-character name is longer than common file systems allow for one file name, so creating
    // the .tol fails. The warning names that path and is also printed on standard output with the
    // editor's error prefix.
    const std::string name(300, 'n');
    CaptureStdout();
    dialogs.dialogScripts.push_back(ApplyNewProject(name, Site()));
    dialogs.dialogScripts.push_back(
        [](Gtk::Dialog& dialog) { dialog.response(Gtk::RESPONSE_CLOSE); });
    Click("Create a new project.");
    const std::string printed = GetCapturedStdout();
    ASSERT_EQ(dialogs.warnings.size(), 1u);
    EXPECT_NE(dialogs.warnings[0].find(Site(name + ".tol")), std::string::npos);
    EXPECT_EQ(printed, "Tolva Editor Error: " + dialogs.warnings[0] + "\n");
    // Two titles show the dialog came back after the failure, and the empty folder shows no
    // project file was left.
    EXPECT_EQ(dialogs.dialogTitles.size(), 2u);
    EXPECT_FALSE(Project());
    EXPECT_TRUE(std::filesystem::is_empty(Site()));
    EXPECT_EQ(Notebook().get_n_pages(), 0);
}

// Closing the dialog without applying creates no files and opens no project.
TEST_F(ProjectCommandTest, ClosingTheNewProjectDialogChangesNothing) {
    dialogs.dialogScripts.push_back(
        [](Gtk::Dialog& dialog) { dialog.response(Gtk::RESPONSE_CLOSE); });
    Click("Create a new project.");
    EXPECT_FALSE(Project());
    EXPECT_TRUE(std::filesystem::is_empty(Site()));
}

// Two files made through the chooser give the tabs site.tol, b.tol and a.tol. After the project is
// closed, a.tol is changed on disk, and reopening must restore that tab order with the text now on
// disk.
TEST_F(ProjectCommandTest, OpeningAProjectRestoresItsTabsInOrderWithTheirCurrentText) {
    CreateProject();
    dialogs.fileChoices = {Site("b.tol"), Site("a.tol")};
    Click("Create a new file.");
    Click("Create a new file.");
    window->Projects().CloseProject();
    WriteFileBytes(Site("a.tol"), "Print \"a now\"\n");
    dialogs.fileChoices = {Site("site.tpr")};
    Click("Open an existing project.");
    // The open chooser is checked for its kind, title, accept label and .tpr filter, and for
    // leaving the start folder to the chooser.
    const FileChooserRequest& chooser = dialogs.fileRequests.back();
    EXPECT_EQ(chooser.kind, FileChooserKind::Open);
    EXPECT_EQ(chooser.title, "Choose project file...");
    EXPECT_EQ(chooser.acceptLabel, "gtk-open");
    EXPECT_EQ(chooser.filterName, "TolvaBasic Project Files (*.tpr)");
    EXPECT_EQ(chooser.filterPattern, "*.tpr");
    EXPECT_FALSE(chooser.startFolder);
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"site.tol", "b.tol", "a.tol"}));
    EXPECT_EQ(Text(2)->get_text(), "Print \"a now\"\n");
    EXPECT_EQ(Doc(2).FilePath(), Site("a.tol"));
}

// A file that is no project file, or cannot be read, is refused with one message, and
// nothing of it is opened: no tab, no project for Build to run.
TEST_F(ProjectCommandTest, AFileThatIsNoReadableProjectIsNotOpened) {
    // A missing .tpr, a folder named like a project file and a readable file without ".tpr" must
    // each give exactly one warning and leave no project, no tabs and Build disabled.
    std::filesystem::create_directory(Site("folder.tpr"));
    WriteFileBytes(Site("main.tol"), "Print 1\n");
    struct Case {
        std::string path;
        const char* reason;  // a piece of the message
    };
    const Case cases[] = {
        {Site("missing.tpr"), "No such file or directory"},
        {Site("folder.tpr"), "Is a directory"},
        {Site("main.tol"), "project files end in \".tpr\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        dialogs.warnings.clear();
        CaptureStderr();
        dialogs.fileChoices = {c.path};
        Click("Open an existing project.");
        // The warning the reader prints is captured only to keep it out of the test output.
        GetCapturedStderr();
        ASSERT_EQ(dialogs.warnings.size(), 1u);
        EXPECT_NE(dialogs.warnings[0].find(c.path), std::string::npos) << dialogs.warnings[0];
        EXPECT_NE(dialogs.warnings[0].find(c.reason), std::string::npos) << dialogs.warnings[0];
        EXPECT_FALSE(Project());
        EXPECT_EQ(Notebook().get_n_pages(), 0);
        EXPECT_FALSE(window->Actions().IsEnabled("build"));
    }
    // Trying to open the missing file must not create it.
    EXPECT_FALSE(std::filesystem::exists(Site("missing.tpr")));
}

// Closing neither asks about nor saves the unsaved text, and both the project file and the main
// file stay as they were on disk.
TEST_F(ProjectCommandTest, ClosingAProjectForgetsItWithoutWritingAnything) {
    CreateProject();
    Text(0)->set_text("unsaved");
    const std::string projectFile = ReadFileBytes(Site("site.tpr"));
    window->Projects().CloseProject();
    EXPECT_FALSE(Project());
    EXPECT_EQ(Notebook().get_n_pages(), 0);
    EXPECT_EQ(ReadFileBytes(Site("site.tpr")), projectFile);
    EXPECT_EQ(ReadFileBytes(Site("site.tol")), "'Project: site\n'File: site.tol\n'Author: Ann\n");
}

// Replacing the open project: the question, then (with unsaved text) save, discard or cancel.
TEST_F(ProjectCommandTest, ReplacingAnOpenProjectAsksFirst) {
    struct Case {
        const char* button;
        const char* question;
        bool confirmed;
        // When set, the tab holds edited text, and this is the answer given when asked about it.
        std::optional<UnsavedChangesAnswer> unsaved;  // none: nothing unsaved
        bool replaced;
        // The main file's text on disk at the end, which changes only when Save was chosen.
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
    // Each case rebuilds the site folder and a fresh project so nothing carries over. The trace
    // names the button and the case's index.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(&c - cases));
        std::filesystem::remove_all(Site());
        std::filesystem::create_directories(Site());
        window->Projects().CloseProject();
        CreateProject();
        if (c.unsaved) Text(0)->set_text("new text\n");
        dialogs = ScriptedDialogs();
        dialogs.okCancelAnswers = {c.confirmed};
        if (c.unsaved) dialogs.unsavedChangesAnswers = {*c.unsaved};
        // A confirmed New question leads to the New dialog, here making a project named other in
        // site2. A confirmed Open question leads to the chooser, here reopening the same project
        // file.
        if (c.replaced && c.question == kNewQuestion) {
            dialogs.dialogScripts.push_back(ApplyNewProject("other", folder.Root() + "/site2"));
        }
        if (c.replaced && c.question == kOpenQuestion) dialogs.fileChoices = {Site("site.tpr")};
        int projectChanges = 0;
        // A replacement must emit the project-changed signal twice, and a refusal at either
        // question not at all.
        sigc::connection counter =
            GetSession().signal_project_changed().connect([&] { ++projectChanges; });
        Click(c.button);
        counter.disconnect();
        EXPECT_EQ(dialogs.questions, std::vector<std::string>{c.question});
        EXPECT_EQ(dialogs.unsavedChangesFiles.size(), c.unsaved ? 1u : 0u);
        EXPECT_EQ(projectChanges, c.replaced ? 2 : 0) << "closed, then opened";
        EXPECT_EQ(Notebook().get_n_pages(), 1) << "the kept or the new project's tab";
        if (!c.replaced) {
            EXPECT_EQ(Project()->Folder(), Site());
        }
        // Cancelling at the unsaved-changes question keeps the old project and its edited, still
        // unsaved, text in the tab.
        if (!c.replaced && c.unsaved) {
            EXPECT_EQ(Text(0)->get_text(), "new text\n");
        }
        EXPECT_EQ(ReadFileBytes(Site("site.tol")), c.mainFileAfterwards);
    }
}

// Confirming the question closes the open project before the chooser runs, so cancelling the
// chooser leaves no project rather than the old one.
TEST_F(ProjectCommandTest, ConfirmingTheOpenQuestionAndCancellingTheChooserLeavesNoProject) {
    CreateProject();
    dialogs.okCancelAnswers = {true};
    dialogs.fileChoices = {std::nullopt};
    Click("Open an existing project.");
    EXPECT_FALSE(Project());
    EXPECT_EQ(Notebook().get_n_pages(), 0);
}

// OpenStartProject takes the command-line arguments and resolves a relative project path against
// the working folder. Called with no arguments, it leaves the open project as it is.
TEST_F(ProjectCommandTest, AProjectNamedOnTheCommandLineOpensAtStart) {
    CreateProject();
    window->Projects().CloseProject();
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Root());
    OpenStartProject(*window, {"site/site.tpr"});
    std::filesystem::current_path(previous);
    ASSERT_TRUE(Project());
    EXPECT_EQ(Project()->FilePath(), Site("site.tpr"));
    EXPECT_EQ(Project()->Folder(), Site());
    EXPECT_EQ(TabTexts(), std::vector<std::string>{"site.tol"});
    OpenStartProject(*window, {});
    EXPECT_EQ(Project()->Folder(), Site());
    EXPECT_TRUE(dialogs.warnings.empty());
}

// "TolvaEditor missing.tpr" and "TolvaEditor main.tol" start without a project, saying why.
TEST_F(ProjectCommandTest, AProjectOnTheCommandLineThatCannotBeOpenedLeavesNone) {
    WriteFileBytes(Site("main.tol"), "Print 1\n");
    // A missing .tpr and a file without that extension each give one warning naming the argument,
    // and the window starts with no project and no tabs.
    for (const std::string& argument : {Site("missing.tpr"), Site("main.tol")}) {
        SCOPED_TRACE(argument);
        dialogs.warnings.clear();
        CaptureStderr();
        OpenStartProject(*window, {argument});
        GetCapturedStderr();
        ASSERT_EQ(dialogs.warnings.size(), 1u);
        EXPECT_NE(dialogs.warnings[0].find(argument), std::string::npos);
        EXPECT_FALSE(Project());
        EXPECT_EQ(Notebook().get_n_pages(), 0);
    }
    // The failed start must leave the no-project state, which the New command confirms by asking
    // nothing before its dialog.
    dialogs.dialogScripts = {[](Gtk::Dialog& dialog) { dialog.response(Gtk::RESPONSE_CLOSE); }};
    Click("Create a new project.");
    EXPECT_TRUE(dialogs.questions.empty()) << "no project was open to be replaced";
}

// Each click records one launcher run with the folder as a single argument. The relative outputDir
// set after creation is resolved against the project folder when the command runs.
TEST_F(ProjectCommandTest, TheFileManagerIsShownTheProjectAndOutputFoldersAsOneArgumentEach) {
    CreateProject();
    Click("Explore the project's root folder.");
    Click("Explore the output directory.");
    Project()->outputDir = "public/site";
    Click("Explore the output directory.");
    EXPECT_EQ(LauncherRuns(),
              Site() + "|\n" + OutputFolder() + "|\n" + Site("public/site") + "|\n");
}

TEST_F(ProjectCommandTest, AMissingFileManagerLauncherIsReportedOnStandardError) {
    CreateProject();
    // PATH is set to site2, where no launcher exists, so starting one fails. The failure is
    // reported only as a warning line on standard error, and no dialog is shown.
    setenv("PATH", (folder.Root() + "/site2").c_str(), 1);
    CaptureStderr();
    Click("Explore the project's root folder.");
    EXPECT_EQ(GetCapturedStderr().rfind("Tolva Warning: ", 0), 0u);
    EXPECT_TRUE(dialogs.warnings.empty());
}

// The script closes the settings dialog at once; the test checks only that the dialog with this
// title ran.
TEST_F(ProjectCommandTest, TheSettingsButtonRunsTheSettingsDialog) {
    CreateProject();
    dialogs.dialogScripts.push_back(
        [](Gtk::Dialog& dialog) { dialog.response(Gtk::RESPONSE_CLOSE); });
    Click("Edit project settings.");
    EXPECT_EQ(dialogs.dialogTitles.back(), "Project settings...");
}

}  // namespace
