// The keyword table and dispatch. A statement's first token is looked up once per statement,
// so the lookup hashes a word's length and end characters only: most statements are
// assignments and calls, ruled out by an empty slot or one comparison. Before its handler, a
// statement is checked against the block it stands in, where PHP takes only some statements.
#include "engine/keywords.h"

#include <array>

#include "base/die.h"
#include "engine/expression.h"
#include "engine/statements.h"

namespace {

using enum Placement;

// Include, Print and Exit also stand in expressions, where PHP reads them alike; the other
// statement words PHP would reject there or take for undefined constants.
constexpr Keyword kKeywords[] = {
    {"include", IncludeStatement, true, kBody},
    {"print", PrintStatement, true, kBody},
    {"function", FunctionStatement, false, kBody},
    {"endfunction", EndFunctionStatement, false, kAlsoInType},
    {"method", MethodStatement, false, kAlsoInType},
    {"endmethod", EndMethodStatement, false, kAlsoInType},
    {"return", ReturnStatement, false, kBody},
    {"type", TypeStatement, false, kAlsoInType},
    {"endtype", EndTypeStatement, false, kAlsoInType},
    {"until", UntilStatement, false, kBody},
    {"repeat", RepeatStatement, false, kBody},
    {"forever", ForeverStatement, false, kBody},
    {"while", WhileStatement, false, kBody},
    {"wend", WendStatement, false, kBody},
    {"if", IfStatement, false, kBody},
    {"elseif", ElseIfStatement, false, kBody},
    {"else", ElseStatement, false, kBody},
    {"endif", EndIfStatement, false, kBody},
    {"select", SelectStatement, false, kBody},
    {"endselect", EndSelectStatement, false, kAlsoBeforeCase},
    {"case", CaseStatement, false, kAlsoBeforeCase},
    {"default", DefaultStatement, false, kAlsoBeforeCase},
    {"for", ForStatement, false, kBody},
    {"next", NextStatement, false, kBody},
    {"field", DeclarationStatement, false, kOnlyInType},
    {"local", DeclarationStatement, false, kBody},
    {"global", DeclarationStatement, false, kBody},
    {"const", DeclarationStatement, false, kAlsoInType},
    {"public", PublicStatement, false, kAlsoInType},
    {"private", PrivateStatement, false, kAlsoInType},
    {"end", EndStatement, false, kBody},
    {"exit", ExitStatement, true, kBody},
    {"continue", ContinueStatement, false, kBody},
    {"extern", ExternStatement, false, kBody},
    {"endextern", EndExternStatement, false, kBody},
    // Read by the frame and by the For statement, never dispatched.
    {"inlinephp", nullptr, false, kBody},
    {"endinlinephp", nullptr, false, kBody},
    {"to", nullptr, false, kBody},
    {"step", nullptr, false, kBody},
    {"eachin", nullptr, false, kBody},
    // Values and words that PHP reads in expressions as they stand.
    {"as", nullptr, true, kBody},
    {"true", nullptr, true, kBody},
    {"false", nullptr, true, kBody},
    {"null", nullptr, true, kBody},
    {"array", nullptr, true, kBody},
    {"isset", nullptr, true, kBody},
    {"unset", nullptr, true, kBody},
    {"empty", nullptr, true, kBody},
    {"self", nullptr, true, kBody},
};

constexpr std::size_t kSlots = 128;  // well over the keywords, so probes stay short

constexpr std::size_t SlotOf(std::string_view word) {
    if (word.empty()) return 0;
    std::size_t hash = (word.size() * 131 + static_cast<unsigned char>(word.front())) * 131 +
                       static_cast<unsigned char>(word.back());
    return hash % kSlots;
}

using KeywordIndex = std::array<const Keyword*, kSlots>;

constexpr KeywordIndex BuildIndex() {
    KeywordIndex slots{};
    for (const Keyword& keyword : kKeywords) {
        std::size_t slot = SlotOf(keyword.word);
        while (slots[slot] != nullptr) slot = (slot + 1) % kSlots;
        slots[slot] = &keyword;
    }
    return slots;
}

constexpr KeywordIndex kIndex = BuildIndex();

inline const Keyword* Lookup(std::string_view word) {
    for (std::size_t slot = SlotOf(word); kIndex[slot] != nullptr; slot = (slot + 1) % kSlots) {
        if (kIndex[slot]->word == word) return kIndex[slot];
    }
    return nullptr;
}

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
    ExpressionLine line = StartExpressionLine(statement, "", statement.tokens);
    if (!line.hasCode && TakesNoStatement(statement.state)) {
        if (!line.comment.empty()) statement.Write(line.comment);
        return;
    }
    if (!line.hasCode && line.comment.empty()) return;
    EndExpressionLine(statement, line.comment, ";");
}

// A statement that starts with no keyword is placed like an ordinary one; a comment alone
// stands anywhere.
bool MayStandIn(const SourceBlock* block, const Keyword* keyword, std::string_view first) {
    Placement placement = keyword != nullptr ? keyword->placement : Placement::kBody;
    bool inType = block != nullptr && block->kind == BlockKind::kType;
    if (placement == Placement::kOnlyInType) return inType;
    if (block == nullptr || IsSlashComment(first)) return true;
    if (inType) return placement == Placement::kAlsoInType;
    if (block->kind == BlockKind::kSelect && !block->hasCase) {
        return placement == Placement::kAlsoBeforeCase;
    }
    return true;
}

}  // namespace

std::span<const Keyword> Keywords() { return kKeywords; }

const Keyword* FindKeyword(std::string_view word) { return Lookup(word); }

std::uint32_t KeywordNumber(std::string_view word) {
    return static_cast<std::uint32_t>(Lookup(word) - kKeywords);
}

// The words of the keyword table are the first a translation numbers, in the table's order: a
// word the lexer numbered is its keyword's place in the table, or no keyword. Only a word that
// no lexer numbered is looked up.
void DispatchStatement(Statement& statement) {
    const Token& first = statement.tokens.front();
    const Keyword* keyword = nullptr;
    if (first.name < std::size(kKeywords)) {
        keyword = &kKeywords[first.name];
    } else if (first.name == NameTable::kAbsent && first.kind == TokenKind::kWord) {
        keyword = Lookup(first);
    }
    if (!MayStandIn(statement.state.blocks.Innermost(), keyword, first)) {
        DieUnexpectedToken(first);
    }
    if (keyword == nullptr || keyword->handler == nullptr) return ExpressionStatement(statement);
    keyword->handler(statement);
}
