// The words that user identifiers must not take: the language's own words, loaded from
// "../config/keywords.txt", and the identifiers PHP reserves, from "../config/php.txt".
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/hashed_name.h"
#include "engine/name_table.h"

inline std::vector<std::string> sKeywords;    // lower case, file order
inline std::vector<std::string> phpKeywords;  // as written, file order
// The word on this line of keywords.txt (counted from 0) may still be declared as a name: the
// keyword list once had room for 56 words, and the declaration test never read its last.
inline constexpr std::size_t kUndeclaredKeywordLine = 55;
// The same words as tables for the lookups, which run for every identifier translated. A
// keyword's entry tells whether it is a statement word, which has no place in an expression.
inline NameMap<bool> keywordSet;
// The length (the last slot for any longer) and first byte of every keyword, which rule out
// most names, and every operator, before a lookup.
inline std::array<std::bitset<256>, 16> keywordStarts;
inline std::unordered_set<std::string> declarationKeywordSet;
inline NameTable phpKeywordTable;  // every declared name is looked up here

void LoadKeywords();

bool IsKeyword(std::string_view word);  // any word of keywords.txt
bool IsKeyword(const HashedName& word);
// A keyword an expression may hold as it stands ("true", "array", "print" ...), or a statement
// word, which has no place in one. Callers ask MayBeKeyword first.
enum class KeywordKind { kNone, kExpressionWord, kStatementWord };
KeywordKind KindOfKeyword(const HashedName& word);

// Where a word's length and first byte stand in keywordStarts.
struct KeywordStart {
    std::size_t length;
    std::size_t firstByte;
};
inline KeywordStart KeywordStartOf(std::string_view word) {
    return {std::min(word.size(), keywordStarts.size() - 1),
            word.empty() ? std::size_t{0} : static_cast<unsigned char>(word.front())};
}
// False for a word no keyword can be: inline, since most identifiers are ruled out by it.
inline bool MayBeKeyword(std::string_view word) {
    KeywordStart start = KeywordStartOf(word);
    return keywordStarts[start.length].test(start.firstByte);
}
// The declaration test leaves out the word on kUndeclaredKeywordLine.
bool IsDeclarationKeyword(const std::string& word);
bool IsReservedPhpWord(std::string_view word);
bool IsReservedPhpWord(const HashedName& word);

void ClearWordLists();  // the tables, sets and starts above
