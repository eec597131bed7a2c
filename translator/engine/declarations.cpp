// Print and declarations. A declaration is split into items at the commas outside brackets
// and parentheses; each item becomes one PHP line and one registered name. Whatever an item's
// form leaves over, or an item that ends too early, is reported rather than dropped.
#include <algorithm>
#include <span>
#include <vector>

#include "base/die.h"
#include "base/strings.h"
#include "engine/expression.h"
#include "engine/statements.h"
#include "engine/values.h"
#include "lexer/lexer.h"

namespace {

// Definition kinds: which statement declares an item, and where.
enum class DefinitionKind {
    kField,
    kLocal,
    kGlobal,
    kConst,       // outside any type and function
    kClassConst,  // in a type body, outside its methods
};

// Appends the PHP line of one declared item to line and registers the name by kind.
void CreateDefinition(Translation& translation, TokenSpan item, DefinitionKind kind,
                      TextBuffer& line);

[[noreturn]] void UnexpectedEnd() { Die("Unexpected end of line"); }

bool IsConstKind(DefinitionKind kind) {
    return kind == DefinitionKind::kConst || kind == DefinitionKind::kClassConst;
}

// A comment is always the last token of a statement, and so of its last item.
bool IsComment(std::string_view token) { return IsSlashComment(token); }

// Nothing but a comment may follow the form that ends before index end.
void RequireEndAt(TokenSpan item, std::size_t end) {
    if (end < item.size() && !IsComment(item[end])) DieUnexpectedToken(item[end]);
}

// The index after the bracket or parenthesis that closes the one at open; the statement has
// been checked to close every one it opens.
std::size_t AfterClosing(TokenSpan item, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < item.size(); ++i) {
        if (item[i] == "(" || item[i] == "[") ++depth;
        if (item[i] == ")" || item[i] == "]") --depth;
        if (depth == 0) return i + 1;
    }
    return item.size();
}

// Appends the value after the "=" (or "=-", "=+", which bring the value's sign) at index at;
// it must be there.
void AppendValue(Translation& translation, TextBuffer& line, TokenSpan item, std::size_t at) {
    if (at + 1 == item.size() || IsComment(item[at + 1])) UnexpectedEnd();
    std::vector<Token> apart;
    AppendRequiredExpression(translation, line, WithSignApart(item, at, apart).subspan(at + 1));
}

void DropFinalSpace(TextBuffer& line) {
    if (!line.Empty() && line.Back() == ' ') line.PopBack();
}

// PHP constants are written in upper case.
void AppendUpper(TextBuffer& line, std::string_view name) {
    std::size_t start = line.Size();
    line.Append(name);
    UpperInPlace(line.From(start));
}

// name As Class [( arguments )]
void AppendNewObject(Translation& translation, TextBuffer& line, TokenSpan item, std::size_t as) {
    std::size_t at = as + 1;
    if (at >= item.size() || item[at] == "(" || IsComment(item[at])) UnexpectedEnd();
    std::string_view className = item[at];
    if (!Lexer::IsIdentStartChar(className[0])) DieUnexpectedToken(className);
    std::string arguments;
    if (at + 1 < item.size() && item[at + 1] == "(") {
        RequireEndAt(item, AfterClosing(item, at + 1));
        arguments = MainParseArguments(translation, item.subspan(at + 1));
        if (!arguments.empty()) arguments.pop_back();
    } else {
        RequireEndAt(item, at + 1);
    }
    SymbolTables& symbols = translation.symbols;
    symbols.RegisterObject(
        ObjectVariable{symbols.NameOf(item[0]).number, symbols.NameOf(item[at]).number});
    line.Append(" = new ").Append(className).Append(arguments).Append(";");
}

// PHP reads one index between brackets: "$a[2, 3]" does not parse.
void RequireOneIndexEach(TokenSpan dimensions) {
    int depth = 0;
    for (std::string_view token : dimensions) {
        if (token == "(" || token == "[") ++depth;
        if (token == ")" || token == "]") --depth;
        if (token == "," && depth == 1) DieUnexpectedToken(token);
    }
}

// name [ dimension ] {[ dimension ]} [= value | As Class]
void AppendDimensioned(Translation& translation, TextBuffer& line, TokenSpan item) {
    AppendVariable(line, item[0]);
    if (item.size() > 2 && item[2] == "]") {
        line.Append(" = Array();");
        return;
    }
    std::size_t end = AfterClosing(item, 1);
    while (end < item.size() && item[end] == "[") end = AfterClosing(item, end);
    RequireOneIndexEach(item.subspan(1, end - 1));
    if (end == item.size() || IsComment(item[end])) {
        line.Append(MainParse(translation, item.subspan(1))).Append("= NULL;");
        return;
    }
    line.Append(MainParse(translation, item.subspan(1, end - 1)));
    if (item[end] == "as") {
        DropFinalSpace(line);
        AppendNewObject(translation, line, item, end);
        return;
    }
    if (!IsAssignment(item[end])) DieUnexpectedToken(item[end]);
    line.Append("= ");
    AppendValue(translation, line, item, end);
    DropFinalSpace(line);
    line.Append(";");
}

void AppendAssignment(Translation& translation, TextBuffer& line, TokenSpan item,
                      DefinitionKind kind) {
    if (kind == DefinitionKind::kField || kind == DefinitionKind::kClassConst)
        RequireConstantValue(translation.symbols, item.subspan(2));
    std::string_view name = item[0];
    if (kind == DefinitionKind::kConst) {
        line.Append(" define(\"");
        AppendUpper(line, name);
        line.Append("\",");
        AppendValue(translation, line, item, 1);
        line.Append(");");
    } else if (kind == DefinitionKind::kClassConst) {
        line.Append(" ");
        AppendUpper(line, name);
        line.Append(" = ");
        AppendValue(translation, line, item, 1);
        line.Append(";");
    } else {
        AppendVariable(line, name);
        line.Append(" = ");
        AppendValue(translation, line, item, 1);
        DropFinalSpace(line);
        line.Append(";");
    }
}

// A name alone: constants need a value, variables start out empty.
void AppendPlainDeclaration(TextBuffer& line, std::string_view name, DefinitionKind kind) {
    if (IsConstKind(kind)) Die("Constant must be initialized");
    if (kind == DefinitionKind::kGlobal) return;  // its announcement declares it
    AppendVariable(line, name).Append(" = NULL;");
}

// A field's value is fixed when PHP reads the class: it has no size and holds no object yet.
void RequireFieldForm(TokenSpan item) {
    if (item[1] == "as") DieUnexpectedToken(item[1]);
    if (item[1] == "[" && item[2] != "]") DieUnexpectedToken(item[2]);
}

void AppendDefinitionText(Translation& translation, TextBuffer& line, TokenSpan item,
                          DefinitionKind kind) {
    std::string_view name = item[0];
    if (item.size() == 1 || IsComment(item[1])) return AppendPlainDeclaration(line, name, kind);
    if (kind == DefinitionKind::kField) RequireFieldForm(item);
    if (item[1] == "[") return AppendDimensioned(translation, line, item);
    if (item[1] == "as") {
        AppendVariable(line, name);
        return AppendNewObject(translation, line, item, 1);
    }
    if (IsAssignment(item[1])) return AppendAssignment(translation, line, item, kind);
    if (IsConstKind(kind)) Die("Constant must be initialized");
    DieUnexpectedToken(item[1]);
}

// A global re-declared inside a function also brings the class of a file-level object.
void RegisterGlobal(SymbolTables& symbols, const Name& name) {
    symbols.RegisterVariable(name);
    const ObjectVariable* object = symbols.objectScopes.front().FindObject(name.number);
    if (object != nullptr) symbols.RegisterObject(*object);
}

void Register(SymbolTables& symbols, const Name& name, DefinitionKind kind) {
    switch (kind) {
        case DefinitionKind::kConst: symbols.RegisterConstant(name); break;
        case DefinitionKind::kClassConst: symbols.RegisterClassConstant(name); break;
        case DefinitionKind::kField: symbols.RegisterField(name); break;
        case DefinitionKind::kGlobal: RegisterGlobal(symbols, name); break;
        case DefinitionKind::kLocal: symbols.RegisterVariable(name); break;
    }
}

// Inside an If, a loop or a Select, PHP would define the constant only when the block runs,
// and a second time in a loop, while the program uses it everywhere.
DefinitionKind ConstKind(const FileState& state) {
    if (state.inType && state.inMethod) Die("Cannot declare constant here");
    if (!state.inType && state.inFunction) Die("Cannot declare constant here");
    if (state.blocks.HasControlBlock()) Die("Cannot declare constant here");
    return state.inType ? DefinitionKind::kClassConst : DefinitionKind::kConst;
}

DefinitionKind DeclarationKind(const Statement& statement) {
    std::string_view keyword = statement.Token(0);
    if (keyword == "field") {
        // Its line would stand outside a class body.
        const FileState& state = statement.state;
        bool outsideType = !state.inType || state.inMethod;
        bool noType = statement.Symbols().classes.empty();
        if (noType || (outsideType && !state.inExtern)) Die("Unexpected 'field' token");
        return DefinitionKind::kField;
    }
    if (keyword == "local") return DefinitionKind::kLocal;
    if (keyword == "global") return DefinitionKind::kGlobal;
    return ConstKind(statement.state);
}

// Brackets and parentheses opened and not yet closed while a statement is read.
class Nesting {
public:
    // Brackets are operators of one character, told by their first without comparing texts.
    void Count(const Token& token) {
        if (token.kind != TokenKind::kOperator || token.size() != 1) return;
        switch (token[0]) {
            case '[': ++brackets_; break;
            case '(': ++parentheses_; break;
            case ']': Close(brackets_, token); break;
            case ')': Close(parentheses_, token); break;
            default: break;
        }
    }
    bool IsOutside() const { return brackets_ == 0 && parentheses_ == 0; }

private:
    static void Close(int& open, std::string_view token) {
        if (open == 0) DieUnexpectedToken(token);
        --open;
    }
    int brackets_ = 0;
    int parentheses_ = 0;
};

void DeclareItem(const Statement& statement, TokenSpan item, DefinitionKind kind) {
    TextBuffer& line = StartPhpLine(statement, "");
    CreateDefinition(statement.translation, item, kind, line);
    WriteUnlessExtern(statement, {line});
}

// The tokens of a Print with "&" written as "." outside parentheses; they are copied into
// joined only when there is such an "&". Two "&" in a row stay a logical and.
TokenSpan PrintTokens(TokenSpan source, std::vector<Token>& joined) {
    if (std::find(source.begin(), source.end(), "&") == source.end()) return source;
    joined.assign(source.begin(), source.end());
    bool inParentheses = false;
    for (std::size_t i = 0; i < joined.size(); ++i) {
        std::string_view& token = joined[i];
        if (token == "(") inParentheses = true;
        if (token == ")") inParentheses = false;
        if (token == "&" && i + 1 < joined.size() && joined[i + 1] == "&") {
            ++i;
        } else if (!inParentheses && token == "&") {
            token = ".";
        }
    }
    return joined;
}

}  // namespace

// Print [expression {, expression}]   ("&" joins strings, except inside parentheses)
// Without an expression, an empty string is written, and a kept comment follows it.
void PrintStatement(Statement& statement) {
    std::vector<Token>& joined = statement.translation.tokenBuffer;
    ExpressionLine value =
        StartExpressionLine(statement, "echo ", PrintTokens(statement.TokensFrom(1), joined), true);
    if (!value.hasCode)
        statement.translation.phpLine.Append(value.comment.empty() ? "\"\"" : "\"\" ");
    EndExpressionLine(statement, value.comment, ";");
}

// Local|Global|Field|Const item {, item} [comment]
// Commas inside brackets and parentheses belong to their item.
void DeclarationStatement(Statement& statement) {
    DefinitionKind kind = DeclarationKind(statement);
    TokenSpan tokens = statement.TokensFrom(0);
    std::size_t end = IsComment(tokens.back()) ? tokens.size() - 1 : tokens.size();
    std::size_t start = 1;  // of the item being read
    Nesting nesting;
    for (std::size_t i = 1; i < end; ++i) {
        bool comma = tokens[i].kind == TokenKind::kOperator && tokens[i] == ",";
        if (comma && nesting.IsOutside()) {
            DeclareItem(statement, tokens.subspan(start, i - start), kind);
            start = i + 1;
        } else {
            nesting.Count(tokens[i]);
        }
    }
    if (start >= end || !nesting.IsOutside()) UnexpectedEnd();
    DeclareItem(statement, tokens.subspan(start), kind);
}

namespace {

// "global $g = 5;" does not parse, so a global is announced first, and then set when it has a
// value.
void CreateDefinition(Translation& translation, TokenSpan item, DefinitionKind kind,
                      TextBuffer& line) {
    if (item.empty()) UnexpectedEnd();
    SymbolTables& symbols = translation.symbols;
    Name declared = symbols.NameOf(item[0]);
    std::string_view name = declared.text;
    if (symbols.IsDefined(declared)) {
        Die("Identifier '" + ReportedText(name) + "' is already defined.");
    }
    if (!Lexer::IsIdentStartChar(name[0])) DieUnexpectedToken(name);
    // The object of "this As Type" would be registered before the name is refused.
    if (declared.number == symbols.ThisName()) symbols.RejectReservedWord(declared);
    if (kind == DefinitionKind::kField) line.Append(symbols.fieldAccess).Append(" ");
    if (kind == DefinitionKind::kClassConst) line.Append("const ");
    if (kind == DefinitionKind::kGlobal) line.Append("global  $").Append(name).Append(";");
    AppendDefinitionText(translation, line, item, kind);
    Register(symbols, declared, kind);
}

}  // namespace
