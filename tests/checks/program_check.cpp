// Translating small programs with the staged translator, and asking PHP about the result.
#include "program_check.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "stage_support.h"

namespace fs = std::filesystem;

namespace {

// Parent folders are made first, so a name such as "sub/part.tol" gets its folder; binary mode
// writes the text's line endings exactly as given.
void WriteSource(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that itself contains from is
    // not replaced again.
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
}

// The report is the last three lines of what the translator printed.
std::string ReportIn(const std::string& printed) {
    // Takes everything from the last "Error: " in the output to its end; output with no such text
    // gives "", the report of a run that finished.
    std::size_t at = printed.rfind("Error: ");
    return at == std::string::npos ? std::string() : printed.substr(at);
}

}  // namespace

std::string ProgramRun::Php(const std::string& name) const { return ReadFile(out / name); }

ProgramRun TranslateProgram(const ProgramFiles& files, const std::vector<std::string>& flags) {
    // The folder is named after this process and emptied first, so files left by an earlier
    // translation in it cannot mix with this one.
    fs::path work = fs::path(testing::TempDir()) / ("tolva-check-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::path src = work / "src";
    for (const auto& [name, text] : files) WriteSource(src / name, text);
    ProgramRun run;
    run.out = work / "out";
    fs::create_directories(run.out);
    // The output folder already holds a file before the translator runs, so each translation
    // writes into a folder that is not empty.
    std::ofstream(run.out / "index.php") << "<?php echo 'site';\n";
    std::string command = ShellQuote(StagedTranslator().string());
    // Each flag is quoted on its own and comes before "-s" and "-o".
    for (const std::string& flag : flags) command += " " + ShellQuote(flag);
    command +=
        " -s " + ShellQuote((src / "main.tol").string()) + " -o " + ShellQuote(run.out.string());
    CommandResult result = RunCommand(command);
    run.status = result.status;
    run.report = ReportIn(result.output);
    ReplaceAll(run.report, src.string(), "{src}");
    return run;
}

std::string ExpectedReport(const std::string& message, const std::string& file, int line) {
    return "Error: " + message + "\nFile: {src}/" + file + "\nLine: " + std::to_string(line) + "\n";
}

void ExpectReported(const ProgramRun& run, const std::string& message, const std::string& file,
                    int line) {
    // A reported error is expected to end the translator with status 1, not just any nonzero
    // status.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.report, ExpectedReport(message, file, line));
}

void ExpectLintsAndPrints(const ProgramRun& run, const std::string& output) {
    // The assertion stops here on a failed translation, so lint and run are not tried on a
    // main.php that may not exist; the report shows why it failed.
    ASSERT_EQ(run.status, 0) << run.report;
    EXPECT_EQ(LintProblems(run.out / "main.php"), "");
    EXPECT_EQ(RunUnderPhp(run.out / "main.php"), output);
}

std::string LintProblems(const fs::path& path) {
    // "2>&1" captures the lint message whichever stream it goes to; on status 0 the output is
    // dropped so a clean file compares equal to "".
    CommandResult result =
        RunCommand(ShellQuote(PHP_EXECUTABLE) + " -l " + ShellQuote(path.string()) + " 2>&1");
    return result.status == 0 ? "" : result.output;
}

std::string RunUnderPhp(const fs::path& path) {
    // Runs from the file's own folder so relative paths resolve against it; display_errors=stdout
    // with error_reporting=-1 puts every warning and notice into the compared output.
    CommandResult result =
        RunCommand("cd " + ShellQuote(path.parent_path().string()) + " && " +
                   ShellQuote(PHP_EXECUTABLE) + " -d display_errors=stdout " +
                   "-d error_reporting=-1 " + ShellQuote(path.filename().string()) + " 2>&1");
    if (result.status != 0) result.output += "[status " + std::to_string(result.status) + "]";
    return result.output;
}
