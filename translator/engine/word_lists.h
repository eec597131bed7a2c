// The words that user identifiers must not take: the language's own words, from
// config/keywords.txt, and the identifiers PHP reserves, from config/php.txt. Loaded once for
// an installation and only read afterwards, so any number of translations may share them.
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/hashed_name.h"
#include "lexer/name_table.h"

// A keyword an expression may hold as it stands ("true", "array", "print" ...), or a statement
// word, which has no place in one.
enum class KeywordKind { kNone, kExpressionWord, kStatementWord };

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

    bool IsKeyword(std::string_view word) const { return IsKeyword(HashedName(word)); }
    bool IsKeyword(const HashedName& word) const { return keywordKinds_.contains(word); }
    // Callers ask MayBeKeyword first.
    KeywordKind KindOfKeyword(const HashedName& word) const;
    // False for a word no keyword can be: inline, since most identifiers are ruled out by it.
    bool MayBeKeyword(std::string_view word) const {
        Start start = StartOf(word);
        return keywordStarts_[start.length].test(start.firstByte);
    }
    // Every keyword but the one on kUndeclaredKeywordLine.
    bool IsDeclarationKeyword(std::string_view word) const {
        return declarationKeywords_.Find(HashedName(word)) != NameTable::kAbsent;
    }
    bool IsReservedPhpWord(std::string_view word) const {
        return IsReservedPhpWord(HashedName(word));
    }
    bool IsReservedPhpWord(const HashedName& word) const {
        return phpWordTable_.Find(word) != NameTable::kAbsent;
    }

private:
    // Where a word's length and first byte stand in keywordStarts_.
    struct Start {
        std::size_t length;
        std::size_t firstByte;
    };
    static Start StartOf(std::string_view word) {
        return {std::min(word.size(), kStartLengths - 1),
                word.empty() ? std::size_t{0} : static_cast<unsigned char>(word.front())};
    }
    static constexpr std::size_t kStartLengths = 16;  // the last for any longer word

    void ReadKeywords(const std::string& path);
    void ReadPhpWords(const std::string& path);

    std::vector<std::string> keywords_;  // file order
    std::vector<std::string> phpWords_;  // file order
    // The same words as tables for the lookups, which run for every identifier translated.
    NameMap<KeywordKind> keywordKinds_;
    // The length and first byte of every keyword, which rule out most names, and every
    // operator, before a lookup.
    std::array<std::bitset<256>, kStartLengths> keywordStarts_;
    NameTable declarationKeywords_;
    NameTable phpWordTable_;  // every declared name is looked up here
};
