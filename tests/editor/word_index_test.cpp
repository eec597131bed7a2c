// The lookup of a typed word among the known words: ASCII case is ignored, the earliest
// entry decides, and nothing else is folded.
#include "documents/word_index.h"

#include <gtest/gtest.h>

namespace {

TEST(WordIndexTest, FindsTheEarliestEntryThatMatchesIgnoringAsciiCase) {
    // Print, PRINT and print are all entries; every case form of print returns the earliest,
    // Print. Prefixes, longer words and the empty word match nothing. The last typed word differs
    // from an entry only in the bytes of its first letter, which are not folded.
    const WordIndex index({"Print", "Len", "PRINT", "print", "EndIf", "Str2", "\xC3\x89t\xC3\xA9"});
    const std::pair<const char*, const char*> cases[] = {
        {"print", "Print"}, {"PRINT", "Print"},
        {"Print", "Print"}, {"len", "Len"},
        {"endif", "EndIf"}, {"STR2", "Str2"},
        {"prin", nullptr},  {"printx", nullptr},
        {"", nullptr},      {"\xC3\xA9t\xC3\xA9", nullptr},
    };
    for (const auto& [typed, expected] : cases) {
        const std::string* found = index.FirstMatch(typed);
        if (expected == nullptr) {
            EXPECT_EQ(found, nullptr) << typed;
        } else {
            ASSERT_NE(found, nullptr) << typed;
            EXPECT_EQ(*found, expected) << typed;
        }
    }
}

TEST(WordIndexTest, AnEmptyListMatchesNothing) {
    // With no entries FirstMatch returns null rather than failing.
    EXPECT_EQ(WordIndex(std::vector<std::string>{}).FirstMatch("print"), nullptr);
}

TEST(WordIndexTest, FoldsOnlyAsciiCapitals) {
    // Only A to Z change. The @ and [ characters sit just outside that range in ASCII and stay, as
    // do bytes above 127.
    EXPECT_EQ(FoldAsciiCase("AbZ_09@[\xC3\x89"), "abz_09@[\xC3\x89");
    EXPECT_TRUE(EqualsIgnoringAsciiCase("EndIf", "ENDIF"));
    // Length counts: a trailing blank makes the words unequal.
    EXPECT_FALSE(EqualsIgnoringAsciiCase("EndIf", "EndIf "));
}

}  // namespace
