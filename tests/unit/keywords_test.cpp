// The keyword table against the installation's word list and the editor's highlighting, so
// that a keyword added to one cannot be forgotten in the others; and the placement rules read
// from the table.
#include "engine/keywords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/strings.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSourceRoot = TOLVA_SOURCE_DIR;

std::vector<std::string> KeywordFileWords() {
    std::vector<std::string> words;
    std::ifstream in(kSourceRoot / "config/keywords.txt");
    for (std::string line; std::getline(in, line);) {
        words.push_back(LowerString(ExplodeString(":", line).front()));
    }
    return words;
}

TEST(KeywordTable, HoldsTheWordsOfKeywordsTxtInItsOrder) {
    std::vector<std::string> table;
    for (const Keyword& keyword : Keywords()) table.emplace_back(keyword.word);
    EXPECT_EQ(table, KeywordFileWords());
}

// The highlighting names most keywords as <keyword> entries and the inline PHP block's two by
// its start and end patterns; either way the word stands in the file as a whole word.
TEST(KeywordTable, EveryKeywordIsHighlighted) {
    std::string language = LowerString(ReadFile(kSourceRoot / "config/tolvabasic.lang"));
    for (const Keyword& keyword : Keywords()) {
        std::string word(keyword.word);
        bool entry = language.find("<keyword>" + word + "</keyword>") != std::string::npos;
        bool pattern = language.find("(" + word + ")\\b") != std::string::npos;
        EXPECT_TRUE(entry || pattern) << word;
    }
}

TEST(KeywordTable, FindsEachKeywordAndNothingElse) {
    for (const Keyword& keyword : Keywords()) {
        EXPECT_EQ(FindKeyword(keyword.word), &keyword) << keyword.word;
    }
    for (std::string_view other : {"", "x", "print2", "Print", "endi", "endiff", "this", "//"}) {
        EXPECT_EQ(FindKeyword(other), nullptr) << other;
    }
}

// Only statement keywords have handlers; the words PHP reads as they stand are no statements,
// apart from the three PHP reads in expressions too.
TEST(KeywordTable, HandlersAndExpressionWordsAgree) {
    for (std::string_view word : {"include", "print", "exit", "true", "array", "as", "self"}) {
        ASSERT_NE(FindKeyword(word), nullptr) << word;
        EXPECT_TRUE(FindKeyword(word)->inExpressions) << word;
    }
    for (std::string_view word : {"to", "step", "eachin", "inlinephp", "endinlinephp"}) {
        EXPECT_EQ(FindKeyword(word)->handler, nullptr) << word;
        EXPECT_FALSE(FindKeyword(word)->inExpressions) << word;
    }
    for (const Keyword& keyword : Keywords()) {
        if (keyword.handler == nullptr) {
            EXPECT_EQ(keyword.placement, Placement::kBody) << keyword.word;
        }
    }
}

}  // namespace
