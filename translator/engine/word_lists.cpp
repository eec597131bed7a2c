// Loading the word lists. The lists keep file order; the name table beside them numbers each
// word once, for the lexer, and the facts say what each word is.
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

// The keyword table's words come first, so that a word's number is its place in the table.
WordLists::WordLists() {
    for (const Keyword& keyword : ::Keywords()) FactsOf(std::string(keyword.word));
}

WordLists WordLists::Load(const std::string& configFolder) {
    WordLists words;
    words.ReadKeywords(configFolder + "/keywords.txt");
    words.ReadPhpWords(configFolder + "/php.txt");
    return words;
}

WordFacts& WordLists::FactsOf(const std::string& word) {
    std::uint32_t number = names_.FindOrAdd(HashedName(word));
    if (number == facts_.size()) facts_.emplace_back();
    return facts_[number];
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
        if (word.empty()) continue;
        WordFacts& facts = FactsOf(word);
        facts.keyword = KindOf(word);
        if (line != kUndeclaredKeywordLine) facts.declarationKeyword = true;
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
        if (!line.empty()) FactsOf(line).reservedPhpWord = true;
    }
}
