// SourceReader: a file as the texts between its line feeds, lines that cross the reader's
// buffer or end right at its edge, the line length limit, and what is never opened.
#include "engine/source_reader.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

using Lines = std::vector<std::string>;

Lines ReadAll(SourceReader& in) {
    Lines lines;
    while (!in.Exhausted() && !in.LineTooLong()) lines.push_back(in.Next());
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

TEST(SourceReader, OpensOnlyRegularFiles) {
    TempFolder folder;
    for (const std::string& path : {folder.Path().string(), (folder / "missing.tol").string()}) {
        SourceReader in(path);
        EXPECT_FALSE(in.IsOpen()) << path;
        EXPECT_TRUE(in.Exhausted()) << path;
    }
}

}  // namespace
