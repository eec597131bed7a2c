// Values of declarations, parameter defaults and loop starts. A value may start with a sign
// written right after "=": the lexer joins the two into one "=-" or "=+" token, while the
// statement means "=" and then a negative or positive value. And some values PHP fixes when
// it reads a class or a function, not when the code runs: parameter defaults, field values
// and type constants, where variables, "this" and calls cannot stand.
#pragma once

#include <string_view>
#include <vector>

#include "engine/expression.h"
#include "engine/symbols.h"

// True for "=-" and "=+".
bool IsSignedAssignment(std::string_view token);

// True for "=", "=-" and "=+": the tokens that may start a value.
bool IsAssignment(std::string_view token);

// tokens with the token at index `at`, when it is "=-" or "=+", written as "=" and the sign
// apart; the copy lives in storage. Any other tokens are returned as they are.
TokenSpan WithSignApart(TokenSpan tokens, std::size_t at, std::vector<Token>& storage);

// Ends the translation with "Unexpected 'x' token" at the first token of value that PHP
// would refuse in a value it fixes on reading: a variable of the current scope, "this", or a
// function.
void RequireConstantValue(const SymbolTables& symbols, TokenSpan value);
