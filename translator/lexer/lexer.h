// CLexer turns one line of TolvaBasic into a token list: lower-cased words, numbers, operators
// of one or two characters, string literals rewritten into PHP double-quoted form, and at most
// one trailing comment. It also counts the line's tabs (the frame indents by them) and, when
// asked, the line itself (the frame reports errors by that count).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

class CLexer {
public:
    // The character classes, each an ordered list. Only the first 11 operator characters may
    // be the second character of a two-character operator.
    static constexpr std::string_view operatorChars = "+-*^/%=><:{}[]();&.,#$\\!|~";
    static constexpr std::string_view identStartChars =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_";
    static constexpr std::string_view identChars =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_";
    static constexpr std::string_view numberChars = "0123456789.";
    static constexpr std::size_t kOperatorPairSeconds = 11;

    static bool IsOperatorChar(char c);
    static bool IsNumberChar(char c);
    static bool IsIdentStartChar(char c);

    int tabCount = 0;
    std::string fileName;  // kept for the frame's error reports; the lexer never reads it
    int lineCount = 0;
    std::vector<std::string> tokens;

    // Replaces tokens and tabCount with those of line; countLine advances lineCount first.
    // Ends the run through Die on an unterminated string or an unknown "~" escape.
    int LexLine(const std::string& text, bool slashComments, bool countLine);
    // Turns the tokens of one statement into those that lexing them again, each followed by
    // one space, with "//" comments would give: escapes are rewritten once more and a comment
    // gains "//" and the spaces. Returns false and leaves the tokens alone when a string
    // literal would not lex again as one token; ends the run through Die on a bad escape.
    bool RelexTokens();
    // Only a string literal or a comment may come out of RelexTokens changed; statements
    // without one are ready as they are.
    static bool IsLiteralOrComment(const std::string& token) {
        return token[0] == '"' || token[0] == '\'';
    }
    int TokenAmount() const { return static_cast<int>(tokens.size()); }
    // The token at index, or an empty text when index lies outside the list.
    std::string GetToken(int index) const;
    int GetTabAmount() const { return tabCount; }

private:
    [[noreturn]] void LexicalError(const std::string& message) const;
    std::string RewriteEscapes(std::string_view raw) const;
    bool RelexLiterals(std::size_t first);
    std::size_t SkipCharacters(std::string_view line, std::size_t start);
    std::size_t LexString(std::string_view line, std::size_t start);
    std::size_t LexComment(std::string_view line, std::size_t start, bool slashComments);

    bool lineCounted_ = false;  // the line being lexed was counted
    // The tokens LexLine replaced last: the text being lexed may be one of them, so they live
    // until the line is done. The two lists trade places at every line.
    std::vector<std::string> previousTokens_;
};

// The character classes as flags in one table, so that each test is a single lookup. The
// translator asks these questions of nearly every token, so they are inline.
namespace lexer_chars {

enum Class : unsigned char {
    kOperator = 1,
    kIdentStart = 2,
    kIdent = 4,
    kNumber = 8,
    kPairSecond = 16,  // may follow another operator character in a two-character operator
    kUpper = 32,       // an upper-case letter: words are kept lower-cased
    kSkipped = 64,     // a blank, or a character no rule takes
};

constexpr std::array<unsigned char, 256> BuildClassTable() {
    std::array<unsigned char, 256> table{};
    auto mark = [&table](std::string_view chars, unsigned char flag) {
        for (char c : chars) table[static_cast<unsigned char>(c)] |= flag;
    };
    mark(CLexer::operatorChars, kOperator);
    mark(CLexer::operatorChars.substr(0, CLexer::kOperatorPairSeconds), kPairSecond);
    mark(CLexer::identStartChars, kIdentStart);
    mark(CLexer::identChars, kIdent);
    mark(CLexer::numberChars, kNumber);
    mark("ABCDEFGHIJKLMNOPQRSTUVWXYZ", kUpper);
    // Every other character is skipped, but for the two that open a literal and a comment.
    for (unsigned char& flags : table) {
        if (flags == 0) flags = kSkipped;
    }
    table[static_cast<unsigned char>('"')] = 0;
    table[static_cast<unsigned char>('\'')] = 0;
    return table;
}

inline constexpr std::array<unsigned char, 256> kClassTable = BuildClassTable();

inline unsigned char ClassOf(char c) { return kClassTable[static_cast<unsigned char>(c)]; }

}  // namespace lexer_chars

inline bool CLexer::IsOperatorChar(char c) {
    return lexer_chars::ClassOf(c) & lexer_chars::kOperator;
}
inline bool CLexer::IsNumberChar(char c) { return lexer_chars::ClassOf(c) & lexer_chars::kNumber; }
inline bool CLexer::IsIdentStartChar(char c) {
    return lexer_chars::ClassOf(c) & lexer_chars::kIdentStart;
}
