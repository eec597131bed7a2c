// Functions, methods and types. A function or method body gets a variable scope and an object
// scope of its own and a block of the file; inside an extern block only the names are
// registered and no PHP is written, so the scopes close again at once.
#include <vector>

#include "base/die.h"
#include "base/strings.h"
#include "engine/expression.h"
#include "engine/statements.h"
#include "engine/values.h"
#include "lexer/lexer.h"

namespace {

constexpr std::size_t kFirstParameter = 3;  // after the name and its "("

[[noreturn]] void UnexpectedEndOfHeader() { Die("Unexpected end of line."); }

std::string_view ParameterName(const Statement& statement, std::size_t p) {
    std::string_view name = statement.Token(p);
    if (name.empty() || !Lexer::IsIdentStartChar(name[0])) UnexpectedEndOfHeader();
    statement.Symbols().RegisterVariable(statement.NameAt(p));
    return name;
}

// The parameter at index p, followed by "As" and its class.
void RegisterTypedParameter(const Statement& statement, std::size_t p) {
    if (p + 2 >= statement.Count()) UnexpectedEndOfHeader();
    ObjectVariable object{statement.NameAt(p).number, statement.NameAt(p + 2).number};
    statement.Symbols().RegisterObject(object);
}

// The index of the "," or ")" that ends the default starting at from.
std::size_t DefaultEnd(const Statement& statement, std::size_t from) {
    int depth = 0;
    for (std::size_t p = from; p < statement.Count(); ++p) {
        std::string_view token = statement.Token(p);
        if (depth == 0 && (token == "," || token == ")")) return p;
        if (token == "(" || token == "[") ++depth;
        if (token == ")" || token == "]") --depth;
    }
    UnexpectedEndOfHeader();
}

// Appends the default after the "=" at index equals ("=-" and "=+" bring the value's sign),
// up to the "," or ")" at index end, translated as a value.
void AppendDefaultValue(TextBuffer& line, const Statement& statement, std::size_t equals,
                        std::size_t end) {
    std::vector<Token> apart;
    TokenSpan assignment = statement.TokensFrom(equals).first(end - equals);
    TokenSpan value = WithSignApart(assignment, 0, apart).subspan(1);
    RequireConstantValue(statement.Symbols(), value);
    std::string text = MainParse(statement.translation, value);
    if (text.empty()) UnexpectedEndOfHeader();
    if (text.back() == ' ') text.pop_back();
    line.Append(text);
}

// PHP warns, into the page, of an optional parameter before a required one.
void RequireDefaultAfterDefault(std::string_view name, bool afterDefault) {
    if (afterDefault) Die("Parameter '" + ReportedText(name) + "' must have a default value");
}

// ( [name [= default | As Type] {, name ...}] ), appended to line
// Every parameter is registered in the body's scope. The token after the name is taken to be
// the "(" and is not examined.
void AppendParameters(TextBuffer& line, const Statement& statement) {
    line.Append("(");
    std::size_t p = kFirstParameter;
    bool afterDefault = false;
    while (p < statement.Count()) {
        if (statement.Token(p) == ")") break;
        std::string_view name = ParameterName(statement, p);
        std::string_view next = statement.Token(p + 1);
        if (IsAssignment(next)) {
            std::size_t end = DefaultEnd(statement, p + 2);
            AppendVariable(line, name).Append(" = ");
            AppendDefaultValue(line, statement, p + 1, end);
            afterDefault = true;
            p = end;
        } else if (next == "as") {
            RequireDefaultAfterDefault(name, afterDefault);
            RegisterTypedParameter(statement, p);
            AppendVariable(line, name);
            p += 3;
        } else {
            RequireDefaultAfterDefault(name, afterDefault);
            AppendVariable(line, name);
            p += 1;
        }
        if (statement.Token(p) == ")") break;
        if (statement.Token(p) != ",") UnexpectedEndOfHeader();
        line.Append(", ");
        ++p;
    }
    if (p >= statement.Count()) UnexpectedEndOfHeader();
    line.Append(")");
}

// Writes a header and its "{", or, inside an extern block, only the trace and closes the
// scopes that a body would have used.
void WriteHeader(const Statement& statement, std::string_view header) {
    WriteUnlessExtern(statement, {header, "{"});
    if (statement.state.inExtern) statement.Symbols().CloseScope();
}

void RequireName(const Statement& statement) {
    if (statement.Count() < kFirstParameter) UnexpectedEndOfHeader();
}

// A body of its own inside an If, a loop or a Select would be declared only when PHP runs that
// block (and a second time in the next round of a loop); inside an extern block only the name
// is declared.
bool DeclaredConditionally(const FileState& state) {
    return !state.inExtern && state.blocks.HasControlBlock();
}

std::string_view MethodPhpName(const SymbolTables& symbols, std::string_view name) {
    if (name == "constructor") {
        if (symbols.fieldAccess == "private") Die("Constructor access must be public");
        return "__construct";
    }
    if (name == "destructor") return "__destruct";
    return name;
}

}  // namespace

// Function name ( parameters ) ...
void FunctionStatement(Statement& statement) {
    FileState& state = statement.state;
    if (state.inType || state.inFunction || DeclaredConditionally(state)) {
        Die("Unexpected 'function' token");
    }
    RequireName(statement);
    SymbolTables& symbols = statement.Symbols();
    symbols.OpenScope();
    if (!state.inExtern) {
        state.inFunction = true;
        state.blocks.Open(BlockKind::kFunction, statement.Line());
    }
    Name name = statement.NameAt(1);
    if (symbols.IsDefined(name)) {
        Die("Identifier '" + ReportedText(name.text) + "' is already defined.");
    }
    TextBuffer& header = StartPhpLine(statement, "function ");
    header.Append(name.text).Append(" ");
    AppendParameters(header, statement);
    WriteHeader(statement, header);
    symbols.RegisterFunction(name);
}

// EndFunction
void EndFunctionStatement(Statement& statement) {
    FileState& state = statement.state;
    bool closes =
        !state.inType && state.inFunction && state.blocks.CloseThroughExterns(BlockKind::kFunction);
    if (!closes) Die("unexpected 'endfunction' token");
    state.inFunction = false;
    statement.Symbols().CloseScope();
    statement.Write("}");
}

// Method name ( parameters ) ...   where name may be Constructor or Destructor
void MethodStatement(Statement& statement) {
    FileState& state = statement.state;
    if (!state.inType || state.inMethod) Die("Unexpected 'method' token");
    RequireName(statement);
    SymbolTables& symbols = statement.Symbols();
    symbols.OpenScope();
    symbols.RegisterObject(ObjectVariable{symbols.ThisName(), state.currentType});
    symbols.RegisterVariable(Name{"this", symbols.ThisName()});
    if (!state.inExtern) {
        state.inMethod = true;
        state.blocks.Open(BlockKind::kMethod, statement.Line());
    }
    Name method = statement.NameAt(1);
    std::string_view phpName = MethodPhpName(symbols, method.text);
    TextBuffer& header = StartPhpLine(statement, symbols.fieldAccess);
    header.Append(" function ").Append(phpName).Append(" ");
    AppendParameters(header, statement);
    WriteHeader(statement, header);
    symbols.RegisterMethod(phpName == method.text ? method : symbols.NameOf(phpName));
}

// EndMethod
void EndMethodStatement(Statement& statement) {
    FileState& state = statement.state;
    bool closes =
        state.inType && state.inMethod && state.blocks.CloseThroughExterns(BlockKind::kMethod);
    if (!closes) Die("unexpected 'endmethod' token");
    state.inMethod = false;
    statement.Symbols().CloseScope();
    statement.Write("}");
}

// Return [expression]
void ReturnStatement(Statement& statement) {
    if (!statement.state.inFunction && !statement.state.inMethod) {
        Die("Unexpected 'return' token");
    }
    ExpressionLine value = StartExpressionLine(statement, "return (", statement.TokensFrom(1));
    if (value.hasCode) {
        EndExpressionLine(statement, value.comment, ");");
    } else if (value.comment.empty()) {
        statement.Write("return;");
    } else {
        TextBuffer& line = StartPhpLine(statement, "return ");
        line.Append(value.comment).Append(" ;");
        statement.Write(line);
    }
}

// Type name
void TypeStatement(Statement& statement) {
    FileState& state = statement.state;
    if (statement.Count() != 2 || state.inType) Die("Obscure type declaration");
    if (DeclaredConditionally(state)) Die("Unexpected 'type' token");
    SymbolTables& symbols = statement.Symbols();
    Name name = statement.NameAt(1);
    state.currentType = name.number;
    if (symbols.IsDefined(name)) {
        Die("Identifier '" + ReportedText(name.text) + "' is already defined.");
    }
    if (symbols.FactsOf(name.number).words.reservedPhpWord) DieReservedWord(name.text);
    symbols.RegisterClass(name);
    WriteUnlessExtern(statement, {std::string("class ").append(name.text), "{"});
    state.inType = true;
    state.blocks.Open(BlockKind::kType, statement.Line());
}

// EndType
void EndTypeStatement(Statement& statement) {
    FileState& state = statement.state;
    if (!state.inType || !state.blocks.InnermostIs(BlockKind::kType)) {
        Die("Unexpected 'EndType' token.");
    }
    state.blocks.Close(BlockKind::kType, statement.Token(0));
    WriteUnlessExtern(statement, {"}"});
    state.inType = false;
    statement.Symbols().fieldAccess = "public";
    state.currentType = NameTable::kAbsent;
}

// Public
void PublicStatement(Statement& statement) {
    if (!statement.state.inType) Die("unexpected 'public' keyword.");
    statement.Symbols().fieldAccess = "public";
}

// Private
void PrivateStatement(Statement& statement) {
    if (!statement.state.inType) Die("unexpected 'private' keyword.");
    statement.Symbols().fieldAccess = "private";
}

// Extern
void ExternStatement(Statement& statement) {
    if (statement.state.inExtern) Die("Extern already declared");
    statement.state.inExtern = true;
    statement.state.blocks.Open(BlockKind::kExtern, statement.Line());
}

// EndExtern
void EndExternStatement(Statement& statement) {
    if (!statement.state.inExtern) Die("Prior Extern not declared");
    statement.state.blocks.Close(BlockKind::kExtern, statement.Token(0));
    statement.state.inExtern = false;
}
