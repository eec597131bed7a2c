// The output pane and its list of the translator's error reports: on the real translator's
// output for a file in a sub-folder, in output that arrives line by line or in pieces that
// cut lines, in look-alikes that are no reports, for clicks on each line of a report, for
// "next error" with wrap-around, and the cursor place for a line beyond the end of the file.
#include "build/output_pane.h"

#include <gtest/gtest.h>
#include <gtkmm/window.h>

#include <filesystem>

#include "build/translator_command.h"
#include "build/translator_run.h"
#include "project/open_project.h"
#include "run_support.h"

namespace {

class OutputPaneTest : public testing::Test {
protected:
    Glib::RefPtr<Gtk::TextBuffer> Buffer() { return view.get_buffer(); }
    void Append(const std::string& text) { reports.Append(text); }
    // Runs the translator with `argv` into the pane until it has exited.
    void RunToEnd(const std::vector<std::string>& argv) {
        TranslatorRun run(reports);
        bool finished = false;
        ASSERT_EQ(run.Start(argv, "", [&finished] { finished = true; }), std::nullopt);
        ASSERT_TRUE(RunMainLoopUntil([&] { return finished; }));
    }
    std::string TaggedText() {
        std::string tagged;
        for (Gtk::TextIter at = Buffer()->begin(); !at.is_end(); at.forward_char()) {
            if (at.has_tag(reports.Tag())) tagged += static_cast<char>(at.get_char());
        }
        return tagged;
    }

    Gtk::TextView view;
    OutputPane reports{view};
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
        "Error: unexpected 'endfunction' token\nFile: " + folder + "/sub/page.tol\nLine: 2";
    const std::string text = Buffer()->get_text();
    ASSERT_NE(text.find(expected + "\n"), std::string::npos) << text;
    EXPECT_EQ(TaggedText(), expected);
    const std::optional<ReportedError> report = reports.NextReportAfter(0);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(AsTranslatorSees(report->file, InstalledRoot()), folder + "/sub/page.tol");
    EXPECT_EQ(report->line, 2);
    EXPECT_EQ(report->message, "unexpected 'endfunction' token");
    EXPECT_EQ(reports.Reports().size(), 1u);
    EXPECT_EQ(Buffer()->get_text(Buffer()->get_iter_at_offset(report->start),
                                 Buffer()->get_iter_at_offset(report->end)),
              expected);
}

TEST_F(OutputPaneTest, ARelativeFileIsFoundBelowTheTranslatorsFolder) {
    const StandInRoot root;
    const StandInWords words("report=../libs/tol/text/case/case.hol:4");
    RunToEnd({root.Root() + "/bin/" + TSG_NAME});
    const std::optional<ReportedError> report = reports.NextReportAfter(0);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->file, "../libs/tol/text/case/case.hol");
    EXPECT_EQ(AsTranslatorSees(report->file, root.Root()),
              root.Root() + "/libs/tol/text/case/case.hol");
    EXPECT_EQ(report->line, 4);
}

TEST_F(OutputPaneTest, AReportArrivingLineByLineIsMarkedWhole) {
    Append("Working on files...\n/p/site.tol\n");
    for (const char* line :
         {"Error: Unexpected end of line\n", "File: /p/sub/a.tol\n", "Line: 7\n"}) {
        Append(line);
    }
    Append("[fd has been closed.]\n");
    EXPECT_EQ(TaggedText(), "Error: Unexpected end of line\nFile: /p/sub/a.tol\nLine: 7");
    EXPECT_EQ(Buffer()->get_text(), std::string("Working on files...\n/p/site.tol\n") + kReport +
                                        "[fd has been closed.]\n");
}

TEST_F(OutputPaneTest, LookAlikesAreNoReports) {
    const char* texts[] = {
        "Error: x\nFile: /p/a.tol\nLine: seven\n", "Error: x\nFile: /p/a.tol\nLine: 7 \n",
        "Error: x\nFile: /p/a.tol\nLine: \n",      "Error: x\n\nFile: /p/a.tol\nLine: 7\n",
        "File: /p/a.tol\nError: x\nLine: 7\n",     "error: x\nFile: /p/a.tol\nLine: 7\n",
    };
    for (const char* text : texts) {
        reports.Clear(text);
        EXPECT_EQ(TaggedText(), "") << text;
        EXPECT_EQ(reports.NextReportAfter(0), std::nullopt) << text;
        EXPECT_TRUE(reports.Reports().empty()) << text;
    }
}

TEST_F(OutputPaneTest, AClickAnywhereOnTheThreeLinesFindsTheReport) {
    Append(std::string("before\n") + kReport + "after\n");
    const int reportStart = 7;
    const int reportEnd = reportStart + static_cast<int>(std::string(kReport).size()) - 1;
    for (int offset = 0; offset < Buffer()->get_char_count(); ++offset) {
        const std::optional<ReportedError> report = reports.ReportAt(offset);
        const bool inside = offset >= reportStart && offset <= reportEnd;
        ASSERT_EQ(report.has_value(), inside) << offset;
        if (!inside) continue;
        EXPECT_EQ(report->file, "/p/sub/a.tol");
        EXPECT_EQ(report->line, 7);
        EXPECT_EQ(report->start, reportStart);
        EXPECT_EQ(report->end, reportEnd);
    }
}

// The pieces a stream hands over end where the pipe's chunk ended, in the middle of a line or
// of a character; a report is found all the same, at the rows where it stands.
TEST_F(OutputPaneTest, AReportCutIntoPiecesAnywhereIsFoundWhole) {
    const std::string text =
        "caf\xC3\xA9 first line\n" + std::string(kReport) + "after\n" + kReport;
    for (std::size_t cut = 1; cut < text.size(); ++cut) {
        reports.Clear();
        // A cut inside the two bytes of the "e" with its accent waits for the second byte.
        const std::size_t at = cut == 4 ? 5 : cut;
        Append(text.substr(0, at));
        Append(text.substr(at));
        ASSERT_EQ(reports.Reports().size(), 2u) << cut;
        EXPECT_EQ(reports.Reports()[0].row, 1) << cut;
        EXPECT_EQ(reports.Reports()[1].row, 5) << cut;
        EXPECT_EQ(reports.Reports()[1].file, "/p/sub/a.tol") << cut;
        EXPECT_EQ(reports.Reports()[0].start, 16) << cut;
    }
    reports.Clear("cleared\n");
    EXPECT_TRUE(reports.Reports().empty());
    EXPECT_EQ(reports.Text(), "cleared\n");
}

TEST_F(OutputPaneTest, AClickIsFoundAtItsPlaceInTheShownPane) {
    Gtk::Window window;
    window.add(view);
    window.show_all();
    Append(std::string("before\n") + kReport + "after\n");
    HandlePendingEvents();
    const auto pointAtLine = [&](int line) {
        Gdk::Rectangle place;
        view.get_iter_location(Buffer()->get_iter_at_line(line), place);
        int x = 0;
        int y = 0;
        view.buffer_to_window_coords(Gtk::TEXT_WINDOW_WIDGET, place.get_x() + 2,
                                     place.get_y() + place.get_height() / 2, x, y);
        return reports.ReportAtPoint(x, y);
    };
    EXPECT_EQ(pointAtLine(0), std::nullopt);
    ASSERT_TRUE(pointAtLine(2).has_value());
    EXPECT_EQ(pointAtLine(2)->line, 7);
    EXPECT_EQ(pointAtLine(4), std::nullopt);
    window.remove();
}

TEST_F(OutputPaneTest, NextReportGoesOnFromTheGivenPlaceAndWrapsAround) {
    Append(std::string(kReport) + "Error: No source file specified!\nFile: \nLine: 0\n" +
           "middle\nError: second\nFile: b.tol\nLine: 3\n");
    const auto first = reports.NextReportAfter(Buffer()->get_char_count());
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->file, "/p/sub/a.tol");
    // The report without a file is marked but skipped: it names nothing to go to.
    const auto second = reports.NextReportAfter(first->start);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->file, "b.tol");
    EXPECT_EQ(second->line, 3);
    EXPECT_EQ(reports.NextReportAfter(second->start)->start, first->start);
    EXPECT_EQ(Occurrences(TaggedText(), "Error: "), 3);
}

TEST_F(OutputPaneTest, AReportedLineBeyondTheEndPutsTheCursorAtTheEnd) {
    const Glib::RefPtr<Gtk::TextBuffer> file = Gtk::TextBuffer::create();
    file->set_text("Print 1\nPrint 2\nPrint 3");
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 0},  {1, 0},  {2, 8},
                                         {3, 16}, {4, 23}, {99, 23}};
    for (const auto& [line, offset] : cases) {
        EXPECT_EQ(ReportedLineStart(file, line).get_offset(), offset) << line;
    }
}

}  // namespace
