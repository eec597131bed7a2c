// The statement table: one row per statement keyword; a statement whose first token is in no
// row is an expression statement. Before its handler, a statement is checked against the
// block it stands in, where PHP takes only some statements.
#include "engine/dispatch.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/die.h"
#include "engine/control_flow.h"
#include "engine/declarations.h"
#include "engine/expression.h"
#include "engine/frame.h"
#include "engine/functions.h"
#include "engine/includes.h"
#include "engine/php_line.h"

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
    ExpressionLine line = StartExpressionLine("", statement.tokens);
    if (!line.hasCode && TakesNoStatement(statement.state)) {
        if (!line.comment.empty()) WritePHP(statement.out, line.comment);
        return;
    }
    if (!line.hasCode && line.comment.empty()) return;
    EndExpressionLine(statement.out, line.comment, ";");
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
bool IsOneOf(std::string_view keyword, const std::string_view (&keywords)[N]) {
    return std::find(std::begin(keywords), std::end(keywords), keyword) != std::end(keywords);
}

bool MayStandIn(const SourceBlock* block, std::string_view keyword) {
    if (keyword == "field") return block != nullptr && block->kind == BlockKind::kType;
    if (block == nullptr || keyword.starts_with("//")) return true;
    if (block->kind == BlockKind::kType) return IsOneOf(keyword, kTypeBodyKeywords);
    if (block->kind == BlockKind::kSelect && !block->hasCase) {
        return IsOneOf(keyword, kSelectHeadKeywords);
    }
    return true;
}

void CheckPlacement(const Statement& statement) {
    std::string_view keyword = statement.Token(0);
    if (!MayStandIn(statement.state.blocks.Innermost(), keyword)) {
        DieUnexpectedToken(keyword);
    }
}

// The rows by a hash of a word's length and end characters, which spread the keywords without
// reading all of a statement's first token. Most statements are assignments and calls: they
// are ruled out by an empty slot or one comparison instead of one comparison per row.
class HandlerTable {
public:
    HandlerTable() {
        for (const StatementRow& row : kStatementTable) {
            std::size_t slot = SlotOf(row.keyword);
            while (slots_[slot] != nullptr) slot = (slot + 1) % kSlots;
            slots_[slot] = &row;
        }
    }

    // The handler of the statement word, or nullptr.
    StatementHandler Find(std::string_view word) const {
        for (std::size_t slot = SlotOf(word); slots_[slot] != nullptr; slot = (slot + 1) % kSlots) {
            if (slots_[slot]->keyword == word) return slots_[slot]->handler;
        }
        return nullptr;
    }

private:
    static constexpr std::size_t kSlots = 128;  // well over the rows, so probes stay short

    static std::size_t SlotOf(std::string_view word) {
        if (word.empty()) return 0;
        std::size_t hash = (word.size() * 131 + static_cast<unsigned char>(word.front())) * 131 +
                           static_cast<unsigned char>(word.back());
        return hash % kSlots;
    }

    std::array<const StatementRow*, kSlots> slots_{};
};

}  // namespace

void DispatchStatement(Statement& statement) {
    static const HandlerTable handlers;
    CheckPlacement(statement);
    StatementHandler handler = handlers.Find(statement.tokens.front());
    if (handler == nullptr) return ExpressionStatement(statement);
    handler(statement);
}
