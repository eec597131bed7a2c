// SourceBuffer with the installed highlighting definition: found under the identifier "lua"
// in the config folder alone, and marking keywords, library functions, numbers, strings with
// their "~" escapes, comments and inline PHP blocks where the translator sees them.
#include "documents/source_view.h"

#include <gtest/gtest.h>

#include "temp_layout.h"

namespace {

// One expectation: whether the character at offset lies in the named context class.
struct Mark {
    int offset;
    const char* contextClass;
    bool expected;
};

struct Case {
    const char* text;
    std::vector<Mark> marks;
};

TEST(SourceViewTest, MarksTheLanguageWhereTheTranslatorSeesIt) {
    // Offsets in the cases count characters from the start of the text.
    SourceBuffer source(InstalledRoot() + "/config", "lua");
    ASSERT_TRUE(source.HasLanguage());
    // Traced on the first case, Print "a~nb" ' note: the quote is at 6, "~" at 8, "b" at 10 and
    // "'" at 13. So offset 10 is in the string but past the escape, 12 is outside it, and 15 is
    // inside the comment.
    const Case cases[] = {
        {"Print \"a~nb\" ' note",
         {{0, "keyword", true},
          {7, "string", true},
          {8, "escape", true},
          {10, "escape", false},
          {10, "string", true},
          {12, "string", false},
          {13, "comment", true},
          {15, "comment", true},
          {15, "keyword", false}}},
        {"x = \"~z\"", {{5, "bad-escape", true}, {5, "string", true}}},
        {"x = \"~B\"", {{5, "bad-escape", true}, {5, "escape", false}}},
        {"x = \"a~\" + 1", {{6, "bad-escape", true}, {9, "string", false}, {11, "number", true}}},
        {"x = \"a\\\"b\" ' c", {{8, "string", true}, {11, "comment", true}}},
        {"x = \"it's\" ' c", {{7, "comment", false}, {11, "comment", true}}},
        {"InlinePHP\n$x = 'a';\nEndInlinePHP\nprint 1",
         {{0, "keyword", true},
          {15, "inline-php", true},
          {15, "comment", false},
          {33, "keyword", true},
          {33, "inline-php", false}}},
        {"y = len(x) + TOL_LEN(x) + lenx(1)",
         {{4, "function", true}, {13, "function", true}, {26, "function", false}}},
        {"a = 1.5 + x2 + .5", {{4, "number", true}, {11, "number", false}, {15, "number", true}}},
        {"endif: If True", {{0, "keyword", true}, {7, "keyword", true}, {10, "constant", true}}},
        {"Local a = Array(1) ~~", {{0, "keyword", true}, {10, "builtin", true}}},
    };
    // The cases share one buffer; set_text replaces the whole text, so each case is highlighted
    // from its own text alone.
    for (const Case& c : cases) {
        source.Buffer()->set_text(c.text);
        // In the InlinePHP case, offset 15 is the "'" of 'a', which inside the PHP block starts no
        // comment. The lowercase print at 33, after the block ends, is still a keyword.
        for (const Mark& mark : c.marks) {
            // In "x = \"a~\" + 1" the "~" at 6 is a bad escape, yet the quote at 7 still closes
            // the string. So offset 9 is outside the string, and the 1 at 11 is a number.
            EXPECT_EQ(source.IsInContextClass(mark.offset, mark.contextClass), mark.expected)
                << c.text << " @" << mark.offset << " " << mark.contextClass;
        }
    }
}

TEST(SourceViewTest, OtherIdentifiersAreNotFound) {
    // Only "lua" names the installed definition; any other identifier leaves HasLanguage false.
    EXPECT_FALSE(SourceBuffer(InstalledRoot() + "/config", "tolvabasic").HasLanguage());
}

}  // namespace
