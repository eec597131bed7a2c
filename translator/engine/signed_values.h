// Values that start with a sign written right after "=": the lexer joins the two into one
// "=-" or "=+" token, while a declaration, a default or a loop start means "=" and then a
// negative or positive value.
#pragma once

#include <string>
#include <vector>

#include "engine/expression.h"

// True for "=-" and "=+".
bool IsSignedAssignment(std::string_view token);

// True for "=", "=-" and "=+": the tokens that may start a value.
bool IsAssignment(std::string_view token);

// tokens with the token at index `at`, when it is "=-" or "=+", written as "=" and the sign
// apart; the copy lives in storage. Any other tokens are returned as they are.
TokenSpan WithSignApart(TokenSpan tokens, std::size_t at, std::vector<std::string_view>& storage);
