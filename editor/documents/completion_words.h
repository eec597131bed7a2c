// CompletionWords: which names complete a typed beginning of a word. The installation's
// known words (functions.txt, keywords.txt), the functions of the installed library
// modules and the names declared in the open documents are offered once each, ignoring
// letter case, in the spelling re-casing would give them: a known word's listed spelling
// first, then a library's, then the declaration's.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "documents/declared_names.h"

class CompletionWords {
public:
    static constexpr size_t kMostOffered = 200;

    CompletionWords(const std::vector<std::string>& knownWords,
                    const std::vector<std::string>& libraryNames);

    // The first kMostOffered names whose folded form starts with the folded `typed`, in
    // folded order, without `typed` itself as it is spelled. A longer list helps nobody:
    // typing on narrows it.
    std::vector<std::string> Complete(const std::string& typed,
                                      const std::vector<const NameCounts*>& declared) const;

private:
    std::map<std::string, std::string> fixedSpelling;  // folded -> first listed spelling
};

// Whether the end of `lineBeforeCursor` lies outside strings and comments, read as
// re-casing reads it: quotes pair up and an apostrophe outside a string starts a comment.
bool IsCodeAtEndOf(const std::string& lineBeforeCursor);

// The letters, digits and underscores at the end of `text`.
std::string WordAtEndOf(const std::string& text);
