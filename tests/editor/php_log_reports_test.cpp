// PHP's log led back to the TolvaBasic source: the message forms PHP 8.2's built-in server
// writes (captured from a real one), the translator's line maps, the places a map can and
// cannot give, and the whole road: a translated site served by a real "php -S", a page
// whose included file warns and throws, and the reports read from the server's log.
#include "build/php_log_reports.h"

#include <glibmm/miscutils.h>
#include <glibmm/spawn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>

#include "build/local_site_server.h"
#include "build/pipe_lines.h"
#include "run_support.h"
#include "site_server.h"

namespace fs = std::filesystem;

// gtest uses a PrintTo overload that matches the argument type to show values in failure messages;
// a message prints as its four fields between braces.
void PrintTo(const PhpMessage& message, std::ostream* out) {
    *out << "{" << message.level << " | " << message.text << " | " << message.file << " | "
         << message.line << "}";
}

// A report prints in the text form that ReportText produces.
void PrintTo(const Report& report, std::ostream* out) { *out << ReportText(report); }

namespace {

// The timestamp prefix the server puts before its log lines; some cases leave it out to show the
// parser accepts lines without it.
constexpr char kTime[] = "[Sun Dec 13 03:32:10 2026] ";

TEST(PhpLogReportsTest, ReadsTheMessagesPhpLogsAndNothingElse) {
    const std::pair<std::string, std::optional<PhpMessage>> cases[] = {
        {std::string(kTime) + "PHP Warning:  Undefined array key 5 in /s/out/parts/a.php on line 5",
         PhpMessage{"Warning", "Undefined array key 5", "/s/out/parts/a.php", 5}},
        {std::string(kTime) + "PHP Fatal error:  Uncaught DivisionByZeroError: Division by "
                              "zero in /s/out/parts/a.php:10",
         PhpMessage{"Fatal error", "Uncaught DivisionByZeroError: Division by zero",
                    "/s/out/parts/a.php", 10}},
        {"PHP Parse error:  syntax error, unexpected end of file in /s/my in dir/p.php on line 3",
         PhpMessage{"Parse error", "syntax error, unexpected end of file", "/s/my in dir/p.php",
                    3}},
        {std::string(kTime) + "PHP Deprecated:  Creation of dynamic property in /s/p.php on line 2",
         PhpMessage{"Deprecated", "Creation of dynamic property", "/s/p.php", 2}},
        {"PHP Warning:  Module \"x\" is already loaded in Unknown on line 0",
         PhpMessage{"Warning", "Module \"x\" is already loaded", "Unknown", 0}},
        {std::string(kTime) + "PHP Notice:  something happened",
         PhpMessage{"Notice", "something happened", "", 0}},
        {std::string(kTime) + "PHP 8.2.36 Development Server (http://127.0.0.1:38111) started",
         std::nullopt},
        {std::string(kTime) + "127.0.0.1:54228 Accepted", std::nullopt},
        {std::string(kTime) + "127.0.0.1:54228 [500]: GET /index.php - Uncaught "
                              "DivisionByZeroError: Division by zero in /s/out/parts/a.php:10",
         std::nullopt},
        {"Stack trace:", std::nullopt},
        {"#0 /s/out/main.php(5): boom()", std::nullopt},
        {"  thrown in /s/out/parts/a.php on line 10", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [line, expected] : cases) EXPECT_EQ(ParsePhpLogLine(line), expected) << line;
}

// A map is a JSON object with version 1, a source path and one number per PHP line, and the "php"
// key may be absent. JSON string escapes are decoded, so the source here comes out as /a "b"\c
// followed by a tab and ".tol".
TEST(PhpLogReportsTest, ReadsTheLineMapsTheTranslatorWrites) {
    const std::optional<LineMap> map = ParseLineMap(
        "{\"version\": 1, \"php\": \"pages/p.php\", \"source\": \"/a \\\"b\\\"\\\\c\\u0009.tol\", "
        "\"lines\": [0, 1, 12, 12, 0]}\n");
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->source, "/a \"b\"\\c\t.tol");
    EXPECT_EQ(map->lines, (std::vector<int>{0, 1, 12, 12, 0}));
    EXPECT_EQ(ParseLineMap("{\"version\": 1, \"source\": \"/a.tol\", \"lines\": []}")->lines,
              std::vector<int>{});
    // Version 10 fails as well as 2, so the version must equal 1 exactly, not merely begin with
    // it. An unterminated string, a non-number in the lines, a missing source or empty text each
    // give no map at all rather than a partial one.
    for (const char* unknown : {
             "{\"version\": 2, \"source\": \"/a.tol\", \"lines\": [1]}",
             "{\"version\": 10, \"source\": \"/a.tol\", \"lines\": [1]}",
             "{\"version\": 1, \"lines\": [1], \"source\": \"/a.tol}",
             "{\"version\": 1, \"source\": \"/a.tol\", \"lines\": [1, x]}",
             "{\"version\": 1, \"lines\": [1]}",
             "",
         }) {
        EXPECT_EQ(ParseLineMap(unknown).has_value(), false) << unknown;
    }
}

class PlaceTest : public testing::Test {
protected:
    PlaceTest() {
        fs::create_directories(Site() + "/parts");
        WriteMap("parts/a.php", "[0, 1, 1, 2, 3, 0]");
    }
    std::string Site() const { return folders.Root() + "/out"; }
    std::string Maps() const { return folders.Root() + "/maps"; }
    // Maps mirror the site's layout: a PHP file's map has the same relative path under the maps
    // folder, with ".map" appended.
    void WriteMap(const std::string& php, const std::string& lines) const {
        fs::create_directories(fs::path(Maps() + "/" + php).parent_path());
        WriteFileBytes(Maps() + "/" + php + ".map",
                       "{\"version\": 1, \"php\": \"" + php +
                           "\", \"source\": \"/p/parts/a.tol\", \"lines\": " + lines + "}\n");
    }
    // Builds a Warning with the text "w" at the given place, so the cases differ only in file and
    // line.
    Report Place(PhpLogReports& reports, const std::string& file, int line) {
        return reports.Place(PhpMessage{"Warning", "w", file, line});
    }

    TempLayout folders;
};

TEST_F(PlaceTest, AMappedLineNamesItsSourceAndAnyOtherKeepsPhpsPlace) {
    PhpLogReports reports(Site(), Maps());
    const std::string php = Site() + "/parts/a.php";
    struct Case {
        std::string file;
        int line;
        Report expected;
    };
    const Case cases[] = {
        {php, 5, {"PHP Warning: w", "/p/parts/a.tol", 3}},
        {php, 2, {"PHP Warning: w", "/p/parts/a.tol", 1}},
        {php, 6, {"PHP Warning: w", php, 6}},  // "?>": made by no source line
        {php, 7, {"PHP Warning: w", php, 7}},
        {php, 0, {"PHP Warning: w", php, 0}},
        {Site() + "/parts/b.php", 2, {"PHP Warning: w", Site() + "/parts/b.php", 2}},
        {Site() + "2/parts/a.php", 2, {"PHP Warning: w", Site() + "2/parts/a.php", 2}},
        {"Unknown", 0, {"PHP Warning: w", "Unknown", 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(Place(reports, c.file, c.line), c.expected) << c.file;
    // The next Start writes the map anew.
    WriteMap("parts/a.php", "[0, 7, 8, 9, 10, 11, 0]");
    EXPECT_EQ(Place(reports, php, 5).line, 10);
    EXPECT_EQ(reports.ReportFor("PHP Notice:  n in " + php + " on line 2"),
              "Error: PHP Notice: n\nFile: /p/parts/a.tol\nLine: 7\n");
    EXPECT_EQ(reports.ReportFor("[Sun Dec 13 03:32:10 2026] 127.0.0.1:54228 Accepted"), "");
}

// The reports object is given the site through a symlink while PHP names files by their resolved
// path, and both spellings must find the map.
TEST_F(PlaceTest, PhpNamesTheSiteWithItsLinksResolved) {
    fs::create_directory_symlink(Site(), folders.Root() + "/link");
    PhpLogReports reports(folders.Root() + "/link", Maps());
    EXPECT_EQ(Place(reports, Site() + "/parts/a.php", 5).file, "/p/parts/a.tol");
    EXPECT_EQ(Place(reports, folders.Root() + "/link/parts/a.php", 5).file, "/p/parts/a.tol");
}

// The installed translator writes the site and its maps; "php -S" serves it, and its
// standard error is read as the editor reads it.
class ServedSiteTest : public testing::Test {
protected:
    void SetUp() override {
        php = Glib::find_program_in_path("php");
        ASSERT_FALSE(php.empty()) << "PHP is needed to serve the site";
        WriteFileBytes(Project() + "/main.tol",
                       "Include \"parts/a.tol\"\nPrint \"page\"\nShowIt()\nBoom()\n");
        fs::create_directories(Project() + "/parts");
        fs::create_directories(Project() + "/out");
        WriteFileBytes(Project() + "/parts/a.tol",
                       "Function ShowIt()\n\tLocal arr = [1]\n\tPrint arr[5]\nEndFunction\n"
                       "Function Boom()\n\tLocal a = 1\n\tPrint a / 0\nEndFunction\n");
    }
    // The server was spawned without automatic reaping, so it is stopped and waited for here;
    // otherwise it would go on holding the port after the test.
    void TearDown() override {
        if (server == 0) return;
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }
    std::string Project() const { return project.Root(); }
    std::string Maps() const { return cache.Root() + "/maps"; }
    // Runs the installed translator on main.tol, writing the site to out and the line maps under
    // the cache folder; its standard output must contain the translator's success line.
    void Translate() const {
        int status = 0;
        std::string output;
        const std::vector<std::string> argv{InstalledRoot() + "/bin/" + TSG_NAME,
                                            "-s",
                                            Project() + "/main.tol",
                                            "-o",
                                            Project() + "/out",
                                            "--map",
                                            Maps()};
        Glib::spawn_sync("", argv, Glib::SPAWN_DEFAULT, Glib::SlotSpawnChildSetup(), &output,
                         nullptr, &status);
        ASSERT_NE(output.find("Done! \\o/"), std::string::npos) << output;
    }
    // php -S on a free port, its standard error read line by line.
    int Serve(const std::function<void(const std::string&)>& onLine) {
        // The free port is released just before php binds it. Standard output goes to /dev/null,
        // and only standard error, where the built-in server logs, is piped. Serve returns only
        // once something answers, so the first request cannot arrive before the server is
        // listening.
        LoopbackPort port(false);
        port.Release();
        int errors = -1;
        const std::vector<std::string> argv{php, "-S", "127.0.0.1:" + std::to_string(port.number),
                                            "-t", Project() + "/out"};
        Glib::spawn_async_with_pipes(
            "", argv, Glib::SPAWN_DO_NOT_REAP_CHILD | Glib::SPAWN_STDOUT_TO_DEV_NULL,
            Glib::SlotSpawnChildSetup(), &server, nullptr, nullptr, &errors);
        log = std::make_unique<PipeLines>(errors, onLine);
        EXPECT_TRUE(RunMainLoopUntil([&] { return SomethingAnswers(port.number); }));
        return port.number;
    }

    std::string php;
    TempLayout project;
    TempLayout cache;
    Glib::Pid server = 0;
    // Reads the server's standard error line by line and hands each line to the callback given to
    // Serve.
    std::unique_ptr<PipeLines> log;
};

TEST_F(ServedSiteTest, WarningsAndUncaughtErrorsOfAnIncludedFileNameItsSourceLines) {
    Translate();
    PhpLogReports reports(Project() + "/out", Maps());
    std::string pane;
    bool answered = false;  // the server logs "Closing" once the request is done
    // Each log line is turned into a report as it arrives, as the editor does. The page can come
    // back before every log line has been read, so the comparison waits for the "Closing" line.
    const int port = Serve([&](const std::string& line) {
        pane += reports.ReportFor(line);
        answered = answered || line.ends_with(" Closing");
    });
    // The page still shows "page", because Print "page" runs before ShowIt warns and Boom throws.
    const HttpResponse page = HttpGet(port, "/index.php");
    EXPECT_NE(page.body.find("page"), std::string::npos) << page.body;
    const std::string source = Project() + "/parts/a.tol";
    const std::string expected = "Error: PHP Warning: Undefined array key 5\nFile: " + source +
                                 "\nLine: 3\n"
                                 "Error: PHP Fatal error: Uncaught DivisionByZeroError: "
                                 "Division by zero\nFile: " +
                                 source + "\nLine: 7\n";
    EXPECT_TRUE(RunMainLoopUntil([&] { return answered; }));
    EXPECT_EQ(pane, expected);
}

}  // namespace
