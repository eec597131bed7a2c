// Live checking with the installed translator, wired as the window wires it: the check's
// result marks the reported line in the document of its file and clears the others. A
// typing error is marked in its buffer and line and cleared after the fix, while the
// project's files stay as they are on disk; an error in an included file that is not open
// is found; a check overtaken by further typing, or whose LiveCheck is gone, is stopped and
// its result never told.
#include "build/live_check.h"

#include <gtest/gtest.h>
#include <gtksourceview/gtksource.h>

#include <filesystem>
#include <list>
#include <map>

#include "documents/error_marks.h"
#include "documents/source_view.h"
#include "run_support.h"

namespace fs = std::filesystem;

namespace {

// One open document as the window holds it: the file's bytes in a source buffer, a view on it, and
// error marks on that view. Members are built in declaration order, and each of the last three is
// built from the one before it.
struct MarkedSource {
    explicit MarkedSource(std::string path) : path(std::move(path)) {
        text.SetInitialText(ReadFileBytes(this->path));
        // The text loaded from disk counts as saved; one test later checks that the buffer is
        // still unmodified.
        source.Buffer()->set_modified(false);
    }
    std::string path;
    SourceBuffer text{std::nullopt, "lua"};
    SourceView source{text};
    ErrorMarks marks{source.Widget()};
};

// Writes a two-file project in which main.tol includes parts/a.tol and calls its function. It then
// handles results as the window does: every result is recorded, the report is shown in the
// document whose path equals the report's file, and every other document is cleared. A result with
// no report clears all of them.
class LiveCheckTest : public testing::Test {
protected:
    LiveCheckTest() {
        Write("main.tol", "Include \"parts/a.tol\"\nPrint \"page\"\nShowIt()\n");
        Write("parts/a.tol", "Function ShowIt()\n\tLocal a = 1\n\tPrint a\nEndFunction\n");
        check.signal_result().connect([this](const std::optional<Report>& report) {
            results.push_back(report);
            for (MarkedSource& document : documents) {
                if (report && report->file == document.path) {
                    document.marks.Show(report->line, report->message);
                } else {
                    document.marks.Clear();
                }
            }
        });
    }
    std::string Path(const std::string& name) const { return project.Root() + "/" + name; }
    void Write(const std::string& name, const std::string& text) const {
        fs::create_directories(fs::path(Path(name)).parent_path());
        WriteFileBytes(Path(name), text);
    }
    // A std::list keeps the returned reference valid when more documents are opened; a vector
    // could move its elements.
    MarkedSource& Open(const std::string& name) { return documents.emplace_back(Path(name)); }
    // The text source LiveCheck is given: an open document's buffer text for its path, or nullopt
    // for a path no document has open.
    std::optional<std::string> OpenText(const std::string& path) const {
        for (const MarkedSource& document : documents) {
            if (document.path == path) return document.source.Buffer()->get_text().raw();
        }
        return std::nullopt;
    }
    // Waits for the count and also for no check to be running, so no later result of a still
    // running check can arrive after the assertions.
    bool WaitForResults(std::size_t count) {
        return RunMainLoopUntil([&] { return results.size() >= count && !check.IsChecking(); });
    }
    // Maps every path under the project root to its bytes, with folders mapped to the empty
    // string. Two snapshots compare equal only if nothing in the project was written, added or
    // removed.
    std::map<std::string, std::string> ProjectFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(project.Root())) {
            files[entry.path()] = entry.is_regular_file() ? ReadFileBytes(entry.path()) : "";
        }
        return files;
    }

    TempLayout project;
    TempLayout cache;
    std::list<MarkedSource> documents;
    std::vector<std::optional<Report>> results;
    // The check's folder lies in the separate cache layout, so files the check writes never show
    // in ProjectFiles().
    LiveCheck check{CheckedProject{InstalledRoot() + "/bin/" + TSG_NAME,
                                   Path("main.tol"),
                                   {Path("main.tol"), Path("parts/a.tol")},
                                   {},
                                   cache.Root() + "/check"},
                    [this](const std::string& path) { return OpenText(path); }};
};

TEST_F(LiveCheckTest, ATypingErrorIsMarkedWhereItIsAndClearedAfterTheFix) {
    MarkedSource& main = Open("main.tol");
    MarkedSource& part = Open("parts/a.tol");
    const auto onDisk = ProjectFiles();
    const Glib::RefPtr<Gtk::TextBuffer> buffer = part.source.Buffer();
    buffer->insert(buffer->get_iter_at_line_offset(2, 7), "zz + ");
    check.Schedule();
    ASSERT_TRUE(WaitForResults(1));
    EXPECT_EQ(results.back(), (Report{"Identifier not found - zz", part.path, 3}));
    EXPECT_EQ(part.marks.Line(), 3);
    EXPECT_EQ(main.marks.Line(), std::nullopt);

    buffer->insert(buffer->get_iter_at_line(0), "' a comment\n");  // typed, not yet checked
    // No check has run since, yet the mark moved from 3 to 4 with the text.
    EXPECT_EQ(part.marks.Line(), 4);
    const Gtk::TextIter typed = buffer->get_iter_at_line_offset(3, 7);
    // The error line is now index 3; offsets 7 to 12 remove exactly the five characters "zz + ".
    buffer->erase(typed, buffer->get_iter_at_line_offset(3, 12));
    check.Schedule();
    ASSERT_TRUE(WaitForResults(2));
    EXPECT_EQ(results.back(), std::nullopt);
    EXPECT_EQ(part.marks.Line(), std::nullopt);

    // Checking wrote nothing into the project, and showing or clearing marks in main.tol changed
    // neither its text nor its undo history.
    EXPECT_EQ(ProjectFiles(), onDisk);
    EXPECT_FALSE(main.source.Buffer()->get_modified());
    EXPECT_FALSE(gtk_source_buffer_can_undo(GTK_SOURCE_BUFFER(main.source.Buffer()->gobj())));
}

TEST_F(LiveCheckTest, AnErrorInAnIncludedFileThatIsNotOpenIsFound) {
    MarkedSource& main = Open("main.tol");
    Write("parts/a.tol", "Function ShowIt()\n\tPrint zz\nEndFunction\n");
    check.CheckNow();
    ASSERT_TRUE(WaitForResults(1));
    EXPECT_EQ(results, (std::vector<std::optional<Report>>{
                           Report{"Identifier not found - zz", Path("parts/a.tol"), 2}}));
    EXPECT_EQ(main.marks.Line(), std::nullopt);

    // Saved in another tab: the check after the save sees the file's new text.
    Write("parts/a.tol", "Function ShowIt()\n\tPrint 1\nEndFunction\n");
    check.CheckNow();
    ASSERT_TRUE(WaitForResults(2));
    EXPECT_EQ(results.back(), std::nullopt);
}

TEST_F(LiveCheckTest, ACheckOvertakenByTypingIsStoppedAndNeverTold) {
    MarkedSource& part = Open("parts/a.tol");
    const Glib::RefPtr<Gtk::TextBuffer> buffer = part.source.Buffer();
    buffer->insert(buffer->get_iter_at_line_offset(2, 7), "zz + ");
    // CheckNow starts the check at once; IsChecking shows it is still running when the fix is
    // typed.
    check.CheckNow();
    EXPECT_TRUE(check.IsChecking());
    buffer->erase(buffer->get_iter_at_line_offset(2, 7), buffer->get_iter_at_line_offset(2, 12));
    check.Schedule();
    ASSERT_TRUE(WaitForResults(1));
    // The single result is the clean one, so the first check's report about zz never reached the
    // handler.
    EXPECT_EQ(results, std::vector<std::optional<Report>>{std::nullopt});
    EXPECT_EQ(part.marks.Line(), std::nullopt);
}

// The check that outlives its LiveCheck is reaped while the next one runs, touching nothing.
TEST_F(LiveCheckTest, ACheckWhoseLiveCheckIsGoneIsNeverTold) {
    // The short-lived check starts and its LiveCheck is then destroyed when the block ends.
    // Waiting for the fixture's check gives that process time to finish, and `told` must still be
    // false.
    bool told = false;
    {
        LiveCheck shortLived{CheckedProject{InstalledRoot() + "/bin/" + TSG_NAME,
                                            Path("main.tol"),
                                            {},
                                            {},
                                            cache.Root() + "/other"},
                             [](const std::string&) { return std::nullopt; }};
        shortLived.signal_result().connect([&](const std::optional<Report>&) { told = true; });
        shortLived.CheckNow();
    }
    check.CheckNow();
    ASSERT_TRUE(WaitForResults(1));
    EXPECT_FALSE(told);
}

TEST_F(LiveCheckTest, WithoutTheTranslatorNothingIsTold) {
    LiveCheck missing{
        CheckedProject{
            Path("no-such-translator"), Path("main.tol"), {}, {}, cache.Root() + "/check"},
        [](const std::string&) { return std::nullopt; }};
    bool told = false;
    missing.signal_result().connect([&](const std::optional<Report>&) { told = true; });
    missing.CheckNow();
    // With no translator at that path, nothing is left running after CheckNow.
    EXPECT_FALSE(missing.IsChecking());
    HandlePendingEvents();
    // Even after pending events have been handled, no result was told.
    EXPECT_FALSE(told);
}

}  // namespace
