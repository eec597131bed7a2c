// Token access for statement handlers.
#include "engine/statement.h"

#include "base/settings.h"
#include "engine/frame.h"

std::string_view Statement::Token(std::size_t index) const {
    return index < tokens.size() ? tokens[index] : std::string_view();
}

TokenSpan Statement::TokensFrom(std::size_t index) const {
    if (index >= tokens.size()) return {};
    return tokens.subspan(index);
}

void WriteTraceOnly(std::ostream& out) {
    if (doTrace == 1) WritePHP(out, "");
}

void WriteUnlessExtern(const Statement& statement, std::initializer_list<std::string_view> lines) {
    if (statement.state.inExtern) {
        WriteTraceOnly(statement.out);
        return;
    }
    for (std::string_view line : lines) WritePHP(statement.out, line);
}
