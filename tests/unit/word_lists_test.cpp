// Word lists: keywords.txt and php.txt read from an installation's config folder; line
// handling, the one keyword line the declaration test leaves out, the reports for missing
// files, and an installation loading them once for all its translations.
#include "engine/word_lists.h"

#include <gtest/gtest.h>

#include "engine/installation.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

std::string NumberedWords(int count, const std::string& prefix = "word") {
    std::string text;
    for (int i = 0; i < count; ++i) text += prefix + std::to_string(i) + "\n";
    return text;
}

// What the lists say of word; nothing for a word they do not hold.
WordFacts FactsOf(const WordLists& words, std::string_view word) {
    std::uint32_t number = words.Names().Find(HashedName(word));
    return number == NameTable::kAbsent ? WordFacts() : words.Facts()[number];
}

bool IsKeyword(const WordLists& words, std::string_view word) {
    return FactsOf(words, word).keyword != KeywordKind::kNone;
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
    EXPECT_TRUE(IsKeyword(words, "print"));
    EXPECT_TRUE(IsKeyword(words, "local"));
    EXPECT_FALSE(IsKeyword(words, "endif")) << "a carriage return stays part of the entry";
    EXPECT_FALSE(IsKeyword(words, "Print"));
}

TEST_F(WordListsTest, PhpWordsLoseOnlyTheCarriageReturnOfCrLf) {
    Write("keywords.txt", "");
    Write("php.txt", "echo\r\nList\r\n\r\n  class \nnew\r\r\n");
    WordLists words = Load();
    EXPECT_EQ(words.PhpWords(),
              (std::vector<std::string>{"echo", "List", "", "  class ", "new\r", ""}));
    EXPECT_TRUE(FactsOf(words, "echo").reservedPhpWord);
    EXPECT_TRUE(FactsOf(words, "List").reservedPhpWord);
    EXPECT_FALSE(FactsOf(words, "list").reservedPhpWord) << "compared exactly";
    EXPECT_FALSE(FactsOf(words, "class").reservedPhpWord);
}

TEST_F(WordListsTest, AFileWithoutFinalLineBreakHasNoEmptyLastEntry) {
    Write("keywords.txt", "Print\nLocal");
    Write("php.txt", "echo");
    WordLists words = Load();
    EXPECT_EQ(words.Keywords(), (std::vector<std::string>{"print", "local"}));
    EXPECT_EQ(words.PhpWords(), (std::vector<std::string>{"echo"}));
}

TEST_F(WordListsTest, TheFiftySixthKeywordIsKnownToExpressionsButNotToDeclarations) {
    Write("keywords.txt", NumberedWords(55) + "last\nlater\n");
    Write("php.txt", "");
    WordLists words = Load();
    EXPECT_EQ(words.Keywords()[55], "last");
    EXPECT_TRUE(IsKeyword(words, "last"));
    EXPECT_FALSE(FactsOf(words, "last").declarationKeyword);
    EXPECT_TRUE(FactsOf(words, "word54").declarationKeyword);
    EXPECT_TRUE(FactsOf(words, "later").declarationKeyword) << "the lines after it count again";
}

// The empty entry after the final line break is no name: no token is empty.
TEST_F(WordListsTest, KeywordKindsTellStatementWordsFromWordsAnExpressionMayHold) {
    Write("keywords.txt", "If\nTrue\nEndInlinePHP\nAVeryLongKeywordIndeed\n+\n");
    Write("php.txt", "");
    WordLists words = Load();
    auto kind = [&](std::string_view word) { return FactsOf(words, word).keyword; };
    const std::pair<std::string_view, KeywordKind> cases[] = {
        {"if", KeywordKind::kStatementWord},
        {"endinlinephp", KeywordKind::kStatementWord},
        {"true", KeywordKind::kExpressionWord},
        {"averylongkeywordindeed", KeywordKind::kExpressionWord},
        {"+", KeywordKind::kExpressionWord},
        {"", KeywordKind::kNone},
        {"averylongkeywordindeex", KeywordKind::kNone},
        {"iff", KeywordKind::kNone},
        {"i", KeywordKind::kNone},
        {"else", KeywordKind::kNone},  // a statement word, but not in this list
    };
    for (const auto& [word, expected] : cases) EXPECT_EQ(kind(word), expected) << word;
}

TEST_F(WordListsTest, AnyNumberOfKeywordsIsRead) {
    Write("php.txt", "");
    Write("keywords.txt", NumberedWords(300));
    WordLists words = Load();
    EXPECT_EQ(words.Keywords().size(), 301u);
    EXPECT_TRUE(IsKeyword(words, "word299"));
    EXPECT_TRUE(FactsOf(words, "word299").declarationKeyword);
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
    EXPECT_TRUE(IsKeyword(installation.Words(), "print"));
    EXPECT_FALSE(IsKeyword(installation.Words(), "local"));
}

}  // namespace
