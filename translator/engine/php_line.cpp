// Appending an expression to the shared line buffer of the statement handlers.
#include "engine/php_line.h"

void AppendJoined(std::string& line, const ExpressionText& text) {
    line += text.code;
    if (text.comment.empty()) return;
    line += text.comment;
    line += ' ';
}
