// Build and Start of a project through the runner: the plan asked for when each run starts,
// a queue of one place while a run goes on, Stop and the end of everything, the output
// folder created when missing, the pane scrolled to its end, nothing started without a plan
// or a translator, and the whole road with the real translator: a site in a relative output
// folder built, served and fetched.
#include "build/project_runner.h"

#include <glibmm/miscutils.h>
#include <gtest/gtest.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/window.h>
#include <signal.h>

#include <filesystem>

#include "build/output_pane.h"
#include "project/open_project.h"
#include "run_support.h"
#include "site_server.h"

namespace {

class ProjectRunnerTest : public testing::Test {
protected:
    void SetUp() override {
        CProject settings;
        settings.CreateNewProject("site", "me", folder.Root() + "/out", Address());
        project = std::make_unique<OpenProject>(folder.Root() + "/site.tpr", settings);
        appDir = root.Root();
    }
    std::string Address() const {
        return "http://localhost:" + std::to_string(port.number) + "/index.php";
    }
    std::string PaneText() { return pane.Text(); }
    bool WaitUntilIdle() {
        return RunMainLoopUntil([this] { return !runner.IsRunning() && !runner.Queued(); });
    }
    void RunToEnd(RunMode mode) {
        runner.Request(mode);
        EXPECT_TRUE(WaitUntilIdle());
    }

    TempLayout folder;
    StandInRoot root;
    std::unique_ptr<OpenProject> project;
    std::optional<std::string> appDir;
    LoopbackPort port{false};
    OutputPane pane;
    std::vector<RunMode> prepared;  // the runs asked for, as they started
    std::vector<std::string> notified;
    ProjectRunner runner{pane,
                         [this](RunMode mode) -> std::optional<RunPlan> {
                             prepared.push_back(mode);
                             if (!project) return std::nullopt;
                             return PlanRun(*project, appDir, mode);
                         },
                         [this](const std::string& message) { notified.push_back(message); }};
};

TEST_F(ProjectRunnerTest, EachRunTakesTheSettingsAsTheyAreWhenItStarts) {
    RunToEnd(RunMode::Build);
    EXPECT_EQ(LinesStartingWith(PaneText(), "out 5:"), std::vector<std::string>{"out 5: --map"});
    project->traceCode = true;
    RunToEnd(RunMode::Build);
    EXPECT_EQ(LinesStartingWith(PaneText(), "out 5:"), std::vector<std::string>{"out 5: -t"});
    EXPECT_TRUE(notified.empty());
}

// Build and Start asked for while a run goes on wait in one place, the later one taking
// it; the waiting run is planned when it starts, with the settings of that moment.
TEST_F(ProjectRunnerTest, RequestsDuringARunWaitInAQueueOfOne) {
    std::optional<StandInWords> pause(std::in_place, "pause=400");
    runner.Request(RunMode::Build);
    ASSERT_TRUE(runner.IsRunning());
    runner.Request(RunMode::Build);
    runner.Request(RunMode::Start);
    EXPECT_EQ(runner.Queued(), RunMode::Start);
    project->compileHeader = true;
    pause.reset();
    EXPECT_EQ(prepared, std::vector<RunMode>{RunMode::Build});
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_EQ(prepared, (std::vector<RunMode>{RunMode::Build, RunMode::Start}));
    const std::string text = PaneText();
    EXPECT_EQ(Occurrences(text, "out 0: "), 1) << "the pane shows the last run alone";
    EXPECT_EQ(LinesStartingWith(text, "out 5: ").at(0), "out 5: -b");
    EXPECT_EQ(LinesStartingWith(text, "out 7: ").at(0), "out 7: -httphead");
}

TEST_F(ProjectRunnerTest, StopEndsTheRunAndForgetsTheQueue) {
    const StandInWords slow("slow");
    runner.Request(RunMode::Build);
    runner.Request(RunMode::Start);
    ASSERT_TRUE(RunMainLoopUntil([this] { return Occurrences(PaneText(), "working") >= 1; }));
    runner.Stop();
    EXPECT_FALSE(runner.Queued());
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_EQ(prepared, std::vector<RunMode>{RunMode::Build});
    EXPECT_EQ(Occurrences(PaneText(), kTranslationStopped), 1);
}

// For when the editor goes: the translator, the queue and the local server end at once.
TEST_F(ProjectRunnerTest, EndingEverythingLeavesNoProcessBehind) {
    ASSERT_FALSE(Glib::find_program_in_path("php").empty()) << "PHP is not installed";
    const std::string pidFile = folder.Root() + "/pid";
    const StandInWords slow("pid=" + pidFile + " slow");
    std::filesystem::create_directories(folder.Root() + "/out");
    port.Release();
    runner.Request(RunMode::Start);
    runner.Request(RunMode::Build);
    ASSERT_TRUE(RunMainLoopUntil([this] { return Occurrences(PaneText(), "working") >= 1; }));
    ASSERT_TRUE(SomethingAnswers(port.number)) << PaneText();
    const pid_t translator = std::stoi(ReadFileBytes(pidFile));
    runner.EndEverything();
    EXPECT_FALSE(runner.IsRunning());
    EXPECT_FALSE(runner.Queued());
    EXPECT_NE(kill(translator, 0), 0) << "the translator still runs";
    EXPECT_FALSE(SomethingAnswers(port.number)) << "the local server still answers";
    RunMainLoopUntil([] { return false; }, 300);
    EXPECT_EQ(prepared, std::vector<RunMode>{RunMode::Start}) << "the queued run started";
}

TEST_F(ProjectRunnerTest, AMissingOutputFolderIsCreatedWithItsParentsAndSaidSo) {
    project->outputDir = folder.Root() + "/site out/public";
    RunToEnd(RunMode::Build);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Root() + "/site out/public"));
    const std::string created = "Created the output folder " + folder.Root() + "/site out/public\n";
    EXPECT_EQ(PaneText().rfind(created, 0), 0u) << PaneText();
    RunToEnd(RunMode::Build);
    EXPECT_EQ(PaneText().find("Created"), std::string::npos) << "said only when it was made";
}

TEST_F(ProjectRunnerTest, AnOutputFolderThatCannotBeCreatedIsSaidSoAndTheRunGoesOn) {
    WriteFileBytes(folder.Root() + "/file", "");
    project->outputDir = folder.Root() + "/file/out";
    RunToEnd(RunMode::Build);
    const std::string text = PaneText();
    EXPECT_EQ(text.rfind("Cannot create the output folder " + folder.Root() + "/file/out: ", 0), 0u)
        << text;
    EXPECT_EQ(Occurrences(text, "out 0: "), 1) << text;
}

TEST_F(ProjectRunnerTest, NothingIsStartedWithoutAPlan) {
    pane.Clear("Welcome\n");
    project.reset();
    runner.Request(RunMode::Start);
    EXPECT_FALSE(runner.IsRunning());
    EXPECT_EQ(PaneText(), "Welcome\n");
    EXPECT_TRUE(notified.empty());
    EXPECT_FALSE(SomethingAnswers(port.number));
}

TEST_F(ProjectRunnerTest, AMissingTranslatorGivesOneMessageAndAnEmptyPane) {
    const TempLayout empty;
    appDir = empty.Root();
    pane.Clear("Welcome\n");
    runner.Request(RunMode::Build);
    EXPECT_FALSE(runner.IsRunning());
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_NE(notified[0].find(TSG_NAME), std::string::npos) << notified[0];
    EXPECT_EQ(PaneText(), "");
}

TEST_F(ProjectRunnerTest, AfterTheRunThePaneShowsItsEnd) {
    const StandInWords words("lines=400");
    Gtk::Window window;
    Gtk::ScrolledWindow scroller;
    window.set_default_size(300, 150);
    scroller.add(pane.View());
    window.add(scroller);
    window.show_all();
    RunToEnd(RunMode::Build);
    const Glib::RefPtr<Gtk::Adjustment> vertical = scroller.get_vadjustment();
    EXPECT_TRUE(RunMainLoopUntil([&] {
        return vertical->get_upper() > 2 * vertical->get_page_size() &&
               vertical->get_value() + vertical->get_page_size() >= vertical->get_upper() - 1;
    })) << vertical->get_value()
        << " + " << vertical->get_page_size() << " of " << vertical->get_upper();
    scroller.remove();
}

// The output folder "out" is relative: the translator writes the site below the project
// folder, the local server serves it from there, and it is created on the first Start.
TEST_F(ProjectRunnerTest, StartBuildsTheSiteServesItAndOpensItsAddress) {
    ASSERT_FALSE(Glib::find_program_in_path("php").empty()) << "PHP is not installed";
    const BrowserStandIn browser;
    appDir = InstalledRoot();
    project->outputDir = "out";
    WriteFileBytes(folder.Root() + "/site.tol", "Print \"Hello from the site\"\n");
    port.Release();
    RunToEnd(RunMode::Start);
    const std::string text = PaneText();
    const std::string out = folder.Root() + "/out";
    EXPECT_EQ(
        text.rfind(
            "Created the output folder " + out + "\nServing " + out + " at http://127.0.0.1:", 0),
        0u)
        << text;
    EXPECT_NE(text.find("Done! \\o/"), std::string::npos) << text;
    EXPECT_TRUE(std::filesystem::exists(out + "/site.php"));
    EXPECT_NE(HttpGet(port.number, "/index.php").body.find("Hello from the site"),
              std::string::npos);
    EXPECT_EQ(browser.Opened(), Address() + "\n");
    runner.EndEverything();
    EXPECT_FALSE(SomethingAnswers(port.number));
}

}  // namespace
