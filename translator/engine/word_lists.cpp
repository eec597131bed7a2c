// Loading the word lists. The lists keep file order; tables beside them answer the lookups.
#include "engine/word_lists.h"

#include "base/die.h"
#include "base/strings.h"
#include "engine/keywords.h"
#include "engine/source_reader.h"

namespace {

// The language's own words that have no place in an expression: PHP would reject them there
// or take them for undefined constants. A word of the file that the translator does not know
// passes through expressions.
KeywordKind KindOf(std::string_view word) {
    const Keyword* keyword = FindKeyword(word);
    bool statementWord = keyword != nullptr && !keyword->inExpressions;
    return statementWord ? KeywordKind::kStatementWord : KeywordKind::kExpressionWord;
}

}  // namespace

WordLists WordLists::Load(const std::string& configFolder) {
    WordLists words;
    words.ReadKeywords(configFolder + "/keywords.txt");
    words.ReadPhpWords(configFolder + "/php.txt");
    return words;
}

// Every line counts, a blank one and the empty text after a final line break included.
void WordLists::ReadKeywords(const std::string& path) {
    SourceReader in(path);
    if (!in.IsOpen()) Die("Cannot open config/keywords.txt!");
    while (!in.Exhausted()) {
        keywords_.push_back(LowerString(ExplodeString(":", std::string(in.Next())).front()));
    }
    for (std::size_t line = 0; line < keywords_.size(); ++line) {
        const std::string& word = keywords_[line];
        keywordKinds_.emplace(word, KindOf(word));
        Start start = StartOf(word);
        keywordStarts_[start.length].set(start.firstByte);
        if (line != kUndeclaredKeywordLine) declarationKeywords_.FindOrAdd(HashedName(word));
    }
}

// A carriage return at a line's end is dropped, so files with CR LF line ends work.
void WordLists::ReadPhpWords(const std::string& path) {
    SourceReader in(path);
    if (!in.IsOpen()) Die("Cannot open config/php.txt!");
    while (!in.Exhausted()) {
        std::string line(in.Next());
        if (!line.empty() && line.back() == '\r') line.pop_back();
        phpWords_.push_back(line);
        phpWordTable_.FindOrAdd(HashedName(phpWords_.back()));
    }
}

// Empty entries are never looked up: no token is empty.
KeywordKind WordLists::KindOfKeyword(const HashedName& word) const {
    auto found = keywordKinds_.find(word);
    return found == keywordKinds_.end() ? KeywordKind::kNone : found->second;
}
