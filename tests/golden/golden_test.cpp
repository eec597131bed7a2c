// Golden cases: standard output, exit status and the output folder, byte for byte; every
// PHP file of a successful translation must also pass the PHP syntax check.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "golden_case.h"
#include "stage_support.h"

namespace fs = std::filesystem;

namespace {

// The folder comes from a build definition.
const fs::path kGoldenRoot = TOLVA_GOLDEN_DIR;

// Gives paths relative to folder; a missing folder gives an empty set, so a no-out case compares
// equal to an absent expected/.
std::set<std::string> FilesBelow(const fs::path& folder) {
    std::set<std::string> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), folder).string());
    }
    return files;
}

// A run leaves no temporary file or folder behind, whether it succeeded or not.
void ExpectNoTemporaryNames(const fs::path& out) {
    if (!fs::exists(out)) return;
    for (const auto& entry : fs::recursive_directory_iterator(out)) {
        std::string name = entry.path().filename().string();
        // Any entry whose name contains .tsg-new counts as left behind.
        EXPECT_EQ(name.find(".tsg-new"), std::string::npos) << entry.path() << " left behind";
    }
}

int ExpectedStatus(const fs::path& caseFolder) {
    if (!fs::exists(caseFolder / "status")) return 0;
    // The file's text is parsed as a number; without the file the expected status is 0.
    return std::stoi(ReadFile(caseFolder / "status"));
}

void ExpectSameTree(const fs::path& caseFolder, const fs::path& out) {
    std::set<std::string> actual = FilesBelow(out);
    // This is the same condition under which PrepareOutput writes the marker index.php, which must
    // be untouched and is left out of the comparison.
    bool seeded = !fs::exists(caseFolder / "out-before") && !fs::exists(caseFolder / "no-out");
    if (seeded) {
        EXPECT_EQ(ReadFile(out / "index.php"), "laid out before\n") << "index.php was touched";
        actual.erase("index.php");
    }
    std::set<std::string> expected = FilesBelow(caseFolder / "expected");
    EXPECT_EQ(actual, expected) << "files in the output folder";
    for (const std::string& file : expected) {
        // A missing file is already reported by the set comparison above, so its contents are not
        // read.
        if (actual.count(file) == 0) continue;
        EXPECT_EQ(ReadFile(out / file), ReadFile(caseFolder / "expected" / file)) << file;
    }
}

void ExpectPhpSyntaxValid(const fs::path& out) {
    for (const std::string& file : FilesBelow(out)) {
        if (fs::path(file).extension() != ".php") continue;
        std::string command = ShellQuote(PHP_EXECUTABLE) + " -l " +
                              ShellQuote((out / file).string()) + " > /dev/null 2>&1";
        // system returns 0 only when php -l accepts the file.
        EXPECT_EQ(std::system(command.c_str()), 0) << file << " does not pass php -l";
    }
}

// With GOLDEN_BLESS set, the case's expectations are rewritten from what the translator did;
// review the difference before committing it.
void Bless(const fs::path& caseFolder, const GoldenResult& result) {
    // stdout is written as binary so the bytes match what ReadFile later reads.
    std::ofstream(caseFolder / "stdout", std::ios::binary) << result.output;
    if (result.status != 0) std::ofstream(caseFolder / "status") << result.status << "\n";
    // expected/ is rebuilt from scratch, so files the translator no longer writes disappear from
    // it.
    fs::remove_all(caseFolder / "expected");
    fs::create_directories(caseFolder / "expected");
    bool seeded = !fs::exists(caseFolder / "out-before") && !fs::exists(caseFolder / "no-out");
    for (const std::string& file : FilesBelow(result.outFolder)) {
        if (seeded && file == "index.php") continue;
        fs::create_directories((caseFolder / "expected" / file).parent_path());
        fs::copy_file(result.outFolder / file, caseFolder / "expected" / file);
    }
}

class GoldenTest : public testing::TestWithParam<std::string> {};

TEST_P(GoldenTest, MatchesExpectedOutput) {
    fs::path caseFolder = kGoldenRoot / GetParam();
    // The process id and the case name keep parallel runs and different cases in separate folders.
    fs::path work =
        fs::temp_directory_path() / ("tolva-golden-" + std::to_string(getpid())) / GetParam();
    GoldenResult result = RunGoldenCase(caseFolder, work);
    // Blessing comes before the checks, so they then compare against the freshly written files.
    if (std::getenv("GOLDEN_BLESS") != nullptr) Bless(caseFolder, result);
    EXPECT_EQ(result.output, ReadFile(caseFolder / "stdout"));
    EXPECT_EQ(result.status, ExpectedStatus(caseFolder));
    ExpectSameTree(caseFolder, result.outFolder);
    ExpectNoTemporaryNames(result.outFolder);
    if (result.status == 0) ExpectPhpSyntaxValid(result.outFolder);
    // After a failure the work folder is kept for inspection.
    if (!HasFailure()) fs::remove_all(work);
}

// Test names may hold only letters, digits and underscores, so errors/missing-file becomes
// errors_missing_file.
std::string CaseName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name) {
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenTest, testing::ValuesIn(FindGoldenCases(kGoldenRoot)),
                         CaseName);

}  // namespace
