// Control flow. Every opener pushes a block of the file, which only its own closer may close;
// the If and loop blocks also open variable blocks of the current scope, so that a variable
// declared inside a block is gone after it.
#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>
#include <vector>

#include "base/die.h"
#include "base/strings.h"
#include "engine/expression.h"
#include "engine/keywords.h"
#include "engine/statements.h"
#include "engine/values.h"
#include "lexer/lexer.h"

namespace {

const std::uint32_t kLocal = KeywordNumber("local");
const std::uint32_t kEachIn = KeywordNumber("eachin");
const std::uint32_t kTo = KeywordNumber("to");
const std::uint32_t kStep = KeywordNumber("step");

// What a For statement writes besides a header: an EachIn loop that walks an array by its keys
// writes its own lines around the header, binding the element variable to each element at
// the start of the body.
struct ForLoopFrame {
    int walk = 0;                 // the number of a walk by keys ("$EachIn" and it), or 0
    std::string_view collection;  // the array it walks, in the translation's expression text
    std::string_view key;         // its key variable, or "" for one of its own
    std::string_view element;     // its element variable
    bool letGo = false;           // the element variable is let go of after the loop
    std::string after;            // a line after the closing "}" of another loop, or ""
};

// Appends to header the PHP loop header of a For statement from the tokens after "for",
// without its "{"; or, for a walk by keys, leaves the header to around.
void CreateForLoopBody(Translation& translation, TokenSpan parts, TextBuffer& header,
                       ForLoopFrame& around);

[[noreturn]] void Unexpected(const Statement& statement) { DieUnexpectedToken(statement.Token(0)); }

void OpenBlock(Statement& statement, BlockKind kind) {
    statement.state.blocks.Open(kind, statement.Line());
    statement.Symbols().CurrentScope().OpenBlock();
}

// Closes the innermost block of the file, which must be of kind, and its variable block.
void CloseBlock(Statement& statement, BlockKind kind) {
    statement.state.blocks.Close(kind, statement.Token(0));
    statement.Symbols().CurrentScope().CloseBlock();
}

// The innermost block, which must be of kind and still open.
SourceBlock& Innermost(const Statement& statement, BlockKind kind) {
    if (!statement.state.blocks.InnermostIs(kind)) Unexpected(statement);
    return *statement.state.blocks.Innermost();
}

// The If that an ElseIf or Else continues: one whose Else has not come yet.
void RequireIfBeforeElse(const Statement& statement) {
    if (Innermost(statement, BlockKind::kIf).pastElse) Unexpected(statement);
}

// Writes start, the condition after the keyword and end as one line.
void WriteConditionLine(const Statement& statement, std::string_view start, std::string_view end) {
    TextBuffer& line = StartPhpLine(statement, start);
    AppendRequiredExpression(statement.translation, line, statement.TokensFrom(1));
    line.Append(end);
    statement.Write(line);
}

void WriteLines(const Statement& statement, std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) statement.Write(line);
}

std::size_t Find(TokenSpan tokens, std::size_t from, const char* text) {
    for (std::size_t i = from; i < tokens.size(); ++i) {
        if (tokens[i] == text) return i;
    }
    return tokens.size();
}

std::size_t IndexOfKeyword(TokenSpan tokens, std::size_t from, std::uint32_t keyword) {
    for (std::size_t i = from; i < tokens.size(); ++i) {
        if (IsKeyword(tokens[i], keyword)) return i;
    }
    return tokens.size();
}

TokenSpan Slice(TokenSpan tokens, std::size_t from, std::size_t to) {
    if (from >= to) return {};
    return tokens.subspan(from, to - from);
}

// The loop variable must be a variable of the current scope, written with its "$": any other
// name cannot be assigned in PHP.
// A loop writes its variables as "$name", where PHP takes only a name.
void RequireVariableName(std::string_view name) {
    if (name.empty() || !Lexer::IsIdentStartChar(name[0])) DieUnexpectedToken(name);
}

void RequireLoopVariable(const SymbolTables& symbols, const Token& name) {
    if (!symbols.CurrentScope().Contains(symbols.NumberOf(name))) {
        Die("Identifier not found - " + ReportedText(name));
    }
}

// "this" is a method's object, which cannot be assigned.
void RejectThis(SymbolTables& symbols, const Token& name) {
    if (name == "this") symbols.RejectReservedWord(Name{name, symbols.ThisName()});
}

// start To end [Step step]; without "To" the start tokens are also the end. The values are
// translated into the header in their order; the step, written last, decides the comparison
// written before the end, which a negative step turns around in place.
void CountingLoop(Translation& translation, TextBuffer& header, TokenSpan parts, std::size_t p,
                  const Token& name) {
    std::size_t to = IndexOfKeyword(parts, p, kTo);
    std::size_t step = IndexOfKeyword(parts, p, kStep);
    header.Append("for ($").Append(name).Append(" = ");
    AppendRequiredExpression(translation, header, Slice(parts, p, std::min(to, step)));
    if (to < parts.size()) p = to + 1;
    step = IndexOfKeyword(parts, p, kStep);
    header.Append(";$").Append(name);
    std::size_t comparison = header.Size() + 1;
    header.Append(" <= ");
    AppendRequiredExpression(translation, header, Slice(parts, p, step));
    TextBuffer& stepText = translation.expressionText;
    stepText.Clear();
    if (step < parts.size()) {
        AppendRequiredExpression(translation, stepText, Slice(parts, step + 1, parts.size()));
    }
    bool down = !stepText.Empty() && stepText.View()[0] == '-';
    if (down) header.From(comparison)[0] = '>';
    RequireLoopVariable(translation.symbols, name);
    header.Append(";$").Append(name).Append("=$").Append(name);
    if (stepText.Empty()) {
        header.Append("+1");
    } else {
        header.Append(down ? "" : " +").Append(stepText);  // a negative step brings its sign
    }
    header.Append(")");
}

// The index of the ")" that closes the "(" at tokens[0], or tokens.size() when none does.
std::size_t ClosingOf(TokenSpan tokens) {
    int depth = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i] == "(") ++depth;
        if (tokens[i] == ")" && --depth == 0) return i;
    }
    return tokens.size();
}

// PHP's walk reads "(items)" as the variable items: parentheses around the whole collection
// are dropped, so that it is walked as the variable it is. A comment after it stays.
TokenSpan WithoutOuterParentheses(TokenSpan tokens, std::vector<Token>& storage) {
    bool comment = !tokens.empty() && IsSlashComment(tokens.back());
    TokenSpan code = tokens.first(tokens.size() - (comment ? 1 : 0));
    TokenSpan inner = code;
    while (inner.size() > 2 && inner.front() == "(" && ClosingOf(inner) == inner.size() - 1) {
        inner = inner.subspan(1, inner.size() - 2);
    }
    if (inner.size() == code.size()) return tokens;
    storage.assign(inner.begin(), inner.end());
    if (comment) storage.push_back(tokens.back());
    return storage;
}

// The key variable (empty when the loop has none) and the element variable of an EachIn loop,
// and whether the element variable is let go of after the loop.
struct EachInNames {
    std::string_view key;
    std::string_view element;
    bool letGo = false;
};

// An element variable that the loop declares (or that no name of the scope holds) would stay a
// reference into the array after the loop, where a later variable of the same name, or
// another EachIn over the array, would write into it: it is let go of.
EachInNames ReadEachInNames(SymbolTables& symbols, TokenSpan parts, std::size_t arrow,
                            const Token& name, bool declares) {
    if (arrow == parts.size()) {
        RequireLoopVariable(symbols, name);
        return EachInNames{{}, name, declares};
    }
    std::string_view beforeLast = parts[parts.size() - 2];
    const Token& value = parts.back();
    if (beforeLast != "local" && beforeLast != "=>") Die("Unknown end of EachIn loop");
    RejectThis(symbols, value);
    RequireVariableName(value);
    bool letGo = beforeLast == "local" || !symbols.CurrentScope().Contains(symbols.NumberOf(value));
    if (beforeLast == "local") symbols.RegisterVariable(symbols.NameOf(value));
    RequireLoopVariable(symbols, name);
    return EachInNames{name, value, letGo};
}

// A collection that no variable holds (a call's result, a literal) belongs to the walk alone:
// PHP walks it by reference, and the element variable stands for each element in turn.
void WalkByReference(TextBuffer& header, ForLoopFrame& around, std::string_view collection,
                     const EachInNames& names) {
    header.Append("foreach (").Append(collection).Append(" as ");
    if (!names.key.empty()) header.Append("$").Append(names.key).Append(" => ");
    header.Append("&$").Append(names.element).Append(")");
    if (names.letGo) around.after.append("unset($").append(names.element).append(");");
}

// PHP's own walk by reference follows the variable that holds the array, and starts again from
// the first element when the array it holds is replaced by a copy, which happens when the loop
// changes the array while a copy of it exists (a function called from the loop walks it too,
// or the loop adds to it after copying it). So a walk over a variable, a field or an element
// goes over the keys the array has when the walk begins, each once, through a reference to
// the collection ("$EachIn" and the loop's number); the element variable is bound to each
// element that is still there, so that assigning to it changes the array. The reference is
// let go of after the loop, as PHP's walk lets go of its own.
void WalkByKeys(Translation& translation, ForLoopFrame& around, std::string_view collection,
                const EachInNames& names) {
    around.walk = ++translation.eachInLoops;
    around.collection = collection;
    around.key = names.key;
    around.element = names.element;
    around.letGo = names.letGo;
}

// The names a walk by keys writes: the reference it walks through and its key variable.
class WalkNames {
public:
    explicit WalkNames(const ForLoopFrame& walk)
        : number_(digits_, std::to_chars(digits_, std::end(digits_), walk.walk).ptr),
          key_(walk.key) {}
    WalkNames(const WalkNames&) = delete;
    WalkNames& operator=(const WalkNames&) = delete;
    TextBuffer& AppendWalk(TextBuffer& line) const {
        return line.Append("$EachIn").Append(number_);
    }
    TextBuffer& AppendKey(TextBuffer& line) const {
        if (key_.empty()) return line.Append("$EachInKey").Append(number_);
        return line.Append('$').Append(key_);
    }
    std::string_view Number() const { return number_; }

private:
    char digits_[16];
    std::string_view number_;  // in digits_
    std::string_view key_;
};

// The reference to the collection, the header, and the first lines of the body one tab further
// in: a key whose element the loop has removed is passed over, and the element variable is
// bound to the element. The line after the loop lets go of the reference.
void WriteWalkByKeys(const Statement& statement, const ForLoopFrame& walk) {
    WalkNames names(walk);
    TextBuffer& before = StartPhpLine(statement, "");
    statement.Write(names.AppendWalk(before).Append(" = &").Append(walk.collection).Append(";"));
    TextBuffer& header = names.AppendWalk(StartPhpLine(statement, "foreach ("));
    names.AppendKey(header.Append(" as ")).Append(" => $EachInValue");
    statement.Write(header.Append(names.Number()).Append(")"));
    statement.Write("{");
    int& tabbedAmount = statement.translation.tabbedAmount;
    ++tabbedAmount;
    TextBuffer& test = names.AppendKey(StartPhpLine(statement, "if (!array_key_exists("));
    statement.Write(names.AppendWalk(test.Append(", ")).Append(")) continue;"));
    TextBuffer& binding = StartPhpLine(statement, "$");
    names.AppendWalk(binding.Append(walk.element).Append(" = &")).Append("[");
    statement.Write(names.AppendKey(binding).Append("];"));
    --tabbedAmount;
    std::string& after = statement.state.blocks.Innermost()->afterClose;
    after.assign("unset(");
    if (walk.letGo) after.append("$").append(walk.element).append(", ");
    after.append("$EachIn").append(names.Number()).append(");");
}

// EachIn collection [=> [Local] value]
void EachInLoop(Translation& translation, TextBuffer& header, ForLoopFrame& around, TokenSpan parts,
                std::size_t p, const Token& name, bool declares) {
    std::size_t arrow = Find(parts, p, "=>");
    std::vector<Token> storage;
    TextBuffer& collectionText = translation.expressionText;
    collectionText.Clear();
    bool isVariable = false;
    AppendRequiredExpression(translation, collectionText,
                             WithoutOuterParentheses(Slice(parts, p, arrow), storage), isVariable);
    std::string_view collection = collectionText.View();
    EachInNames names = ReadEachInNames(translation.symbols, parts, arrow, name, declares);
    if (isVariable) {
        WalkByKeys(translation, around, collection, names);
    } else {
        WalkByReference(header, around, collection, names);
    }
}

}  // namespace

// If condition
void IfStatement(Statement& statement) {
    OpenBlock(statement, BlockKind::kIf);
    WriteConditionLine(statement, "if (", ")");
    statement.Write("{");
}

// ElseIf condition
void ElseIfStatement(Statement& statement) {
    RequireIfBeforeElse(statement);
    statement.Symbols().CurrentScope().CloseBlock();
    statement.Write("}");
    WriteConditionLine(statement, "elseif (", ")");
    statement.Write("{");
    statement.Symbols().CurrentScope().OpenBlock();
}

// Else
void ElseStatement(Statement& statement) {
    RequireIfBeforeElse(statement);
    statement.state.blocks.Innermost()->pastElse = true;
    statement.Symbols().CurrentScope().CloseBlock();
    WriteLines(statement, {"}", "else", "{"});
    statement.Symbols().CurrentScope().OpenBlock();
}

// EndIf
void EndIfStatement(Statement& statement) {
    CloseBlock(statement, BlockKind::kIf);
    statement.Write("}");
}

// Select selector   (no variable block: a Local inside a case belongs to the block around)
void SelectStatement(Statement& statement) {
    WriteConditionLine(statement, "switch (", ")");
    statement.Write("{");
    statement.state.blocks.Open(BlockKind::kSelect, statement.Line());
}

// Case value
void CaseStatement(Statement& statement) {
    Innermost(statement, BlockKind::kSelect).hasCase = true;
    WriteConditionLine(statement, "case ", ":");
}

// Default
void DefaultStatement(Statement& statement) {
    SourceBlock& select = Innermost(statement, BlockKind::kSelect);
    if (select.hasDefault) Unexpected(statement);
    select.hasCase = select.hasDefault = true;
    ExpressionLine rest = StartExpressionLine(statement, "default ", statement.TokensFrom(1));
    if (rest.hasCode) DieUnexpectedToken(statement.Token(1));
    EndExpressionLine(statement, rest.comment, ":");
}

// EndSelect
void EndSelectStatement(Statement& statement) {
    statement.state.blocks.Close(BlockKind::kSelect, statement.Token(0));
    statement.Write("}");
}

// While condition
void WhileStatement(Statement& statement) {
    OpenBlock(statement, BlockKind::kWhile);
    WriteConditionLine(statement, "while (", ")");
    statement.Write("{");
}

// Wend
void WendStatement(Statement& statement) {
    CloseBlock(statement, BlockKind::kWhile);
    statement.Write("}");
}

// Repeat
void RepeatStatement(Statement& statement) {
    OpenBlock(statement, BlockKind::kRepeat);
    WriteLines(statement, {"do", "{"});
}

// Until condition   (the condition still sees the variables of the loop body)
void UntilStatement(Statement& statement) {
    Innermost(statement, BlockKind::kRepeat);
    WriteConditionLine(statement, "} while (!(", "));");
    CloseBlock(statement, BlockKind::kRepeat);
}

// Forever
void ForeverStatement(Statement& statement) {
    CloseBlock(statement, BlockKind::kRepeat);
    WriteLines(statement, {"}", "while (true);"});
}

// For [Local] name = start To end [Step step]
// For [Local] name = EachIn collection [=> [Local] value]
void ForStatement(Statement& statement) {
    OpenBlock(statement, BlockKind::kFor);
    ForLoopFrame around;
    TextBuffer& header = StartPhpLine(statement, "");
    CreateForLoopBody(statement.translation, statement.TokensFrom(1), header, around);
    if (around.walk != 0) return WriteWalkByKeys(statement, around);
    statement.Write(header);
    statement.Write("{");
    if (!around.after.empty()) statement.state.blocks.Innermost()->afterClose = around.after;
}

namespace {

void CreateForLoopBody(Translation& translation, TokenSpan parts, TextBuffer& header,
                       ForLoopFrame& around) {
    SymbolTables& symbols = translation.symbols;
    bool declares = !parts.empty() && IsKeyword(parts[0], kLocal);
    std::size_t p = declares ? 2 : 1;
    if (parts.size() < p) Die("Unexpected end of line");
    std::vector<Token> apart;
    parts = WithSignApart(parts, p, apart);  // "i=-1" starts at -1
    const Token& name = parts[p - 1];
    RejectThis(symbols, name);
    RequireVariableName(name);
    if (declares) symbols.RegisterVariable(symbols.NameOf(name));
    if (p >= parts.size() || parts[p] != "=") Die("Expecting assignment operator");
    ++p;
    if (p >= parts.size()) Die("Unexpected end of line");
    if (IsKeyword(parts[p], kEachIn)) {
        return EachInLoop(translation, header, around, parts, p + 1, name, declares);
    }
    CountingLoop(translation, header, parts, p, name);
}

}  // namespace

// Next [name]
void NextStatement(Statement& statement) {
    const SourceBlock& loop = Innermost(statement, BlockKind::kFor);
    statement.Write("}");
    if (!loop.afterClose.empty()) statement.Write(loop.afterClose);
    CloseBlock(statement, BlockKind::kFor);
}

// Exit   (leaves the innermost loop or Select of the same body)
void ExitStatement(Statement& statement) {
    if (!statement.state.blocks.HasLoopOrSelect()) Unexpected(statement);
    statement.Write("break;");
}

// Continue   (goes on with the innermost loop of the same body)
void ContinueStatement(Statement& statement) {
    if (!statement.state.blocks.HasLoop()) Unexpected(statement);
    int selects = statement.state.blocks.SelectsInsideLoop();
    statement.Write(selects == 0 ? std::string("continue;")
                                 : "continue " + std::to_string(selects + 1) + ";");
}

// End
void EndStatement(Statement& statement) { statement.Write("exit;"); }
