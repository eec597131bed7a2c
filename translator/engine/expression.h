// Expression translation: a token list to PHP text. Operators are rewritten ("&" joins
// strings, the backslash and ":" access members) and every identifier is resolved against
// the translation's symbol tables to be written as PHP needs it: "$" variables, upper-case
// constants, "tol_" library functions, members after "->" and "::".
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/text_buffer.h"
#include "lexer/lexer.h"

struct Translation;

// Appends the expression's PHP code to line (it ends in the separator of its last token) and
// returns its kept comment apart, a block comment under "-c" or else "", so that a statement
// can place the comment where it changes nothing: a comment alone is an empty expression plus
// the comment. The code needs no string of its own; the comment is kept by the translation
// until the next expression is translated.
// The tokens are as the lexer makes them: no word, number or operator holds a blank.
// Ends the run with "Identifier not found - " for a name it cannot resolve, and with
// "Unexpected 'x' token" or "Unexpected end of line" for an expression out of shape;
// listAllowed lets commas separate items outside brackets too, as in a Print.
std::string_view AppendExpressionCode(Translation& translation, TextBuffer& line, TokenSpan tokens,
                                      bool listAllowed = false);

// Appends a kept comment to the code before it, with one space after it; nothing for "".
void AppendComment(TextBuffer& line, std::string_view comment);

// Appends what MainParseRequired gives to line.
void AppendRequiredExpression(Translation& translation, TextBuffer& line, TokenSpan tokens);
// The same, telling also whether the expression is one variable, field or element alone, which
// PHP can bind by reference so that what is written to it lasts.
void AppendRequiredExpression(Translation& translation, TextBuffer& line, TokenSpan tokens,
                              bool& isVariable);

// The expression's code followed by its kept comment and one space, if it has one.
std::string MainParse(Translation& translation, TokenSpan tokens);

// MainParse of tokens that must give some PHP (a condition, a bound, a value): a result
// without code (empty, or a comment only) is reported as "Unexpected end of line", since the
// PHP around it could not run.
std::string MainParseRequired(Translation& translation, TokenSpan tokens);

// The arguments of a call, "(" and ")" included, as PHP reads them after the name of what is
// called: commas separate them there and nowhere else.
std::string MainParseArguments(Translation& translation, TokenSpan tokens);
