// The buffer in which the declaration, structure and control-flow handlers build the PHP line
// they write next. One buffer serves every such line, so that building a line allocates
// nothing once the buffer has grown; a handler writes each line before it starts the next.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "engine/expression.h"

inline std::string phpLine;  // use through StartPhpLine

// The buffer, emptied and holding start.
inline std::string& StartPhpLine(std::string_view start) { return phpLine.assign(start); }

// A variable's name as PHP writes it, after a space.
inline std::string& AppendVariable(std::string& line, std::string_view name) {
    return line.append(" $").append(name);
}

// A line that wraps an expression, started: whether the expression gave code, and its kept
// comment, which goes after the code.
struct ExpressionLine {
    bool hasCode;
    std::string comment;
};
// Starts the buffer with start and the expression's code.
ExpressionLine StartExpressionLine(std::string_view start, TokenSpan tokens,
                                   bool listAllowed = false);
// Ends the line in the buffer with the comment and end, and writes it.
void EndExpressionLine(std::ostream& out, const std::string& comment, std::string_view end);
