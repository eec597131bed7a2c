// Lookups go through ordered maps of folded names, so the names that start with a prefix
// are one range of each map and come out sorted.
#include "documents/completion_words.h"

#include "documents/word_index.h"

CompletionWords::CompletionWords(const std::vector<std::string>& knownWords,
                                 const std::vector<std::string>& libraryNames) {
    for (const std::string& word : knownWords) fixedSpelling.emplace(FoldAsciiCase(word), word);
    for (const std::string& name : libraryNames) fixedSpelling.emplace(FoldAsciiCase(name), name);
}

// Every source is sorted, so the first names of the merged list are among the first names
// of each source; one more than offered is taken from each, as `typed` itself is left out.
std::vector<std::string> CompletionWords::Complete(
    const std::string& typed, const std::vector<const NameCounts*>& declared) const {
    const std::string prefix = FoldAsciiCase(typed);
    std::map<std::string, std::string> found;
    size_t taken = 0;
    for (auto at = fixedSpelling.lower_bound(prefix);
         at != fixedSpelling.end() && at->first.compare(0, prefix.size(), prefix) == 0 &&
         taken++ <= kMostOffered;
         ++at) {
        found.insert(*at);
    }
    for (const NameCounts* names : declared) {
        taken = 0;
        names->ForEachStartingWith(prefix,
                                   [&](const std::string& folded, const std::string& spelling) {
                                       found.emplace(folded, spelling);
                                       return ++taken <= kMostOffered;
                                   });
    }
    std::vector<std::string> spellings;
    for (const auto& [folded, spelling] : found) {
        if (spellings.size() == kMostOffered) break;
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
