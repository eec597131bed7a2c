// The live check's private copy: open documents copied with their current text, other files
// from disk, files found below the main folder even when unlisted, nothing written into the
// project, only what changed written again, files that are gone removed, and paths led
// from the copy back to the user's files.
#include "build/source_copy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "temp_layout.h"

namespace fs = std::filesystem;

namespace {

class SourceCopyTest : public testing::Test {
protected:
    SourceCopyTest() {
        Write("main.tol", "Include \"parts/a.tol\"\n");
        Write("parts/a.tol", "Print 1\n");
        Write("parts/unlisted.tol", "Print 2\n");
        Write(".hidden/skipped.tol", "Print 3\n");
        Write("notes.txt", "not a source\n");
    }
    std::string Source() const { return project.Root() + "/src"; }
    std::string Copied() const { return cache.Root() + "/copy"; }
    void Write(const std::string& name, const std::string& text) const {
        fs::create_directories(fs::path(Source() + "/" + name).parent_path());
        WriteFileBytes(Source() + "/" + name, text);
    }
    std::string ReadCopy(const std::string& name) const {
        return ReadFileBytes(Copied() + "/" + name);
    }
    // The lookup stands for the editor's open documents: a path found in openTexts yields its
    // unsaved text, and any other path yields nullopt so the file on disk is used. Update gives
    // nullopt on success and a message when the copy cannot be written.
    std::optional<std::string> Update(const std::vector<std::string>& listed = {}) {
        return copy.Update(listed, [this](const std::string& path) -> std::optional<std::string> {
            const auto open = openTexts.find(path);
            if (open == openTexts.end()) return std::nullopt;
            return open->second;
        });
    }
    // Every file below `folder` with its bytes.
    static std::map<std::string, std::string> Contents(const std::string& folder) {
        // Keys are full paths, so comparing two of these maps also notices files that were added
        // or removed.
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) files[entry.path()] = ReadFileBytes(entry.path());
        }
        return files;
    }

    TempLayout project;
    TempLayout cache;
    std::map<std::string, std::string> openTexts;  // by full path
    // Members are built in the order declared, so project and cache exist before copy is built
    // from the paths that Source() and Copied() take from them.
    SourceCopy copy{Source(), Copied()};
};

TEST_F(SourceCopyTest, CopiesOpenTextsAndTheOtherSourcesWithoutWritingTheProject) {
    // new.tol exists only as open text, never on disk.
    openTexts[Source() + "/parts/a.tol"] = "Print unsaved\n";
    openTexts[Source() + "/parts/new.tol"] = "Print never saved\n";
    const auto before = Contents(project.Root());
    // Update must still succeed when a listed path lies outside the main folder.
    ASSERT_EQ(Update({Source() + "/parts/new.tol", "/elsewhere/x.tol"}), std::nullopt);
    // before was taken ahead of Update, so equal maps mean nothing under the project was written,
    // added or removed.
    EXPECT_EQ(Contents(project.Root()), before);
    EXPECT_EQ(ReadCopy("main.tol"), "Include \"parts/a.tol\"\n");
    EXPECT_EQ(ReadCopy("parts/a.tol"), "Print unsaved\n");
    EXPECT_EQ(ReadCopy("parts/unlisted.tol"), "Print 2\n");
    EXPECT_EQ(ReadCopy("parts/new.tol"), "Print never saved\n");
    EXPECT_FALSE(fs::exists(Copied() + "/.hidden"));
    EXPECT_FALSE(fs::exists(Copied() + "/notes.txt"));
    // Only the owner may read, write or enter the copy's folder.
    EXPECT_EQ((fs::status(Copied()).permissions() & fs::perms::all), fs::perms::owner_all);
}

TEST_F(SourceCopyTest, WritesOnlyWhatChangedAndRemovesWhatIsGone) {
    openTexts[Source() + "/parts/a.tol"] = "Print 1\n";
    ASSERT_EQ(Update(), std::nullopt);
    // The copies are dated back an hour. A file written again then gets a time that differs from
    // old, while a file left alone keeps it exactly.
    const fs::file_time_type old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : {"main.tol", "parts/a.tol", "parts/unlisted.tol"}) {
        fs::last_write_time(Copied() + "/" + name, old);
    }
    openTexts[Source() + "/parts/a.tol"] = "Print 11\n";
    fs::remove(Source() + "/parts/unlisted.tol");
    ASSERT_EQ(Update(), std::nullopt);
    // main.tol did not change, so its copy was not written again.
    EXPECT_EQ(fs::last_write_time(Copied() + "/main.tol"), old);
    EXPECT_NE(fs::last_write_time(Copied() + "/parts/a.tol"), old);
    EXPECT_EQ(ReadCopy("parts/a.tol"), "Print 11\n");
    EXPECT_FALSE(fs::exists(Copied() + "/parts/unlisted.tol"));

    // Closed without saving: the file on disk counts again; saved elsewhere: its new text.
    openTexts.clear();
    // With openTexts empty, the copy of a.tol must come from disk again. main.tol's new text on
    // disk must also replace its copy.
    Write("main.tol", "Print 3\n");
    // A copy removed behind SourceCopy's back must be written again, even though its source text
    // has not changed since the last Update.
    fs::remove(Copied() + "/parts/a.tol");  // a cache cleaner was here
    ASSERT_EQ(Update(), std::nullopt);
    EXPECT_EQ(ReadCopy("parts/a.tol"), "Print 1\n");
    EXPECT_EQ(ReadCopy("main.tol"), "Print 3\n");
}

TEST_F(SourceCopyTest, LeadsPathsBetweenTheCopyAndTheUsersFiles) {
    const std::pair<std::string, std::string> cases[] = {
        {Source() + "/main.tol", Copied() + "/main.tol"},
        {Source() + "/parts/a.tol", Copied() + "/parts/a.tol"},
    };
    for (const auto& [original, copied] : cases) {
        EXPECT_EQ(copy.CopyOf(original), copied);
        EXPECT_EQ(copy.OriginalOf(copied), original);
    }
    // Source()+"2" shares the string prefix of Source() but is a sibling folder, so the mapping
    // must match whole path parts. Paths outside both folders come back unchanged.
    for (const std::string& outside :
         {Source() + "2/main.tol", Copied() + "2/main.tol", std::string("/opt/libs/std.hol")}) {
        EXPECT_EQ(copy.CopyOf(outside), outside);
        EXPECT_EQ(copy.OriginalOf(outside), outside);
    }
}

TEST_F(SourceCopyTest, ACopyThatCannotBeWrittenIsSaid) {
    const TempLayout blocked;
    // A regular file sits where the copy's parent folder should be, so creating the copy fails.
    WriteFileBytes(blocked.Root() + "/file", "");
    SourceCopy unwritable(Source(), blocked.Root() + "/file/copy");
    // A failed Update reports a message instead of nullopt.
    EXPECT_TRUE(unwritable.Update({}, [](const std::string&) { return std::nullopt; }).has_value());
}

}  // namespace
