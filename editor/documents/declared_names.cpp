// A line is cut into words, strings, numbers and single punctuation marks (with "=>" as
// one), up to a comment; statements are split at ";". Each declaring statement is read by
// its form, and items of a list are told apart by commas outside brackets, so that
// "Local a = f(1, 2), b" declares a and b only.
#include "documents/declared_names.h"

#include "documents/word_index.h"

namespace {

// Kind is kWord only when the token starts with a letter or underscore, so a number such as 12abc
// is one kOther token even though digits and letters run together.
struct Token {
    enum Kind { kWord, kOther } kind;
    std::string_view text;
};

bool IsWordStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

// An unclosed string runs to the end of the line, so any apostrophe after its opening quote is
// taken as string text and not as the start of a comment.
size_t EndOfString(std::string_view line, size_t at) {
    const size_t closing = line.find('"', at + 1);
    return closing == std::string_view::npos ? line.size() : closing + 1;
}

size_t EndOfWord(std::string_view line, size_t at) {
    while (at < line.size() && IsNamePart(line[at])) ++at;
    return at;
}

std::vector<Token> Tokens(std::string_view line) {
    std::vector<Token> tokens;
    size_t at = 0;
    // An apostrophe reached here lies outside every string, because strings are skipped whole, so
    // the rest of the line is a comment and is never tokenized.
    while (at < line.size() && line[at] != '\'') {
        const char c = line[at];
        size_t end = at + 1;
        if (c == '"') {
            end = EndOfString(line, at);
        } else if (IsNamePart(c)) {
            end = EndOfWord(line, at);
        } else if (c == '=' && line.substr(at, 2) == "=>") {
            end = at + 2;
        }
        // Spaces and tabs only separate tokens and are dropped; any other single character, such
        // as "(" or ",", becomes its own kOther token.
        if (c != ' ' && c != '\t') {
            tokens.push_back(
                {IsWordStart(c) ? Token::kWord : Token::kOther, line.substr(at, end - at)});
        }
        at = end;
    }
    return tokens;
}

using Statement = std::vector<Token>;

std::vector<Statement> Statements(std::string_view line) {
    // This starts with one empty statement so that tokens before the first ";" have somewhere to
    // go. A line like "a;;b" yields an empty statement in the middle, which AddStatementNames
    // ignores because there is no word at position 0.
    std::vector<Statement> statements(1);
    for (const Token& token : Tokens(line)) {
        if (token.text == ";") {
            statements.emplace_back();
        } else {
            statements.back().push_back(token);
        }
    }
    return statements;
}

bool IsWord(const Statement& statement, size_t at, const char* folded = nullptr) {
    return at < statement.size() && statement[at].kind == Token::kWord &&
           (folded == nullptr || FoldAsciiCase(std::string(statement[at].text)) == folded);
}

void AddWordAt(const Statement& statement, size_t at, std::vector<std::string>& names) {
    if (IsWord(statement, at)) names.emplace_back(statement[at].text);
}

int DepthChange(std::string_view text) {
    if (text == "(" || text == "[") return 1;
    if (text == ")" || text == "]") return -1;
    return 0;
}

// The first word of each item of a comma-separated list that starts at `from`, at the
// bracket depth `depth` (0 for a declaration's items, 1 for a header's parameters).
void AddListItems(const Statement& statement, size_t from, int depth,
                  std::vector<std::string>& names) {
    // itemStart is decided before this token changes the depth, so only a comma at the list's own
    // depth starts a new item. In "Local a = f(1, 2), b" the comma inside f(...) is at depth 1 and
    // is skipped, and b after the second comma is added. For parameters at depth 1, the closing
    // ")" drops level to 0 and ends the loop.
    int level = depth;
    bool itemStart = true;
    for (size_t at = from; at < statement.size() && level >= depth; ++at) {
        if (itemStart && level == depth) AddWordAt(statement, at, names);
        itemStart = level == depth && statement[at].text == ",";
        level += DepthChange(statement[at].text);
    }
}

// The prefix is matched whatever its letter case and is removed only when something follows it, so
// "Tol_Sin" gives "Sin" and a name of just "tol_" stays as it is.
std::string WithoutLibraryPrefix(std::string_view name) {
    if (name.size() > 4 && FoldAsciiCase(std::string(name.substr(0, 4))) == "tol_") {
        name.remove_prefix(4);
    }
    return std::string(name);
}

// Function name([parameter[ = default], ...]) and Method name(...)
void AddRoutine(const Statement& statement, bool withParameters, std::vector<std::string>& names) {
    // A header with no word after the keyword declares nothing, not even parameters.
    if (!IsWord(statement, 1)) return;
    const bool isFunction = IsWord(statement, 0, "function");
    names.push_back(isFunction ? WithoutLibraryPrefix(statement[1].text)
                               : std::string(statement[1].text));
    // Parameters are read only when "(" directly follows the name, and only when variables are
    // wanted, so header reading skips them.
    if (withParameters && statement.size() > 2 && statement[2].text == "(") {
        AddListItems(statement, 3, 1, names);
    }
}

// For [Local] key = ... [=> [Local] value]: only variables the loop itself declares.
void AddLoopVariables(const Statement& statement, std::vector<std::string>& names) {
    // "For Local i = 1 To 10" declares i; "For i = ..." declares nothing, because i belongs to an
    // earlier declaration.
    if (IsWord(statement, 1, "local")) AddWordAt(statement, 2, names);
    for (size_t at = 0; at + 2 < statement.size(); ++at) {
        if (statement[at].text == "=>" && IsWord(statement, at + 1, "local")) {
            AddWordAt(statement, at + 2, names);
        }
    }
}

void AddStatementNames(const Statement& statement, bool withVariables,
                       std::vector<std::string>& names) {
    if (!IsWord(statement, 0)) return;
    const std::string keyword = FoldAsciiCase(std::string(statement[0].text));
    if (keyword == "function" || keyword == "method") {
        AddRoutine(statement, withVariables, names);
    } else if (keyword == "type") {
        AddWordAt(statement, 1, names);
    } else if (keyword == "const" || keyword == "field") {
        AddListItems(statement, 1, 0, names);
    } else if (!withVariables) {
        return;
    } else if (keyword == "local" || keyword == "global") {
        AddListItems(statement, 1, 0, names);
    } else if (keyword == "for") {
        AddLoopVariables(statement, names);
    }
}

// Most lines declare nothing; a line that does starts with a declaring word or holds
// several statements. Looking at that first spares cutting the others into tokens.
bool MayDeclare(std::string_view line) {
    // Any ";" means a later statement on the line may declare, so the whole line is tokenized.
    // This includes a ";" inside a string or comment, which only costs a pass.
    if (line.find(';') != std::string_view::npos) return true;
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos || !IsWordStart(line[start])) return false;
    const std::string word =
        FoldAsciiCase(std::string(line.substr(start, EndOfWord(line, start) - start)));
    for (const char* keyword :
         {"local", "global", "const", "field", "function", "method", "type", "for"}) {
        if (word == keyword) return true;
    }
    return false;
}

void AddLineNames(std::string_view line, bool withVariables, std::vector<std::string>& names) {
    if (!MayDeclare(line)) return;
    for (const Statement& statement : Statements(line)) {
        AddStatementNames(statement, withVariables, names);
    }
}

}  // namespace

bool IsNamePart(char c) { return IsWordStart(c) || (c >= '0' && c <= '9'); }

void AppendDeclaredNames(std::string_view line, std::vector<std::string>& names) {
    AddLineNames(line, true, names);
}

void AppendHeaderNames(std::string_view line, std::vector<std::string>& names) {
    AddLineNames(line, false, names);
}

// Counts are kept per spelling under the folded form: two declarations of Foo and one of FOO share
// one folded entry with counts 2 and 1.
void NameCounts::Add(const std::vector<std::string>& names) {
    for (const std::string& name : names) ++counts[FoldAsciiCase(name)][name];
}

// Names never added are skipped. A spelling whose count drops to 0 is erased, and so is a folded
// entry left with no spelling, so lookups never meet an empty inner map.
void NameCounts::Remove(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const auto folded = counts.find(FoldAsciiCase(name));
        if (folded == counts.end()) continue;
        const auto spelling = folded->second.find(name);
        if (spelling == folded->second.end() || --spelling->second > 0) continue;
        folded->second.erase(spelling);
        if (folded->second.empty()) counts.erase(folded);
    }
}

void NameCounts::ForEachStartingWith(
    const std::string& foldedPrefix,
    const std::function<bool(const std::string&, const std::string&)>& visit) const {
    // Every key that starts with the prefix sorts at or after it and before any key that does not,
    // so the matches are one run from lower_bound.
    for (auto at = counts.lower_bound(foldedPrefix);
         at != counts.end() && at->first.compare(0, foldedPrefix.size(), foldedPrefix) == 0; ++at) {
        // The spelling given is the smallest still-declared spelling in byte order, not the most
        // frequent one.
        if (!visit(at->first, at->second.begin()->first)) return;
    }
}
