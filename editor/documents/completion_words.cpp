// Lookups go through ordered maps of folded names, so the names that start with a prefix
// are one range of each map and come out sorted.
#include "completion_words.h"

#include "word_index.h"

CompletionWords::CompletionWords(const std::vector<std::string>& knownWords,
                                 const std::vector<std::string>& libraryNames) {
    for (const std::string& word : knownWords) fixedSpelling.emplace(FoldAsciiCase(word), word);
    for (const std::string& name : libraryNames) fixedSpelling.emplace(FoldAsciiCase(name), name);
}

std::vector<std::string> CompletionWords::Complete(
    const std::string& typed, const std::vector<const NameCounts*>& declared) const {
    const std::string prefix = FoldAsciiCase(typed);
    std::map<std::string, std::string> found;
    for (auto at = fixedSpelling.lower_bound(prefix);
         at != fixedSpelling.end() && at->first.compare(0, prefix.size(), prefix) == 0; ++at) {
        found.insert(*at);
    }
    for (const NameCounts* names : declared) {
        names->ForEachStartingWith(
            prefix, [&found](const std::string& folded, const std::string& spelling) {
                found.emplace(folded, spelling);
            });
    }
    std::vector<std::string> spellings;
    spellings.reserve(found.size());
    for (const auto& [folded, spelling] : found) {
        if (spelling != typed) spellings.push_back(spelling);
    }
    return spellings;
}

bool IsCodeAtEndOf(const std::string& lineBeforeCursor) {
    bool inString = false;
    for (const char c : lineBeforeCursor) {
        if (c == '"') {
            inString = !inString;
        } else if (c == '\'' && !inString) {
            return false;
        }
    }
    return !inString;
}

std::string WordAtEndOf(const std::string& text) {
    size_t start = text.size();
    while (start > 0 && IsNamePart(text[start - 1])) --start;
    return text.substr(start);
}
