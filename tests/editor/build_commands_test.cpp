// Build, Start and Stop through buttons and keys: the translator's arguments, the documents
// saved before a run, runs that never block (a Build during a run waits in a queue of one),
// quitting amid it all, the output folder made and resolved, error reports leading to their
// lines, and a project made in the editor, built, served and started with the real
// translator while its browser window stays open.
#include <gdk/gdkkeysyms.h>
#include <glibmm/main.h>
#include <glibmm/miscutils.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>

#include "build/cache_folders.h"
#include "build/translator_run.h"
#include "command_fixture.h"
#include "dialogs/project_settings_dialog.h"
#include "key_events.h"
#include "run_support.h"
#include "site_server.h"
#include "support/disk_version.h"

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
        installation.appDir = standIn.Root();
    }

    // The arguments the stand-in translator printed, "out <i>: <argument>".
    std::vector<std::string> Arguments() const { return LinesStartingWith(PaneText(), "out "); }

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
        Project()->compileHeader = c.header;
        Project()->traceCode = c.trace;
        Project()->outputComments = c.comments;
        ClickAndWait(c.button);
        std::vector<std::string> expected = {"out 0: " + standIn.Root() + "/bin/" + TSG_NAME,
                                             "out 1: -s", "out 2: " + Site("site.tol"), "out 3: -o",
                                             "out 4: " + OutputFolder()};
        std::vector<std::string> tail = c.afterOutputFolder;
        tail.insert(tail.end(), {"--map", ProjectCacheFolder("maps", Site())});
        for (const std::string& argument : tail) {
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
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_EQ(Arguments().size(), 7u);
    PressAndRelease(*window, GDK_KEY_F5);
    ASSERT_TRUE(WaitUntilIdle());
    ASSERT_EQ(Arguments().size(), 9u);
    EXPECT_EQ(Arguments()[5], "out 5: -b");
}

TEST_F(BuildCommandTest, AProjectFolderWithABarAndSpacesStaysOneArgument) {
    const std::string project = folder.Root() + "/my | site";
    std::filesystem::create_directories(project);
    CreateProject("site", project);
    ClickAndWait(kBuild);
    ASSERT_EQ(Arguments().size(), 7u);
    EXPECT_EQ(Arguments()[2], "out 2: " + project + "/site.tol");
}

TEST_F(BuildCommandTest, TheSettingsDialogChangesTheNextBuild) {
    CreateProject();
    ClickAndWait(kBuild);
    EXPECT_EQ(Arguments().size(), 7u);
    dialogs.dialogScripts.push_back([](Gtk::Dialog& dialog) {
        dynamic_cast<ProjectSettingsDialog&>(dialog).traceCheck.set_active(true);
        dialog.response(Gtk::RESPONSE_APPLY);
    });
    Click("Edit project settings.");
    ClickAndWait(kBuild);
    EXPECT_EQ(Arguments().at(5), "out 5: -t");
}

TEST_F(BuildCommandTest, OnlyDocumentsWithChangesAreWritten) {
    CreateProject();
    dialogs.fileChoices = {Site("a.tol")};
    Click("Create a new file.");
    const std::string untouched = ReadFileBytes(Site("a.tol"));
    DiskVersion a;
    a.Remember(Site("a.tol"));
    Text(0)->set_text("Print 1\n");
    ClickAndWait(kBuild);
    EXPECT_EQ(ReadFileBytes(Site("site.tol")), "Print 1\n");
    EXPECT_FALSE(Doc(0).HasUnsavedChanges());
    EXPECT_EQ(ReadFileBytes(Site("a.tol")), untouched);
    EXPECT_FALSE(a.ChangedSince(Site("a.tol"))) << "a.tol was written";
    DiskVersion main;
    main.Remember(Site("site.tol"));
    ClickAndWait(kStart);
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
        Text(0)->set_text("editor\n");
        WriteFileBytes(Site("site.tol"), c.onDisk);
        dialogs.diskChangeFiles.clear();
        dialogs.diskChangeAnswers = {c.answer};
        window->Pane().Clear();
        ClickAndWait(kBuild);
        EXPECT_EQ(dialogs.diskChangeFiles, std::vector<std::string>{"site.tol"});
        EXPECT_EQ(ReadFileBytes(Site("site.tol")), c.fileKeepsIt ? c.onDisk : "editor\n");
        EXPECT_EQ(Text(0)->get_text(), c.documentTakesIt ? c.onDisk : "editor\n");
        EXPECT_EQ(Doc(0).HasUnsavedChanges(), c.answer == DiskChangeAnswer::Skip);
        EXPECT_FALSE(Arguments().empty());
        Doc(0).KeepText();
    }
}

TEST_F(BuildCommandTest, SaveAndSaveAllAskAboutAFileChangedOnDiskToo) {
    CreateProject();
    Text(0)->set_text("editor\n");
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
    installation.appDir = empty.Root();
    Click(kBuild);
    ASSERT_EQ(dialogs.warnings.size(), 1u);
    EXPECT_NE(dialogs.warnings[0].find(TSG_NAME), std::string::npos) << dialogs.warnings[0];
    EXPECT_EQ(PaneText(), "");
    EXPECT_FALSE(window->Builds().Runner().IsRunning());
}

TEST_F(BuildCommandTest, AnUnknownInstallationFolderStartsNothing) {
    CreateProject();
    installation.appDir.reset();
    const std::string before = PaneText();
    Click(kStart);
    EXPECT_EQ(dialogs.warnings, std::vector<std::string>{kTranslatorNotFound});
    EXPECT_EQ(PaneText(), before);
}

// The click returns while the translator works; a Build then waits for it in the queue,
// and saves what the tabs show when its turn comes, not before.
TEST_F(BuildCommandTest, ABuildDuringARunWaitsAndSavesWhenItStarts) {
    CreateProject();
    std::optional<StandInWords> pause(std::in_place, "pause=500");
    const std::string before = ReadFileBytes(Site("site.tol"));
    const auto clicked = std::chrono::steady_clock::now();
    Click(kBuild);
    EXPECT_LT(std::chrono::steady_clock::now() - clicked, std::chrono::milliseconds(400))
        << "the click waited for the translator";
    EXPECT_TRUE(window->Builds().Runner().IsRunning());
    Text(0)->set_text("Print 2\n");
    Click(kBuild);
    EXPECT_EQ(ReadFileBytes(Site("site.tol")), before) << "saved while the first run reads it";
    pause.reset();
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_EQ(ReadFileBytes(Site("site.tol")), "Print 2\n");
    EXPECT_EQ(Occurrences(PaneText(), "out 0: "), 1) << PaneText();
    EXPECT_EQ(Occurrences(PaneText(), "last line"), 2) << PaneText();
}

// Stop is there only while a translation runs or waits; Build and Start stay, to queue.
TEST_F(BuildCommandTest, StopIsEnabledOnlyWhileATranslationRunsOrWaits) {
    CreateProject();
    const EditorActions& actions = window->Actions();
    EXPECT_FALSE(actions.IsEnabled("stop"));
    EXPECT_FALSE(Button(kStop).get_child()->is_sensitive());
    const StandInWords slow("slow");
    Click(kBuild);
    EXPECT_TRUE(actions.IsEnabled("stop"));
    EXPECT_TRUE(Button(kStop).get_child()->is_sensitive());
    EXPECT_TRUE(actions.IsEnabled("build"));
    EXPECT_TRUE(actions.IsEnabled("start"));
    Click(kStart);
    Click(kStop);
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_FALSE(actions.IsEnabled("stop"));
    EXPECT_FALSE(Button(kStop).get_child()->is_sensitive());
    EXPECT_TRUE(actions.IsEnabled("build"));
}

// Closing the window ends the run too, so that the editor can exit.
TEST_F(BuildCommandTest, StopOrEscapeInThePaneEndsTheRunAndSaysSo) {
    const std::function<void(CommandTest&)> stops[] = {
        [](CommandTest& t) { t.Click(kStop); },
        [](CommandTest& t) {
            t.window->Pane().View().grab_focus();
            SendKey(*t.window, GDK_KEY_Escape, GDK_KEY_PRESS);
        },
    };
    CreateProject();
    window->show_all();
    for (const auto& stop : stops) {
        const StandInWords slow("slow");
        Click(kBuild);
        ASSERT_TRUE(RunMainLoopUntil([this] { return Occurrences(PaneText(), "working") >= 1; }));
        stop(*this);
        ASSERT_TRUE(WaitUntilIdle());
        HandlePendingEvents();
        EXPECT_EQ(Occurrences(PaneText(), kTranslationStopped), 1) << PaneText();
        EXPECT_EQ(Occurrences(PaneText(), "last line"), 0);
    }
}

// Ctrl+Q with a run going and another waiting: the window goes, and with it at once the
// translator and the queue; nothing starts afterwards.
TEST_F(BuildCommandTest, QuittingEndsTheRunAndTheQueueAtOnce) {
    CreateProject();
    window->show_all();
    const std::string pidFile = folder.Root() + "/pid";
    const StandInWords slow("pid=" + pidFile + " slow");
    Click(kBuild);
    Click(kStart);
    ASSERT_TRUE(RunMainLoopUntil([this] { return Occurrences(PaneText(), "working") >= 1; }));
    const pid_t translator = std::stoi(ReadFileBytes(pidFile));
    std::filesystem::remove(pidFile);
    const auto quit = std::chrono::steady_clock::now();
    EXPECT_TRUE(window->HandleShortcut(GDK_KEY_q, GDK_CONTROL_MASK));
    EXPECT_LT(std::chrono::steady_clock::now() - quit, std::chrono::seconds(1));
    EXPECT_FALSE(window->get_visible());
    EXPECT_NE(kill(translator, 0), 0) << "the translator still runs";
    EXPECT_FALSE(window->Builds().Runner().IsRunning());
    EXPECT_FALSE(window->Builds().Runner().Queued());
    RunMainLoopUntil([] { return false; }, 500);
    EXPECT_FALSE(std::filesystem::exists(pidFile)) << "the queued Start ran";
}

// The first Build of a new project makes its output folder, and the real translator writes
// the site into it.
TEST_F(BuildCommandTest, TheFirstBuildCreatesTheOutputFolder) {
    installation.appDir = InstalledRoot();
    CreateProject();
    Project()->outputDir = folder.Root() + "/www/site";
    Text(0)->set_text("Print \"Hi\"\n");
    ClickAndWait(kBuild);
    const std::string text = PaneText();
    EXPECT_EQ(text.rfind("Created the output folder " + folder.Root() + "/www/site\n", 0), 0u)
        << text;
    EXPECT_NE(text.find("Done! \\o/"), std::string::npos) << text;
    EXPECT_TRUE(std::filesystem::exists(folder.Root() + "/www/site/index.php"));
    EXPECT_TRUE(std::filesystem::exists(folder.Root() + "/www/site/site.php"));
}

// A relative output folder lies below the project folder for all that use it: the translator
// writes there, Start's local server serves it, and the file manager is shown it.
TEST_F(BuildCommandTest, ARelativeOutputFolderIsTheSameForBuildStartAndExplore) {
    ASSERT_FALSE(Glib::find_program_in_path("php").empty()) << "PHP is not installed";
    const BrowserStandIn browser;
    installation.appDir = InstalledRoot();
    LoopbackPort port(false);
    CreateProject("site", "", "http://localhost:" + std::to_string(port.number) + "/");
    Project()->outputDir = "public";
    Text(0)->set_text("Print \"Served from public\"\n");
    ClickAndWait(kBuild);
    EXPECT_TRUE(std::filesystem::exists(Site("public/site.php"))) << PaneText();
    port.Release();
    ClickAndWait(kStart);
    EXPECT_EQ(PaneText().rfind("Serving " + Site("public") + " at http://127.0.0.1:", 0), 0u)
        << PaneText();
    EXPECT_NE(HttpGet(port.number, "/index.php").body.find("Served from public"),
              std::string::npos);
    Click("Explore the output directory.");
    EXPECT_EQ(LauncherRuns(), Site("public") + "|\n");
    EXPECT_FALSE(std::filesystem::exists(standIn.Root() + "/bin/public"));
}

// The browser the translator opens stays, as a browser window does; the run ends all the
// same, and the next Build runs at once.
TEST_F(BuildCommandTest, StartThenBuildRunWhileTheBrowserStaysOpen) {
    const BrowserStandIn browser;
    installation.appDir = InstalledRoot();
    CreateProject("site", "", "http://example.invalid/site");
    ClickAndWait(kStart);
    EXPECT_EQ(browser.Opened(), "http://example.invalid/site\n");
    EXPECT_TRUE(browser.Running());
    const std::string started = PaneText();
    EXPECT_NE(started.find("Done! \\o/"), std::string::npos) << started;
    EXPECT_EQ(Occurrences(started, "[fd has been closed.]"), 2) << started;
    const auto clicked = std::chrono::steady_clock::now();
    ClickAndWait(kBuild);
    EXPECT_LT(std::chrono::steady_clock::now() - clicked, std::chrono::seconds(5));
    EXPECT_NE(PaneText().find("Done! \\o/"), std::string::npos) << PaneText();
    EXPECT_EQ(PaneText().find("Opening browser"), std::string::npos) << PaneText();
    EXPECT_TRUE(browser.Running());
}

// Releases the first mouse button over row `row` of the output pane, as a click there ends.
void ClickInPane(Gtk::TreeView& pane, int row) {
    Gdk::Rectangle cell;
    pane.get_cell_area(Gtk::TreeModel::Path(std::to_string(row)), *pane.get_column(0), cell);
    GdkEvent* event = gdk_event_new(GDK_BUTTON_RELEASE);
    event->button.window = GDK_WINDOW(g_object_ref(pane.get_bin_window()->gobj()));
    event->button.send_event = TRUE;
    event->button.time = GDK_CURRENT_TIME;
    event->button.x = cell.get_x() + 2;
    event->button.y = cell.get_y() + cell.get_height() / 2;
    event->button.button = 1;
    GdkDisplay* display = gdk_window_get_display(event->button.window);
    gdk_event_set_device(event, gdk_seat_get_pointer(gdk_display_get_default_seat(display)));
    gtk_main_do_event(event);
    gdk_event_free(event);
    RunPendingEvents();
}

int CursorOffset(Document& document) {
    return document.Buffer()->get_insert()->get_iter().get_offset();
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
        window->Projects().CloseProject();
        std::filesystem::remove_all(Site());
        std::filesystem::create_directories(Site("sub"));
        WriteFileBytes(Site("sub/page.tol"), "Print 1\n\n\nendfunction\n");
        CreateProject();
        Text(0)->set_text("Print \"a\"\nInclude \"sub/page.tol\"\n");
        installation.appDir = InstalledRoot();
        ClickAndWait(kBuild);
        const std::string report =
            "Error: unexpected 'endfunction' token\nFile: " + Site("sub/page.tol") + "\nLine: 4\n";
        const std::string printed = PaneText();
        ASSERT_NE(printed.find(report), std::string::npos) << printed;
        WriteFileBytes(Site("sub/page.tol"), c.fileAtJump);
        RunPendingEvents();
        if (std::string(c.how) == "click") {
            const auto before = printed.begin() + static_cast<long>(printed.find(report));
            ClickInPane(window->Pane().View(),
                        static_cast<int>(std::count(printed.begin(), before, '\n')) + 1);
        } else {
            PressAndRelease(*window, GDK_KEY_F8);
        }
        ASSERT_EQ(TabTexts(), (std::vector<std::string>{"site.tol", "sub/page.tol"}));
        EXPECT_EQ(Notebook().get_current_page(), 1);
        EXPECT_EQ(CursorOffset(Doc(1)), c.cursor);
        EXPECT_EQ(Project()->editFiles, (std::vector<std::string>{"site.tol", "sub/page.tol"}));
        EXPECT_EQ(Project()->srcFiles, (std::vector<std::string>{"site.tol", "sub/page.tol"}));
        EXPECT_EQ(PaneText(), printed);
        // Going there again uses the open tab.
        PressAndRelease(*window, GDK_KEY_F8);
        EXPECT_EQ(Notebook().get_n_pages(), 2);
        installation.appDir = standIn.Root();
    }
}

// A library of the installation is shown, but does not become a file of the project.
TEST_F(BuildCommandTest, AReportedFileOutsideTheProjectOpensWithoutJoiningIt) {
    std::filesystem::create_directories(standIn.Root() + "/libs");
    WriteFileBytes(standIn.Root() + "/libs/x.hol", "one\ntwo\n");
    CreateProject();
    const std::vector<std::string> projectFile = ProjectFileLines();
    const StandInWords words("report=../libs/x.hol:2");
    ClickAndWait(kBuild);
    window->Builds().GoToNextReport();
    ASSERT_EQ(TabTexts(), (std::vector<std::string>{"site.tol", standIn.Root() + "/libs/x.hol"}));
    EXPECT_EQ(CursorOffset(Doc(1)), 4);
    EXPECT_EQ(ProjectFileLines(), projectFile);
}

TEST(ReportedLineStartTest, AReportedLineBeyondTheEndPutsTheCursorAtTheEnd) {
    const Glib::RefPtr<Gtk::TextBuffer> file = Gtk::TextBuffer::create();
    file->set_text("Print 1\nPrint 2\nPrint 3");
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 0},  {1, 0},  {2, 8},
                                         {3, 16}, {4, 23}, {99, 23}};
    for (const auto& [line, offset] : cases) {
        EXPECT_EQ(ReportedLineStart(file, line).get_offset(), offset) << line;
    }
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
    installation.appDir = InstalledRoot();
    LoopbackPort port(false);
    const std::string address = "http://localhost:" + std::to_string(port.number) + "/index.php";
    CreateProject("site", "", address);
    dialogs.fileChoices = {Site("pages.tol")};
    Click("Create a new file.");
    ASSERT_EQ(TabTexts(), (std::vector<std::string>{"site.tol", "pages.tol"}));
    Text(0)->set_text(kMainProgram);
    Text(1)->insert(Text(1)->end(), kPages);

    ClickAndWait(kBuild);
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
    ClickAndWait(kStart);
    EXPECT_EQ(PaneText().find("Serving " + OutputFolder() + " at http://127.0.0.1:"), 0u)
        << PaneText();
    EXPECT_NE(HttpGet(port.number, "/index.php?page=about").body.find("About the editor test"),
              std::string::npos);
    EXPECT_EQ(browser.Opened(), address + "\n");
    window->Projects().CloseProject();
    EXPECT_FALSE(SomethingAnswers(port.number));
    EXPECT_TRUE(dialogs.warnings.empty());
}

TEST_F(BuildCommandTest, TheLocalServerEndsWithTheWindow) {
    ASSERT_FALSE(Glib::find_program_in_path("php").empty()) << "PHP is not installed";
    LoopbackPort port(false);
    CreateProject("site", "", "http://127.0.0.1:" + std::to_string(port.number) + "/");
    port.Release();
    ClickAndWait(kStart);
    EXPECT_TRUE(SomethingAnswers(port.number)) << PaneText();
    window.reset();
    EXPECT_FALSE(SomethingAnswers(port.number));
}

}  // namespace
