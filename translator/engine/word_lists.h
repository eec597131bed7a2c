// The words that user identifiers must not take: the language's own words, from
// config/keywords.txt, and the identifiers PHP reserves, from config/php.txt. Loaded once for
// an installation and only read afterwards, so any number of translations may share them.
// Each translation starts its name table as a copy of the lists' own, so that a word the lexer
// numbers is one of these words by its number alone, with what the lists say of it beside.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lexer/name_table.h"

// A keyword an expression may hold as it stands ("true", "array", "print" ...), or a statement
// word, which has no place in one.
enum class KeywordKind : std::uint8_t { kNone, kExpressionWord, kStatementWord };

// What the word lists say of one name.
struct WordFacts {
    KeywordKind keyword = KeywordKind::kNone;
    bool declarationKeyword = false;  // a keyword no declaration may take as its name
    bool reservedPhpWord = false;
};

class WordLists {
public:
    // The word on this line of keywords.txt (counted from 0) may still be declared as a name:
    // the keyword list once had room for 56 words, and the declaration test never read its
    // last.
    static constexpr std::size_t kUndeclaredKeywordLine = 55;

    // Reads configFolder + "/keywords.txt" and "/php.txt"; ends the translation through Die
    // when either cannot be read.
    static WordLists Load(const std::string& configFolder);

    const std::vector<std::string>& Keywords() const { return keywords_; }  // lowered
    const std::vector<std::string>& PhpWords() const { return phpWords_; }  // as written

    // The words of the keyword table, numbered in its order, then every other word of the
    // lists but the empty one, which no token can be.
    const NameTable& Names() const { return names_; }
    // What the lists say of each name of Names(), by its number.
    const std::vector<WordFacts>& Facts() const { return facts_; }

private:
    WordLists();
    WordFacts& FactsOf(const std::string& word);
    void ReadKeywords(const std::string& path);
    void ReadPhpWords(const std::string& path);

    std::vector<std::string> keywords_;  // file order
    std::vector<std::string> phpWords_;  // file order
    NameTable names_;
    std::vector<WordFacts> facts_;
};
