// Loading and looking up the word lists. The tables keep file order; sets beside them answer
// the lookups, which run for every identifier translated.
#include "engine/word_lists.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "base/die.h"
#include "base/strings.h"
#include "engine/keywords.h"
#include "engine/source_reader.h"

namespace {

// The language's own words that have no place in an expression: PHP would reject them there
// or take them for undefined constants. A word of the file that the translator does not know
// passes through expressions.
bool IsStatementWord(std::string_view word) {
    const Keyword* keyword = FindKeyword(word);
    return keyword != nullptr && !keyword->inExpressions;
}

// Every line counts, a blank one and the empty text after a final line break included.
void LoadKeywordTable() {
    SourceReader in("../config/keywords.txt");
    if (!in.IsOpen()) Die("Cannot open config/keywords.txt!");
    while (!in.Exhausted()) sKeywords.push_back(LowerString(ExplodeString(":", in.Next()).front()));
    for (std::size_t i = 0; i < sKeywords.size(); ++i) {
        keywordSet.emplace(sKeywords[i], IsStatementWord(sKeywords[i]));
        KeywordStart start = KeywordStartOf(sKeywords[i]);
        keywordStarts[start.length].set(start.firstByte);
        if (i != kUndeclaredKeywordLine) declarationKeywordSet.insert(sKeywords[i]);
    }
}

void LoadPhpWords() {
    SourceReader in("../config/php.txt");
    if (!in.IsOpen()) Die("Cannot open config/php.txt!");
    while (!in.Exhausted()) {
        std::string line = in.Next();
        if (!line.empty() && line.back() == '\r') line.pop_back();
        phpKeywords.push_back(line);
        phpKeywordTable.FindOrAdd(HashedName(phpKeywords.back()));
    }
}

}  // namespace

void LoadKeywords() {
    LoadKeywordTable();
    LoadPhpWords();
}

// Empty entries are never looked up: no token is empty.
bool IsKeyword(std::string_view word) { return IsKeyword(HashedName(word)); }
bool IsKeyword(const HashedName& word) { return keywordSet.find(word) != keywordSet.end(); }
KeywordKind KindOfKeyword(const HashedName& word) {
    auto found = keywordSet.find(word);
    if (found == keywordSet.end()) return KeywordKind::kNone;
    return found->second ? KeywordKind::kStatementWord : KeywordKind::kExpressionWord;
}
bool IsDeclarationKeyword(const std::string& word) {
    return declarationKeywordSet.count(word) != 0;
}
bool IsReservedPhpWord(std::string_view word) { return IsReservedPhpWord(HashedName(word)); }
bool IsReservedPhpWord(const HashedName& word) {
    return phpKeywordTable.Find(word) != NameTable::kAbsent;
}

void ClearWordLists() {
    sKeywords.clear();
    phpKeywords.clear();
    keywordSet.clear();
    keywordStarts = {};
    declarationKeywordSet.clear();
    phpKeywordTable.Clear();
}
