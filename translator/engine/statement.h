// What a statement handler works on: the tokens of exactly one statement (token 0 is the
// keyword that chose the handler), the PHP file being written and the file's block state; and
// the dispatch that hands a statement to its handler.
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/expression.h"
#include "engine/file_state.h"

struct Statement {
    TokenSpan tokens;
    std::ostream& out;
    FileState& state;

    std::size_t Count() const { return tokens.size(); }
    // The token at index, or an empty text past the end of the statement.
    std::string_view Token(std::size_t index) const;
    // The tokens from index to the end of the statement.
    TokenSpan TokensFrom(std::size_t index) const;
};

using StatementHandler = void (*)(Statement&);

// Hands the statement to the handler of its keyword, or translates it as an expression
// statement when token 0 is no statement keyword.
void DispatchStatement(Statement& statement);

// Under "-t", an empty line that still carries the statement's trace, for statements that
// write nothing else.
void WriteTraceOnly(std::ostream& out);
// Writes the lines in order; inside an extern block, which declares names without code, only
// the trace.
void WriteUnlessExtern(const Statement& statement, std::initializer_list<std::string_view> lines);
