// Word lists: keywords.txt and php.txt read from an installation's config folder; line
// handling, the one keyword line the declaration test leaves out, the reports for missing
// files, and an installation loading them once for all its translations.
#include "engine/word_lists.h"

#include <gtest/gtest.h>

#include "engine/installation.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

std::string Lines(int count, const std::string& prefix = "word") {
    std::string text;
    for (int i = 0; i < count; ++i) text += prefix + std::to_string(i) + "\n";
    return text;
}

class WordListsTest : public testing::Test {
protected:
    void Write(const std::string& name, const std::string& content) {
        WriteFile(root_ / "config" / name, content);
    }
    WordLists Load() const { return WordLists::Load((root_ / "config").string()); }

    TempFolder root_;
};

TEST_F(WordListsTest, KeywordsAreTheLoweredTextBeforeTheFirstColon) {
    Write("keywords.txt", "Print:prints values: more\nLocal\nEndIf\r\n\nA:\n");
    Write("php.txt", "");
    WordLists words = Load();
    EXPECT_EQ(words.Keywords(),
              (std::vector<std::string>{"print", "local", "endif\r", "", "a", ""}))
        << "the final line break gives one more, empty, entry";
    EXPECT_TRUE(words.IsKeyword("print"));
    EXPECT_TRUE(words.IsKeyword("local"));
    EXPECT_FALSE(words.IsKeyword("endif")) << "a carriage return stays part of the entry";
    EXPECT_FALSE(words.IsKeyword("Print"));
}

TEST_F(WordListsTest, PhpWordsLoseOnlyTheCarriageReturnOfCrLf) {
    Write("keywords.txt", "");
    Write("php.txt", "echo\r\nList\r\n\r\n  class \nnew\r\r\n");
    WordLists words = Load();
    EXPECT_EQ(words.PhpWords(),
              (std::vector<std::string>{"echo", "List", "", "  class ", "new\r", ""}));
    EXPECT_TRUE(words.IsReservedPhpWord("echo"));
    EXPECT_TRUE(words.IsReservedPhpWord("List"));
    EXPECT_FALSE(words.IsReservedPhpWord("list")) << "compared exactly";
    EXPECT_FALSE(words.IsReservedPhpWord("class"));
}

TEST_F(WordListsTest, AFileWithoutFinalLineBreakHasNoEmptyLastEntry) {
    Write("keywords.txt", "Print\nLocal");
    Write("php.txt", "echo");
    WordLists words = Load();
    EXPECT_EQ(words.Keywords(), (std::vector<std::string>{"print", "local"}));
    EXPECT_EQ(words.PhpWords(), (std::vector<std::string>{"echo"}));
}

TEST_F(WordListsTest, TheFiftySixthKeywordIsKnownToExpressionsButNotToDeclarations) {
    Write("keywords.txt", Lines(55) + "last\nlater\n");
    Write("php.txt", "");
    WordLists words = Load();
    EXPECT_EQ(words.Keywords()[55], "last");
    EXPECT_TRUE(words.IsKeyword("last"));
    EXPECT_FALSE(words.IsDeclarationKeyword("last"));
    EXPECT_TRUE(words.IsDeclarationKeyword("word54"));
    EXPECT_TRUE(words.IsDeclarationKeyword("later")) << "the lines after it count again";
}

// The length and first byte filter must let every keyword through, the empty entry and words
// longer than its last length slot included.
TEST_F(WordListsTest, KeywordKindsTellStatementWordsFromWordsAnExpressionMayHold) {
    Write("keywords.txt", "If\nTrue\nEndInlinePHP\nAVeryLongKeywordIndeed\n+\n");
    Write("php.txt", "");
    WordLists words = Load();
    auto kind = [&](std::string_view word) {
        return words.MayBeKeyword(word) ? words.KindOfKeyword(HashedName(word))
                                        : KeywordKind::kNone;
    };
    const std::pair<std::string_view, KeywordKind> cases[] = {
        {"if", KeywordKind::kStatementWord},
        {"endinlinephp", KeywordKind::kStatementWord},
        {"true", KeywordKind::kExpressionWord},
        {"averylongkeywordindeed", KeywordKind::kExpressionWord},
        {"+", KeywordKind::kExpressionWord},
        {"", KeywordKind::kExpressionWord},  // the empty text after the final line break
        {"averylongkeywordindeex", KeywordKind::kNone},
        {"iff", KeywordKind::kNone},
        {"i", KeywordKind::kNone},
        {"else", KeywordKind::kNone},  // a statement word, but not in this list
    };
    for (const auto& [word, expected] : cases) EXPECT_EQ(kind(word), expected) << word;
}

TEST_F(WordListsTest, AnyNumberOfKeywordsIsRead) {
    Write("php.txt", "");
    Write("keywords.txt", Lines(300));
    WordLists words = Load();
    EXPECT_EQ(words.Keywords().size(), 301u);
    EXPECT_TRUE(words.IsKeyword("word299"));
    EXPECT_TRUE(words.IsDeclarationKeyword("word299"));
}

TEST_F(WordListsTest, MissingFilesAreReported) {
    EXPECT_EQ(ReportOf([&] { Load(); }), Report("Cannot open config/keywords.txt!"));
    Write("keywords.txt", "Print\n");
    EXPECT_EQ(ReportOf([&] { Load(); }), Report("Cannot open config/php.txt!"));
}

// Read on first use, and then never again: a later change of the files goes unseen, while
// lists that could not be read are tried again.
TEST_F(WordListsTest, AnInstallationLoadsItsListsOnceForAllItsTranslations) {
    Installation installation(root_.Path().string());
    EXPECT_EQ(ReportOf([&] { installation.Words(); }), Report("Cannot open config/keywords.txt!"));
    Write("keywords.txt", "Print\n");
    Write("php.txt", "echo\n");
    const WordLists& words = installation.Words();
    Write("keywords.txt", "Local\n");
    EXPECT_EQ(&installation.Words(), &words);
    EXPECT_TRUE(installation.Words().IsKeyword("print"));
    EXPECT_FALSE(installation.Words().IsKeyword("local"));
}

}  // namespace
