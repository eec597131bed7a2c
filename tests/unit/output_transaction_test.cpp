// The pending output of a run: a commit moves nested files and folders into place, a roll-back
// removes every temporary name and leaves what was there; targets outside the output folder
// or on a source are refused; temporaries are short, never made through a planted link, and
// the sweep takes only temporaries; a source that changed or a stop signal stops the commit.
// Then whole runs whose sources or output folder fight back: a pipe or device as a source, a
// file over the size limit, a line over the line limit, a read-only sub-folder, an include
// climbing out, a typo on the first run, a folder another run holds, leftovers and planted
// links, and names at the length limit. Each compares the output folder byte for byte before
// and after.
#include "engine/output_transaction.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <map>
#include <sstream>

#include "base/die.h"
#include "driver/run.h"
#include "folder_snapshot.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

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

    output_.NoteSourceFile(Out("kept.php"), std::nullopt);
    EXPECT_EQ(ReportOf([&] { output_.PendingFilePath(Out("./kept.php")); }),
              Report("Output file '" + Out("./kept.php") + "' would overwrite a source file."));
    output_.PendingFilePath(Out("later.php"));
    EXPECT_EQ(ReportOf([&] { output_.NoteSourceFile(Out("later.php"), std::nullopt); }),
              Report("Output file '" + Out("later.php") + "' would overwrite a source file."));
}

// However long a legal name is, its temporary is short; a name that its extension takes past
// the limit is reported.
TEST_F(PendingOutputTest, TemporariesAreShortForNamesOfAnyLegalLength) {
    std::string folder = Out(std::string(255, 'f'));
    std::string file = folder + "/" + std::string(251, 'n') + ".php";
    ASSERT_TRUE(output_.CreateOutputFolder(folder));
    std::ofstream(output_.PendingFilePath(file)) << "deep\n";
    std::string top = Out(std::string(251, 't') + ".php");
    std::string temporary = output_.PendingFilePath(top);
    EXPECT_LT(fs::path(temporary).filename().string().size(), 40u);
    std::ofstream(temporary) << "top\n";
    output_.Commit();
    EXPECT_EQ(ReadFile(file), "deep\n");
    EXPECT_EQ(ReadFile(top), "top\n");

    std::string longest(256, 'x');
    EXPECT_EQ(
        ReportOf([&] { output_.PendingFilePath(Out(longest)); }),
        Report("Output file name '" + std::string(200, 'x') + "...' is longer than 255 bytes."));
}

// Links planted under the very names the run would take next are passed by.
TEST_F(PendingOutputTest, APlantedLinkIsNeverWrittenThrough) {
    WriteFile(temp_ / "secret.txt", "secret\n");
    fs::create_directories(out_ / "css");
    output_.SetTemporaryStem("0123456789abcdef");
    for (const std::string& folder : {std::string(), std::string("css/")}) {
        for (int count = 1; count <= 3; ++count) {
            fs::create_symlink(temp_ / "secret.txt", out_ / (folder + ".0123456789abcdef-" +
                                                             std::to_string(count) + ".tsg-new"));
        }
    }
    ASSERT_TRUE(output_.WritePendingFile(Out("kept.php"), "new\n"));
    ASSERT_TRUE(output_.WritePendingFile(Out("css/mystyle.css"), "css\n"));
    output_.Commit();
    EXPECT_EQ(ReadFile(temp_ / "secret.txt"), "secret\n");
    EXPECT_FALSE(fs::is_symlink(out_ / "kept.php"));
    EXPECT_EQ(ReadFile(out_ / "kept.php"), "new\n");
    EXPECT_EQ(ReadFile(out_ / "css/mystyle.css"), "css\n");
}

// Only names of the form "." + text + ".tsg-new" are temporaries; a link among them goes, its
// target stays.
TEST_F(PendingOutputTest, TheSweepTakesTemporariesOnly) {
    WriteFile(temp_ / "secret.txt", "secret\n");
    const std::pair<std::string, bool> cases[] = {
        {".main.php.tsg-new", true},
        {".0123456789abcdef-7.tsg-new/home.php", true},
        {"pages/.home.php.tsg-new", true},
        {"pages/deep/.0123456789abcdef-1.tsg-new", true},
        {"x.tsg-new", false},
        {".tsg-new", false},
        {".tsg-new.php", false},
        {".hidden", false},
        {"pages/home.php", false},
    };
    for (const auto& [name, swept] : cases) WriteFile(out_ / name, "x");
    fs::create_symlink(temp_ / "secret.txt", out_ / "pages/.link.tsg-new");
    RemoveLeftTemporaries(out_.string());
    for (const auto& [name, swept] : cases) {
        EXPECT_EQ(fs::exists(out_ / name), !swept) << name;
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(out_ / "pages/.link.tsg-new")));
    EXPECT_EQ(ReadFile(temp_ / "secret.txt"), "secret\n");
}

// A source that changed since it was read, or a stop signal, ends the run before anything
// moves, and the run rolls back.
TEST_F(PendingOutputTest, AChangedSourceOrAStopSignalStopsTheCommit) {
    std::string source = (temp_ / "main.tol").string();
    WriteFile(source, "Print 1\n");
    FileStamp read;
    ASSERT_TRUE(StampOf(source, read));
    std::map<std::string, std::string> before = Snapshot(out_);
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { WriteFile(source, "Print 22\n"); },
         Report("Source file changed during the translation.", source)},
        {[&] { stopSignal = SIGTERM; }, Report("Interrupted by SIGTERM.")},
    };
    for (const auto& [interfere, report] : cases) {
        EXPECT_EQ(ReportOf([&] {
                      output_.NoteSourceRead(source, read);
                      WriteNestedRun(output_, out_);
                      interfere();
                      output_.Commit();
                  }),
                  report);
        EXPECT_EQ(Snapshot(out_), before);
        stopSignal = 0;
    }
    output_.NoteSourceRead(source, read);
    FileStamp other = read;
    other.size += 1;
    EXPECT_EQ(ReportOf([&] { output_.NoteSourceRead(source, other); }),
              Report("Source file changed during the translation.", source))
        << "a file read twice, as two versions";
}

// The canonical path of each folder is worked out once; whatever the path, the result is the
// one CanonicalPath gives, asked twice in a row or not.
TEST_F(PendingOutputTest, CanonicalPathsAreTheSystemsWhateverTheLinks) {
    WriteFile(temp_ / "real/file.tol", "x");
    fs::create_directory_symlink(temp_ / "real", temp_ / "linked");
    fs::create_symlink(temp_ / "real/file.tol", temp_ / "real/link.tol");
    const std::string paths[] = {
        (temp_ / "real/file.tol").string(),  (temp_ / "linked/file.tol").string(),
        (temp_ / "real/link.tol").string(),  (temp_ / "linked/link.tol").string(),
        (temp_ / "real/missing").string(),   (temp_ / "missing/deeper/x").string(),
        (temp_ / "real/..").string(),        (temp_ / "linked/.").string(),
        (temp_ / "linked/../real").string(), (temp_ / "real/file.tol").string(),
    };
    for (const std::string& path : paths) {
        EXPECT_EQ(output_.CanonicalOf(path), CanonicalPath(path)) << path;
        EXPECT_EQ(output_.CanonicalOf(path), CanonicalPath(path)) << path << ", asked again";
    }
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

// A source reached through a link is the file the link leads to: an include of the main file
// under another name is a cycle, and a source whose output would replace it is refused.
TEST_F(HostileRun, ALinkedSourceIsTheFileItLeadsTo) {
    WriteFile(temp_ / "src/main.tol", "Include \"again.tol\"\n");
    fs::create_symlink(temp_ / "src/main.tol", temp_ / "src/again.tol");
    ExpectRefused(Src("main.tol"), "Include cycle: 'again.tol' includes itself.");
    WriteFile(temp_ / "src/main.tol", "Include \"in.tol\"\n");
    fs::create_directories(temp_ / "out/in.tol");
    fs::create_symlink(temp_ / "out/in.tol/in.php", temp_ / "src/in.tol");
    WriteFile(temp_ / "out/in.tol/in.php", "Print 1\n");
    ExpectRefused(Src("main.tol"), "Output file '" + (temp_ / "out/in.tol/in.php").string() +
                                       "' would overwrite a source file.");
}

TEST_F(HostileRun, AnIncludeClimbingOutChangesNothingOutside) {
    WriteFile(temp_ / "other/x.tol", "Print 1\n");
    WriteFile(temp_ / "src/main.tol", "Include \"a/../../other/x.tol\"\n");
    ExpectRefused(Src("main.tol"),
                  "Include file 'a/../../other/x.tol' lies outside the main "
                  "source folder.");
}

// As root the permission bits stop nothing, so only another user sees this refusal; ctest runs
// this test through run_unprivileged.sh.
TEST_F(HostileRun, AReadOnlySubFolderLeavesNoTemporaryFile) {
    ASSERT_NE(geteuid(), 0u) << "root writes into read-only folders: run as another user";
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

TEST_F(HostileRun, AFolderHeldByAnotherRunIsLeftAlone) {
    std::intptr_t lock = 0;
    ASSERT_EQ(LockFolder((temp_ / "out").string(), lock), FolderLock::kHeld);
    WriteFile(temp_ / "src/main.tol", "Print 1\n");
    ExpectRefused(Src("main.tol"), "The output folder '" + (temp_ / "out").string() +
                                       "' is in use by another translation.");
    ReleaseFolderLock(lock);
    EXPECT_EQ(Run(Src("main.tol")), "Done");
}

// Temporaries that killed runs left, and links planted under temporary names of every kind (a
// file at the top, in an existing folder, a library copy, a new folder) or under a site file's
// own name, are gone after the next run; what the links lead to is untouched.
TEST_F(HostileRun, LeftoversAndPlantedLinksAreGoneAfterTheNextRun) {
    WriteFile(temp_ / "secret.txt", "secret\n");
    fs::create_directories(temp_ / "elsewhere");
    WriteFile(temp_ / "out/.main.php.tsg-new", "<?php echo 'half';\n");
    WriteFile(temp_ / "out/pages/.0123456789abcdef-3.tsg-new/home.php", "<?php\n");
    fs::create_directories(temp_ / "out/css");
    fs::create_directories(temp_ / "out/std");
    for (const char* name : {"out/.index.php.tsg-new", "out/css/.mystyle.css.tsg-new",
                             "out/std/.strings.php.tsg-new", "out/pages/.home.php.tsg-new"}) {
        fs::create_symlink(temp_ / "secret.txt", temp_ / name);
    }
    fs::create_symlink(temp_ / "elsewhere", temp_ / "out/.fresh.tsg-new");
    fs::remove(temp_ / "out/index.php");
    fs::remove(temp_ / "out/main.php");
    fs::create_symlink(temp_ / "secret.txt", temp_ / "out/main.php");
    WriteFile(temp_ / "src/main.tol",
              "Include std.strings\nInclude \"pages/home.tol\"\n"
              "Include \"fresh/new.tol\"\nPrint 1\n");
    WriteFile(temp_ / "src/pages/home.tol", "Print 2\n");
    WriteFile(temp_ / "src/fresh/new.tol", "Print 3\n");

    EXPECT_EQ(Run(Src("main.tol")), "Done");
    std::map<std::string, std::string> site = Snapshot(temp_ / "out");
    for (const auto& [name, content] : site) {
        EXPECT_EQ(name.find(".tsg-new"), std::string::npos) << name << " left behind";
        EXPECT_FALSE(fs::is_symlink(temp_ / "out" / name)) << name;
    }
    EXPECT_EQ(site.count("css/mystyle.css"), 1u);
    EXPECT_EQ(site.count("fresh/new.php"), 1u);
    fs::path libraries = fs::path(GetAppDir()).parent_path() / "../libs/tol";
    EXPECT_EQ(site.at("std/strings.php"), ReadFile(libraries / "std/strings/strings.php"));
    EXPECT_NE(site.at("main.php").find("echo 1 ;"), std::string::npos);
    EXPECT_EQ(ReadFile(temp_ / "secret.txt"), "secret\n");
    EXPECT_TRUE(fs::is_empty(temp_ / "elsewhere"));
}

// A source's base name and an include's folder may be as long as a file name may be; the PHP
// file's name, longer by its extension, is reported when it passes the limit.
TEST_F(HostileRun, NamesUpToTheLimitTranslate) {
    for (auto [base, folder] : {std::pair{243, 247}, {247, 251}, {251, 255}}) {
        std::string name(static_cast<std::size_t>(base), 'm');
        std::string include(static_cast<std::size_t>(folder), 'f');
        WriteFile(temp_ / "src" / (name + ".tol"), "Include \"" + include + "/p.tol\"\n");
        WriteFile(temp_ / "src" / include / "p.tol", "Print 1\n");
        EXPECT_EQ(Run(Src(name + ".tol")), "Done") << base << " and " << folder;
        EXPECT_TRUE(fs::exists(temp_ / "out" / (name + ".php")));
        EXPECT_TRUE(fs::exists(temp_ / "out" / include / "p.php"));
    }
    std::string name(253, 'x');
    WriteFile(temp_ / "src" / (name + ".t"), "Print 1\n");
    ExpectRefused(Src(name + ".t"),
                  "Output file name '" + std::string(200, 'x') + "...' is longer than 255 bytes.");
}

}  // namespace
