// The statement table: one row per statement keyword, tested in order; a statement whose
// first token is in no row is an expression statement. Before its handler, a statement is
// checked against the block it stands in, where PHP takes only some statements.
#include "engine/dispatch.h"

#include <algorithm>
#include <string_view>

#include "base/die.h"
#include "base/strings.h"
#include "engine/control_flow.h"
#include "engine/declarations.h"
#include "engine/expression.h"
#include "engine/frame.h"
#include "engine/functions.h"
#include "engine/includes.h"

namespace {

struct StatementRow {
    std::string_view keyword;
    StatementHandler handler;
};

// Directly in a class, and in a Select before its first Case, PHP takes no statement, not even
// an empty one.
bool TakesNoStatement(const FileState& state) {
    const SourceBlock* innermost = state.blocks.Innermost();
    bool selectHead =
        innermost != nullptr && innermost->kind == BlockKind::kSelect && !innermost->hasCase;
    return selectHead || (state.inType && !state.inMethod);
}

// An assignment or a call: the whole statement is one expression. Where PHP takes no
// statement, a kept comment alone is written without its ";".
void ExpressionStatement(Statement& statement) {
    ExpressionText text = TranslateExpression(statement.tokens);
    if (text.code.empty() && TakesNoStatement(statement.state)) {
        if (!text.comment.empty()) WritePHP(statement.out, text.comment);
        return;
    }
    std::string php = std::move(text).Joined();
    if (php.empty()) return;
    php += ';';
    WritePHP(statement.out, php);
}

constexpr StatementRow kStatementTable[] = {
    {"include", IncludeStatement},
    {"print", PrintStatement},
    {"function", FunctionStatement},
    {"endfunction", EndFunctionStatement},
    {"method", MethodStatement},
    {"endmethod", EndMethodStatement},
    {"return", ReturnStatement},
    {"type", TypeStatement},
    {"endtype", EndTypeStatement},
    {"until", UntilStatement},
    {"repeat", RepeatStatement},
    {"forever", ForeverStatement},
    {"while", WhileStatement},
    {"wend", WendStatement},
    {"if", IfStatement},
    {"elseif", ElseIfStatement},
    {"else", ElseStatement},
    {"endif", EndIfStatement},
    {"select", SelectStatement},
    {"endselect", EndSelectStatement},
    {"case", CaseStatement},
    {"default", DefaultStatement},
    {"for", ForStatement},
    {"next", NextStatement},
    {"field", DeclarationStatement},
    {"local", DeclarationStatement},
    {"global", DeclarationStatement},
    {"const", DeclarationStatement},
    {"public", PublicStatement},
    {"private", PrivateStatement},
    {"end", EndStatement},
    {"exit", ExitStatement},
    {"continue", ContinueStatement},
    {"extern", ExternStatement},
    {"endextern", EndExternStatement},
};

// Directly in a class PHP takes only members. The headers and closers listed beside them
// report a misplacement themselves.
constexpr std::string_view kTypeBodyKeywords[] = {
    "field", "const", "method", "public", "private", "endtype", "type", "endfunction", "endmethod",
};
// Between "switch {" and its first label PHP takes nothing.
constexpr std::string_view kSelectHeadKeywords[] = {"case", "default", "endselect"};

template <std::size_t N>
bool IsOneOf(const std::string& keyword, const std::string_view (&keywords)[N]) {
    return std::find(std::begin(keywords), std::end(keywords), keyword) != std::end(keywords);
}

bool MayStandIn(const SourceBlock* block, const std::string& keyword) {
    if (keyword == "field") return block != nullptr && block->kind == BlockKind::kType;
    if (block == nullptr || keyword.rfind("//", 0) == 0) return true;
    if (block->kind == BlockKind::kType) return IsOneOf(keyword, kTypeBodyKeywords);
    if (block->kind == BlockKind::kSelect && !block->hasCase) {
        return IsOneOf(keyword, kSelectHeadKeywords);
    }
    return true;
}

void CheckPlacement(const Statement& statement) {
    const std::string& keyword = statement.Token(0);
    if (!MayStandIn(statement.state.blocks.Innermost(), keyword)) {
        Die("Unexpected '" + ReportedText(keyword) + "' token");
    }
}

}  // namespace

void DispatchStatement(Statement& statement) {
    CheckPlacement(statement);
    const std::string& keyword = statement.tokens.front();
    for (const StatementRow& row : kStatementTable) {
        // The first character rules out most rows before the texts are compared.
        if (keyword.front() == row.keyword.front() && keyword == row.keyword) {
            row.handler(statement);
            return;
        }
    }
    ExpressionStatement(statement);
}
