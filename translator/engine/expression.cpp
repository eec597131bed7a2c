// Expression translation. Each token is rewritten by the first rule that fits it and followed
// by a separator; the separator a rule sets stays until another rule sets it again.
#include "engine/expression.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "base/die.h"
#include "base/settings.h"
#include "base/strings.h"
#include "engine/expression_shape.h"
#include "engine/symbols.h"
#include "engine/word_lists.h"
#include "lexer/lexer.h"

namespace {

// A kept comment is written as a block comment, so that the ")", ";" or ":" that a statement
// writes after its expression stays code.
std::string BlockComment(const std::string& comment) {
    std::string text = comment.substr(2);
    for (std::size_t at; (at = text.find("*/")) != std::string::npos;) text.replace(at, 2, "* /");
    return "/*" + text + "*/";
}

// The language's own words that have no place in an expression: PHP would reject them there
// or take them for undefined constants. Other keywords pass through (PHP reads "print",
// "include", "exit", "true", "array" ... in expressions too); after a member access a
// keyword is a member's name.
constexpr std::string_view kStatementWords[] = {
    "function", "endfunction", "method",  "endmethod", "return",    "type",         "endtype",
    "until",    "repeat",      "forever", "while",     "wend",      "if",           "elseif",
    "else",     "endif",       "select",  "endselect", "case",      "default",      "for",
    "next",     "field",       "local",   "global",    "const",     "public",       "private",
    "end",      "continue",    "extern",  "endextern", "inlinephp", "endinlinephp", "to",
    "step",     "eachin"};

bool IsStatementWord(const std::string& word) {
    return std::find(std::begin(kStatementWords), std::end(kStatementWords), word) !=
           std::end(kStatementWords);
}

// What the lookups of one identifier have found so far.
struct IdentifierLookup {
    explicit IdentifierLookup(const std::string& token)
        : name(token), facts(FindProgramName(name)) {}
    // After the token is rewritten, its new text is looked up.
    void Rehash(const std::string& token) {
        name = HashedName(token);
        facts = FindProgramName(name);
    }

    HashedName name;
    const ProgramName* facts;
    bool found = false;
    bool isCall = false;  // the name is written as a function
};

class ExpressionTranslator {
public:
    ExpressionTranslator(TokenSpan tokens, bool listAllowed)
        : tokens_(tokens), shape_(listAllowed) {}
    ExpressionText Translate();

private:
    bool NextIs(const char* text) const {
        return index_ + 1 < tokens_.size() && tokens_[index_ + 1] == text;
    }
    std::string KeptComment() const;
    void RewriteToken(std::string& token);
    void RewriteAmpersand(std::string& token);
    void RewriteComparison(std::string& token);
    void RegisterNewObject();
    void ResolveIdentifier(std::string& token);
    void ResolveProgramWide(std::string& token, IdentifierLookup& lookup);
    void ResolveInScope(std::string& token, IdentifierLookup& lookup);
    void Accept(IdentifierLookup& lookup);
    void Rewrite(std::string& token, std::string rewritten, IdentifierLookup& lookup);
    bool IsLibraryFunction(const ProgramName& facts) const;
    void RequireArguments() const;
    // name is the hashed token, which is only rewritten once it has been looked up.
    bool ResolveMember(std::string& token, const HashedName& name) const;

    TokenSpan tokens_;
    ExpressionShape shape_;
    std::size_t index_ = 0;
    std::string token_;  // the token being rewritten, kept to reuse its storage
    std::string separator_;
    bool afterMember_ = false;
    bool afterStaticMember_ = false;  // the member access was ":"
};

// A comment ends the expression: what follows a "//" written in the code is part of it.
ExpressionText ExpressionTranslator::Translate() {
    ExpressionText text;
    for (index_ = 0; index_ < tokens_.size(); ++index_) {
        const std::string& source = tokens_[index_];
        if (source.rfind("//", 0) == 0) {
            text.comment = KeptComment();
            break;
        }
        token_ = source;
        RewriteToken(token_);
        shape_.Take(token_, source);
        text.code += token_;
        text.code += separator_;
    }
    shape_.End();
    if (!text.code.empty() && text.code[0] == ' ') text.code.erase(0, 1);
    return text;
}

// Under "-c", the comment from index_ on, as a block comment; otherwise "".
std::string ExpressionTranslator::KeptComment() const {
    if (outputComments == 0) return std::string();
    std::string comment = tokens_[index_];
    for (std::size_t i = index_ + 1; i < tokens_.size(); ++i) comment += " " + tokens_[i];
    return BlockComment(comment);
}

// Most tokens are names: all but two of them go straight to their lookup.
void ExpressionTranslator::RewriteToken(std::string& token) {
    if (CLexer::IsIdentStartChar(token[0]) && token != "this" && token != "as") {
        ResolveIdentifier(token);
    } else if (token == "\\" || token == ":") {
        afterStaticMember_ = token == ":";
        token = token == ":" ? "::" : "->";
        separator_.clear();
        afterMember_ = true;
    } else if (token == "&") {
        RewriteAmpersand(token);
    } else if (token == "|") {
        if (NextIs("|")) {
            token = "||";
            ++index_;
        }
        separator_ = " ";
    } else if (token == "==" || token == "!=") {
        RewriteComparison(token);
    } else if (token[0] == '"') {
        separator_.clear();
    } else if (token == "this") {
        if (NextIs("=")) Die("Unexpected '=' token");  // PHP never assigns a method's object
        token = "$this";
        separator_.clear();
    } else if (token == "as") {
        RegisterNewObject();
        token = " = new ";
        separator_ = " ";
    } else {
        ResolveIdentifier(token);
    }
}

// "&" joins strings, "& &" is a logical and, and "& array" separates array arguments.
void ExpressionTranslator::RewriteAmpersand(std::string& token) {
    if (NextIs("array")) {
        token = ",";
        separator_.clear();
    } else if (NextIs("&")) {
        token = "&&";
        separator_ = " ";
        ++index_;
    } else {
        token = ".";
        separator_ = " ";
    }
}

// "==" or "!=" before "=" is a strict comparison; otherwise the separator stays as it was.
// Before "=-" or "=+" it is a strict comparison with a signed operand.
void ExpressionTranslator::RewriteComparison(std::string& token) {
    bool signFollows = NextIs("=-") || NextIs("=+");
    if (!NextIs("=") && !signFollows) return;
    token += "=";
    if (signFollows) token += " " + tokens_[index_ + 1].substr(1);
    separator_ = " ";
    ++index_;
}

// "name As Class" makes name an object of Class for the member lookups that follow.
void ExpressionTranslator::RegisterNewObject() {
    if (index_ + 1 >= tokens_.size()) Die("Unexpected end of line");
    RegisterObject(tokens_[0], tokens_[index_ + 1]);
}

// Every step runs; a later match overrides how an earlier one wrote the name.
void ExpressionTranslator::ResolveIdentifier(std::string& token) {
    if (CLexer::IsNumberChar(token[0])) token = WithoutLeadingZeros(token);
    // One name, several tables: it is hashed once, and again only after a rewrite.
    IdentifierLookup lookup(token);
    if (CLexer::IsNumberChar(token[0]) || CLexer::IsOperatorChar(token[0])) {
        separator_ = " ";
        lookup.found = true;
    }
    ResolveProgramWide(token, lookup);
    if (!afterMember_) {
        ResolveInScope(token, lookup);
    } else {
        if (!classList.empty() && ResolveMember(token, lookup.name)) Accept(lookup);
        afterMember_ = false;
    }
    if (!lookup.found) Die("Identifier not found - " + ReportedText(token));
    if (lookup.isCall) RequireArguments();
}

// Keywords, classes and functions: names the whole program shares, reached after a member
// access too.
void ExpressionTranslator::ResolveProgramWide(std::string& token, IdentifierLookup& lookup) {
    if (IsKeyword(lookup.name)) {
        if (!afterMember_ && IsStatementWord(token))
            Die("Unexpected '" + ReportedText(token) + "' token");
        Accept(lookup);
    }
    const ProgramName* facts = lookup.facts;
    if (facts != nullptr && facts->isClass) Accept(lookup);
    if (facts == nullptr || (facts->functionPosition < 0 && facts->prefixedFunctionPosition < 0))
        return;
    if (IsLibraryFunction(*facts)) {
        Rewrite(token, "tol_" + token, lookup);
        lookup.Rehash(token);
    } else {
        Accept(lookup);
    }
    lookup.isCall = !afterMember_;
}

// A variable of the current scope, then a constant; neither follows a member access.
void ExpressionTranslator::ResolveInScope(std::string& token, IdentifierLookup& lookup) {
    if (!localDefList.empty() && localDefList.back().Contains(lookup.name)) {
        Rewrite(token, "$" + token, lookup);
        lookup.facts = nullptr;  // no constant starts with "$"
        lookup.isCall = false;
    }
    if (lookup.facts != nullptr && lookup.facts->isConstant) {
        Rewrite(token, UpperString(token), lookup);
        lookup.isCall = false;
    }
}

// The name is written as it stands.
void ExpressionTranslator::Accept(IdentifierLookup& lookup) {
    separator_.clear();
    lookup.found = true;
}

// The name is written as rewritten. The lookup's name still views the old text: only a
// Rehash makes it usable again.
void ExpressionTranslator::Rewrite(std::string& token, std::string rewritten,
                                   IdentifierLookup& lookup) {
    token = std::move(rewritten);
    Accept(lookup);
}

// The first registered form decides between a function and a library function of the same
// name; a member keeps its own name.
bool ExpressionTranslator::IsLibraryFunction(const ProgramName& facts) const {
    bool prefixed =
        facts.functionPosition < 0 || (facts.prefixedFunctionPosition >= 0 &&
                                       facts.prefixedFunctionPosition < facts.functionPosition);
    return prefixed && !afterMember_;
}

// PHP reads a function's name without its parentheses as a constant, which does not exist.
void ExpressionTranslator::RequireArguments() const {
    if (NextIs("(")) return;
    if (index_ + 1 >= tokens_.size()) Die("Unexpected end of line");
    Die("Unexpected '" + ReportedText(tokens_[index_ + 1]) + "' token");
}

// Fields first, then methods, then constants, which are written in upper case. After ":" a
// constant comes first: a field of the same name cannot be reached that way.
bool ExpressionTranslator::ResolveMember(std::string& token, const HashedName& name) const {
    bool constant = IsMemberOfScopeObjects(name, MemberKind::kConst);
    bool constantFirst = constant && afterStaticMember_;
    if (!constantFirst && (IsMemberOfScopeObjects(name, MemberKind::kField) ||
                           IsMemberOfScopeObjects(name, MemberKind::kMethod))) {
        return true;
    }
    if (constant) token = UpperString(token);
    return constant;
}

}  // namespace

// PHP would read a leading zero as an octal prefix: "010" is ten, "007.5" is 7.5; a zero
// before the point or alone stays.
std::string WithoutLeadingZeros(const std::string& number) {
    std::size_t zeros = 0;
    while (zeros + 1 < number.size() && number[zeros] == '0' && number[zeros + 1] >= '0' &&
           number[zeros + 1] <= '9') {
        ++zeros;
    }
    return number.substr(zeros);
}

std::string ExpressionText::Joined() && {
    if (!comment.empty()) {
        code += comment;
        code += ' ';
    }
    return std::move(code);
}

ExpressionText TranslateExpression(TokenSpan tokens, bool listAllowed) {
    return ExpressionTranslator(tokens, listAllowed).Translate();
}

std::string MainParse(TokenSpan tokens) { return TranslateExpression(tokens).Joined(); }

std::string MainParseRequired(TokenSpan tokens) {
    ExpressionText text = TranslateExpression(tokens);
    if (text.code.empty()) Die("Unexpected end of line");
    return std::move(text).Joined();
}
