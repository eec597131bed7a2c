// Lexer turns one line of TolvaBasic into a token list: lower-cased words, numbers, operators
// of one or two characters, string literals rewritten into PHP double-quoted form, and at most
// one trailing comment. It also counts the line's tabs (the frame indents by them) and, when
// asked, the line itself (the frame reports errors by that count).
// Tokens are views into text the lexer keeps: a copy of the line, its words lower-cased in
// place (or the line itself, lexed where it stands), and the few tokens that are made anew. They
// stay valid until the second lexing after the one that made them. Each token also carries what the
// lexer knows of it: its kind, and for a word its number in the translation's name table, so that
// no one hashes it again.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lexer/name_table.h"

enum class TokenKind : std::uint8_t { kWord, kNumber, kOperator, kString, kComment, kOther };

// A token is its text, which it is as a view, with its kind; a word the lexer numbered also
// carries its number in the lexer's name table.
struct Token : std::string_view {
    Token() = default;
    // A token made of text alone: its kind read from its first character, and no number.
    Token(std::string_view text);  // NOLINT: a text stands for the token it is
    Token(const char* text) : Token(std::string_view(text)) {}
    Token(std::string_view text, TokenKind kind) : std::string_view(text), kind(kind) {}

    std::uint32_t name = NameTable::kAbsent;  // of a word: its number among the names
    TokenKind kind = TokenKind::kOther;
};

// A view of consecutive tokens of a statement.
using TokenSpan = std::span<const Token>;

// A comment as a statement's tokens hold it: "//" and what follows. Inline, and without a
// call to compare: every token of every expression is asked.
inline bool IsSlashComment(std::string_view token) {
    return token.size() >= 2 && token[0] == '/' && token[1] == '/';
}

class Lexer {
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
    std::string fileName;  // named by the reports of a counted line
    int lineCount = 0;
    std::vector<Token> tokens;
    // What the last line lexed holds, noted on the way: a ";" splits it into statements, and a
    // comment, or a string literal whose escapes left a "~" or a backslash before its closing
    // quote, comes out of RelexTokens changed, so that its statement must be lexed again. Other
    // literals lex again as themselves.
    bool holdsSemicolon = false;
    bool changesWhenRelexed = false;
    // The table each word read is numbered in, once, as it is read: a word new to it is
    // added. Without a table words are not numbered.
    NameTable* names = nullptr;

    // Starts on another file: no line counted yet, no tokens. The buffers stay, grown as they
    // are.
    void Restart(std::string file) {
        fileName = std::move(file);
        lineCount = 0;
        tabCount = 0;
        tokens.clear();
    }
    // Replaces tokens and tabCount with those of line; countLine advances lineCount first.
    // Ends the run through Die on an unterminated string or an unknown "~" escape.
    void LexLine(std::string_view text, bool slashComments, bool countLine);
    // LexLine of a counted line without "//" comments, lexed where it stands: its words are
    // lowered in place, and its tokens view it. The character after it must be a line feed
    // or a NUL, which continue no token, and kLinePadding bytes after it must be readable.
    // Inline: the frame lexes every line so.
    void LexLineInPlace(std::span<char> text) {
        StartText();
        Lex(text.data(), text.size(), false, true);
    }
    static constexpr std::size_t kLinePadding = 8;
    // Takes the tokens of one statement (they may be this lexer's own) and turns them into
    // those that lexing them again, each followed by one space, with "//" comments would give:
    // escapes are rewritten once more and a comment gains "//" and the spaces. Returns false,
    // with the statement's tokens as they were, when a string literal would not lex again as
    // one token; ends the run through Die on a bad escape.
    bool RelexTokens(TokenSpan statement);
    // Only a string literal or a comment may come out of RelexTokens changed; statements
    // without one are ready as they are.
    static bool IsLiteralOrComment(std::string_view token) {
        return token[0] == '"' || token[0] == '\'';
    }

private:
    // What the tokens view. Neither part moves the characters it holds while tokens are
    // made: the line is copied in once, and a deque keeps its strings where they are. The
    // strings are kept from lexing to lexing and written anew, so that making a token
    // allocates nothing once they have grown.
    struct Text {
        std::unique_ptr<char[]> line;  // words lower-cased, a NUL after the last character
        std::size_t capacity = 0;      // of line; it only grows
        std::deque<std::string> made;  // literals with escapes rewritten, comments
        std::size_t madeCount = 0;     // of the strings of made, those of the last lexing
    };

    [[noreturn]] void LexicalError(const std::string& message) const;
    // The text of the lexing before last is taken over: no token views it any more.
    void StartText() {
        current_ ^= 1;
        texts_[current_].madeCount = 0;
    }
    char* CopyLine(std::string_view text);
    void Lex(char* line, std::size_t size, bool slashComments, bool countLine);
    std::string& MakeToken();
    std::size_t AddToken(const char* line, std::size_t start, std::size_t end, TokenKind kind) {
        tokens.emplace_back(std::string_view(line + start, end - start), kind);
        return end;
    }
    // Inline: most tokens are words.
    [[gnu::always_inline]] inline std::size_t AddWord(char* line, std::size_t start);
    std::string_view RewriteEscapes(std::string_view raw);
    bool RelexLiterals(std::size_t first);
    std::size_t LexString(std::string_view line, std::size_t start);
    std::size_t LexComment(std::string_view line, std::size_t start, bool slashComments);

    bool lineCounted_ = false;  // the line being lexed was counted
    // The text of the tokens, and the text before: the line being lexed may be one of its
    // tokens, so it lives until the line is done. The two take turns.
    Text texts_[2];
    int current_ = 0;
    std::vector<Token> statement_;  // RelexTokens' copy of the statement's tokens
};

// The character classes as flags in one table, so that each test is a single lookup. The
// translator asks these questions of nearly every token, so they are inline.
namespace lexer_chars {

enum Class : unsigned char {
    kOperator = 1,
    kIdentStart = 2,
    kNumber = 4,
    kPairSecond = 8,  // may follow another operator character in a two-character operator
    kSkipped = 16,    // a blank, or a character no rule takes
};

constexpr std::array<unsigned char, 256> BuildClassTable() {
    std::array<unsigned char, 256> table{};
    auto mark = [&table](std::string_view chars, unsigned char flag) {
        for (char c : chars) table[static_cast<unsigned char>(c)] |= flag;
    };
    mark(Lexer::operatorChars, kOperator);
    mark(Lexer::operatorChars.substr(0, Lexer::kOperatorPairSeconds), kPairSecond);
    mark(Lexer::identStartChars, kIdentStart);
    mark(Lexer::numberChars, kNumber);
    // Every other character is skipped, but for the two that open a literal and a comment.
    for (unsigned char& flags : table) {
        if (flags == 0) flags = kSkipped;
    }
    table[static_cast<unsigned char>('"')] = 0;
    table[static_cast<unsigned char>('\'')] = 0;
    return table;
}

inline constexpr std::array<unsigned char, 256> kClassTable = BuildClassTable();

constexpr unsigned char ClassOf(char c) { return kClassTable[static_cast<unsigned char>(c)]; }

}  // namespace lexer_chars

inline bool Lexer::IsOperatorChar(char c) {
    return lexer_chars::ClassOf(c) & lexer_chars::kOperator;
}
inline bool Lexer::IsNumberChar(char c) { return lexer_chars::ClassOf(c) & lexer_chars::kNumber; }
inline bool Lexer::IsIdentStartChar(char c) {
    return lexer_chars::ClassOf(c) & lexer_chars::kIdentStart;
}
