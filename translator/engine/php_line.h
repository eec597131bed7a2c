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

// Writes start, the expression as Joined gives it, and end, as one line.
void WriteExpressionLine(std::ostream& out, std::string_view start, const ExpressionText& text,
                         std::string_view end);
