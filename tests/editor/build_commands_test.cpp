// Build, Start and Stop of the main window, driven through its buttons and keys: the
// translator's arguments from the project's settings, the documents written before a run
// (only those with changes, never a file another program changed without asking), one
// translator at a time, the way from an error report to its line, and a project made in
// the editor's tabs that is built, served and started with the real translator.
#include <gdk/gdkkeysyms.h>
#include <glibmm/main.h>
#include <glibmm/miscutils.h>
#include <gtkmm/notebook.h>

#include <filesystem>
#include <functional>

#include "command_fixture.h"
#include "disk_version.h"
#include "editor_state.h"
#include "key_events.h"
#include "project.h"
#include "project_settings_dialog.h"
#include "run_support.h"
#include "site_server.h"
#include "translator_run.h"

namespace {

constexpr char kBuild[] = "Build the project.";
constexpr char kStart[] = "Build and run the project.";
constexpr char kStop[] = "Stop the running translation.";

// The stand-in translator, with the editor's data files, is the installation the commands
// run; tests of the real translator use the staged installation instead.
class BuildCommandTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        standIn.CopyAllInstalledConfigFiles();
        appDir = standIn.Root();
    }

    static std::string PaneText() { return outputPane->get_buffer()->get_text(); }
    // The arguments the stand-in translator printed, "out <i>: <argument>".
    static std::vector<std::string> Arguments() { return LinesStartingWith(PaneText(), "out "); }

    StandInRoot standIn;
};

TEST_F(BuildCommandTest, BuildAndStartPassTheProjectsSettings) {
    struct Case {
        const char* button;
        bool header, trace, comments;
        std::vector<std::string> afterOutputFolder;
    };
    const std::string address = "\"http://localhost/site\"";
    const Case cases[] = {
        {kBuild, false, false, false, {}},
        {kBuild, true, true, true, {"-httphead", "-t", "-c"}},
        {kBuild, false, true, false, {"-t"}},
        {kStart, false, false, false, {"-b", address}},
        {kStart, true, true, true, {"-b", address, "-httphead", "-t", "-c"}},
        {kStart, true, false, true, {"-b", address, "-httphead", "-c"}},
    };
    CreateProject();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.header) +
                     std::to_string(c.trace) + std::to_string(c.comments));
        currentProject->compileHeader = c.header;
        currentProject->traceCode = c.trace;
        currentProject->outputComments = c.comments;
        Click(c.button);
        std::vector<std::string> expected = {"out 0: " + standIn.Root() + "/bin/" + TSG_NAME,
                                             "out 1: -s", "out 2: " + Site("site.tol"), "out 3: -o",
                                             "out 4: " + OutputFolder()};
        for (const std::string& argument : c.afterOutputFolder) {
            expected.push_back("out " + std::to_string(expected.size()) + ": " + argument);
        }
        EXPECT_EQ(Arguments(), expected);
    }
    EXPECT_TRUE(dialogs.warnings.empty());
}

TEST_F(BuildCommandTest, F7BuildsAndF5Starts) {
    CreateProject();
    window->show_all();
    PressAndRelease(*window, GDK_KEY_F7);
    EXPECT_EQ(Arguments().size(), 5u);
    PressAndRelease(*window, GDK_KEY_F5);
    ASSERT_EQ(Arguments().size(), 7u);
    EXPECT_EQ(Arguments()[5], "out 5: -b");
}

TEST_F(BuildCommandTest, AProjectFolderWithABarAndSpacesStaysOneArgument) {
    const std::string project = folder.Root() + "/my | site";
    std::filesystem::create_directories(project);
    CreateProject("site", project);
    Click(kBuild);
    ASSERT_EQ(Arguments().size(), 5u);
    EXPECT_EQ(Arguments()[2], "out 2: " + project + "/site.tol");
}

TEST_F(BuildCommandTest, TheSettingsDialogChangesTheNextBuild) {
    CreateProject();
    Click(kBuild);
    EXPECT_EQ(Arguments().size(), 5u);
    dialogs.dialogScripts.push_back([](Gtk::Dialog& dialog) {
        dynamic_cast<ProjectSettingsDialog&>(dialog).traceCheck.set_active(true);
        dialog.response(Gtk::RESPONSE_APPLY);
    });
    Click("Edit project settings.");
    Click(kBuild);
    EXPECT_EQ(Arguments().back(), "out 5: -t");
}

TEST_F(BuildCommandTest, OnlyDocumentsWithChangesAreWritten) {
    CreateProject();
    dialogs.fileChoices = {Site("a.tol")};
    Click("Create a new file.");
    const std::string untouched = ReadFileBytes(Site("a.tol"));
    DiskVersion a;
    a.Remember(Site("a.tol"));
    Document(0)->buffer->set_text("Print 1\n");
    Click(kBuild);
    EXPECT_EQ(ReadFileBytes(Site("site.tol")), "Print 1\n");
    EXPECT_FALSE(Document(0)->HasUnsavedChanges());
    EXPECT_EQ(ReadFileBytes(Site("a.tol")), untouched);
    EXPECT_FALSE(a.ChangedSince(Site("a.tol"))) << "a.tol was written";
    DiskVersion main;
    main.Remember(Site("site.tol"));
    Click(kStart);
    EXPECT_FALSE(main.ChangedSince(Site("site.tol"))) << "site.tol was written again";
    EXPECT_TRUE(dialogs.diskChangeFiles.empty());
}

// Another program writes the file of a document with changes; Build asks, and each answer
// leaves the file and the document as it says. The translator runs in every case.
TEST_F(BuildCommandTest, AFileChangedOnDiskIsNotOverwrittenWithoutAnswer) {
    struct Case {
        DiskChangeAnswer answer;
        const char* onDisk;  // what the other program wrote
        bool fileKeepsIt, documentTakesIt;
    };
    const Case cases[] = {
        {DiskChangeAnswer::Overwrite, "other program 1\n", false, false},
        {DiskChangeAnswer::Reload, "other program 22\n", true, true},
        {DiskChangeAnswer::Skip, "other program 333\n", true, false},
    };
    CreateProject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onDisk);
        Document(0)->buffer->set_text("editor\n");
        WriteFileBytes(Site("site.tol"), c.onDisk);
        dialogs.diskChangeFiles.clear();
        dialogs.diskChangeAnswers = {c.answer};
        outputPane->get_buffer()->set_text("");
        Click(kBuild);
        EXPECT_EQ(dialogs.diskChangeFiles, std::vector<std::string>{"site.tol"});
        EXPECT_EQ(ReadFileBytes(Site("site.tol")), c.fileKeepsIt ? c.onDisk : "editor\n");
        EXPECT_EQ(Document(0)->buffer->get_text(), c.documentTakesIt ? c.onDisk : "editor\n");
        EXPECT_EQ(Document(0)->HasUnsavedChanges(), c.answer == DiskChangeAnswer::Skip);
        EXPECT_FALSE(Arguments().empty());
    }
}

TEST_F(BuildCommandTest, SaveAndSaveAllAskAboutAFileChangedOnDiskToo) {
    CreateProject();
    Document(0)->buffer->set_text("editor\n");
    WriteFileBytes(Site("site.tol"), "other program\n");
    dialogs.diskChangeAnswers = {DiskChangeAnswer::Skip, DiskChangeAnswer::Overwrite};
    Click("Save the current file.");
    EXPECT_EQ(ReadFileBytes(Site("site.tol")), "other program\n");
    Click("Save all opened files.");
    EXPECT_EQ(ReadFileBytes(Site("site.tol")), "editor\n");
    EXPECT_EQ(dialogs.diskChangeFiles, (std::vector<std::string>{"site.tol", "site.tol"}));
    Click("Save all opened files.");
    EXPECT_EQ(dialogs.diskChangeFiles.size(), 2u) << "asked about the editor's own save";
}

TEST_F(BuildCommandTest, AMissingTranslatorGivesOneMessageAndAnEmptyPane) {
    CreateProject();
    const TempLayout empty;
    appDir = empty.Root();
    Click(kBuild);
    ASSERT_EQ(dialogs.warnings.size(), 1u);
    EXPECT_NE(dialogs.warnings[0].find(TSG_NAME), std::string::npos) << dialogs.warnings[0];
    EXPECT_EQ(PaneText(), "");
}

// The second Build waits for the first translator to end before it saves anything.
TEST_F(BuildCommandTest, ASecondBuildWhileOneRunsWaitsForIt) {
    CreateProject();
    std::optional<StandInWords> slow(std::in_place, "slow");
    bool secondDone = false;
    std::string meanwhile;
    const std::string before = ReadFileBytes(Site("site.tol"));
    Glib::signal_timeout().connect_once(
        [&] {
            Glib::signal_timeout().connect_once(
                [&] {
                    meanwhile = PaneText();
                    EXPECT_EQ(ReadFileBytes(Site("site.tol")), before);
                    slow.reset();
                    Click(kStop);
                },
                300);
            Document(0)->buffer->set_text("Print 2\n");
            Click(kBuild);
            secondDone = true;
        },
        200);
    Click(kBuild);
    EXPECT_TRUE(secondDone);
    EXPECT_EQ(Occurrences(meanwhile, "out 0: "), 1) << meanwhile;
    EXPECT_NE(meanwhile.find("working"), std::string::npos) << meanwhile;
    EXPECT_EQ(ReadFileBytes(Site("site.tol")), "Print 2\n");
    HandlePendingEvents();
    const std::string after = PaneText();
    EXPECT_EQ(Occurrences(after, "out 0: "), 1) << after;
    EXPECT_EQ(Occurrences(after, "working"), 0) << after;
}

// Closing the window ends the run too, so that the editor can exit.
TEST_F(BuildCommandTest, StopEscapeInThePaneOrClosingTheWindowEndsTheRun) {
    const std::function<void(CommandTest&)> stops[] = {
        [](CommandTest& t) { t.Click(kStop); },
        [](CommandTest& t) {
            outputPane->grab_focus();
            SendKey(*t.window, GDK_KEY_Escape, GDK_KEY_PRESS);
        },
        [](CommandTest& t) { t.window->hide(); },
    };
    CreateProject();
    window->show_all();
    for (const auto& stop : stops) {
        const StandInWords slow("slow");
        bool runningMeanwhile = false;
        Glib::signal_timeout().connect_once(
            [&] {
                runningMeanwhile = window->Runner().Translator().IsRunning();
                stop(*this);
            },
            200);
        Click(kBuild);
        EXPECT_TRUE(runningMeanwhile);
        EXPECT_FALSE(window->Runner().Translator().IsRunning());
        HandlePendingEvents();
        EXPECT_EQ(Occurrences(PaneText(), kTranslationStopped), 1) << PaneText();
        EXPECT_EQ(Occurrences(PaneText(), "last line"), 0);
    }
}

// Releases the first mouse button over the character at `offset` of the output pane, as a
// click there ends.
void ClickInPane(int offset) {
    Gtk::TextView& pane = *outputPane;
    Gdk::Rectangle place;
    pane.get_iter_location(pane.get_buffer()->get_iter_at_offset(offset), place);
    int x = 0;
    int y = 0;
    pane.buffer_to_window_coords(Gtk::TEXT_WINDOW_TEXT, place.get_x() + 2,
                                 place.get_y() + place.get_height() / 2, x, y);
    GdkEvent* event = gdk_event_new(GDK_BUTTON_RELEASE);
    event->button.window = GDK_WINDOW(g_object_ref(pane.get_window(Gtk::TEXT_WINDOW_TEXT)->gobj()));
    event->button.send_event = TRUE;
    event->button.time = GDK_CURRENT_TIME;
    event->button.x = x;
    event->button.y = y;
    event->button.button = 1;
    GdkDisplay* display = gdk_window_get_display(event->button.window);
    gdk_event_set_device(event, gdk_seat_get_pointer(gdk_display_get_default_seat(display)));
    gtk_main_do_event(event);
    gdk_event_free(event);
    RunPendingEvents();
}

int CursorOffset(const std::shared_ptr<EditView>& document) {
    return document->buffer->get_insert()->get_iter().get_offset();
}

// The real translator reports the error in a file of a sub-folder that has no tab yet. By a
// click on the report, or by F8, that file opens in a tab of the project with the cursor on
// the reported line; when the file got shorter since, at its end.
TEST_F(BuildCommandTest, AnErrorReportLeadsToItsFileAndLine) {
    struct Case {
        const char* how;
        const char* fileAtJump;
        int cursor;
    };
    const Case cases[] = {
        {"click", "Print 1\n\n\nendfunction\n", 10},
        {"F8", "Print 1\n", 8},
    };
    window->show_all();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        window->closeProject();
        std::filesystem::remove_all(Site());
        std::filesystem::create_directories(Site("sub"));
        WriteFileBytes(Site("sub/page.tol"), "Print 1\n\n\nendfunction\n");
        CreateProject();
        Document(0)->buffer->set_text("Print \"a\"\nInclude \"sub/page.tol\"\n");
        appDir = InstalledRoot();
        Click(kBuild);
        // Only ASCII in the pane, so byte offsets are character offsets.
        const std::string report =
            "Error: unexpected 'endfunction' token\nFile: " + Site("sub/page.tol") + "\nLine: 4\n";
        const std::string printed = PaneText();
        ASSERT_NE(printed.find(report), std::string::npos) << printed;
        WriteFileBytes(Site("sub/page.tol"), c.fileAtJump);
        RunPendingEvents();
        if (std::string(c.how) == "click") {
            ClickInPane(static_cast<int>(printed.find(report)) + 3);
        } else {
            PressAndRelease(*window, GDK_KEY_F8);
        }
        ASSERT_EQ(TabTexts(), (std::vector<std::string>{"site.tol", "sub/page.tol"}));
        EXPECT_EQ(notebook->get_current_page(), 1);
        EXPECT_EQ(CursorOffset(Document(1)), c.cursor);
        EXPECT_EQ(currentProject->editFiles,
                  (std::vector<std::string>{"site.tol", "sub/page.tol"}));
        EXPECT_EQ(currentProject->srcFiles, (std::vector<std::string>{"site.tol", "sub/page.tol"}));
        EXPECT_EQ(PaneText(), printed);
        // Going there again uses the open tab.
        PressAndRelease(*window, GDK_KEY_F8);
        EXPECT_EQ(notebook->get_n_pages(), 2);
        appDir = standIn.Root();
    }
}

// A library of the installation is shown, but does not become a file of the project.
TEST_F(BuildCommandTest, AReportedFileOutsideTheProjectOpensWithoutJoiningIt) {
    std::filesystem::create_directories(standIn.Root() + "/libs");
    WriteFileBytes(standIn.Root() + "/libs/x.hol", "one\ntwo\n");
    CreateProject();
    const std::vector<std::string> projectFile = ProjectFileLines();
    const StandInWords words("report=../libs/x.hol:2");
    Click(kBuild);
    window->GoToNextReport();
    ASSERT_EQ(TabTexts(), (std::vector<std::string>{"site.tol", standIn.Root() + "/libs/x.hol"}));
    EXPECT_EQ(CursorOffset(Document(1)), 4);
    EXPECT_EQ(ProjectFileLines(), projectFile);
}

const char* const kMainProgram =
    "Include std.request\n"
    "Include \"pages.tol\"\n"
    "If RequestGet(\"page\", \"home\") == \"about\"\n"
    "\tShowAbout()\n"
    "Else\n"
    "\tShowHome()\n"
    "EndIf\n";

const char* const kPages =
    "Function ShowHome()\n"
    "\tPrint \"Home of the editor test\"\n"
    "EndFunction\n"
    "Function ShowAbout()\n"
    "\tPrint \"About the editor test\"\n"
    "EndFunction\n";

// A user's first site: a project made with the New Project dialog, two pages written into
// its tabs, the site built by the installed translator and served by PHP; then Start serves
// it at the project's local address until the project closes.
TEST_F(BuildCommandTest, ANewProjectWrittenInTheEditorIsBuiltServedAndStarted) {
    const std::string php = Glib::find_program_in_path("php");
    ASSERT_FALSE(php.empty()) << "PHP is not installed";
    const BrowserStandIn browser;
    appDir = InstalledRoot();
    LoopbackPort port(false);
    const std::string address = "http://localhost:" + std::to_string(port.number) + "/index.php";
    CreateProject("site", "", address);
    dialogs.fileChoices = {Site("pages.tol")};
    Click("Create a new file.");
    ASSERT_EQ(TabTexts(), (std::vector<std::string>{"site.tol", "pages.tol"}));
    Document(0)->buffer->set_text(kMainProgram);
    Document(1)->buffer->insert(Document(1)->buffer->end(), kPages);

    Click(kBuild);
    ASSERT_NE(PaneText().find("Done! \\o/"), std::string::npos) << PaneText();
    EXPECT_TRUE(std::filesystem::exists(OutputFolder() + "/index.php"));
    PhpServer server;
    ASSERT_TRUE(server.Start(php, OutputFolder(), folder.Root() + "/php.log", {}));
    EXPECT_NE(HttpGet(server.Port(), "/index.php").body.find("Home of the editor test"),
              std::string::npos);
    EXPECT_NE(HttpGet(server.Port(), "/index.php?page=about").body.find("About the editor test"),
              std::string::npos);
    server.Stop();

    port.Release();
    Click(kStart);
    EXPECT_EQ(PaneText().find("Serving " + OutputFolder() + " at http://127.0.0.1:"), 0u)
        << PaneText();
    EXPECT_NE(HttpGet(port.number, "/index.php?page=about").body.find("About the editor test"),
              std::string::npos);
    EXPECT_EQ(browser.Opened(), address + "\n");
    window->closeProject();
    EXPECT_FALSE(SomethingAnswers(port.number));
    EXPECT_TRUE(dialogs.warnings.empty());
}

TEST_F(BuildCommandTest, TheLocalServerEndsWithTheWindow) {
    ASSERT_FALSE(Glib::find_program_in_path("php").empty()) << "PHP is not installed";
    LoopbackPort port(false);
    CreateProject("site", "", "http://127.0.0.1:" + std::to_string(port.number) + "/");
    port.Release();
    Click(kStart);
    EXPECT_TRUE(SomethingAnswers(port.number)) << PaneText();
    window.reset();
    EXPECT_FALSE(SomethingAnswers(port.number));
}

}  // namespace
