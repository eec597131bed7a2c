// Lexer: the tokens of source lines under both comment flags, tab and line counting, every
// escape of string literals, statement tokens made ready without lexing them again, the two lexical
// errors with the position they report, a line that is one of the lexer's own tokens, and token
// access out of range.
#include "lexer/lexer.h"

#include <gtest/gtest.h>

#include "base/die.h"
#include "test_support.h"

namespace {

using namespace std::string_literals;
using Tokens = std::vector<std::string>;

Tokens Texts(const Lexer& lexer) { return Tokens(lexer.tokens.begin(), lexer.tokens.end()); }

Tokens Lex(const std::string& line, bool slashComments) {
    Lexer lexer;
    lexer.LexLine(line, slashComments, true);
    return Texts(lexer);
}

struct LexCase {
    std::string line;
    Tokens tokens;
};

// Lines whose tokens do not depend on the comment flag.
const LexCase kLines[] = {
    {"", {}},
    {" \t \t", {}},
    {"x=-1", {"x", "=-", "1"}},
    {"x = -1", {"x", "=", "-", "1"}},
    {"a===b", {"a", "==", "=", "b"}},
    {"a!==b", {"a", "!=", "=", "b"}},
    {"a<>b", {"a", "<>", "b"}},
    {"a<=b>=c->d::e=>f", {"a", "<=", "b", ">=", "c", "->", "d", "::", "e", "=>", "f"}},
    {"a.b", {"a", ".", "b"}},
    {"x..y", {"x", "..", "y"}},
    {".5 + 1.2.3", {".5", "+", "1.2.3"}},
    {"Foo_Bar1 = 2abc", {"foo_bar1", "=", "2", "abc"}},
    {"_X9", {"_x9"}},
    {"f((a))", {"f", "(", "(", "a", ")", ")"}},
    {"a+(b)", {"a", "+", "(", "b", ")"}},
    {"a[1]=2", {"a", "[", "1", "]", "=", "2"}},
    {"{{}}", {"{{", "}", "}"}},
    {"=(", {"=", "("}},
    {"a?b", {"a", "b"}},
    {"Print a ~~", {"print", "a", "~", "~"}},
    {"a&&b", {"a", "&", "&", "b"}},
    {"2--1+-2-+3++4", {"2", "-", "-", "1", "+", "-", "2", "-", "+", "3", "+", "+", "4"}},
    {"a&-b&&+c||-d|+e",
     {"a", "&", "-", "b", "&", "&", "+", "c", "|", "|", "-", "d", "|", "+", "e"}},
    {"a->b-=c*-d", {"a", "->", "b", "-=", "c", "*-", "d"}},
    {"a||b", {"a", "|", "|", "b"}},
    {"obj\\field", {"obj", "\\", "field"}},
    {"#$!%^", {"#", "$", "!%", "^"}},
    {"a;b", {"a", ";", "b"}},
    {"x=", {"x", "="}},
    {"MiXeD_Case9 ZZ", {"mixed_case9", "zz"}},
    {"a // b", {"a", "//", "b"}},
    {"x = \"a\\\"b\"", {"x", "=", "\"a\\\"b\""}},
    {"\"\"", {"\"\""}},
    {"x=\"\"", {"x", "=", "\"\""}},
    {"Print \"It's\"", {"print", "\"It's\""}},
    {"\"a;b\" ; c", {"\"a;b\"", ";", "c"}},
    {"\"$name <b> \\ caf\xC3\xA9\"", {"\"$name <b> \\ caf\xC3\xA9\""}},
    {"a\r", {"a"}},
    {"a\xC3\xA9"
     "b",
     {"a", "b"}},
    {"1\0+\x7f"
     "2"s,
     {"1", "+", "2"}},
};

TEST(LexLine, SplitsLinesIntoTokensUnderEitherCommentFlag) {
    for (const LexCase& c : kLines) {
        EXPECT_EQ(Lex(c.line, true), c.tokens) << "'" << c.line << "' with //";
        EXPECT_EQ(Lex(c.line, false), c.tokens) << "'" << c.line << "' with '";
    }
}

TEST(LexLine, EndsTheLineWithOneCommentTokenMarkedByTheFlag) {
    EXPECT_EQ(Lex("Print \"It's\" ' Note", true), (Tokens{"print", "\"It's\"", "// Note "}));
    EXPECT_EQ(Lex("Print \"It's\" ' Note", false), (Tokens{"print", "\"It's\"", "' Note "}));
    EXPECT_EQ(Lex("'a \"b ' c", true), (Tokens{"//a \"b ' c "}));
    EXPECT_EQ(Lex("x ' note\r", false), (Tokens{"x", "' note\r "}));
    EXPECT_EQ(Lex("x'", true), (Tokens{"x", "// "}));
}

TEST(LexLine, CountsEveryTabOfTheLine) {
    Lexer lexer;
    const std::pair<std::string, int> cases[] = {
        {"", 0},
        {"\t\tx", 2},
        {"\tx = \"a\tb\"\t' c\td", 4},
        {"\t \t", 2},
    };
    for (const auto& [line, tabs] : cases) {
        lexer.LexLine(line, true, true);
        EXPECT_EQ(lexer.tabCount, tabs) << line;
    }
}

TEST(LexLine, CountsOnlyLinesLexedWithTheCountFlag) {
    Lexer lexer;
    EXPECT_EQ(lexer.lineCount, 0);
    lexer.LexLine("a", false, true);
    lexer.LexLine("b", true, false);
    lexer.LexLine("", false, true);
    lexer.LexLine("c", false, false);
    lexer.LexLine("d", true, true);
    EXPECT_EQ(lexer.lineCount, 3);
}

TEST(LexLine, RewritesEveryEscapeOfAStringLiteral) {
    const std::pair<std::string, std::string> escapes[] = {
        {"~~", "~"},      {"~<", "&lt;"},  {"~>", "&gt;"}, {"~b", "<br />"}, {"~h", "<hr />"},
        {"~s", "&nbsp;"}, {"~n", "\\n"},   {"~r", "\\r"},  {"~t", "\\t"},    {"~v", "\\v"},
        {"~f", "\\f"},    {"~\\", "\\\\"}, {"~$", "\\$"},  {"~q", "\\\""},
    };
    for (const auto& [source, php] : escapes) {
        EXPECT_EQ(Lex("\"a" + source + "z\"", true), Tokens{"\"a" + php + "z\""}) << source;
    }
    EXPECT_EQ(Lex("\"~b~~~q\"", true), Tokens{"\"<br />~\\\"\""});
}

// The tokens of a line, made ready as a statement, equal those of the statement's text lexed
// again with "//" comments, escapes of escapes included.
TEST(RelexTokens, GivesWhatLexingTheJoinedTokensAgainGives) {
    const std::string lines[] = {
        "Print \"a~~n\" + \"~~~~$\" ' It's ~~ \"done\"",
        "x = \"a\\\"b\" + \"~q~~q\"",
        "x = \"a~\\b\" + \"~~\\\"\"",
        "a = \"\" + \"~b\"\t' c\td",
        "If a<>b Then c=-1.5 ' ?> x",
        "Local r = x * y, items[]",
        "'",
    };
    for (const std::string& line : lines) {
        Lexer first;
        first.LexLine(line, false, true);
        std::string text;
        for (std::string_view token : first.tokens) text.append(token).append(" ");
        Lexer again;
        again.LexLine(text, true, false);
        ASSERT_TRUE(first.RelexTokens(first.tokens)) << line;
        EXPECT_EQ(Texts(first), Texts(again)) << line;
    }
}

TEST(LexLine, LexesOneOfItsOwnTokens) {
    Lexer lexer;
    lexer.LexLine("' a longer comment \"b\"", false, true);
    lexer.LexLine(lexer.tokens[0], true, false);
    EXPECT_EQ(Texts(lexer), Tokens{"// a longer comment \"b\"  "});
}

// A line lexed where it stands: its words are lowered in it, the tokens view it, and the
// lexer notes a ";" and what lexing a statement again would change as it meets them: a
// comment, or a literal whose escapes leave a "~" or a backslash before its closing quote.
TEST(LexLine, LexesALineInPlaceAndNotesWhatItHolds) {
    std::string text = "\t\tTotal = Price ' note\n";
    text.append(Lexer::kLinePadding, '\0');
    Lexer lexer;
    lexer.LexLineInPlace(std::span<char>(text.data(), text.find('\n')));
    EXPECT_EQ(Texts(lexer), (Tokens{"total", "=", "price", "' note "}));
    EXPECT_EQ(text.substr(0, text.find('\n')), "\t\ttotal = price ' note");
    EXPECT_EQ(lexer.tokens[0].data(), text.data() + 2) << "a view of the line itself";
    EXPECT_EQ(lexer.tabCount, 2);
    EXPECT_EQ(lexer.lineCount, 1);
    EXPECT_FALSE(lexer.holdsSemicolon);
    EXPECT_TRUE(lexer.changesWhenRelexed);
    const std::pair<std::string, std::pair<bool, bool>> cases[] = {
        {"a = 1; b = 2", {true, false}},
        {"Print \"x;\"", {false, false}},
        {"Print \"a~n~q\" & \"b\\\"\"", {false, false}},
        {"Print \"a~~n\"", {false, true}},
        {"Print \"a~~~q\"", {false, true}},
        {"a = 1", {false, false}},
    };
    for (const auto& [line, holds] : cases) {
        lexer.LexLine(line, false, false);
        EXPECT_EQ(lexer.holdsSemicolon, holds.first) << line;
        EXPECT_EQ(lexer.changesWhenRelexed, holds.second) << line;
        Lexer again;
        again.LexLine(line, false, false);
        bool same = again.RelexTokens(again.tokens) && Texts(again) == Texts(lexer);
        EXPECT_EQ(!same, holds.second) << line;
    }
}

// Tokens live until the second lexing after the one that made them, also when the line after
// them is longer than any before.
TEST(LexLine, KeepsTheTokensOfTheLineBefore) {
    Lexer lexer;
    lexer.LexLine("Alpha \"b~~\" ' c", false, true);
    std::vector<Token> before = lexer.tokens;
    lexer.LexLine(std::string(5000, 'x') + " = Beta", false, true);
    EXPECT_EQ(Tokens(before.begin(), before.end()), (Tokens{"alpha", "\"b~\"", "' c "}));
    EXPECT_EQ(lexer.tokens.size(), 3u);
    EXPECT_EQ(lexer.tokens[2], "beta");
}

// Every token carries its kind, and a word, when the lexer has a name table, its number there:
// a word new to the table is added, a word met before keeps its number. A statement made ready
// for its handler keeps them.
TEST(TokenKnowledge, KindAndNameNumberTravelWithTheTokens) {
    NameTable names;
    names.Add(HashedName("print"));
    names.Add(HashedName("local"));
    Lexer lexer;
    lexer.names = &names;
    lexer.LexLine("PRINT Total + 1.5 & \"s\" total ' note", false, true);
    constexpr std::uint32_t kNone = NameTable::kAbsent;
    struct Expected {
        std::string text;
        TokenKind kind;
        std::uint32_t name;
    };
    const Expected expected[] = {
        {"print", TokenKind::kWord, 0},     {"total", TokenKind::kWord, 2},
        {"+", TokenKind::kOperator, kNone}, {"1.5", TokenKind::kNumber, kNone},
        {"&", TokenKind::kOperator, kNone}, {"\"s\"", TokenKind::kString, kNone},
        {"total", TokenKind::kWord, 2},     {"' note ", TokenKind::kComment, kNone},
    };
    ASSERT_EQ(lexer.tokens.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Token& token = lexer.tokens[i];
        EXPECT_EQ(std::string(token), expected[i].text);
        EXPECT_EQ(token.kind, expected[i].kind) << expected[i].text;
        EXPECT_EQ(token.name, expected[i].name) << expected[i].text;
    }
    EXPECT_EQ(names.Size(), 3u);
    EXPECT_EQ(names.Name(2), "total");
    std::vector<Token> statement(lexer.tokens.begin(), lexer.tokens.end());
    Lexer statementLexer;
    ASSERT_TRUE(statementLexer.RelexTokens(statement));
    EXPECT_EQ(statementLexer.tokens[0].name, 0u);
    EXPECT_EQ(statementLexer.tokens[1].name, 2u);
    EXPECT_EQ(statementLexer.tokens.back().kind, TokenKind::kComment);
    EXPECT_EQ(std::string(statementLexer.tokens.back()), "// note   ");
}

// A token made of text alone, as handlers make "=" and signs: its kind from its first
// character, and no number.
TEST(TokenKnowledge, AMadeTokenReadsItsKindFromItsText) {
    const std::pair<std::string_view, TokenKind> cases[] = {
        {"name", TokenKind::kWord},   {"_x", TokenKind::kWord},    {"7", TokenKind::kNumber},
        {".", TokenKind::kNumber},    {"=", TokenKind::kOperator}, {"\"a\"", TokenKind::kString},
        {"' c", TokenKind::kComment}, {"?", TokenKind::kOther},
    };
    for (const auto& [text, kind] : cases) {
        Token token(text);
        EXPECT_EQ(token.kind, kind) << text;
        EXPECT_EQ(token.name, NameTable::kAbsent) << text;
    }
}

// The position the frame has noted before the line is lexed.
const ErrorPosition kNoted{"noted.tol", 9};

class LexicalError : public testing::Test {};

TEST_F(LexicalError, ACountedLineNamesItself) {
    const std::pair<std::string, std::string> cases[] = {
        {"x = \"abc", "String missing double quote"},
        {"\"abc\\\"", "String missing double quote"},
        {"\"", "String missing double quote"},
        {"x = \"a\" & \"b", "String missing double quote"},
        {"\"~z\"", "Unknown escape character"},
        {"\"~B\"", "Unknown escape character"},
        {"\"ab~\"", "Unknown escape character"},
    };
    for (const auto& [line, message] : cases) {
        Lexer lexer;
        lexer.fileName = "site/main.tol";
        lexer.LexLine("ok", false, true);
        lexer.LexLine("ok", false, true);
        EXPECT_EQ(ReportOf([&] { lexer.LexLine(line, false, true); }, kNoted),
                  Report(message, "site/main.tol", 3))
            << line;
    }
}

TEST_F(LexicalError, AStatementLexedAgainNamesThePositionNotedBefore) {
    Lexer lexer;
    lexer.fileName = "site/main.tol";
    lexer.LexLine("\"~~x\"", false, true);
    ASSERT_EQ(Texts(lexer), Tokens{"\"~x\""});
    EXPECT_EQ(ReportOf([&] { lexer.LexLine(lexer.tokens[0], true, false); }, kNoted),
              Report("Unknown escape character", "noted.tol", 9));
}

TEST_F(LexicalError, AContinuationLineNamesThePositionNotedBefore) {
    Lexer lexer;
    lexer.fileName = "site/main.tol";
    lexer.LexLine("a ~~", false, true);
    EXPECT_EQ(ReportOf([&] { lexer.LexLine("\"open", true, false); }, kNoted),
              Report("String missing double quote", "noted.tol", 9));
}

TEST_F(LexicalError, AStatementMadeReadyNamesThePositionNotedBefore) {
    Lexer lexer;
    lexer.fileName = "site/main.tol";
    lexer.LexLine("Print \"~~x\"", false, true);
    EXPECT_EQ(ReportOf([&] { lexer.RelexTokens(lexer.tokens); }, kNoted),
              Report("Unknown escape character", "noted.tol", 9));
}

}  // namespace
