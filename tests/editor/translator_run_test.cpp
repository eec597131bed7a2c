// Running the stand-in translator into an output pane: the arguments as they arrive, the
// closing line of each stream, a program that cannot be started, output that is not UTF-8,
// output after the exit, stopping a run, a second run while one is going, and the scroll.
#include "build/translator_run.h"

#include <glibmm/main.h>
#include <gtest/gtest.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/window.h>

#include "build/translator_command.h"
#include "project/project.h"
#include "run_support.h"

namespace {

constexpr char kClosed[] = "[fd has been closed.]\n";

class TranslatorRunTest : public testing::Test {
protected:
    std::string PaneText() const { return pane.get_buffer()->get_text(); }
    std::vector<std::string> StandIn() const { return {root.Root() + "/bin/" + TSG_NAME}; }

    StandInRoot root;
    Gtk::TextView pane;
    TranslatorRun run{pane};
};

std::vector<std::string> Numbered(const std::string& stream, const std::vector<std::string>& argv) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < argv.size(); ++i) {
        lines.push_back(stream + " " + std::to_string(i) + ": " + argv[i]);
    }
    return lines;
}

TEST_F(TranslatorRunTest, EveryArgumentArrivesAsGivenOnBothStreams) {
    CProject project;
    project.CreateNewProject("my|site", "me", "", "http://localhost:8000/a|b c");
    project.traceCode = true;
    const std::vector<std::string> argv =
        TranslatorArguments(project, root.Root(), "/home/a b|c", RunMode::Start);
    EXPECT_EQ(run.CallTSG(argv), std::nullopt);
    HandlePendingEvents();
    EXPECT_EQ(LinesStartingWith(PaneText(), "out "), Numbered("out", argv));
    EXPECT_EQ(LinesStartingWith(PaneText(), "err "), Numbered("err", argv));
    EXPECT_FALSE(run.IsRunning());
}

TEST_F(TranslatorRunTest, EachStreamSaysOnceThatItClosed) {
    pane.get_buffer()->set_text("left over from before\n");
    EXPECT_EQ(run.CallTSG(StandIn()), std::nullopt);
    HandlePendingEvents();
    const std::string text = PaneText();
    EXPECT_EQ(Occurrences(text, kClosed), 2);
    EXPECT_EQ(Occurrences(text, "last line\n"), 2);
    EXPECT_EQ(text.find("left over"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - sizeof kClosed + 1), kClosed);
}

TEST_F(TranslatorRunTest, AProgramThatCannotStartGivesItsReasonAndAnEmptyPane) {
    pane.get_buffer()->set_text("left over from before\n");
    const std::string missing = root.Root() + "/bin/missing";
    const std::optional<std::string> failure = run.CallTSG({missing, "-s", "x.tol"});
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find("missing"), std::string::npos) << *failure;
    HandlePendingEvents();
    EXPECT_EQ(PaneText(), "");
    EXPECT_FALSE(run.IsRunning());
}

struct InvalidCase {
    const char* words;
    const char* otherStream;
};

TEST_F(TranslatorRunTest, OutputThatIsNotUtf8EndsOnlyItsOwnStream) {
    const InvalidCase cases[] = {{"invalid-stdout", "err "}, {"invalid-stderr", "out "}};
    for (const InvalidCase& c : cases) {
        const StandInWords words(c.words);
        EXPECT_EQ(run.CallTSG(StandIn()), std::nullopt) << c.words;
        ASSERT_TRUE(RunMainLoopUntil([&] { return Occurrences(PaneText(), kClosed) == 1; }));
        HandlePendingEvents();
        const std::string text = PaneText();
        EXPECT_EQ(Occurrences(text, "ConvertError: Invalid byte sequence in conversion input"), 1)
            << text;
        EXPECT_EQ(Occurrences(text, "filler line"), 0) << c.words;
        EXPECT_EQ(Occurrences(text, "last line\n"), 1) << c.words;
        // The failure's message has no line end, so the next line may follow it directly.
        EXPECT_EQ(Occurrences(text, std::string(c.otherStream) + "0: "), 1) << c.words;
        EXPECT_EQ(Occurrences(text, kClosed), 1) << c.words;
    }
}

TEST_F(TranslatorRunTest, OutputWrittenAfterTheExitIsStillShown) {
    // A process the translator leaves behind (the browser it starts) can hold its pipes.
    EXPECT_EQ(run.CallTSG({"/bin/sh", "-c", "(sleep 0.3; echo late) & echo early"}), std::nullopt);
    EXPECT_TRUE(RunMainLoopUntil([&] { return Occurrences(PaneText(), kClosed) == 2; }));
    EXPECT_EQ(LinesStartingWith(PaneText(), "early").size(), 1u);
    EXPECT_EQ(LinesStartingWith(PaneText(), "late").size(), 1u);
}

TEST_F(TranslatorRunTest, AStoppedRunEndsAndSaysSoOnce) {
    const StandInWords words("slow");
    bool runningMeanwhile = false;
    Glib::signal_timeout().connect_once(
        [&] {
            runningMeanwhile = run.IsRunning();
            run.Stop();
            run.Stop();
        },
        200);
    EXPECT_EQ(run.CallTSG(StandIn()), std::nullopt);
    EXPECT_TRUE(runningMeanwhile);
    EXPECT_FALSE(run.IsRunning());
    HandlePendingEvents();
    EXPECT_EQ(Occurrences(PaneText(), kTranslationStopped), 1);
    EXPECT_EQ(Occurrences(PaneText(), "last line"), 0);
    run.Stop();
    EXPECT_EQ(Occurrences(PaneText(), kTranslationStopped), 1);
}

TEST_F(TranslatorRunTest, DestroyedWhileRunningItEndsTheTranslator) {
    const StandInWords words("slow");
    auto owned = std::make_unique<TranslatorRun>(pane);
    TranslatorRun* const destroyed = owned.get();
    Glib::signal_timeout().connect_once([&] { owned.reset(); }, 200);
    EXPECT_EQ(destroyed->CallTSG(StandIn()), std::nullopt);
    const std::size_t shown = PaneText().size();
    HandlePendingEvents();
    EXPECT_EQ(PaneText().size(), shown);  // no watch is left to append anything
}

TEST_F(TranslatorRunTest, ASecondRunWaitsForTheFirstToEnd) {
    std::optional<std::string> secondResult = "not run";
    std::optional<StandInWords> slow(std::in_place, "slow");
    Glib::signal_timeout().connect_once(
        [&] {
            slow.reset();
            secondResult = run.CallTSG(StandIn());
        },
        100);
    Glib::signal_timeout().connect_once([&] { run.Stop(); }, 400);
    EXPECT_EQ(run.CallTSG(StandIn()), std::nullopt);
    EXPECT_EQ(secondResult, std::nullopt);
    HandlePendingEvents();
    // The pane shows the second run alone: the first one's output is no longer shown.
    const std::string text = PaneText();
    EXPECT_EQ(Occurrences(text, "working"), 0) << text;
    EXPECT_EQ(Occurrences(text, "last line\n"), 2) << text;
    EXPECT_EQ(Occurrences(text, kClosed), 2) << text;
}

TEST_F(TranslatorRunTest, AfterTheRunThePaneShowsItsEnd) {
    const StandInWords words("lines=400");
    Gtk::Window window;
    Gtk::ScrolledWindow scroller;
    window.set_default_size(300, 150);
    scroller.add(pane);
    window.add(scroller);
    window.show_all();
    EXPECT_EQ(run.CallTSG(StandIn()), std::nullopt);
    const Glib::RefPtr<Gtk::Adjustment> vertical = scroller.get_vadjustment();
    EXPECT_TRUE(RunMainLoopUntil([&] {
        return vertical->get_upper() > 2 * vertical->get_page_size() &&
               vertical->get_value() + vertical->get_page_size() >= vertical->get_upper() - 1;
    })) << vertical->get_value()
        << " + " << vertical->get_page_size() << " of " << vertical->get_upper();
    scroller.remove();
}

}  // namespace
