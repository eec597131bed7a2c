// Print and declarations. A declaration is split into items at the commas outside brackets
// and parentheses; each item becomes one PHP line and one registered name.
#include "engine/declarations.h"

#include <algorithm>
#include <vector>

#include "driver/die.h"
#include "driver/strings.h"
#include "engine/expression.h"
#include "engine/frame.h"
#include "engine/symbols.h"

namespace {

[[noreturn]] void UnexpectedEnd() { Die("Unexpected end of line"); }

bool IsConstKind(int kind) { return kind == DEF_TYPE_CONST || kind == DEF_TYPE_CONST_CLASS; }

// The value after "=", which must be there.
std::string Value(TokenSpan tokens, std::size_t from) {
    return MainParseRequired(tokens.subspan(from));
}

std::string WithoutFinalSpace(std::string text) {
    if (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string WithoutFinalCharacter(std::string text) {
    if (!text.empty()) text.pop_back();
    return text;
}

// name As Class [( arguments )]
std::string NewObject(TokenSpan item, std::size_t as) {
    std::string className;
    std::size_t p = as + 1;
    for (; p < item.size() && item[p] != "("; ++p) className += item[p];
    if (className.empty()) UnexpectedEnd();
    std::string arguments;
    if (as + 2 < item.size()) {
        arguments = WithoutFinalCharacter(MainParse(item.subspan(as + 2)));
    }
    CVariableObject object;
    object.AddClassName(className);
    object.AddObjectVar(item[0]);
    AddObjectVarToScopeList(object);
    return " = new " + className + arguments + ";";
}

std::size_t FindEqualsOrAs(TokenSpan item, std::size_t from) {
    for (std::size_t i = from; i < item.size(); ++i) {
        if (item[i] == "=" || item[i] == "as") return i;
    }
    return item.size();
}

// name [ dimensions ] [= value | As Class]
std::string Dimensioned(TokenSpan item, const std::string& var) {
    if (item.size() > 2 && item[2] == "]") return " " + var + " = Array();";
    std::size_t end = FindEqualsOrAs(item, 1);
    std::string dimensions = MainParse(item.subspan(1, end - 1));
    if (end == item.size()) return " " + var + dimensions + "= NULL;";
    if (item[end] == "as") return " " + var + WithoutFinalSpace(dimensions) + NewObject(item, end);
    return " " + var + dimensions + "= " + WithoutFinalSpace(Value(item, end + 1)) + ";";
}

std::string Assignment(TokenSpan item, int kind) {
    std::string name = item[0];
    if (kind == DEF_TYPE_CONST) {
        return " define(\"" + UpperString(name) + "\"," + Value(item, 2) + ");";
    }
    if (kind == DEF_TYPE_CONST_CLASS) return " " + UpperString(name) + " = " + Value(item, 2) + ";";
    return " $" + name + " = " + WithoutFinalSpace(Value(item, 2)) + ";";
}

// A name without a usable form: constants need a value, variables start out empty.
std::string PlainDeclaration(const std::string& name, int kind) {
    if (IsConstKind(kind)) Die("Constant must be initialized");
    if (kind == DEF_TYPE_GLOBAL) return " $" + name + ";";
    return " $" + name + " = NULL;";
}

std::string DefinitionText(TokenSpan item, int kind) {
    const std::string& name = item[0];
    if (item.size() == 1) return PlainDeclaration(name, kind);
    if (item[1] == "[") return Dimensioned(item, "$" + name);
    if (item[1] == "as") return " $" + name + NewObject(item, 1);
    if (item[1] == "=") return Assignment(item, kind);
    return PlainDeclaration(name, kind);
}

// A global re-declared inside a function also brings the class of a file-level object.
void RegisterGlobal(const std::string& name) {
    AddVarToScopeList(name);
    const CVariableObject* object = localObjectList.front().FindObject(name);
    if (object != nullptr) AddObjectVarToScopeList(CVariableObject(*object));
}

void Register(const std::string& name, int kind) {
    switch (kind) {
        case DEF_TYPE_CONST: AddConstToConstList(name); break;
        case DEF_TYPE_CONST_CLASS: AddConstToClassList(name); break;
        case DEF_TYPE_FIELD: AddFieldToClassList(name); break;
        case DEF_TYPE_GLOBAL: RegisterGlobal(name); break;
        default: AddVarToScopeList(name); break;
    }
}

int ConstKind(const FileState& state) {
    if (state.inType && state.inMethod) Die("Cannot declare constant here");
    if (!state.inType && state.inFunction) Die("Cannot declare constant here");
    return state.inType ? DEF_TYPE_CONST_CLASS : DEF_TYPE_CONST;
}

int DeclarationKind(const Statement& statement) {
    const std::string& keyword = statement.Token(0);
    if (keyword == "field") {
        if (classList.empty()) Die("Unexpected 'field' token");
        return DEF_TYPE_FIELD;
    }
    if (keyword == "local") return DEF_TYPE_LOCAL;
    if (keyword == "global") return DEF_TYPE_GLOBAL;
    return ConstKind(statement.state);
}

// "global $g = 5;" does not parse, so a global with a value is announced first and then set.
std::string LineOf(TokenSpan item, int kind, std::string text) {
    if (kind == DEF_TYPE_CONST_CLASS) return "const " + text;
    if (kind != DEF_TYPE_GLOBAL) return text;
    std::string announcement = "global  $" + item[0] + ";";
    return text == " $" + item[0] + ";" ? announcement : announcement + text;
}

void DeclareItem(const Statement& statement, TokenSpan item, int kind) {
    std::string line = LineOf(item, kind, CreateDefinition(item, kind));
    if (statement.state.inExtern) {
        WriteTraceOnly(statement.out);
    } else {
        WritePHP(statement.out, line);
    }
}

// The tokens of a Print with "&" written as "." outside parentheses; they are copied into
// joined only when there is such an "&". Two "&" in a row stay a logical and.
TokenSpan PrintTokens(TokenSpan source, std::vector<std::string>& joined) {
    if (std::find(source.begin(), source.end(), "&") == source.end()) return source;
    joined.assign(source.begin(), source.end());
    bool inParentheses = false;
    for (std::size_t i = 0; i < joined.size(); ++i) {
        std::string& token = joined[i];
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
    std::vector<std::string> joined;
    ExpressionText value = TranslateExpression(PrintTokens(statement.TokensFrom(1), joined), true);
    if (value.code.empty()) value.code = value.comment.empty() ? "\"\"" : "\"\" ";
    WritePHP(statement.out, "echo " + value.Joined() + ";");
}

// Local|Global|Field|Const item {, item}
// An item still inside brackets or parentheses when the statement ends is dropped.
void DeclarationStatement(Statement& statement) {
    int kind = DeclarationKind(statement);
    TokenSpan tokens = statement.TokensFrom(0);
    std::size_t start = 1;  // of the item being read
    bool inBrackets = false;
    int depth = 0;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        if (token == "," && !inBrackets && depth == 0) {
            DeclareItem(statement, tokens.subspan(start, i - start), kind);
            start = i + 1;
            continue;
        }
        if (token == "[") inBrackets = true;
        if (token == "]") inBrackets = false;
        if (token == "(") ++depth;
        if (token == ")") --depth;
        if (i + 1 == tokens.size() && !inBrackets && depth == 0) {
            DeclareItem(statement, tokens.subspan(start), kind);
        }
    }
}

std::string CreateDefinition(TokenSpan item, int kind) {
    if (item.empty()) UnexpectedEnd();
    const std::string& name = item[0];
    if (IsDefined(name)) Die("Identifier '" + ReportedText(name) + "' is already defined.");
    std::string text = DefinitionText(item, kind);
    Register(name, kind);
    if (kind == DEF_TYPE_FIELD) text = fieldAccess + " " + text;
    return text;
}
