// The buffer in which the declaration, structure and control-flow handlers build the PHP line
// they write next. One buffer serves every such line, so that building a line allocates
// nothing once the buffer has grown; a handler writes each line before it starts the next.
#pragma once

#include <string>
#include <string_view>

inline std::string phpLine;  // use through StartPhpLine

// The buffer, emptied and holding start.
inline std::string& StartPhpLine(std::string_view start) { return phpLine.assign(start); }
