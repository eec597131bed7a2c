// Running the stand-in translator into an output pane: Start returns at once and the run
// finishes in the exit callback; the arguments as they arrive, the closing line of each
// stream, a program that cannot be started, output that is not UTF-8, output after the
// exit, stopping a run, and destroying the run while the translator works.
#include "build/translator_run.h"

#include <glibmm/main.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>

#include "build/output_pane.h"
#include "build/translator_command.h"
#include "project/open_project.h"
#include "run_support.h"

namespace {

// The line the pane gets when one of the run's two streams closes, so a complete run shows it
// twice.
constexpr char kClosed[] = "[fd has been closed.]\n";

// Members are destroyed in reverse order, so `run`, which writes into `pane`, goes before the pane
// and the root.
class TranslatorRunTest : public testing::Test {
protected:
    std::string PaneText() const { return pane.Text(); }
    // The program under the root's bin folder, started with no arguments.
    std::vector<std::string> StandIn() const { return {root.Root() + "/bin/" + TSG_NAME}; }

    // Starts `argv` and handles events until the run has finished; the reason when it
    // could not start.
    std::optional<std::string> RunToEnd(const std::vector<std::string>& argv,
                                        const std::string& firstLines = "") {
        bool finished = false;
        std::optional<std::string> failure =
            run.Start(argv, firstLines, [&finished] { finished = true; });
        if (failure) return failure;
        EXPECT_TRUE(RunMainLoopUntil([&] { return finished; })) << "the run did not finish";
        EXPECT_FALSE(run.IsRunning());
        return std::nullopt;
    }

    StandInRoot root;
    OutputPane pane;
    TranslatorRun run{pane};
};

// The lines the program is expected to echo for its arguments, e.g. "out 0: " followed by the
// program path for index 0 on stdout.
std::vector<std::string> Numbered(const std::string& stream, const std::vector<std::string>& argv) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < argv.size(); ++i) {
        lines.push_back(stream + " " + std::to_string(i) + ": " + argv[i]);
    }
    return lines;
}

TEST_F(TranslatorRunTest, StartReturnsAtOnceAndTheExitFinishesTheRun) {
    // While `words` lives, the program keeps printing "working" until it is stopped.
    const StandInWords words("slow");
    bool finished = false;
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(run.Start(StandIn(), "first\n", [&finished] { finished = true; }), std::nullopt);
    // Less than a second shows that Start does not wait for the program.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    EXPECT_TRUE(run.IsRunning());
    // `firstLines` reaches the pane at once, before any output.
    EXPECT_EQ(PaneText(), "first\n");
    EXPECT_TRUE(RunMainLoopUntil([&] { return Occurrences(PaneText(), "working") >= 2; }));
    EXPECT_FALSE(finished);
    // The exit callback has not run yet; it runs only once Stop has ended the program and the loop
    // has handled the exit.
    run.Stop();
    EXPECT_TRUE(RunMainLoopUntil([&] { return finished; }));
    EXPECT_FALSE(run.IsRunning());
}

TEST_F(TranslatorRunTest, EveryArgumentArrivesAsGivenOnBothStreams) {
    CProject settings;
    settings.CreateNewProject("my|site", "me", "", "http://localhost:8000/a|b c");
    settings.traceCode = true;
    const OpenProject project("/home/a b|c/my|site.tpr", settings);
    // With the root as installation folder the argument vector holds spaces, "|" and an empty
    // output folder, and each must arrive unchanged.
    const std::vector<std::string> argv = PlanRun(project, root.Root(), RunMode::Start)->arguments;
    EXPECT_EQ(RunToEnd(argv), std::nullopt);
    // Output still queued after the exit callback is handled before the pane is read.
    HandlePendingEvents();
    EXPECT_EQ(LinesStartingWith(PaneText(), "out "), Numbered("out", argv));
    EXPECT_EQ(LinesStartingWith(PaneText(), "err "), Numbered("err", argv));
}

TEST_F(TranslatorRunTest, EachStreamSaysOnceThatItClosed) {
    // The old text is gone after the run, so Start replaces the pane's contents. The pane ends
    // with kClosed; sizeof counts its terminating NUL, hence the +1.
    pane.Clear("left over from before\n");
    EXPECT_EQ(RunToEnd(StandIn()), std::nullopt);
    HandlePendingEvents();
    const std::string text = PaneText();
    EXPECT_EQ(Occurrences(text, kClosed), 2);
    EXPECT_EQ(Occurrences(text, "last line\n"), 2);
    EXPECT_EQ(text.find("left over"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - sizeof kClosed + 1), kClosed);
}

// A failed start returns a message naming the program, empties the pane without writing even
// `firstLines`, and never calls the exit callback.
TEST_F(TranslatorRunTest, AProgramThatCannotStartGivesItsReasonAndAnEmptyPane) {
    pane.Clear("left over from before\n");
    const std::string missing = root.Root() + "/bin/missing";
    bool finished = false;
    const std::optional<std::string> failure =
        run.Start({missing, "-s", "x.tol"}, "first\n", [&finished] { finished = true; });
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find("missing"), std::string::npos) << *failure;
    HandlePendingEvents();
    EXPECT_EQ(PaneText(), "");
    EXPECT_FALSE(run.IsRunning());
    EXPECT_FALSE(finished);
}

struct InvalidCase {
    const char* words;
    const char* otherStream;
};

// The stream with the bad bytes shows one conversion error and nothing after it, not even its
// closing line. The other stream prints all its lines and closes once.
TEST_F(TranslatorRunTest, OutputThatIsNotUtf8EndsOnlyItsOwnStream) {
    const InvalidCase cases[] = {{"invalid-stdout", "err "}, {"invalid-stderr", "out "}};
    for (const InvalidCase& c : cases) {
        const StandInWords words(c.words);
        EXPECT_EQ(RunToEnd(StandIn()), std::nullopt) << c.words;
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

// The lines before the one that is not UTF-8 still arrive, though they came in one piece.
TEST_F(TranslatorRunTest, TheLinesBeforeAnInvalidOneAreShown) {
    // printf writes all four lines in one piece; the \377 byte makes the third line invalid.
    // rfind(…, 0) == 0 checks that the text starts with the two good lines and then the error, and
    // "four" never appears.
    EXPECT_EQ(RunToEnd({"/bin/sh", "-c", "printf 'one\\ntwo\\nbad \\377\\nfour\\n'"}),
              std::nullopt);
    HandlePendingEvents();
    const std::string text = PaneText();
    EXPECT_EQ(text.rfind("one\ntwo\nConvertError: ", 0), 0u) << text;
    EXPECT_EQ(text.find("four"), std::string::npos) << text;
}

TEST_F(TranslatorRunTest, OutputWrittenAfterTheExitIsStillShown) {
    // A process the translator leaves behind can hold its pipes.
    EXPECT_EQ(RunToEnd({"/bin/sh", "-c", "(sleep 0.3; echo late) & echo early"}), std::nullopt);
    // The background sleep holds the pipes past the exit, so the test waits for both closing lines
    // before it looks for "late".
    EXPECT_TRUE(RunMainLoopUntil([&] { return Occurrences(PaneText(), kClosed) == 2; }));
    EXPECT_EQ(LinesStartingWith(PaneText(), "early").size(), 1u);
    EXPECT_EQ(LinesStartingWith(PaneText(), "late").size(), 1u);
}

TEST_F(TranslatorRunTest, AStoppedRunEndsAndSaysSoOnce) {
    const StandInWords words("slow");
    bool runningMeanwhile = false;
    // After 200 ms, while the program still works, Stop is called twice; the pane reports the stop
    // once and never reaches "last line". A third Stop after the end adds nothing.
    Glib::signal_timeout().connect_once(
        [&] {
            runningMeanwhile = run.IsRunning();
            run.Stop();
            run.Stop();
        },
        200);
    EXPECT_EQ(RunToEnd(StandIn()), std::nullopt);
    EXPECT_TRUE(runningMeanwhile);
    HandlePendingEvents();
    EXPECT_EQ(Occurrences(PaneText(), kTranslationStopped), 1);
    EXPECT_EQ(Occurrences(PaneText(), "last line"), 0);
    run.Stop();
    EXPECT_EQ(Occurrences(PaneText(), kTranslationStopped), 1);
}

// The translator is gone by the time the run is, and nothing is shown or called afterwards.
TEST_F(TranslatorRunTest, DestroyedWhileRunningItEndsTheTranslator) {
    const std::string pidFile = root.Root() + "/pid";
    const StandInWords words("pid=" + pidFile + " slow");
    auto owned = std::make_unique<TranslatorRun>(pane);
    bool finished = false;
    ASSERT_EQ(owned->Start(StandIn(), "", [&finished] { finished = true; }), std::nullopt);
    ASSERT_TRUE(RunMainLoopUntil([&] { return Occurrences(PaneText(), "working") >= 1; }));
    const pid_t translator = std::stoi(ReadFileBytes(pidFile));
    // Destroying the run while the program works ends it; kill with signal 0 fails once the
    // process is gone.
    owned.reset();
    EXPECT_NE(kill(translator, 0), 0) << "the translator still runs";
    const std::size_t shown = PaneText().size();
    // The loop runs for 200 ms with a predicate that never holds, giving late output or the
    // callback a chance to appear. Neither does.
    RunMainLoopUntil([] { return false; }, 200);
    EXPECT_EQ(PaneText().size(), shown);
    EXPECT_FALSE(finished);
}

}  // namespace
