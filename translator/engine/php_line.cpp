// Lines that wrap an expression, built in the handlers' shared buffer.
#include "engine/php_line.h"

#include "engine/frame.h"

ExpressionLine StartExpressionLine(std::string_view start, TokenSpan tokens, bool listAllowed) {
    std::string& line = StartPhpLine(start);
    std::string comment = AppendExpressionCode(line, tokens, listAllowed);
    return ExpressionLine{line.size() > start.size(), std::move(comment)};
}

void EndExpressionLine(std::ostream& out, const std::string& comment, std::string_view end) {
    AppendComment(phpLine, comment);
    phpLine += end;
    WritePHP(out, phpLine);
}
