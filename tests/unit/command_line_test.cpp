// The command line: the option scan (settings and the lines it prints, an option's value
// visited again as an argument, the last value winning, an option without value at the end,
// relative paths anchored to the start folder), the information options and the exit status
// of a run.
#include "driver/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/settings.h"
#include "driver/run.h"
#include "test_support.h"

namespace {

struct ScanCase {
    std::vector<std::string> arguments;
    std::string printed;
    std::string mainFile;
    std::string inputPath;
    std::string outputPath;
    std::string address;
    bool browser;
    bool header;
    int trace;
    int comments;
};

// One case a line or two, as a table reads.
// clang-format off
const ScanCase kScans[] = {
    {{"-s", "site/main.tol", "-o", "out"},
     "Main source: site/main.tol\nOutput path: out\n", "{here}/site/main.tol", "{here}/site", "{here}/out",
     "", false, false, 0, 0},
    {{"-s", "main.tol", "-o", "out", "-t"},
     "Main source: main.tol\nOutput path: out\nFlag Set: Do Trace\n", "{here}/main.tol", "{here}",
     "{here}/out", "", false, false, 1, 0},
    {{"-s", "a\\b\\main.tol", "-o", "out", "-c", "-httphead"},
     "Main source: a\\b\\main.tol\nOutput path: out\nFlag Set: Output comments\n"
     "Flag Set: Processes header\n",
     "{here}/a\\b\\main.tol", "{here}/a\\b", "{here}/out", "", false, true, 0, 1},
    {{"-t", "-c", "-b", "x"},
     "Flag Set: Do Trace\nFlag Set: Output comments\nFlag Set: Open in browser\n", "", "", "",
     "x", true, false, 1, 1},
    {{"-s", "-t", "-o", "out"},
     "Main source: -t\nFlag Set: Do Trace\nOutput path: out\n", "{here}/-t", "{here}",
     "{here}/out", "", false, false, 1, 0},
    {{"-o", "out", "-o", "other", "-s", "a/b.tol"},
     "Output path: out\nOutput path: other\nMain source: a/b.tol\n", "{here}/a/b.tol",
     "{here}/a", "{here}/other", "", false, false, 0, 0},
    {{"-s", "main.tol", "-o", "out", "-b"},
     "Main source: main.tol\nOutput path: out\n", "{here}/main.tol", "{here}", "{here}/out",
     "", false, false, 0, 0},
    {{"-t", "-c", "-s", "main.tol", "-o"},
     "Flag Set: Do Trace\nFlag Set: Output comments\nMain source: main.tol\n",
     "{here}/main.tol", "{here}", "", "", false, false, 1, 1},
    {{"-S", "main.tol", "-O", "out", "--t", "-T", "s"}, "", "", "", "", "", false, false, 0, 0},
    {{"-b", "\"http://localhost/site\"", "-s", "-o"},
     "Flag Set: Open in browser\nMain source: -o\n", "{here}/-o", "{here}", "",
     "\"http://localhost/site\"", true, false, 0, 0},
    {{"-s", "/srv/site/main.tol", "-o", "/srv/out"},
     "Main source: /srv/site/main.tol\nOutput path: /srv/out\n", "/srv/site/main.tol",
     "/srv/site", "/srv/out", "", false, false, 0, 0},
    {{"-s", "../site/main.tol", "-o", "./out"},
     "Main source: ../site/main.tol\nOutput path: ./out\n", "{here}/../site/main.tol",
     "{here}/../site", "{here}/./out", "", false, false, 0, 0},
};
// clang-format on

// Expected paths name the start folder as {here}.
std::string InStartFolder(std::string text, const std::string& here) {
    std::size_t at = text.find("{here}");
    if (at != std::string::npos) text.replace(at, 6, here);
    return text;
}

TEST(ScanArguments, SetsTheSettingsAndPrintsOneLinePerOptionSeen) {
    WorkingFolderGuard guard;
    TempFolder start;
    std::filesystem::current_path(start.Path());
    const std::string here = std::filesystem::current_path().string();
    for (const ScanCase& c : kScans) {
        ResetTranslator();
        std::string printed;
        {
            OutputCapture capture;
            ScanArguments(c.arguments);
            printed = capture.Text();
        }
        std::string arguments;
        for (const std::string& argument : c.arguments) arguments += argument + " ";
        EXPECT_EQ(printed, c.printed) << arguments;
        EXPECT_EQ(mainFile, InStartFolder(c.mainFile, here)) << arguments;
        EXPECT_EQ(inputPath, InStartFolder(c.inputPath, here)) << arguments;
        EXPECT_EQ(outputPath, InStartFolder(c.outputPath, here)) << arguments;
        EXPECT_EQ(localServerAddress, c.address) << arguments;
        EXPECT_EQ(openbrowser, c.browser) << arguments;
        EXPECT_EQ(processHeader, c.header) << arguments;
        EXPECT_EQ(doTrace, c.trace) << arguments;
        EXPECT_EQ(outputComments, c.comments) << arguments;
    }
    ResetTranslator();
}

const char kBanner[] =
    "Tolva Script Generator v1.3\nTranslates TolvaBasic sources into a PHP site.\n\n";

TEST(AnswerInformationRequest, AnswersOnlyAnInformationOptionInFirstPlace) {
    struct InformationCase {
        std::vector<std::string> arguments;
        bool answered;
        std::string printed;
    };
    std::string usage;
    {
        OutputCapture capture;
        PrintUsage();
        usage = capture.Text();
    }
    const InformationCase cases[] = {
        {{"--version"}, true, "Tolva Script Generator v1.3\n"},
        {{"--version", "-s", "main.tol", "-o", "out"}, true, "Tolva Script Generator v1.3\n"},
        {{"--help"}, true, kBanner + usage},
        {{}, false, ""},
        {{"-s", "--version", "-o", "out"}, false, ""},
        {{"-version"}, false, ""},
        {{"--HELP"}, false, ""},
    };
    for (const InformationCase& c : cases) {
        std::string printed;
        bool answered;
        {
            OutputCapture capture;
            answered = AnswerInformationRequest(c.arguments);
            printed = capture.Text();
        }
        std::string first = c.arguments.empty() ? "(none)" : c.arguments[0];
        EXPECT_EQ(answered, c.answered) << first;
        EXPECT_EQ(printed, c.printed) << first;
    }
}

TEST(RunTranslator, EndsWithStatusZeroAfterTheUsageTextAndOneAfterAReport) {
    WorkingFolderGuard guard;
    std::string printed;
    {
        OutputCapture capture;
        EXPECT_EQ(RunTranslator({"-s", "main.tol", "-o"}), 0);
        printed = capture.Text();
    }
    EXPECT_EQ(printed.rfind(kBanner, 0), 0u) << printed;
    EXPECT_NE(printed.find("\n-c : Output user comments\n"), std::string::npos) << printed;

    ResetTranslator();
    {
        OutputCapture capture;
        EXPECT_EQ(RunTranslator({"-t", "-c", "-b", "x"}), 1);
        printed = capture.Text();
    }
    EXPECT_EQ(printed, std::string(kBanner) +
                           "Flag Set: Do Trace\nFlag Set: Output comments\n"
                           "Flag Set: Open in browser\n\n" +
                           Report("No source file specified!"));
    ResetTranslator();
}

}  // namespace
