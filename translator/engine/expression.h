// Expression translation: a token list to PHP text. Operators are rewritten ("&" joins
// strings, the backslash and ":" access members) and every identifier is resolved against
// the symbol tables to be written as PHP needs it: "$" variables, upper-case constants,
// "tol_" library functions, members after "->" and "::".
#pragma once

#include <span>
#include <string>
#include <string_view>

// A view of consecutive tokens of a statement.
using TokenSpan = std::span<const std::string_view>;

// An expression's PHP with its kept comment apart, so that a statement can place the comment
// where it changes nothing: a comment alone is an empty expression plus the comment.
struct ExpressionText {
    std::string code;     // ends in the separator of its last token
    std::string comment;  // a block comment (only under "-c"), or ""
    // The code followed by the comment and one space, as MainParse gives them.
    std::string Joined() &&;  // moves the code out
};

// The tokens are as the lexer makes them: no word, number or operator holds a blank.
// Ends the run with "Identifier not found - " for a name it cannot resolve, and with
// "Unexpected 'x' token" or "Unexpected end of line" for an expression out of shape;
// listAllowed lets commas separate items outside brackets too, as in a Print.
ExpressionText TranslateExpression(TokenSpan tokens, bool listAllowed = false);

// Appends the code of TranslateExpression(tokens, listAllowed) to line and returns its comment:
// an expression's PHP needs no string of its own.
std::string AppendExpressionCode(std::string& line, TokenSpan tokens, bool listAllowed = false);

// Appends a kept comment to the code before it, with one space after it; nothing for "".
void AppendComment(std::string& line, const std::string& comment);

// Appends what MainParseRequired gives to line.
void AppendRequiredExpression(std::string& line, TokenSpan tokens);

// TranslateExpression(tokens).Joined().
std::string MainParse(TokenSpan tokens);

// MainParse of tokens that must give some PHP (a condition, a bound, a value): a result
// without code (empty, or a comment only) is reported as "Unexpected end of line", since the
// PHP around it could not run.
std::string MainParseRequired(TokenSpan tokens);
