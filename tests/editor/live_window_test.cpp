// The main window's live errors and PHP's runtime reports, with the installed translator:
// an error typed in a tab is marked there and cleared after the fix without a file being
// written, the status bar shows the cursor and the error and takes a click to its line, and
// Start leads a PHP warning of an included page back to its TolvaBasic line in the pane.
#include <glibmm/miscutils.h>

#include <filesystem>
#include <stdexcept>

#include "command_fixture.h"
#include "run_support.h"
#include "site_server.h"
#include "support/file_io.h"

namespace {

class LiveWindowTest : public CommandTest {
protected:
    StatusBar& Bar() const { return window->Status(); }
    // Returns the first button among the status bar's children, and throws so the test fails with
    // a message if there is none.
    Gtk::Button& ErrorButton() const {
        for (Gtk::Widget* child : Bar().get_children()) {
            if (auto* button = dynamic_cast<Gtk::Button*>(child)) return *button;
        }
        throw std::logic_error("the status bar has no error button");
    }
    ErrorMarks& Marks(int page) const { return GetSession().Tabs().at(page)->Marks(); }
    // Text iterators count lines from 0; adding 1 matches the 1-based lines of marks and the
    // status bar.
    int CursorLine(int page) const { return Text(page)->get_insert()->get_iter().get_line() + 1; }
    std::string CurrentName() const { return GetSession().CurrentTab()->Name(); }
};

TEST_F(LiveWindowTest, ATypedErrorIsMarkedInItsTabAndClearedAfterTheFix) {
    CreateProject();
    const std::string onDisk = ReadFileBytes(Site("site.tol"));
    // Lets the check that runs when the project opens finish first, so the mark awaited below
    // comes from the typed text.
    ASSERT_TRUE(RunMainLoopUntil([&] { return !window->Live().Check()->IsChecking(); }));
    Text(0)->insert(Text(0)->end(), "Print 1\nPrint zz\n");
    ASSERT_TRUE(RunMainLoopUntil([&] { return Marks(0).Line().has_value(); }));
    EXPECT_EQ(Marks(0).Line(), 5);
    EXPECT_EQ(Marks(0).Message(), "Identifier not found - zz");
    EXPECT_EQ(Bar().ErrorText(), "Identifier not found - zz (site.tol, line 5)");

    Text(0)->insert(Text(0)->get_iter_at_line(0), "' moved down\n");
    EXPECT_EQ(Marks(0).Line(), 6);
    Gtk::TextIter typo = Text(0)->get_iter_at_line_offset(5, 6);
    // Line index 5 is "Print zz"; offsets 6 to 8 are "zz", which the next line replaces with "2".
    Text(0)->erase(typo, Text(0)->get_iter_at_line_offset(5, 8));
    Text(0)->insert(Text(0)->get_iter_at_line_offset(5, 6), "2");
    ASSERT_TRUE(RunMainLoopUntil([&] { return !Marks(0).Line(); }));
    EXPECT_EQ(Bar().ErrorText(), "");
    // The fix clears the error without saving: the file on disk is unchanged while the document
    // has unsaved changes.
    EXPECT_EQ(ReadFileBytes(Site("site.tol")), onDisk);
    EXPECT_TRUE(Doc(0).HasUnsavedChanges());
}

TEST_F(LiveWindowTest, TheStatusBarFollowsTheCursorAndItsErrorLeadsToTheLine) {
    CreateProject();
    Text(0)->insert(Text(0)->end(), "Print 1\n\tPrint zz\n");
    Text(0)->place_cursor(Text(0)->get_iter_at_line_offset(3, 4));
    EXPECT_EQ(Bar().CursorText(), "Line 4, Col 5");
    ASSERT_TRUE(RunMainLoopUntil([&] { return Bar().Error().has_value(); }));
    EXPECT_EQ(Bar().Error()->file, Site("site.tol"));

    // The file chooser answers the new-file command with pages.tol, which opens as tab 1.
    dialogs.fileChoices = {Site("pages.tol")};
    Click("Create a new file.");
    GetSession().ShowTab(*GetSession().Tabs().at(1));
    ASSERT_EQ(CurrentName(), "pages.tol");
    EXPECT_EQ(Bar().CursorText(), "Line 1, Col 1");
    // The click returns to site.tol and puts the cursor at column 1 of the error's line.
    ErrorButton().clicked();
    EXPECT_EQ(CurrentName(), "site.tol");
    EXPECT_EQ(CursorLine(0), 5);
    EXPECT_EQ(Bar().CursorText(), "Line 5, Col 1");
}

TEST_F(LiveWindowTest, StartReportsAPhpWarningOfAnIncludedFileAtItsSourceLine) {
    // A missing PHP fails the test with this message instead of skipping it.
    ASSERT_FALSE(Glib::find_program_in_path("php").empty()) << "PHP is not installed";
    const BrowserStandIn browser;
    LoopbackPort port(false);
    CreateProject("site", "", "http://localhost:" + std::to_string(port.number) + "/index.php");
    std::filesystem::create_directories(Site("parts"));
    WriteFileBytes(Site("parts/a.tol"),
                   "Function ShowIt()\n\tLocal arr = [1]\n\tPrint arr[5]\nEndFunction\n");
    Text(0)->insert(Text(0)->end(), "Include \"parts/a.tol\"\nShowIt()\n");
    // The port is held until just before the build, which then serves the site on it.
    port.Release();
    ClickAndWait("Build and run the project.");
    ASSERT_EQ(browser.Opened().empty(), false) << PaneText();
    // Requesting the page runs it in PHP, and the out-of-range read raises the warning.
    HttpGet(port.number, "/index.php");
    const std::string report =
        "Error: PHP Warning: Undefined array key 5\nFile: " + Site("parts/a.tol") + "\nLine: 3\n";
    ASSERT_TRUE(RunMainLoopUntil([&] { return PaneText().find(report) != std::string::npos; }))
        << PaneText();

    window->Builds().GoToNextReport();
    EXPECT_EQ(CurrentName(), "parts/a.tol");
    EXPECT_EQ(Text(1)->get_insert()->get_iter().get_line() + 1, 3);
}

}  // namespace
