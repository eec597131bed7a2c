// Lines that wrap an expression, built in the handlers' shared buffer.
#include "engine/php_line.h"

#include "engine/frame.h"

void WriteExpressionLine(std::ostream& out, std::string_view start, const ExpressionText& text,
                         std::string_view end) {
    std::string& line = StartPhpLine(start);
    text.AppendTo(line);
    line += end;
    WritePHP(out, line);
}
