// Which names complete a typed beginning: each name once whatever its letter case, in the
// spelling re-casing gives it (known word, then library, then declaration), sorted, never
// the typed word itself; and where the cursor stands in code.
#include "documents/completion_words.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "documents/library_names.h"
#include "temp_layout.h"

namespace {

using Names = std::vector<std::string>;

class CompletionWordsTest : public testing::Test {
protected:
    void SetUp() override {
        first.Add({"Greeting", "greeting_count", "htmlParagraph", "pRiNt", "Length"});
        second.Add({"greeting", "Limit"});
    }

    // Searches the words' own two lists together with the declaration counts, given in the order
    // `first`, then `second`.
    Names Complete(const std::string& typed) { return words.Complete(typed, {&first, &second}); }

    // "Print" and "PRINT" fold to one name, and "Print" also appears in the second list. The tests
    // check that each spelling is offered only once.
    CompletionWords words{{"Print", "Len", "PRINT", "If"}, {"len", "htmlparagraph", "Print"}};
    NameCounts first;
    NameCounts second;
};

// An exact spelling is the only thing dropped, and the drop is case-sensitive. So "len" still
// offers "Len" for re-casing, while "Len" offers only "Length". "h" gives the second list's
// "htmlparagraph" over the declared "htmlParagraph", and "gr" gives the first counts' "Greeting"
// over second's "greeting".
TEST_F(CompletionWordsTest, OffersEachNameOnceInItsKnownSpelling) {
    const std::pair<const char*, Names> cases[] = {
        {"pr", {"Print"}},
        {"PR", {"Print"}},
        {"le", {"Len", "Length"}},
        {"len", {"Len", "Length"}},
        {"Len", {"Length"}},
        {"h", {"htmlparagraph"}},
        {"gr", {"Greeting", "greeting_count"}},
        {"greeting_", {"greeting_count"}},
        {"li", {"Limit"}},
        {"x", {}},
    };
    for (const auto& [typed, names] : cases) EXPECT_EQ(Complete(typed), names) << typed;
}

// All eight folded names are sorted ignoring case, so "If" falls between "htmlparagraph" and
// "Len".
TEST_F(CompletionWordsTest, NothingTypedOffersEverythingSorted) {
    EXPECT_EQ(Complete(""), Names({"Greeting", "greeting_count", "htmlparagraph", "If", "Len",
                                   "Length", "Limit", "Print"}));
}

// The list holds n1000 to n1299 plus "N1000x", sorted ignoring case. The order is n1000, N1000x,
// then n1001 onward, so the last name is n1198 when the cap is 200 names.
TEST(CompletionWordsLimitTest, OffersTheFirstNamesOfALongList) {
    NameCounts many;
    for (int i = 0; i < 300; ++i) many.Add({"n" + std::to_string(1000 + i)});
    const CompletionWords words({"N1000x"}, {});
    Names offered = words.Complete("n", {&many});
    ASSERT_EQ(offered.size(), CompletionWords::kMostOffered);
    EXPECT_EQ(offered[0], "n1000");
    EXPECT_EQ(offered[1], "N1000x");
    EXPECT_EQ(offered.back(), "n1198");
    // Typing "n1000" exactly removes that name from the list, so "N1000x" moves to the front.
    offered = words.Complete("n1000", {&many});
    EXPECT_EQ(offered[0], "N1000x") << "the typed name itself is not offered";
}

// A double quote opens a string that the next quote closes. A ' starts a comment only outside a
// string, so the apostrophe in "it's" does not hide "+ n".
TEST(CompletionContextTest, CodeEndsOutsideStringsAndComments) {
    const std::pair<const char*, bool> cases[] = {
        {"Print x", true},       {"Print \"x", false},   {"Print \"x\" + y", true},
        {"x = 1 ' note", false}, {"\"it's\" + n", true}, {"", true},
    };
    for (const auto& [line, code] : cases) EXPECT_EQ(IsCodeAtEndOf(line), code) << line;
}

// Letters, digits and underscore make up the word. A backslash ends it, so "a\\b_c1" gives "b_c1".
// A non-ASCII character at the very end leaves no word at all.
TEST(CompletionContextTest, TheWordAtTheEndIsMadeOfNameCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"Print gre", "gre"}, {"a\\b_c1", "b_c1"}, {"x = ", ""}, {"", ""}, {"(Gr\xC3\xBC", ""},
    };
    for (const auto& [text, word] : cases) EXPECT_EQ(WordAtEndOf(text), word) << text;
}

// Libraries and their modules in name order; a module folder without its header, a plain
// file among the modules and a missing folder give nothing.
TEST(LibraryNamesTest, ReadsTheHeaderOfEveryModule) {
    const TempLayout layout;
    const std::string libraries = layout.Root() + "/libs/tol";
    // Creates the module folder, and creates an empty header only when one is named, so "zeta/b"
    // stays a folder without a header.
    const auto module = [&libraries](const std::string& path, const std::string& header) {
        std::filesystem::create_directories(libraries + "/" + path);
        if (!header.empty()) WriteFileBytes(libraries + "/" + path + "/" + header, "");
    };
    module("zeta/b", "");
    module("alpha/m", "m.hol");
    WriteFileBytes(libraries + "/alpha/m/m.hol",
                   "' m\nExtern\nFunction tol_Second(x)\nType Stamp\nEndExtern\n");
    module("alpha/a", "a.hol");
    WriteFileBytes(libraries + "/alpha/a/a.hol", "Extern\nFunction tol_first()\nEndExtern");
    WriteFileBytes(libraries + "/alpha/notes.hol", "Function tol_no()\n");
    module("zeta/c", "c.hol");
    WriteFileBytes(libraries + "/zeta/c/c.hol", "Function tol_third(a, b)\n");
    // Modules are read in folder-name order, alpha before zeta. The "tol_" prefix is dropped and
    // the ' comment line gives nothing. The header of zeta/c counts even without an Extern block,
    // while alpha/notes.hol, a plain file among the modules, is skipped.
    EXPECT_EQ(ReadLibraryNames(libraries), Names({"first", "Second", "Stamp", "third"}));
    EXPECT_EQ(ReadLibraryNames(layout.Root() + "/nowhere"), Names());
}

}  // namespace
