// What a statement handler works on: the tokens of exactly one statement (token 0 is the
// keyword that chose the handler), the PHP file being written, the file's block state and the
// translation; and the handlers' ways of building the lines they write. A line is built in the
// translation's one line buffer and written before the next one is started.
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/expression.h"
#include "engine/file_state.h"
#include "engine/frame.h"
#include "engine/translation.h"

struct Statement {
    TokenSpan tokens;
    std::ostream& out;
    FileState& state;
    Translation& translation;
    // The buffer in front of the file being written, when its lines are neither traced nor
    // mapped and so go into it as they stand; nullptr otherwise.
    OutputFileBuffer* plainOut;

    std::size_t Count() const { return tokens.size(); }
    // The token at index, or an empty text past the end of the statement.
    std::string_view Token(std::size_t index) const {
        return index < tokens.size() ? std::string_view(tokens[index]) : std::string_view();
    }
    // The tokens from index to the end of the statement.
    TokenSpan TokensFrom(std::size_t index) const;
    SymbolTables& Symbols() const { return translation.symbols; }
    // The token at index, which must be there, as a name.
    Name NameAt(std::size_t index) const { return translation.symbols.NameOf(tokens[index]); }
    // The source line the statement stands on.
    int Line() const { return translation.position.line; }
    // Writes line through WritePHP into the statement's file. Inline: most lines go into the
    // file's buffer in one piece; more tabs than it takes so, or fewer than none, go the
    // general way.
    void Write(std::string_view line) const {
        auto tabs = static_cast<std::size_t>(translation.tabbedAmount);
        if (plainOut != nullptr && plainOut->TryPutLine(tabs, line)) return;
        WritePHP(translation, out, line);
    }
};

using StatementHandler = void (*)(Statement&);

// Under "-t", an empty line that still carries the statement's trace, for statements that
// write nothing else.
void WriteTraceOnly(const Statement& statement);
// Writes the lines in order; inside an extern block, which declares names without code, only
// the trace. Inline: every declared name writes its line through it.
inline void WriteUnlessExtern(const Statement& statement,
                              std::initializer_list<std::string_view> lines) {
    if (statement.state.inExtern) return WriteTraceOnly(statement);
    for (std::string_view line : lines) statement.Write(line);
}

// The line buffer, emptied and holding start.
inline TextBuffer& StartPhpLine(const Statement& statement, std::string_view start) {
    TextBuffer& line = statement.translation.phpLine;
    line.Clear();
    return line.Append(start);
}

// A variable's name as PHP writes it, after a space.
inline TextBuffer& AppendVariable(TextBuffer& line, std::string_view name) {
    return line.Append(" $").Append(name);
}

// A line that wraps an expression, started: whether the expression gave code, and its kept
// comment, which goes after the code.
struct ExpressionLine {
    bool hasCode;
    std::string_view comment;  // kept until the next expression is translated
};
// Starts the line buffer with start and the expression's code.
ExpressionLine StartExpressionLine(const Statement& statement, std::string_view start,
                                   TokenSpan tokens, bool listAllowed = false);
// Ends the line in the buffer with the comment and end, and writes it.
void EndExpressionLine(const Statement& statement, std::string_view comment, std::string_view end);
