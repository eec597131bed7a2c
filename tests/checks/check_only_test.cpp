// "--check" writes nothing anywhere: not into the output folder it is given, not into the source
// folder that stands in for it, not into the working folder; its report and exit status are
// those of a translation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "stage_support.h"

namespace fs = std::filesystem;

namespace {

const fs::path kGoldenRoot = TOLVA_GOLDEN_ROOT;

// Every file and folder below root with its content ("" for a folder).
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        std::string name = fs::relative(entry.path(), root).string();
        entries[name] = entry.is_regular_file() ? ReadFile(entry.path()) : "";
    }
    return entries;
}

struct CheckRun {
    CommandResult result;
    bool unchanged = false;
};

// Checks the project main.tol of the golden case's sources, with an output folder that holds
// a site and a browser address, from the work folder as working folder.
CheckRun RunCheck(const std::string& goldenCase, const std::string& extraArguments) {
    fs::path work = fs::temp_directory_path() / ("tolva-check-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    fs::copy(kGoldenRoot / goldenCase / "src", work / "src", fs::copy_options::recursive);
    fs::create_directories(work / "out/css");
    std::ofstream(work / "out/index.php") << "old site\n";
    std::ofstream(work / "out/httpheader.php") << "old header\n";
    std::map<std::string, std::string> before = Snapshot(work);
    CheckRun run;
    run.result = RunCommand(
        "cd " + ShellQuote(work.string()) + " && " + ShellQuote(StagedTranslator().string()) +
        " --check -s src/main.tol -o out -b http://localhost:1/ --map maps " + extraArguments);
    run.unchanged = Snapshot(work) == before;
    fs::remove_all(work);
    return run;
}

TEST(CheckOnlyTest, GoodProjectWritesNothing) {
    CheckRun run = RunCheck("includes/nested_include_reads_main_folder", "-t -c");
    EXPECT_EQ(run.result.status, 0) << run.result.output;
    EXPECT_NE(run.result.output.find("Done! \\o/"), std::string::npos);
    EXPECT_TRUE(run.unchanged);
}

TEST(CheckOnlyTest, ProjectWithErrorIsReportedAndWritesNothing) {
    CheckRun run = RunCheck("includes/missing_include_file", "");
    EXPECT_EQ(run.result.status, 1);
    EXPECT_NE(run.result.output.find("Error: Include file does not exist."), std::string::npos)
        << run.result.output;
    EXPECT_TRUE(run.unchanged);
}

}  // namespace
