// The command line: the option scan (settings and the lines it prints, an option's value
// visited again as an argument, the last value winning, an option without value at the end,
// relative paths anchored to the start folder), the information options and the exit status
// of a run.
#include "driver/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/settings.h"
#include "base/strings.h"
#include "driver/run.h"
#include "test_support.h"

namespace {

// One table row holds the arguments, the lines the scan should print, and the settings it should
// leave. Paths use {here} for the start folder, and inputPath is the main file's folder.
struct ScanCase {
    std::vector<std::string> arguments;
    std::string printed;
    std::string mainFile;
    std::string inputPath;
    std::string outputPath;
    std::string address;
    bool browser;
    bool header;
    bool trace;
    bool comments;
};

// One case a line or two, as a table reads.
// clang-format off
const ScanCase kScans[] = {
    {{"-s", "site/main.tol", "-o", "out"},
     "Main source: site/main.tol\nOutput path: out\n", "{here}/site/main.tol", "{here}/site", "{here}/out",
     "", false, false, false, false},
    {{"-s", "main.tol", "-o", "out", "-t"},
     "Main source: main.tol\nOutput path: out\nFlag Set: Do Trace\n", "{here}/main.tol", "{here}",
     "{here}/out", "", false, false, true, false},
    {{"-s", "a\\b\\main.tol", "-o", "out", "-c", "-httphead"},
     "Main source: a\\b\\main.tol\nOutput path: out\nFlag Set: Output comments\n"
     "Flag Set: Processes header\n",
     "{here}/a\\b\\main.tol", "{here}/a\\b", "{here}/out", "", false, true, false, true},
    {{"-t", "-c", "-b", "x"},
     "Flag Set: Do Trace\nFlag Set: Output comments\nFlag Set: Open in browser\n", "", "", "",
     "x", true, false, true, true},
    {{"-s", "-t", "-o", "out"},
     "Main source: -t\nFlag Set: Do Trace\nOutput path: out\n", "{here}/-t", "{here}",
     "{here}/out", "", false, false, true, false},
    {{"-o", "out", "-o", "other", "-s", "a/b.tol"},
     "Output path: out\nOutput path: other\nMain source: a/b.tol\n", "{here}/a/b.tol",
     "{here}/a", "{here}/other", "", false, false, false, false},
    {{"-s", "main.tol", "-o", "out", "-b"},
     "Main source: main.tol\nOutput path: out\n", "{here}/main.tol", "{here}", "{here}/out",
     "", false, false, false, false},
    {{"-t", "-c", "-s", "main.tol", "-o"},
     "Flag Set: Do Trace\nFlag Set: Output comments\nMain source: main.tol\n",
     "{here}/main.tol", "{here}", "", "", false, false, true, true},
    {{"-S", "main.tol", "-O", "out", "--t", "-T", "s"}, "", "", "", "", "", false, false, false, false},
    {{"-b", "\"http://localhost/site\"", "-s", "-o"},
     "Flag Set: Open in browser\nMain source: -o\n", "{here}/-o", "{here}", "",
     "\"http://localhost/site\"", true, false, false, false},
    {{"-s", "/srv/site/main.tol", "-o", "/srv/out"},
     "Main source: /srv/site/main.tol\nOutput path: /srv/out\n", "/srv/site/main.tol",
     "/srv/site", "/srv/out", "", false, false, false, false},
    {{"-s", "../site/main.tol", "-o", "./out"},
     "Main source: ../site/main.tol\nOutput path: ./out\n", "{here}/../site/main.tol",
     "{here}/../site", "{here}/./out", "", false, false, false, false},
};
// clang-format on

// Expected paths name the start folder as {here}.
std::string InStartFolder(std::string text, const std::string& here) {
    // Only the first {here} is replaced. Each expected string holds at most one, and an empty
    // string stays empty.
    std::size_t at = text.find("{here}");
    if (at != std::string::npos) text.replace(at, 6, here);
    return text;
}

TEST(ScanArguments, SetsTheSettingsAndPrintsOneLinePerOptionSeen) {
    WorkingFolderGuard guard;
    TempFolder start;
    // A fresh temporary folder gives relative paths a known anchor. here is read back from the
    // process, so it names the same folder the scan anchors to.
    std::filesystem::current_path(start.Path());
    const std::string here = std::filesystem::current_path().string();
    // The rows cover several rules. A value that starts with a dash is taken and then scanned
    // again as an option, so "-s -t" sets both the main file and trace. Each repeated -o is
    // printed and the last one wins. An option without a value at the end sets and prints nothing.
    // Upper case and "--t" are unknown. Absolute paths are kept, and relative ones are joined to
    // the start folder without normalizing.
    for (const ScanCase& c : kScans) {
        std::ostringstream printed;
        Settings settings = ScanArguments(c.arguments, printed);
        std::string arguments;
        // The arguments, joined with spaces, name the failing row.
        for (const std::string& argument : c.arguments) arguments += argument + " ";
        EXPECT_EQ(printed.str(), c.printed) << arguments;
        EXPECT_EQ(settings.mainFile, InStartFolder(c.mainFile, here)) << arguments;
        // Backslashes also separate folders here: "{here}/a\\b\\main.tol" gives the input folder
        // "{here}/a\\b".
        EXPECT_EQ(StripFilename(settings.mainFile), InStartFolder(c.inputPath, here)) << arguments;
        EXPECT_EQ(settings.outputFolder, InStartFolder(c.outputPath, here)) << arguments;
        EXPECT_EQ(settings.browserAddress, c.address) << arguments;
        EXPECT_EQ(settings.openBrowser, c.browser) << arguments;
        EXPECT_EQ(settings.processHeader, c.header) << arguments;
        EXPECT_EQ(settings.trace, c.trace) << arguments;
        EXPECT_EQ(settings.keepComments, c.comments) << arguments;
    }
}

// The banner is printed by --help and at the start of a run, before any other lines.
const char kBanner[] =
    "Tolva Script Generator v1.3\nTranslates TolvaBasic sources into a PHP site.\n\n";

TEST(AnswerInformationRequest, AnswersOnlyAnInformationOptionInFirstPlace) {
    struct InformationCase {
        std::vector<std::string> arguments;
        bool answered;
        std::string printed;
    };
    std::ostringstream usage;
    PrintUsage(usage);
    // Only a first argument that is exactly "--version" or "--help" is answered, and whatever
    // follows it is ignored. The same option in a later place, "-version" and "--HELP" are not
    // answered.
    const InformationCase cases[] = {
        {{"--version"}, true, "Tolva Script Generator v1.3\n"},
        {{"--version", "-s", "main.tol", "-o", "out"}, true, "Tolva Script Generator v1.3\n"},
        {{"--help"}, true, kBanner + usage.str()},
        {{}, false, ""},
        {{"-s", "--version", "-o", "out"}, false, ""},
        {{"-version"}, false, ""},
        {{"--HELP"}, false, ""},
    };
    for (const InformationCase& c : cases) {
        std::ostringstream printed;
        bool answered = AnswerInformationRequest(c.arguments, printed);
        std::string first = c.arguments.empty() ? "(none)" : c.arguments[0];
        EXPECT_EQ(answered, c.answered) << first;
        EXPECT_EQ(printed.str(), c.printed) << first;
    }
}

TEST(RunTranslator, EndsWithStatusZeroAfterTheUsageTextAndOneAfterAReport) {
    std::ostringstream printed;
    // When -o lacks its value and no report is due, the run prints the banner and the usage text
    // and ends with status 0.
    EXPECT_EQ(RunTranslator({"-s", "main.tol", "-o"}, TestInstallation(), printed), 0);
    // rfind from position 0 tests that the output starts with the banner.
    EXPECT_EQ(printed.str().rfind(kBanner, 0), 0u) << printed.str();
    EXPECT_NE(printed.str().find("\n-c : Output user comments\n"), std::string::npos)
        << printed.str();

    // str("") empties the stream before the second run.
    printed.str("");
    // With no main file, the banner, the flag lines and a blank line come before the report, and
    // the status is 1.
    EXPECT_EQ(RunTranslator({"-t", "-c", "-b", "x"}, TestInstallation(), printed), 1);
    EXPECT_EQ(printed.str(), std::string(kBanner) +
                                 "Flag Set: Do Trace\nFlag Set: Output comments\n"
                                 "Flag Set: Open in browser\n\n" +
                                 Report("No source file specified!"));
}

}  // namespace
