// The pending output of a run: a commit moves nested files and folders into place, a roll-back
// removes every temporary name and leaves what was there; targets outside the output folder
// or on a source are refused. Then whole runs whose sources or output folder fight back: a
// pipe or device as a source, a file over the size limit, a line over the line limit, a
// read-only sub-folder, an include climbing out, and a typo on the first run. Each compares
// the output folder byte for byte before and after.
#include "engine/output_transaction.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "base/die.h"
#include "driver/run.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// A regular file's bytes (its size alone past a megabyte); "/" for a folder, "?" for the rest.
std::string Content(const fs::directory_entry& entry) {
    if (entry.is_directory()) return "/";
    if (!entry.is_regular_file()) return "?";
    if (entry.file_size() > (1 << 20)) return std::to_string(entry.file_size()) + " bytes";
    return ReadFile(entry.path());
}

// Every entry below folder by its path relative to folder.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> content;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        content[fs::relative(entry.path(), folder).string()] = Content(entry);
    }
    return content;
}

class PendingOutputTest : public testing::Test {
protected:
    PendingOutputTest() {
        fs::create_directories(out_);
        WriteFile(out_ / "kept.php", "old\n");
    }
    std::string Out(const std::string& name) const { return (out_ / name).string(); }

    TempFolder temp_;
    fs::path out_ = temp_ / "out";
    std::ostringstream console_;
    PendingOutput output_{out_.string(), console_};
};

// Lays out a run with a replaced file, a new folder with a folder inside, and files in both.
void WriteNestedRun(PendingOutput& output, const fs::path& out) {
    std::ofstream(output.PendingFilePath((out / "kept.php").string())) << "new\n";
    ASSERT_TRUE(output.CreateOutputFolder((out / "pages").string()));
    ASSERT_TRUE(output.CreateOutputFolder((out / "pages/parts").string()));
    EXPECT_TRUE(output.OutputFolderExists((out / "pages/parts").string()));
    std::ofstream(output.PendingFilePath((out / "pages/home.php").string())) << "home\n";
    std::ofstream(output.PendingFilePath((out / "pages/parts/menu.php").string())) << "menu\n";
}

TEST_F(PendingOutputTest, CommitMovesFilesAndFoldersIntoPlace) {
    WriteNestedRun(output_, out_);
    std::map<std::string, std::string> before = Snapshot(out_);
    EXPECT_EQ(before.count("pages"), 0u) << "nothing visible before the commit";
    EXPECT_EQ(before.at("kept.php"), "old\n");

    EXPECT_EQ(output_.Commit(), (std::vector<std::string>{Out("kept.php"), Out("pages/home.php"),
                                                          Out("pages/parts/menu.php")}))
        << "the files put in place";
    std::map<std::string, std::string> expected = {{"kept.php", "new\n"},
                                                   {"pages", "/"},
                                                   {"pages/home.php", "home\n"},
                                                   {"pages/parts", "/"},
                                                   {"pages/parts/menu.php", "menu\n"}};
    EXPECT_EQ(Snapshot(out_), expected);
}

TEST_F(PendingOutputTest, RollBackLeavesTheFolderAsItWas) {
    std::map<std::string, std::string> before = Snapshot(out_);
    WriteNestedRun(output_, out_);
    output_.RollBack();
    EXPECT_EQ(Snapshot(out_), before);
}

TEST_F(PendingOutputTest, WhatIsStillPendingGoesWithTheOutput) {
    std::map<std::string, std::string> before = Snapshot(out_);
    {
        PendingOutput output(out_.string(), console_);
        WriteNestedRun(output, out_);
    }
    EXPECT_EQ(Snapshot(out_), before);
}

TEST_F(PendingOutputTest, RemovalWaitsForTheCommit) {
    WriteFile(out_ / "httpheader.php", "stale\n");
    output_.RemoveAtCommit(Out("httpheader.php"));
    EXPECT_TRUE(fs::exists(out_ / "httpheader.php"));
    output_.Commit();
    EXPECT_FALSE(fs::exists(out_ / "httpheader.php"));
}

TEST_F(PendingOutputTest, RefusesTargetsOutsideTheOutputFolderOrOnASource) {
    EXPECT_EQ(
        ReportOf([&] { output_.PendingFilePath(Out("pages/../../x.php")); }),
        Report("Output path '" + (temp_ / "x.php").string() + "' lies outside the output folder."));
    EXPECT_EQ(
        ReportOf([&] { output_.CreateOutputFolder(Out("..")); }),
        Report("Output path '" + temp_.Path().string() + "' lies outside the output folder."));
    EXPECT_EQ(ReportOf([&] { output_.PendingFilePath(Out("a\nb.php")); }),
              Report("Output file name holds a control character."));

    output_.NoteSourceFile(Out("kept.php"));
    EXPECT_EQ(ReportOf([&] { output_.PendingFilePath(Out("./kept.php")); }),
              Report("Output file '" + Out("./kept.php") + "' would overwrite a source file."));
    output_.PendingFilePath(Out("later.php"));
    EXPECT_EQ(ReportOf([&] { output_.NoteSourceFile(Out("later.php")); }),
              Report("Output file '" + Out("later.php") + "' would overwrite a source file."));
}

// Whole runs in this process, against the unit tests' installation.
class HostileRun : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(temp_ / "src");
        fs::create_directories(temp_ / "out");
        WriteFile(temp_ / "out/index.php", "laid out before\n");
        WriteFile(temp_ / "out/main.php", "<?php\necho \"old\";\n?>\n");
    }

    // Runs the translator and returns the last line of its report, or "Done".
    std::string Run(const std::string& mainFile) {
        std::ostringstream out;
        int status = RunTranslator({"-s", mainFile, "-o", (temp_ / "out").string()},
                                   TestInstallation(), out);
        std::string printed = out.str();
        EXPECT_EQ(status, printed.ends_with("Done! \\o/\n\n") ? 0 : 1);
        std::size_t error = printed.rfind("Error: ");
        if (error == std::string::npos) return "Done";
        return printed.substr(error, printed.find('\n', error) - error);
    }
    std::string Src(const std::string& name) const { return (temp_ / "src" / name).string(); }

    // The run ends with message, and the work folder is byte for byte what it was.
    void ExpectRefused(const std::string& mainFile, const std::string& message) {
        std::map<std::string, std::string> before = Snapshot(temp_.Path());
        EXPECT_EQ(Run(mainFile), "Error: " + message);
        EXPECT_EQ(Snapshot(temp_.Path()), before);
    }

    TempFolder temp_;
};

TEST_F(HostileRun, PipesAndDevicesAreNoSources) {
    ASSERT_EQ(mkfifo(Src("pipe.tol").c_str(), 0600), 0);
    ExpectRefused(Src("pipe.tol"), "Cannot read 'pipe.tol'.");
    ExpectRefused("/dev/zero", "Cannot read 'zero'.");
    WriteFile(temp_ / "src/main.tol", "Include \"pipe.tol\"\n");
    ExpectRefused(Src("main.tol"), "Include file does not exist.");
}

TEST_F(HostileRun, SourcesAndLinesHaveALimit) {
    { std::ofstream(Src("huge.tol")); }
    fs::resize_file(Src("huge.tol"), (std::uintmax_t{100} << 20) + 1);
    ExpectRefused(Src("huge.tol"), "'huge.tol' is larger than 100 MB.");

    std::string longest = "'" + std::string((std::size_t{1} << 20) - 1, 'c');
    WriteFile(temp_ / "src/main.tol", "Print 1\n" + longest + "\n" + longest + "c\n");
    ExpectRefused(Src("main.tol"), "Line longer than 1 MB.");
    WriteFile(temp_ / "src/main.tol", "Print 1\n" + longest + "\n");
    EXPECT_EQ(Run(Src("main.tol")), "Done") << "a line of exactly the limit";
}

TEST_F(HostileRun, AnIncludeClimbingOutChangesNothingOutside) {
    WriteFile(temp_ / "other/x.tol", "Print 1\n");
    WriteFile(temp_ / "src/main.tol", "Include \"a/../../other/x.tol\"\n");
    ExpectRefused(Src("main.tol"),
                  "Include file 'a/../../other/x.tol' lies outside the main "
                  "source folder.");
}

// As root the permission bits stop nothing, so only another user sees this refusal.
TEST_F(HostileRun, AReadOnlySubFolderLeavesNoTemporaryFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    fs::create_directories(temp_ / "out/pages");
    WriteFile(temp_ / "src/main.tol", "Include \"pages/x.tol\"\n");
    WriteFile(temp_ / "src/pages/x.tol", "Print 1\n");
    fs::permissions(temp_ / "out/pages", fs::perms::owner_read | fs::perms::owner_exec);
    ExpectRefused(Src("main.tol"), "Cannot create 'x.php'file in output folder.");
    fs::permissions(temp_ / "out/pages", fs::perms::owner_all);
}

TEST_F(HostileRun, TheSiteIsLaidOutOnlyByTheRunThatSucceeds) {
    fs::remove(temp_ / "out/index.php");
    WriteFile(temp_ / "src/main.tol", "Print 1\n");
    ExpectRefused(Src("mian.tol"), "Cannot read 'mian.tol'.");
    EXPECT_EQ(Run(Src("main.tol")), "Done");
    EXPECT_NE(ReadFile(temp_ / "out/index.php").find("\"/main.php\""), std::string::npos);
}

}  // namespace
