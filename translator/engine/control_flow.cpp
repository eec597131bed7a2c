// Control flow. Every opener pushes a block of the file, which only its own closer may close;
// the If and loop blocks also open variable blocks of the current scope, so that a variable
// declared inside a block is gone after it.
#include "engine/control_flow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/die.h"
#include "base/strings.h"
#include "engine/expression.h"
#include "engine/values.h"
#include "lexer/lexer.h"

namespace {

[[noreturn]] void Unexpected(const Statement& statement) { DieUnexpectedToken(statement.Token(0)); }

void OpenBlock(Statement& statement, BlockKind kind) {
    statement.state.blocks.Open(kind, statement.Line());
    statement.Symbols().CurrentScope().OpenBlock();
}

// Closes the innermost block of the file, which must be of kind, and its variable block.
SourceBlock CloseBlock(Statement& statement, BlockKind kind) {
    SourceBlock closed = statement.state.blocks.Close(kind, statement.Token(0));
    statement.Symbols().CurrentScope().CloseBlock();
    return closed;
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
    std::string& line = StartPhpLine(statement, start);
    AppendRequiredExpression(statement.translation, line, statement.TokensFrom(1));
    line += end;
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

void RequireLoopVariable(const SymbolTables& symbols, std::string_view name) {
    if (!symbols.CurrentScope().Contains(name)) Die("Identifier not found - " + ReportedText(name));
}

// start To end [Step step]; without "To" the start tokens are also the end.
void CountingLoop(Translation& translation, std::string& header, TokenSpan parts, std::size_t p,
                  std::string_view name) {
    std::size_t to = Find(parts, p, "to");
    std::size_t step = Find(parts, p, "step");
    std::string start = MainParseRequired(translation, Slice(parts, p, std::min(to, step)));
    if (to < parts.size()) p = to + 1;
    step = Find(parts, p, "step");
    std::string end = MainParseRequired(translation, Slice(parts, p, step));
    std::string stepText;
    bool down = false;
    if (step < parts.size()) {
        stepText = MainParseRequired(translation, Slice(parts, step + 1, parts.size()));
        down = stepText[0] == '-';
    }
    RequireLoopVariable(translation.symbols, name);
    header.append("for ($").append(name).append(" = ").append(start);
    header.append(";$").append(name).append(down ? " >= " : " <= ").append(end);
    header.append(";$").append(name).append("=$").append(name);
    if (stepText.empty()) {
        header += "+1";
    } else {
        header.append(down ? "" : " +").append(stepText);  // a negative step brings its sign
    }
    header += ")";
}

// EachIn collection [=> [Local] value]; the value is taken by reference, so that assigning to
// it inside the loop changes the array. A value variable that the loop declares (or that no
// name of the scope holds) would stay a reference into the array after the loop, where a
// later variable of the same name, or another EachIn over the array, would write into it: it
// is unset after the loop and named in unsetAfter.
void EachInLoop(Translation& translation, std::string& header, TokenSpan parts, std::size_t p,
                std::string_view name, bool declares, std::string& unsetAfter) {
    SymbolTables& symbols = translation.symbols;
    std::size_t arrow = Find(parts, p, "=>");
    std::string collection = MainParseRequired(translation, Slice(parts, p, arrow));
    if (arrow == parts.size()) {
        RequireLoopVariable(symbols, name);
        if (declares) unsetAfter.append("$").append(name);
        header.append("foreach (").append(collection).append(" as &$").append(name).append(")");
        return;
    }
    std::string_view beforeLast = parts[parts.size() - 2];
    std::string_view value = parts.back();
    if (beforeLast != "local" && beforeLast != "=>") Die("Unknown end of EachIn loop");
    if (value == "this") symbols.RejectReservedWord(value);  // a method's object cannot be assigned
    RequireVariableName(value);
    if (beforeLast == "local" || !symbols.CurrentScope().Contains(value)) {
        unsetAfter.append("$").append(value);
    }
    if (beforeLast == "local") symbols.AddVarToScopeList(value);
    RequireLoopVariable(symbols, name);
    header.append("foreach (").append(collection).append(" as $").append(name);
    header.append(" => &$").append(value).append(")");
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
    std::string unsetAfter;
    std::string& header = StartPhpLine(statement, "");
    CreateForLoopBody(statement.translation, statement.TokensFrom(1), header, unsetAfter);
    statement.Write(header);
    statement.Write("{");
    if (!unsetAfter.empty()) {
        statement.state.blocks.Innermost()->afterClose = "unset(" + unsetAfter + ");";
    }
}

void CreateForLoopBody(Translation& translation, TokenSpan parts, std::string& header,
                       std::string& unsetAfter) {
    SymbolTables& symbols = translation.symbols;
    bool declares = !parts.empty() && parts[0] == "local";
    std::size_t p = declares ? 2 : 1;
    if (parts.size() < p) Die("Unexpected end of line");
    std::vector<std::string_view> apart;
    parts = WithSignApart(parts, p, apart);  // "i=-1" starts at -1
    std::string_view name = parts[p - 1];
    if (name == "this") symbols.RejectReservedWord(name);  // a method's object cannot be assigned
    RequireVariableName(name);
    if (declares) symbols.AddVarToScopeList(name);
    if (p >= parts.size() || parts[p] != "=") Die("Expecting assignment operator");
    ++p;
    if (p >= parts.size()) Die("Unexpected end of line");
    if (parts[p] == "eachin")
        return EachInLoop(translation, header, parts, p + 1, name, declares, unsetAfter);
    CountingLoop(translation, header, parts, p, name);
}

// Next [name]
void NextStatement(Statement& statement) {
    SourceBlock loop = CloseBlock(statement, BlockKind::kFor);
    statement.Write("}");
    if (!loop.afterClose.empty()) statement.Write(loop.afterClose);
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
