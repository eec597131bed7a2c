// Lexer: one source line to a token list, in one pass over the line as it stands. The character
// at each position picks the rule: comment, string literal, identifier, number, operator, blank,
// anything else (dropped). Most tokens are views of the lexer's copy of the line.
#include "lexer/lexer.h"

#include <algorithm>

#include "base/die.h"
#include "base/hashed_name.h"

using namespace lexer_chars;

namespace {

// Replacement text of "~" followed by c, or "" when c is no escape letter.
std::string_view EscapeText(char c) {
    switch (c) {
        case '~': return "~";
        case '<': return "&lt;";
        case '>': return "&gt;";
        case 'b': return "<br />";
        case 'h': return "<hr />";
        case 's': return "&nbsp;";
        case 'n': return "\\n";
        case 'r': return "\\r";
        case 't': return "\\t";
        case 'v': return "\\v";
        case 'f': return "\\f";
        case '\\': return "\\\\";
        case '$': return "\\$";
        case 'q': return "\\\"";
        default: return {};
    }
}

// Every word character lowered, and NUL for every other character, so that one lookup per
// character both finds a word's end and lowers the word.
constexpr std::array<char, 256> BuildLoweredWordChars() {
    std::array<char, 256> table{};
    for (char c : Lexer::identChars) {
        bool upper = c >= 'A' && c <= 'Z';
        table[static_cast<unsigned char>(c)] = upper ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return table;
}

constexpr std::array<char, 256> kLoweredWordChars = BuildLoweredWordChars();

// The lexer's copy of the line is followed by a NUL. It continues no word or number and is
// no second character of an operator, so those scans stop at the line's end without counting.
constexpr char kLineEnd = '\0';
static_assert(kLoweredWordChars[static_cast<unsigned char>(kLineEnd)] == '\0');
static_assert(!(ClassOf(kLineEnd) & (kNumber | kPairSecond)));

// The end of the word that starts at start, lowered on the way: names and keywords are
// compared without regard to case.
std::size_t LowerWord(char* line, std::size_t start) {
    std::size_t end = start;
    for (char c; (c = kLoweredWordChars[static_cast<unsigned char>(line[end])]) != '\0'; ++end) {
        line[end] = c;
    }
    return end;
}

// The kind of a token by its first character, as lexing it would give. A comment that a
// statement's lexing made ("//" and the rest) reads as the operator it starts with.
TokenKind KindOf(std::string_view text) {
    if (text.empty()) return TokenKind::kOther;
    unsigned char charClass = ClassOf(text[0]);
    if (charClass & kIdentStart) return TokenKind::kWord;
    if (charClass & kNumber) return TokenKind::kNumber;
    if (charClass & kOperator) return TokenKind::kOperator;
    if (text[0] == '"') return TokenKind::kString;
    if (text[0] == '\'') return TokenKind::kComment;
    return TokenKind::kOther;
}

std::size_t NumberEnd(const char* line, std::size_t start) {
    std::size_t end = start + 1;
    while (ClassOf(line[end]) & kNumber) ++end;
    return end;
}

// The double quote that closes the literal opened at open, or npos: a double quote closes it
// unless a backslash stands right before it.
std::size_t ClosingQuote(std::string_view text, std::size_t open) {
    std::size_t end = open;
    do {
        end = text.find('"', end + 1);
    } while (end != std::string_view::npos && text[end - 1] == '\\');
    return end;
}

// What one pass over a literal finds: its closing quote (npos when it has none), the tabs in it
// and whether it holds a "~". Most literals are short, and three searches of the library would
// cost more than the pass.
struct LiteralScan {
    std::size_t end = std::string_view::npos;
    int tabs = 0;
    bool escapes = false;
};

LiteralScan ScanLiteral(std::string_view line, std::size_t open) {
    LiteralScan scan;
    for (std::size_t at = open + 1; at < line.size(); ++at) {
        char c = line[at];
        if (c == '"' && line[at - 1] != '\\') {
            scan.end = at;
            break;
        }
        scan.tabs += c == '\t';
        scan.escapes |= c == '~';
    }
    return scan;
}

// A literal lexes again as itself when its first closing quote is its last character.
bool ClosesAtEnd(std::string_view literal) {
    std::size_t end = ClosingQuote(literal, 0);
    return end != std::string_view::npos && end + 1 == literal.size();
}

// A sign after "+", "-", "&" or "|" belongs to the operand that follows: joined, "2--1" would
// read as a decrement and "a&-b" as a bitwise and.
bool StartsOperand(char first, char second) {
    bool sign = second == '+' || second == '-';
    return sign && (first == '+' || first == '-' || first == '&' || first == '|');
}

// An operator is one character, or two where the second may follow another and the first is
// no bracket. A "." starts a number, never an operator.
std::size_t OperatorEnd(const char* line, std::size_t start) {
    char c = line[start];
    char next = line[start + 1];
    bool isBracket = c == '(' || c == ')' || c == '[' || c == ']';
    bool pairs = (ClassOf(next) & kPairSecond) && !isBracket && !StartsOperand(c, next);
    return start + (pairs ? 2 : 1);
}

}  // namespace

Token::Token(std::string_view text) : Token(text, KindOf(text)) {}

// The frame notes the position only after a line is lexed, so a counted line names itself
// here. A statement lexed again belongs to the line the frame has noted already.
void Lexer::LexicalError(const std::string& message) const {
    if (lineCounted_) DieAt(ErrorPosition{fileName, lineCount}, message);
    Die(message);
}

// The literal raw with its escapes rewritten, made as a token of its own. The text between
// escapes is copied in one piece.
std::string_view Lexer::RewriteEscapes(std::string_view raw) {
    std::string& literal = MakeToken();
    for (std::size_t at = 0;;) {
        std::size_t tilde = std::min(raw.find('~', at), raw.size());
        literal.append(raw.substr(at, tilde - at));
        if (tilde == raw.size()) return literal;
        std::string_view text = tilde + 1 < raw.size() ? EscapeText(raw[tilde + 1]) : "";
        if (text.empty()) LexicalError("Unknown escape character");
        literal.append(text);
        at = tilde + 2;
    }
}

// Words, numbers and operators lex again as themselves, so most statements are ready as they
// are. The statement is copied first: it may be this lexer's own tokens, whose text then
// lives on as the text before.
bool Lexer::RelexTokens(TokenSpan statement) {
    statement_.assign(statement.begin(), statement.end());
    tokens.swap(statement_);
    StartText();
    auto first = std::find_if(tokens.begin(), tokens.end(),
                              [](std::string_view token) { return IsLiteralOrComment(token); });
    return first == tokens.end() || RelexLiterals(static_cast<std::size_t>(first - tokens.begin()));
}

// An empty string for a token of the current lexing to be written into; it stays where it is
// until the lexing after next.
std::string& Lexer::MakeToken() {
    Text& text = texts_[current_];
    if (text.madeCount == text.made.size()) text.made.emplace_back();
    std::string& token = text.made[text.madeCount++];
    token.clear();
    return token;
}

// The copy is what the tokens view; the NUL after it ends the scans of words and numbers. The
// buffer holds kLinePadding bytes more, all set, so that a word's prefix is read in one load.
char* Lexer::CopyLine(std::string_view text) {
    Text& current = texts_[current_];
    if (text.size() >= current.capacity) {
        current.capacity = std::max(text.size() + 1, 2 * current.capacity);
        current.line = std::make_unique<char[]>(current.capacity + kLinePadding);
    }
    char* copy = current.line.get();
    std::copy(text.begin(), text.end(), copy);
    copy[text.size()] = kLineEnd;
    return copy;
}

// The tokens from the first literal or comment on; a comment is always the last token.
bool Lexer::RelexLiterals(std::size_t first) {
    auto from = tokens.begin() + static_cast<std::ptrdiff_t>(first);
    if (!std::all_of(from, tokens.end(), [](std::string_view token) {
            return token[0] != '"' || ClosesAtEnd(token);
        })) {
        return false;
    }
    lineCounted_ = false;
    for (auto token = from; token != tokens.end(); ++token) {
        if ((*token)[0] == '"' && token->find('~') != std::string_view::npos) {
            *token = Token(RewriteEscapes(*token), TokenKind::kString);
        } else if ((*token)[0] == '\'') {
            std::string& comment = MakeToken();
            comment.append("//").append(token->substr(1)).append("  ");
            *token = Token(comment, TokenKind::kComment);
        }
    }
    return true;
}

// A word is numbered as it stands in the line, which is padded: each piece of it is hashed
// in one load.
inline std::size_t Lexer::AddWord(char* line, std::size_t start) {
    std::size_t end = LowerWord(line, start);
    std::string_view text(line + start, end - start);
    Token& word = tokens.emplace_back(text, TokenKind::kWord);
    if (names != nullptr) word.name = names->FindOrAdd(HashedPaddedName(text));
    return end;
}

// Words are lowered in the lexer's copy of the line.
void Lexer::LexLine(std::string_view text, bool slashComments, bool countLine) {
    StartText();  // text may view the text before, which lives on
    Lex(CopyLine(text), text.size(), slashComments, countLine);
}

// Blanks, words, numbers and operators make up most lines: they are lexed here, the rest by
// the functions this one calls. Most lines start with their indentation, taken in one run.
void Lexer::Lex(char* copy, std::size_t size, bool slashComments, bool countLine) {
    if (countLine) ++lineCount;
    lineCounted_ = countLine;
    tabCount = 0;
    tokens.clear();
    holdsSemicolon = changesWhenRelexed = false;
    std::string_view line(copy, size);
    std::size_t p = 0;
    while (p < size && copy[p] == '\t') ++p;
    int tabs = static_cast<int>(p);
    while (p < line.size()) {
        unsigned char charClass = ClassOf(copy[p]);
        if (charClass & kSkipped) {
            // Blanks separate tokens; every other character that starts no token is dropped.
            tabs += copy[p] == '\t';
            ++p;
        } else if (charClass & kIdentStart) {
            p = AddWord(copy, p);
        } else if (charClass & kNumber) {
            p = AddToken(copy, p, NumberEnd(copy, p), TokenKind::kNumber);
        } else if (charClass & kOperator) {
            holdsSemicolon |= copy[p] == ';';
            p = AddToken(copy, p, OperatorEnd(copy, p), TokenKind::kOperator);
        } else if (copy[p] == '"') {
            p = LexString(line, p);
        } else {
            changesWhenRelexed = true;
            p = LexComment(line, p, slashComments);
        }
    }
    tabCount += tabs;
}

std::size_t Lexer::LexString(std::string_view line, std::size_t start) {
    LiteralScan scan = ScanLiteral(line, start);
    std::size_t end = scan.end;
    if (end == std::string_view::npos) LexicalError("String missing double quote");
    std::string_view literal = line.substr(start, end + 1 - start);
    tabCount += scan.tabs;
    std::string_view text = literal;
    if (scan.escapes) {
        text = RewriteEscapes(literal);
        changesWhenRelexed |= text.find('~') != std::string_view::npos || !ClosesAtEnd(text);
    }
    tokens.emplace_back(text, TokenKind::kString);
    return end + 1;
}

// A comment is the rest of the line and one space, the form the generated PHP has always shown.
std::size_t Lexer::LexComment(std::string_view line, std::size_t start, bool slashComments) {
    std::string_view rest = line.substr(start + 1);
    tabCount += static_cast<int>(std::count(rest.begin(), rest.end(), '\t'));
    std::string& comment = MakeToken();
    comment.append(slashComments ? "//" : "'").append(rest).append(" ");
    tokens.emplace_back(comment, TokenKind::kComment);
    return line.size();
}
