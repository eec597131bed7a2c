// Lexer: one source line to a token list. The rules are tried in a fixed order at every
// position: comment, string literal, identifier, number, operator, blank, anything else
// (dropped). The line gets one space appended first, so every token ends before the line does.
#include "lexer/lexer.h"

#include <algorithm>
#include <array>

#include "base/die.h"
#include "base/strings.h"

namespace {

enum CharClass : unsigned char {
    kOperator = 1,
    kIdentStart = 2,
    kIdent = 4,
    kNumber = 8,
    kPairSecond = 16,  // may follow another operator character in a two-character operator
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
    return table;
}

constexpr std::array<unsigned char, 256> kClassTable = BuildClassTable();

bool Has(char c, CharClass flag) { return kClassTable[static_cast<unsigned char>(c)] & flag; }

// Replacement text of "~" followed by c, or nullptr when c is no escape letter.
const char* EscapeText(char c) {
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
        default: return nullptr;
    }
}

}  // namespace

// The frame notes the position only after a line is lexed, so a counted line names itself
// here. A statement lexed again belongs to the line the frame has noted already.
void CLexer::LexicalError(const std::string& message) const {
    if (lineCounted_) SetErrorPosition(fileName, lineCount);
    Die(message);
}

std::string CLexer::RewriteEscapes(const std::string& raw) const {
    std::string literal;
    literal.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '~') {
            literal += raw[i];
            continue;
        }
        const char* text = i + 1 < raw.size() ? EscapeText(raw[i + 1]) : nullptr;
        if (text == nullptr) LexicalError("Unknown escape character");
        literal += text;
        ++i;
    }
    return literal;
}

namespace {

std::size_t SpanOf(const std::string& line, std::size_t start, CharClass flag) {
    std::size_t end = start + 1;
    while (end < line.size() && Has(line[end], flag)) ++end;
    return end;
}

// A literal lexes again as itself when its first closing quote is its last character.
bool ClosesAtEnd(const std::string& literal) {
    for (std::size_t p = 1; p < literal.size(); ++p) {
        if (literal[p] == '"' && literal[p - 1] != '\\') return p + 1 == literal.size();
    }
    return false;
}

}  // namespace

// Words, numbers and operators lex again as themselves; a comment is always the last token.
bool CLexer::RelexTokens() {
    if (!std::all_of(tokens.begin(), tokens.end(), [](const std::string& token) {
            return token[0] != '"' || ClosesAtEnd(token);
        })) {
        return false;
    }
    lineCounted_ = false;
    for (std::string& token : tokens) {
        if (token[0] == '"' && token.find('~') != std::string::npos) {
            token = RewriteEscapes(token);
        } else if (token[0] == '\'') {
            token.replace(0, 1, "//");
            token += "  ";
        }
    }
    return true;
}

bool CLexer::IsOperatorChar(char c) { return Has(c, kOperator); }
bool CLexer::IsNumberChar(char c) { return Has(c, kNumber); }
bool CLexer::IsIdentStartChar(char c) { return Has(c, kIdentStart); }

std::string CLexer::GetToken(int index) const {
    if (index < 0 || index >= TokenAmount()) return std::string();
    return tokens[static_cast<std::size_t>(index)];
}

// The line is copied into a buffer kept from line to line, so that lexing allocates nothing
// but the tokens that do not fit into a string's own storage.
int CLexer::LexLine(const std::string& text, bool slashComments, bool countLine) {
    if (countLine) ++lineCount;
    lineCounted_ = countLine;
    line_.assign(text);  // before the tokens go: text may be one of them
    line_ += ' ';
    const std::string& line = line_;
    tabCount = static_cast<int>(std::count(line.begin(), line.end(), '\t'));
    tokens.clear();
    std::size_t p = 0;
    while (p < line.size()) {
        char c = line[p];
        if (c == '\'') {
            tokens.push_back((slashComments ? "//" : "'") + line.substr(p + 1));
            break;
        }
        if (c == '"') {
            p = LexString(line, p);
        } else if (Has(c, kIdentStart)) {
            std::size_t end = SpanOf(line, p, kIdent);
            LowerInPlace(tokens.emplace_back(line, p, end - p));
            p = end;
        } else if (Has(c, kNumber)) {
            std::size_t end = SpanOf(line, p, kNumber);
            tokens.emplace_back(line, p, end - p);
            p = end;
        } else if (Has(c, kOperator)) {
            p = LexOperator(line, p);
        } else {
            ++p;  // blanks separate tokens; every other character is dropped
        }
    }
    return TokenAmount();
}

// A double quote closes the literal unless a backslash stands right before it. The appended
// space at the very end of the line is never part of a literal.
std::size_t CLexer::LexString(const std::string& line, std::size_t start) {
    std::size_t last = line.size() - 1;
    std::size_t p = start + 1;
    while (true) {
        if (p >= last) LexicalError("String missing double quote");
        if (line[p] == '"' && line[p - 1] != '\\') break;
        ++p;
    }
    tokens.push_back(RewriteEscapes(line.substr(start, p + 1 - start)));
    return p + 1;
}

namespace {

// A sign after "+", "-", "&" or "|" belongs to the operand that follows: joined, "2--1" would
// read as a decrement and "a&-b" as a bitwise and.
bool StartsOperand(char first, char second) {
    bool sign = second == '+' || second == '-';
    return sign && (first == '+' || first == '-' || first == '&' || first == '|');
}

}  // namespace

std::size_t CLexer::LexOperator(const std::string& line, std::size_t start) {
    char c = line[start];
    bool isBracket = c == '(' || c == ')' || c == '[' || c == ']';
    bool pairs = !isBracket && start + 1 < line.size() && Has(line[start + 1], kPairSecond) &&
                 !StartsOperand(c, line[start + 1]);
    std::size_t length = pairs ? 2 : 1;
    tokens.emplace_back(line, start, length);
    return start + length;
}
