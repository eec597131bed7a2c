// The statement table: one row per statement keyword, tested in order; a statement whose
// first token is in no row is an expression statement.
#include "engine/dispatch.h"

#include <string_view>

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

// An assignment or a call: the whole statement is one expression. A class body takes no
// empty statement, so a kept comment alone is written there without its ";".
void ExpressionStatement(Statement& statement) {
    ExpressionText text = TranslateExpression(statement.lexer.tokens);
    bool inTypeBody = statement.state.inType && !statement.state.inMethod;
    if (text.code.empty() && inTypeBody) {
        if (!text.comment.empty()) WritePHP(statement.out, text.comment);
        return;
    }
    std::string php = text.Joined();
    if (!php.empty()) WritePHP(statement.out, php + ";");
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

}  // namespace

void DispatchStatement(Statement& statement) {
    const std::string& keyword = statement.lexer.tokens.front();
    for (const StatementRow& row : kStatementTable) {
        if (keyword == row.keyword) {
            row.handler(statement);
            return;
        }
    }
    ExpressionStatement(statement);
}
