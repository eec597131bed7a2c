// Token access and line building for statement handlers.
#include "engine/statement.h"

TokenSpan Statement::TokensFrom(std::size_t index) const {
    // An index past the end, which subspan does not accept, gives an empty span instead.
    if (index >= tokens.size()) return {};
    return tokens.subspan(index);
}

void WriteTraceOnly(const Statement& statement) {
    // An empty line written through Write still carries the statement's trace; without trace set
    // nothing is written.
    if (statement.translation.settings.trace) statement.Write("");
}

ExpressionLine StartExpressionLine(const Statement& statement, std::string_view start,
                                   TokenSpan tokens, bool listAllowed) {
    TextBuffer& line = StartPhpLine(statement, start);
    std::string_view comment =
        AppendExpressionCode(statement.translation, line, tokens, listAllowed);
    // hasCode is true only when the line grew past start, that is, when the expression appended
    // code.
    return ExpressionLine{line.Size() > start.size(), comment};
}

void EndExpressionLine(const Statement& statement, std::string_view comment, std::string_view end) {
    TextBuffer& line = statement.translation.phpLine;
    AppendComment(line, comment);
    line.Append(end);
    statement.Write(line);
}
