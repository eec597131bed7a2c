// SourceReader: a file as the texts between its line feeds, long lines, the line length limit,
// the file size limit, the stamp of the version read, and what is never opened.
#include "engine/source_reader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "test_support.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

Lines ReadAll(SourceReader& in) {
    Lines lines;
    while (!in.Exhausted() && !in.LineTooLong()) lines.emplace_back(in.Next());
    return lines;
}

TEST(SourceReader, ReadsTheTextsBetweenLineFeeds) {
    const std::string wide(70000, 'w');  // longer than the reader's buffer
    const std::string edge(65535, 'e');  // its line feed is the buffer's last byte
    const std::pair<std::string, Lines> cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a\n", {"a", ""}},
        {"\n\nb c\n", {"", "", "b c", ""}},
        {wide + "\nb", {wide, "b"}},
        {"a\n" + wide, {"a", wide}},
        {edge + "\nb\n", {edge, "b", ""}},
        {edge + "\n" + wide + "\n" + edge, {edge, wide, edge}},
    };
    TempFolder folder;
    for (const auto& [content, lines] : cases) {
        WriteFile(folder / "f.tol", content);
        SourceReader in((folder / "f.tol").string());
        ASSERT_TRUE(in.IsOpen());
        EXPECT_EQ(ReadAll(in), lines) << content.substr(0, 12) << " (" << content.size() << ")";
        EXPECT_FALSE(in.LineTooLong());
    }
}

TEST(SourceReader, StopsAtTheFirstLineOverTheLimit) {
    const std::string longest(SourceReader::kMostLineBytes, 'x');
    TempFolder folder;
    WriteFile(folder / "f.tol", longest + "\n" + longest + "y\nz");
    SourceReader in((folder / "f.tol").string());
    EXPECT_EQ(in.Next(), longest);
    EXPECT_FALSE(in.LineTooLong());
    EXPECT_EQ(in.Next(), longest);
    EXPECT_TRUE(in.LineTooLong());
}

// The whole file is read at once: writing the file afterwards changes nothing read, and the
// stamp is that of the version read.
TEST(SourceReader, ReadsOneVersionWholeWithItsStamp) {
    TempFolder folder;
    std::string path = (folder / "f.tol").string();
    WriteFile(path, "a\nb\n");
    FileStamp before;
    ASSERT_TRUE(StampOf(path, before));
    SourceReader in(path);
    WriteFile(path, "changed\n");
    EXPECT_EQ(in.Stamp(), before);
    EXPECT_EQ(ReadAll(in), (Lines{"a", "b", ""}));
}

TEST(SourceReader, LeavesAFileOverTheLimitUnread) {
    TempFolder folder;
    { std::ofstream((folder / "f.tol").string()); }
    fs::resize_file(folder / "f.tol", SourceReader::kMostFileBytes + 1);
    SourceReader in((folder / "f.tol").string());
    EXPECT_TRUE(in.TooLarge());
    EXPECT_FALSE(in.IsOpen());
    EXPECT_TRUE(in.Exhausted());
}

TEST(SourceReader, OpensOnlyRegularFiles) {
    TempFolder folder;
    for (const std::string& path : {folder.Path().string(), (folder / "missing.tol").string()}) {
        SourceReader in(path);
        EXPECT_FALSE(in.IsOpen()) << path;
        EXPECT_TRUE(in.Exhausted()) << path;
    }
}

}  // namespace
