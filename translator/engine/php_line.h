// The buffer in which the declaration, structure and control-flow handlers build the PHP line
// they write next. One buffer serves every such line, so that building a line allocates
// nothing once the buffer has grown; a handler writes each line before it starts the next.
#pragma once

#include <string>
#include <string_view>

#include "engine/expression.h"

inline std::string phpLine;  // use through StartPhpLine

// The buffer, emptied and holding start.
inline std::string& StartPhpLine(std::string_view start) { return phpLine.assign(start); }

// Appends the expression's code and kept comment as ExpressionText::Joined gives them.
void AppendJoined(std::string& line, const ExpressionText& text);
