// String and path helpers: tables of inputs and results, with the edge cases that callers rely
// on (no separator, a dot in a folder name, empty pieces, bytes of UTF-8 text left alone).
#include "base/strings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using namespace std::string_literals;

// helper is only the name printed when a row fails; apply is a std::function so that plain
// functions and a lambda can share one table.
struct PathCase {
    const char* helper;
    std::function<std::string(const std::string&)> apply;
    std::string path;
    std::string expected;
};

// Both "/" and "\" count as separators and the last one wins; a path with no separator passes
// through unchanged; the extension helpers take the last dot anywhere in the path, even inside a
// folder name, as "dir.old/file" shows; the "s" literal keeps the embedded NUL.
const PathCase kPathCases[] = {
    {"StripFilename", StripFilename, "a/b/c.tol", "a/b"},
    {"StripFilename", StripFilename, "c.tol", "c.tol"},
    {"StripFilename", StripFilename, "a\\b\\c.tol", "a\\b"},
    {"StripFilename", StripFilename, "a/b\\c.tol", "a/b"},
    {"StripFilename", StripFilename, "/c.tol", ""},
    {"StripFilename", StripFilename, "", ""},
    {"StripFilename", StripFilename, "caf\xC3\xA9/m\xC3\xBC.tol", "caf\xC3\xA9"},
    {"StripFilename", StripFilename, "a\0b/c.tol"s, "a\0b"s},
    {"StripDirectory", StripDirectory, "a\\b.tol", "b.tol"},
    {"StripDirectory", StripDirectory, "x/a\\b.tol", "b.tol"},
    {"StripDirectory", StripDirectory, "a/b/", ""},
    {"StripDirectory", StripDirectory, "c.tol", "c.tol"},
    {"StripDirectory", StripDirectory, "dir/\xC3\xBC.tol", "\xC3\xBC.tol"},
    {"StripExtension", StripExtension, "dir.old/file", "dir"},
    {"StripExtension", StripExtension, "site/main.tol", "site/main"},
    {"StripExtension", StripExtension, "archive.tar.gz", "archive.tar"},
    {"StripExtension", StripExtension, "noext", "noext"},
    {"StripExtension", StripExtension, ".hidden", ""},
    {"ExtractExtension", ExtractExtension, "archive.tar.gz", "gz"},
    {"ExtractExtension", ExtractExtension, "noext", ""},
    {"ExtractExtension", ExtractExtension, "dir.old/file", "old/file"},
    {"ExtractExtension", ExtractExtension, "name.", ""},
    {"ExtractExtension", ExtractExtension, "header.HOL", "HOL"},
    {"LowerString", LowerString, "MiXeD_09 \xC3\x89", "mixed_09 \xC3\x89"},
    {"UpperInPlace",
     [](std::string text) {
         // UpperInPlace changes its argument, so the lambda takes a copy by value and returns it;
         // ASCII is raised, while the UTF-8 bytes of the accented letter stay as they are.
         UpperInPlace(text);
         return text;
     },
     "MiXeD_09 \xC3\xA9", "MIXED_09 \xC3\xA9"},
};

TEST(PathHelpers, GiveTheTextAroundTheLastSeparatorOrDot) {
    for (const PathCase& c : kPathCases) {
        // On a failure the message names the helper and the input.
        EXPECT_EQ(c.apply(c.path), c.expected) << c.helper << "(\"" << c.path << "\")";
    }
}

struct ReplaceCase {
    std::string text;
    char oldChar;
    char newChar;
    std::string expected;
};

// A newChar of '\0' removes each match instead of writing a NUL, while a NUL already in the text
// is kept, as the "a\0b~" row shows.
TEST(ReplaceChar, ReplacesOrRemovesOneCharacterAndKeepsEveryOtherByte) {
    const ReplaceCase cases[] = {
        {"a~b~", '~', '\0', "ab"},
        {"a~b~", '~', '-', "a-b-"},
        {"no tilde", '~', '\0', "no tilde"},
        {"\"caf\xC3\xA9~~\"", '~', '\0', "\"caf\xC3\xA9\""},
        {"\"path\"", '"', '\0', "path"},
        {"a\0b~"s, '~', '\0', "a\0b"s},
        {"", '~', '\0', ""},
    };
    for (const ReplaceCase& c : cases) {
        EXPECT_EQ(ReplaceChar(c.text, c.oldChar, c.newChar), c.expected) << c.text;
    }
}

struct ExplodeCase {
    std::string delimiter;
    std::string text;
    std::vector<std::string> pieces;
};

// An empty delimiter gives no pieces at all; in "a:::b" the "::" matches at the first colon and
// the search resumes after it, giving "a" and ":b"; n delimiters give n+1 pieces.
TEST(ExplodeString, KeepsEmptyPiecesAndSplitsWithoutOverlap) {
    const ExplodeCase cases[] = {
        {":", "a::b:", {"a", "", "b", ""}},
        {":", "", {""}},
        {":", "abc", {"abc"}},
        {":", ":", {"", ""}},
        {"", "abc", {}},
        {"::", "a:::b", {"a", ":b"}},
        {"Print:writes values:more", "x", {"x"}},
        {":", "Print:writes values:more", {"Print", "writes values", "more"}},
    };
    for (const ExplodeCase& c : cases) {
        EXPECT_EQ(ExplodeString(c.delimiter, c.text), c.pieces)
            << "'" << c.delimiter << "' in '" << c.text << "'";
    }
}

}  // namespace

namespace {

// A plain path is taken as normal without being normalised, so every plain path must be what
// normalising gives.
// Inside a PHP double-quoted string, only the backslash, "$" and the double quote need one
// before them; the text is appended to what the line holds.
TEST(AppendPhpStringText, EscapesWhatPhpWouldReadOtherwise) {
    // The backslash, quote and dollar row becomes each byte with a backslash before it, while
    // tilde, braces and single quote pass through unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"pages/p1", "pages/p1"}, {"", ""},         {"a$b", "a\\$b"},
        {"\\\"$", "\\\\\\\"\\$"}, {"x\\", "x\\\\"}, {"~{}'", "~{}'"},
    };
    for (const auto& [text, escaped] : cases) {
        // The line starts with "(" so the check shows the text is appended after what is there.
        std::string line = "(";
        AppendPhpStringText(line, text);
        EXPECT_EQ(line, "(" + escaped) << text;
    }
}

TEST(IsPlainPath, HoldsOnlyForPathsThatAreNormalAsTheyStand) {
    // A dot inside a name is allowed, but a part starting with a dot, a doubled separator, a
    // backslash or the empty path is not.
    const std::pair<std::string, bool> cases[] = {
        {"/srv/out/pages/p1.php", true},
        {"out/p.php", true},
        {"/", true},
        {"a.b/c.tol", true},
        {"/srv/out/", true},
        {"", false},
        {"./a", false},
        {"../a", false},
        {".hidden/a", false},
        {"a/./b", false},
        {"a/../b", false},
        {"a//b", false},
        {"a/.hidden", false},
        {"a\\b", false},
        {"/srv/out/.", false},
    };
    for (const auto& [path, plain] : cases) {
        EXPECT_EQ(IsPlainPath(path), plain) << path;
        // Only plain paths without a trailing slash are compared with the lexically normal form.
        if (!plain || path.ends_with('/')) continue;
        EXPECT_EQ(std::filesystem::path(path).lexically_normal().generic_string(), path) << path;
    }
}

}  // namespace
