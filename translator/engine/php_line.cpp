// The shared line buffer of the statement handlers.
#include "engine/php_line.h"

std::string& StartPhpLine(std::string_view start) {
    static std::string line;
    line.assign(start);
    return line;
}

void AppendJoined(std::string& line, const ExpressionText& text) {
    line += text.code;
    if (text.comment.empty()) return;
    line += text.comment;
    line += ' ';
}
