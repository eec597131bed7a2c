// Build and Start of the open project: the settings read at each run, Start serving the site
// before the translator runs, nothing started without an installation folder or a project,
// and the whole road with the real translator: a site built, served and fetched.
#include "project_runner.h"

#include <glibmm/miscutils.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "editor_state_reset.h"
#include "run_support.h"
#include "site_server.h"

namespace {

class ProjectRunnerTest : public testing::Test {
protected:
    void SetUp() override {
        ResetEditorState();
        std::filesystem::create_directories(project.Root() + "/out");
        projectPath = project.Root();
        currentProject = std::make_shared<CProject>();
        currentProject->CreateNewProject("site", "me", project.Root() + "/out", Address());
    }
    void TearDown() override { ResetEditorState(); }
    std::string Address() const {
        return "http://localhost:" + std::to_string(port.number) + "/index.php";
    }
    std::string PaneText() { return pane.get_buffer()->get_text(); }

    TempLayout project;
    LoopbackPort port{false};
    Gtk::TextView pane;
    ProjectRunner runner{pane};
};

TEST_F(ProjectRunnerTest, EachRunTakesTheSettingsAsTheyAreThen) {
    const StandInRoot root;
    appDir = root.Root();
    EXPECT_EQ(runner.Run(RunMode::Build), std::nullopt);
    EXPECT_EQ(LinesStartingWith(PaneText(), "out 5:"), std::vector<std::string>{});
    currentProject->traceCode = true;
    EXPECT_EQ(runner.Run(RunMode::Build), std::nullopt);
    EXPECT_EQ(LinesStartingWith(PaneText(), "out 5:"), std::vector<std::string>{"out 5: -t"});
}

TEST_F(ProjectRunnerTest, NothingIsStartedWithoutAnInstallationFolderOrAProject) {
    pane.get_buffer()->set_text("Welcome\n");
    EXPECT_EQ(runner.Run(RunMode::Start), kTranslatorNotFound);
    currentProject.reset();
    appDir = "/nowhere";
    EXPECT_EQ(runner.Run(RunMode::Start), std::nullopt);
    EXPECT_EQ(PaneText(), "Welcome\n");
    EXPECT_FALSE(SomethingAnswers(port.number));
}

TEST_F(ProjectRunnerTest, AMissingTranslatorGivesOneMessageAndAnEmptyPane) {
    const TempLayout empty;
    appDir = empty.Root();
    pane.get_buffer()->set_text("Welcome\n");
    const std::optional<std::string> message = runner.Run(RunMode::Build);
    ASSERT_TRUE(message.has_value());
    EXPECT_NE(message->find(TSG_NAME), std::string::npos) << *message;
    EXPECT_EQ(PaneText(), "");
}

TEST_F(ProjectRunnerTest, StartBuildsTheSiteServesItAndOpensItsAddress) {
    ASSERT_FALSE(Glib::find_program_in_path("php").empty()) << "PHP is not installed";
    const BrowserStandIn browser;
    appDir = InstalledRoot();
    WriteFileBytes(project.Root() + "/site.tol", "Print \"Hello from the site\"\n");
    port.Release();
    EXPECT_EQ(runner.Run(RunMode::Start), std::nullopt);
    const std::string text = PaneText();
    EXPECT_EQ(text.rfind("Serving " + project.Root() + "/out at http://127.0.0.1:", 0), 0u) << text;
    EXPECT_NE(text.find("Done! \\o/"), std::string::npos) << text;
    EXPECT_TRUE(std::filesystem::exists(project.Root() + "/out/site.php"));
    EXPECT_NE(HttpGet(port.number, "/index.php").body.find("Hello from the site"),
              std::string::npos);
    EXPECT_EQ(browser.Opened(), Address() + "\n");
    runner.CloseProject();
    EXPECT_FALSE(SomethingAnswers(port.number));
}

}  // namespace
