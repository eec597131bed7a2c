// The output pane, one row per line, and its list of the translator's error reports: on the
// real translator's output for a file in a sub-folder, in output that arrives line by line
// or in pieces that cut lines, in look-alikes that are no reports, for clicks on each row of
// a report, for "next error" with wrap-around, and the selected rows copied.
#include "build/output_pane.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>
#include <gtkmm/clipboard.h>
#include <gtkmm/window.h>

#include <filesystem>

#include "build/translator_command.h"
#include "build/translator_run.h"
#include "key_events.h"
#include "project/open_project.h"
#include "run_support.h"

namespace {

class OutputPaneTest : public testing::Test {
protected:
    // Runs the translator with `argv` into the pane until it has exited.
    void RunToEnd(const std::vector<std::string>& argv) {
        TranslatorRun run(pane);
        bool finished = false;
        ASSERT_EQ(run.Start(argv, "", [&finished] { finished = true; }), std::nullopt);
        ASSERT_TRUE(RunMainLoopUntil([&] { return finished; }));
    }
    // The rows marked as parts of reports.
    std::vector<int> MarkedRows() const {
        std::vector<int> rows;
        for (int row = 0; row < pane.RowCount(); ++row) {
            if (pane.IsMarked(row)) rows.push_back(row);
        }
        return rows;
    }

    OutputPane pane;
};

constexpr char kReport[] = "Error: Unexpected end of line\nFile: /p/sub/a.tol\nLine: 7\n";

TEST_F(OutputPaneTest, TheRealTranslatorsReportLeadsToTheFileInItsSubFolder) {
    const TempLayout project;
    const std::string folder = project.Root();
    std::filesystem::create_directories(folder + "/sub");
    std::filesystem::create_directories(folder + "/out");
    WriteFileBytes(folder + "/site.tol", "Print \"a\"\ninclude \"sub/page.tol\"\n");
    WriteFileBytes(folder + "/sub/page.tol", "Print \"b\"\nendfunction\n");
    CProject settings;
    settings.CreateNewProject("site", "me", folder + "/out", "");
    RunToEnd(PlanRun(OpenProject(folder + "/site.tpr", settings), InstalledRoot(), RunMode::Build)
                 ->arguments);
    const std::string expected =
        "Error: unexpected 'endfunction' token\nFile: " + folder + "/sub/page.tol\nLine: 2\n";
    const std::string text = pane.Text();
    const std::size_t at = text.find(expected);
    ASSERT_NE(at, std::string::npos) << text;
    const int row = static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
    EXPECT_EQ(MarkedRows(), (std::vector<int>{row, row + 1, row + 2}));
    ASSERT_EQ(pane.Reports().size(), 1u);
    const std::optional<ReportedError> report = pane.NextReportAfter(0);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(AsTranslatorSees(report->file, InstalledRoot()), folder + "/sub/page.tol");
    EXPECT_EQ(report->line, 2);
    EXPECT_EQ(report->message, "unexpected 'endfunction' token");
    EXPECT_EQ(report->row, row);
}

TEST_F(OutputPaneTest, ARelativeFileIsFoundBelowTheTranslatorsFolder) {
    const StandInRoot root;
    const StandInWords words("report=../libs/tol/text/case/case.hol:4");
    RunToEnd({root.Root() + "/bin/" + TSG_NAME});
    const std::optional<ReportedError> report = pane.NextReportAfter(0);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->file, "../libs/tol/text/case/case.hol");
    EXPECT_EQ(AsTranslatorSees(report->file, root.Root()),
              root.Root() + "/libs/tol/text/case/case.hol");
    EXPECT_EQ(report->line, 4);
}

// Each line is a row, a line without its line end yet is a row that later text goes on
// in, and the text comes back as it was appended.
TEST_F(OutputPaneTest, LinesBecomeRowsAndTheTextStaysAsAppended) {
    const std::vector<std::string> pieces = {"Working on files...\n/p/site", ".tol\n", "",
                                             "ConvertError: bad", " bytes\nlast\n"};
    std::string whole;
    for (const std::string& piece : pieces) {
        pane.Append(piece);
        whole += piece;
        EXPECT_EQ(pane.Text(), whole);
    }
    EXPECT_EQ(pane.RowCount(), 4);
    pane.Append("no line end");
    EXPECT_EQ(pane.RowCount(), 5);
    EXPECT_EQ(pane.Text(), whole + "no line end");
    pane.Clear("cleared\n");
    EXPECT_EQ(pane.Text(), "cleared\n");
    EXPECT_EQ(pane.RowCount(), 1);
}

TEST_F(OutputPaneTest, AReportArrivingLineByLineIsMarkedWhole) {
    pane.Append("Working on files...\n/p/site.tol\n");
    for (const char* line :
         {"Error: Unexpected end of line\n", "File: /p/sub/a.tol\n", "Line: 7\n"}) {
        EXPECT_TRUE(MarkedRows().empty());
        pane.Append(line);
    }
    pane.Append("[fd has been closed.]\n");
    EXPECT_EQ(MarkedRows(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(pane.Text(), std::string("Working on files...\n/p/site.tol\n") + kReport +
                               "[fd has been closed.]\n");
}

TEST_F(OutputPaneTest, LookAlikesAreNoReports) {
    const char* texts[] = {
        "Error: x\nFile: /p/a.tol\nLine: seven\n", "Error: x\nFile: /p/a.tol\nLine: 7 \n",
        "Error: x\nFile: /p/a.tol\nLine: \n",      "Error: x\n\nFile: /p/a.tol\nLine: 7\n",
        "File: /p/a.tol\nError: x\nLine: 7\n",     "error: x\nFile: /p/a.tol\nLine: 7\n",
        "Error: x\nFile: /p/a.tol\nLine: 7",
    };
    for (const char* text : texts) {
        pane.Clear(text);
        EXPECT_TRUE(MarkedRows().empty()) << text;
        EXPECT_EQ(pane.NextReportAfter(0), std::nullopt) << text;
        EXPECT_TRUE(pane.Reports().empty()) << text;
    }
}

TEST_F(OutputPaneTest, AnyRowOfTheThreeFindsTheReport) {
    pane.Append(std::string("before\n") + kReport + "after\n");
    for (int row = 0; row < pane.RowCount(); ++row) {
        const std::optional<ReportedError> report = pane.ReportOnRow(row);
        ASSERT_EQ(report.has_value(), row >= 1 && row <= 3) << row;
        if (!report) continue;
        EXPECT_EQ(report->file, "/p/sub/a.tol");
        EXPECT_EQ(report->line, 7);
        EXPECT_EQ(report->row, 1);
    }
}

// The pieces a stream hands over may end anywhere in a line; a report is found all the same,
// at the rows where it stands.
TEST_F(OutputPaneTest, AReportCutIntoPiecesAnywhereIsFoundWhole) {
    const std::string text = "first line\n" + std::string(kReport) + "after\n" + kReport;
    for (std::size_t cut = 1; cut < text.size(); ++cut) {
        pane.Clear();
        pane.Append(text.substr(0, cut));
        pane.Append(text.substr(cut));
        ASSERT_EQ(pane.Reports().size(), 2u) << cut;
        EXPECT_EQ(pane.Reports()[0].row, 1) << cut;
        EXPECT_EQ(pane.Reports()[1].row, 5) << cut;
        EXPECT_EQ(pane.Reports()[1].file, "/p/sub/a.tol") << cut;
        EXPECT_EQ(MarkedRows(), (std::vector<int>{1, 2, 3, 5, 6, 7})) << cut;
        EXPECT_EQ(pane.Text(), text) << cut;
    }
}

TEST_F(OutputPaneTest, AClickIsFoundAtItsPlaceInTheShownPane) {
    Gtk::Window window;
    window.add(pane.View());
    window.show_all();
    pane.Append(std::string("before\n") + kReport + "after\n");
    HandlePendingEvents();
    const auto pointAtRow = [&](int row) {
        Gdk::Rectangle cell;
        pane.View().get_cell_area(Gtk::TreeModel::Path(std::to_string(row)),
                                  *pane.View().get_column(0), cell);
        return pane.ReportAtPoint(cell.get_x() + 2, cell.get_y() + cell.get_height() / 2);
    };
    EXPECT_EQ(pointAtRow(0), std::nullopt);
    ASSERT_TRUE(pointAtRow(2).has_value());
    EXPECT_EQ(pointAtRow(2)->line, 7);
    EXPECT_EQ(pointAtRow(4), std::nullopt);
    window.remove();
}

TEST_F(OutputPaneTest, NextReportGoesOnFromTheGivenRowAndWrapsAround) {
    pane.Append(std::string(kReport) + "Error: No source file specified!\nFile: \nLine: 0\n" +
                "middle\nError: second\nFile: b.tol\nLine: 3\n");
    const auto first = pane.NextReportAfter(pane.RowCount());
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->file, "/p/sub/a.tol");
    // The report without a file is marked but skipped: it names nothing to go to.
    const auto second = pane.NextReportAfter(first->row);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->file, "b.tol");
    EXPECT_EQ(second->line, 3);
    EXPECT_EQ(pane.NextReportAfter(second->row)->row, first->row);
    EXPECT_EQ(MarkedRows().size(), 9u);
}

// Only the rows in view are ever laid out, so long lines must widen the pane's one column
// for the horizontal scroll to reach their ends.
TEST_F(OutputPaneTest, ALongLineWidensTheColumn) {
    pane.Append("short\n");
    const int narrow = pane.View().get_column(0)->get_fixed_width();
    pane.Append(std::string(300, 'x') + "\n");
    const int wide = pane.View().get_column(0)->get_fixed_width();
    EXPECT_GT(wide, 2 * narrow);
    pane.Append("short again\n");
    EXPECT_EQ(pane.View().get_column(0)->get_fixed_width(), wide);
}

TEST_F(OutputPaneTest, CtrlCCopiesTheSelectedRows) {
    Gtk::Window window;
    window.add(pane.View());
    window.show_all();
    pane.Append("one\ntwo\nthree\n");
    pane.View().get_selection()->select(Gtk::TreeModel::Path("0"));
    pane.View().get_selection()->select(Gtk::TreeModel::Path("2"));
    pane.View().grab_focus();
    HandlePendingEvents();
    PressAndRelease(window, GDK_KEY_c, GDK_CONTROL_MASK);
    EXPECT_EQ(pane.SelectedText(), "one\nthree\n");
    EXPECT_EQ(Gtk::Clipboard::get()->wait_for_text(), "one\nthree\n");
    window.remove();
}

}  // namespace
