// Translations run through the library entry point, many in one process, against separate
// runs of the installed translator: two projects in either order, a translation after a failed
// one, and a translation started from another working folder with a relative or an absolute
// installation root. Each compares what was printed and every file of the output folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "driver/run.h"
#include "stage_support.h"

namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

// Two projects whose names clash: state left over from one would stop or change the other.
// Both include the same library module, so that a module remembered from the first would go
// missing in the second.
const Files kFirst = {
    {"main.tol",
     "Include \"lib/shapes.tol\"\nInclude std.math\nConst Limit = 3\n"
     "Function twice(x)\n\tReturn x * 2\nEndFunction\n"
     "Global total = twice(Limit)\nLocal box As Shape(total)\n"
     "For Local i = 1 To Limit\n\tPrint \"~b\" & box\\Area() & sqrt(i) ' note\nNext\n"},
    {"lib/shapes.tol",
     "Type Shape\n\tField size\n\tMethod Constructor(a)\n\t\tthis\\size = a\n\tEndMethod\n"
     "\tMethod Area()\n\t\tReturn this\\size * this\\size\n\tEndMethod\nEndType\n"},
};
const Files kSecond = {
    {"main.tol",
     "Include std.math\nFunction twice(y)\n\tReturn y + y\nEndFunction\n"
     "Type Shape\n\tPrivate\n\tField size = 1\nEndType\n"
     "Local total = twice(2), Limit = 5\nIf total > Limit\n\tPrint abs(total)\nEndIf\n"},
};
// Stops in the middle of an include, with a function, a type and blocks open.
const Files kFailing = {
    {"main.tol", "Include std.math\nFunction twice(x)\n\tIf x\n\t\tInclude \"broken.tol\"\n"},
    {"broken.tol", "Type Shape\n\tField size\n\tMethod Area()\n\t\tPrint unknown\n"},
};

void Write(const fs::path& folder, const Files& files) {
    for (const auto& [name, text] : files) {
        fs::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << text;
    }
}

// Every file below folder by its path relative to folder.
Files Snapshot(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), folder).string()] = ReadFile(entry.path());
        }
    }
    return files;
}

// What one translation printed, its status and the output folder it left.
struct Result {
    std::string printed;
    int status = 0;
    Files out;
    bool operator==(const Result&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Result& result) {
    stream << "status " << result.status << ", printed:\n" << result.printed << "files:";
    for (const auto& [name, text] : result.out) stream << " " << name;
    return stream;
}

class InProcess : public testing::Test {
protected:
    // A project's sources below the work folder, and a fresh output folder for it that holds
    // only an entry page, so that the site counts as laid out.
    std::vector<std::string> Prepare(const std::string& name, const Files& files,
                                     const std::vector<std::string>& flags) {
        Write(work_ / name / "src", files);
        fs::remove_all(work_ / name / "out");
        fs::create_directories(work_ / name / "out");
        std::ofstream(work_ / name / "out/index.php") << "laid out before\n";
        std::vector<std::string> arguments = {"-s", (work_ / name / "src/main.tol").string(), "-o",
                                              (work_ / name / "out").string()};
        arguments.insert(arguments.end(), flags.begin(), flags.end());
        return arguments;
    }

    // The installed translator, as a process of its own.
    Result Separately(const std::string& name, const Files& files,
                      const std::vector<std::string>& flags = {}) {
        std::string command = ShellQuote(StagedTranslator().string());
        for (const std::string& argument : Prepare(name, files, flags)) {
            command += " " + ShellQuote(argument);
        }
        CommandResult run = RunCommand(command);
        return Result{run.output, run.status, Snapshot(work_ / name / "out")};
    }

    // Through the library entry point, in this process.
    Result Here(const std::string& name, const Files& files,
                const std::vector<std::string>& flags = {}) {
        std::vector<std::string> arguments = Prepare(name, files, flags);
        std::ostringstream printed;
        int status = RunTranslator(arguments, installation_, printed);
        return Result{printed.str(), status, Snapshot(work_ / name / "out")};
    }

    fs::path work_ =
        fs::path(testing::TempDir()) / ("tolva-in-process-" + std::to_string(getpid()));
    Installation installation_{StagedInstallation().string()};
};

TEST_F(InProcess, TwoProjectsInEitherOrderAreTranslatedAsByTwoProcesses) {
    Result first = Separately("first", kFirst);
    Result second = Separately("second", kSecond, {"-t", "-c"});
    ASSERT_EQ(first.status, 0) << first;
    ASSERT_EQ(second.status, 0) << second;
    EXPECT_EQ(Here("first", kFirst), first);
    EXPECT_EQ(Here("second", kSecond, {"-t", "-c"}), second);
    EXPECT_EQ(Here("second", kSecond, {"-t", "-c"}), second);
    EXPECT_EQ(Here("first", kFirst), first);
    fs::remove_all(work_);
}

TEST_F(InProcess, ATranslationAfterAFailedOneIsUnaffected) {
    Result failing = Separately("failing", kFailing, {"-t"});
    Result first = Separately("first", kFirst);
    ASSERT_EQ(failing.status, 1) << failing;
    EXPECT_EQ(Here("failing", kFailing, {"-t"}), failing);
    EXPECT_EQ(Here("first", kFirst), first);
    fs::remove_all(work_);
}

// Nothing depends on the working folder: the root and the paths of the settings may be given
// relative to it, wherever that is.
TEST_F(InProcess, ATranslationStartedFromAnyFolderWithARelativeOrAnAbsoluteRoot) {
    Result expected = Separately("first", kFirst);
    fs::path saved = fs::current_path();
    fs::create_directories(work_ / "elsewhere/deeper");
    fs::current_path(work_ / "elsewhere/deeper");
    fs::path root = fs::absolute(StagedInstallation());
    for (const fs::path& given : {root, fs::relative(root, fs::current_path())}) {
        Prepare("first", kFirst, {});
        Settings settings;
        settings.mainFile = fs::relative(work_ / "first/src/main.tol").string();
        settings.outputFolder = fs::relative(work_ / "first/out").string();
        std::ostringstream printed;
        TranslationOutcome outcome = Translate(settings, Installation(given.string()), printed);
        EXPECT_TRUE(outcome.succeeded) << given << "\n" << printed.str();
        EXPECT_EQ(Snapshot(work_ / "first/out"), expected.out) << given;
        EXPECT_FALSE(outcome.files.empty());
    }
    fs::current_path(saved);
    fs::remove_all(work_);
}

// The outcome tells a failure by its report, without the printed text.
TEST_F(InProcess, TheOutcomeCarriesTheReport) {
    Prepare("failing", kFailing, {});
    Settings settings;
    settings.mainFile = (work_ / "failing/src/main.tol").string();
    settings.outputFolder = (work_ / "failing/out").string();
    std::ostringstream printed;
    TranslationOutcome outcome = Translate(settings, installation_, printed);
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.message, "Identifier not found - unknown");
    EXPECT_EQ(outcome.position.file, (work_ / "failing/src/broken.tol").string());
    EXPECT_EQ(outcome.position.line, 4);
    EXPECT_TRUE(outcome.files.empty());
    EXPECT_TRUE(printed.str().ends_with(outcome.Report()));
    fs::remove_all(work_);
}

}  // namespace
