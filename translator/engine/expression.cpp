// Expression translation. Each token is rewritten by the first rule that fits it and followed
// by a separator; the separator a rule sets stays until another rule sets it again. The rule
// that writes a token also hands what it wrote to the shape check, as the operand or the
// operator it knows it to be, so that nothing is read twice.
#include "engine/expression.h"

#include <span>
#include <string_view>

#include "base/die.h"
#include "base/strings.h"
#include "engine/expression_shape.h"
#include "engine/keywords.h"
#include "engine/translation.h"
#include "lexer/lexer.h"

namespace {

using Operand = ExpressionShape::Operand;

const std::uint32_t kAs = KeywordNumber("as");

// PHP would read a leading zero as an octal prefix: "010" is ten, "007.5" is 7.5; a zero
// before the point or alone stays.
std::string_view TrimLeadingZeros(std::string_view number) {
    std::size_t zeros = 0;
    while (zeros + 1 < number.size() && number[zeros] == '0' && number[zeros + 1] >= '0' &&
           number[zeros + 1] <= '9') {
        ++zeros;
    }
    return number.substr(zeros);
}

// A kept comment is written as a block comment, so that the ")", ";" or ":" that a statement
// writes after its expression stays code.
std::string BlockComment(const std::string& comment) {
    std::string text = comment.substr(2);
    for (std::size_t at; (at = text.find("*/")) != std::string::npos;) text.replace(at, 2, "* /");
    return "/*" + text + "*/";
}

// Numbers and operators stand for themselves, spaced, unless a table knows them.
bool IsValue(std::string_view token, TokenKind kind) {
    return kind == TokenKind::kNumber ||
           (kind == TokenKind::kOperator && !token.empty() && Lexer::IsOperatorChar(token[0]));
}

// What the lookups of one identifier have found, and how it is to be written: its text, "tol_"
// included once the library form is chosen, after an optional "$", upper-cased for a constant.
struct Identifier {
    std::string_view text;
    std::uint32_t name;  // its number, or NameTable::kAbsent
    const NameFacts* facts;
    bool found = false;
    bool accepted = false;    // a table knows it: no separator follows
    bool isCall = false;      // the name is written as a function
    bool isVariable = false;  // written with "$"
    bool isLibrary = false;   // written with "tol_"
    bool isConstant = false;  // written in upper case
};

class ExpressionTranslator {
public:
    // The PHP is appended to code; form tells what the tokens are.
    ExpressionTranslator(Translation& translation, TokenSpan tokens, ExpressionShape::Form form,
                         TextBuffer& code)
        : symbols_(translation.symbols),
          scope_(symbols_.InnermostScope()),
          tablesHoldOnlyWords_(symbols_.Names().HoldsOnlyWords()),
          keepComments_(translation.settings.keepComments),
          keptComment_(translation.keptComment),
          tokens_(tokens),
          shape_(form),
          code_(code) {}
    // Appends the code and returns the kept comment.
    std::string_view Translate();
    // After Translate: the expression is one variable, field or element alone.
    bool IsVariable() const { return shape_.IsVariable(); }

private:
    bool NextIs(std::string_view text) const {
        return index_ + 1 < tokens_.size() && tokens_[index_ + 1] == text;
    }
    std::size_t ExpectedLength() const;
    std::string_view KeptComment() const;
    void TranslateWord(const Token& token);
    void TranslateNumber(const Token& token);
    void TranslateOperator(const Token& token);
    void WriteThis(const Token& token);
    void WriteNewObject(const Token& token);
    void WriteLiteral(const Token& token);
    void WriteMemberAccess(const Token& token, bool isStatic);
    void RewriteAmpersand(const Token& token);
    void RewriteBar(const Token& token);
    void RewriteComparison(const Token& token);
    void RegisterNewObject();
    void ResolveIdentifier(std::string_view text, std::uint32_t name, TokenKind kind,
                           std::string_view source);
    bool StandsForItself(std::string_view token, TokenKind kind) const;
    void ResolveProgramWide(Identifier& identifier);
    void ResolveInScope(Identifier& identifier) const;
    static void Accept(Identifier& identifier);
    bool IsLibraryFunction(const ProgramName& facts) const;
    void RequireArguments() const;
    void ResolveMember(Identifier& identifier) const;
    void WriteName(const Identifier& identifier, TokenKind kind, std::string_view source);
    static Operand WordOperand(const Identifier& identifier);
    void WriteVariable(std::string_view text, std::string_view source);
    void WriteConstant(std::string_view text, std::string_view source);
    void WriteValue(std::string_view token, TokenKind kind, std::string_view source);
    // An operator the shape check reads as one word, followed by a separator or not.
    void WriteOperator(std::string_view php, bool spaceAfter, std::string_view source) {
        code_.Append(php);
        spaceAfter_ = spaceAfter;
        shape_.TakeWord(php, source);
    }

    // No expression declares a variable or a program-wide name: what the tables hold is
    // settled before the first token.
    SymbolTables& symbols_;
    const VariableScope* scope_;  // the current one, or nullptr
    bool tablesHoldOnlyWords_;
    bool keepComments_;
    std::string& keptComment_;
    TokenSpan tokens_;
    ExpressionShape shape_;
    std::size_t index_ = 0;
    TextBuffer& code_;         // the PHP written so far follows what it held at the start
    bool spaceAfter_ = false;  // stays until a rule sets it again
    bool afterMember_ = false;
    bool afterStaticMember_ = false;  // the member access was ":"
};

// A comment ends the expression: what follows a "//" written in the code is part of it.
std::string_view ExpressionTranslator::Translate() {
    std::size_t start = code_.Size();
    code_.Reserve(ExpectedLength());
    std::string_view comment;
    for (index_ = 0; index_ < tokens_.size(); ++index_) {
        const Token& token = tokens_[index_];
        if (IsSlashComment(token)) {
            comment = KeptComment();
            break;
        }
        switch (token.kind) {
            case TokenKind::kWord: TranslateWord(token); break;
            case TokenKind::kString: WriteLiteral(token); break;
            case TokenKind::kNumber: TranslateNumber(token); break;
            default: TranslateOperator(token); break;
        }
        if (spaceAfter_) code_.Append(' ');
    }
    shape_.End();
    if (code_.Size() > start && code_.View()[start] == ' ') code_.Erase(start);
    return comment;
}

// About five characters of PHP per token (a short name, its "$" and a separator), guessed
// without a pass over the tokens: the buffer grows at most once for an expression, and not
// at all once it has grown.
std::size_t ExpressionTranslator::ExpectedLength() const { return tokens_.size() * 5; }

// Under "-c", the comment from index_ on, as a block comment; otherwise "".
std::string_view ExpressionTranslator::KeptComment() const {
    if (!keepComments_) return {};
    std::string comment(tokens_[index_]);
    for (std::size_t i = index_ + 1; i < tokens_.size(); ++i) {
        comment.append(" ").append(tokens_[i]);
    }
    keptComment_ = BlockComment(comment);
    return keptComment_;
}

// A word is known by the number the lexer gave it; "this" and "as" are rules of their own.
// Most words are a variable or a constant that no program-wide name shares: only the current
// scope and the constants are asked about them, as all the steps would.
void ExpressionTranslator::TranslateWord(const Token& token) {
    std::uint32_t name = symbols_.NumberOf(token);
    if (name == symbols_.ThisName()) return WriteThis(token);
    if (name == kAs) return WriteNewObject(token);
    const NameFacts& facts = symbols_.FactsOf(name);
    if (afterMember_ || facts.IsProgramWide()) {
        return ResolveIdentifier(token, name, TokenKind::kWord, token);
    }
    spaceAfter_ = false;
    if (scope_ != nullptr && scope_->Contains(name)) return WriteVariable(token, token);
    if (facts.program.isConstant) return WriteConstant(token, token);
    Die("Identifier not found - " + ReportedText(token));
}

// PHP never assigns a method's object.
void ExpressionTranslator::WriteThis(const Token& token) {
    if (NextIs("=")) Die("Unexpected '=' token");
    code_.Append("$this");
    spaceAfter_ = false;
    shape_.TakeName(Operand::kTemporary, token);
}

void ExpressionTranslator::WriteNewObject(const Token& token) {
    RegisterNewObject();
    code_.Append(" = new ");
    spaceAfter_ = true;
    shape_.Take(" = new ", token);
}

// A string literal is already in PHP's form.
void ExpressionTranslator::WriteLiteral(const Token& token) {
    code_.Append(token);
    spaceAfter_ = false;
    shape_.TakeLiteral(token);
}

// Most numbers stand for themselves; the others are resolved like names.
void ExpressionTranslator::TranslateNumber(const Token& token) {
    std::string_view number = TrimLeadingZeros(token);
    if (StandsForItself(number, TokenKind::kNumber)) {
        return WriteValue(number, TokenKind::kNumber, token);
    }
    std::uint32_t name = symbols_.NumberOf(Token(number, TokenKind::kNumber));
    ResolveIdentifier(number, name, TokenKind::kNumber, token);
}

// The operators the language writes differently from PHP, told by their characters; the
// others are looked up.
void ExpressionTranslator::TranslateOperator(const Token& token) {
    if (token.size() == 1) {
        switch (token[0]) {
            case '\\': return WriteMemberAccess(token, false);
            case ':': return WriteMemberAccess(token, true);
            case '&': return RewriteAmpersand(token);
            case '|': return RewriteBar(token);
            default: break;
        }
    } else if (token.size() == 2 && token[1] == '=' && (token[0] == '=' || token[0] == '!')) {
        return RewriteComparison(token);
    }
    if (StandsForItself(token, TokenKind::kOperator)) {
        return WriteValue(token, TokenKind::kOperator, token);
    }
    ResolveIdentifier(token, symbols_.NumberOf(token), TokenKind::kOperator, token);
}

// The backslash accesses a member of an object, ":" a static member or a constant.
void ExpressionTranslator::WriteMemberAccess(const Token& token, bool isStatic) {
    afterStaticMember_ = isStatic;
    afterMember_ = true;
    WriteOperator(isStatic ? "::" : "->", false, token);
}

// "&" joins strings, "& &" is a logical and, and "& array" separates array arguments.
void ExpressionTranslator::RewriteAmpersand(const Token& token) {
    if (NextIs("array")) {
        WriteOperator(",", false, token);
    } else if (NextIs("&")) {
        WriteOperator("&&", true, token);
        ++index_;
    } else {
        WriteOperator(".", true, token);
    }
}

// "| |" is a logical or.
void ExpressionTranslator::RewriteBar(const Token& token) {
    bool doubled = NextIs("|");
    WriteOperator(doubled ? "||" : "|", true, token);
    if (doubled) ++index_;
}

// "==" or "!=" before "=" is a strict comparison; otherwise the separator stays as it was.
// Before "=-" or "=+" it is a strict comparison with a signed operand.
void ExpressionTranslator::RewriteComparison(const Token& token) {
    bool signFollows = NextIs("=-") || NextIs("=+");
    if (!NextIs("=") && !signFollows) {
        code_.Append(token);
        return shape_.TakeWord(token, token);
    }
    std::string_view strict = token[0] == '=' ? "===" : "!==";
    code_.Append(strict);
    shape_.TakeWord(strict, token);
    if (signFollows) {
        std::string_view sign = tokens_[index_ + 1].substr(1);
        code_.Append(' ').Append(sign);
        shape_.TakeWord(sign, token);
    }
    spaceAfter_ = true;
    ++index_;
}

// "name As Class" makes name an object of Class for the member lookups that follow.
void ExpressionTranslator::RegisterNewObject() {
    if (index_ + 1 >= tokens_.size()) Die("Unexpected end of line");
    std::uint32_t variable = symbols_.NameOf(tokens_[0]).number;
    symbols_.RegisterObject(ObjectVariable{variable, symbols_.NameOf(tokens_[index_ + 1]).number});
}

// Every step runs; a later match overrides how an earlier one wrote the name. One name,
// several tables: each is asked by the name's number. Reports name source, the token as it
// stands in the statement.
void ExpressionTranslator::ResolveIdentifier(std::string_view text, std::uint32_t name,
                                             TokenKind kind, std::string_view source) {
    Identifier identifier{text, name, &symbols_.FactsOf(name)};
    identifier.found = IsValue(text, kind);
    ResolveProgramWide(identifier);
    if (!afterMember_) {
        ResolveInScope(identifier);
    } else {
        if (!symbols_.classes.empty()) ResolveMember(identifier);
        afterMember_ = false;
    }
    if (!identifier.found) Die("Identifier not found - " + ReportedText(identifier.text));
    spaceAfter_ = !identifier.accepted;
    if (identifier.isCall) RequireArguments();
    WriteName(identifier, kind, source);
}

// Most numbers and operators: no table could know them. Programs rarely declare a name that
// starts otherwise than a word does (a function "tol_5" is one), and while no name of the
// translation does, no lookup of a number or an operator can find anything.
bool ExpressionTranslator::StandsForItself(std::string_view token, TokenKind kind) const {
    return IsValue(token, kind) && !afterMember_ && tablesHoldOnlyWords_;
}

// Keywords, classes and functions: names the whole program shares, reached after a member
// access too; after one, a keyword is a member's name.
void ExpressionTranslator::ResolveProgramWide(Identifier& identifier) {
    KeywordKind keyword = identifier.facts->words.keyword;
    if (keyword != KeywordKind::kNone) {
        if (!afterMember_ && keyword == KeywordKind::kStatementWord) {
            DieUnexpectedToken(identifier.text);
        }
        Accept(identifier);
    }
    const ProgramName& facts = identifier.facts->program;
    if (facts.isClass) Accept(identifier);
    if (!facts.IsFunction()) return;
    if (IsLibraryFunction(facts)) {
        identifier.text = symbols_.Names().Name(facts.libraryForm);  // "tol_" and the name
        identifier.name = facts.libraryForm;
        identifier.facts = &symbols_.FactsOf(facts.libraryForm);
        identifier.isLibrary = true;
    }
    Accept(identifier);
    identifier.isCall = !afterMember_;
}

// A variable of the current scope, then a constant; neither follows a member access.
void ExpressionTranslator::ResolveInScope(Identifier& identifier) const {
    if (scope_ != nullptr && scope_->Contains(identifier.name)) {
        identifier.isVariable = true;
        identifier.isCall = false;
        return Accept(identifier);  // no constant starts with "$"
    }
    if (identifier.facts->program.isConstant) {
        identifier.isConstant = true;
        identifier.isCall = false;
        Accept(identifier);
    }
}

// The name is written, as it stands or as rewritten.
void ExpressionTranslator::Accept(Identifier& identifier) {
    identifier.found = true;
    identifier.accepted = true;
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
    DieUnexpectedToken(tokens_[index_ + 1]);
}

// Fields first, then methods, then constants, which are written in upper case. After ":" a
// constant comes first: a field of the same name cannot be reached that way.
void ExpressionTranslator::ResolveMember(Identifier& identifier) const {
    std::uint32_t name = identifier.name;
    bool constant = symbols_.IsMemberOfScopeObjects(name, MemberKind::kConst);
    bool constantFirst = constant && afterStaticMember_;
    if (!constantFirst && (symbols_.IsMemberOfScopeObjects(name, MemberKind::kField) ||
                           symbols_.IsMemberOfScopeObjects(name, MemberKind::kMethod))) {
        Accept(identifier);
    } else if (constant) {
        identifier.isConstant = true;
        Accept(identifier);
    }
}

// "$", the text, in upper case for a constant: PHP's constants are written so. A name is
// handed to the shape check as the operand it is: "array" opens items, a variable can be
// written to; a number or an operator that a table knows as it stands is read from its text.
void ExpressionTranslator::WriteName(const Identifier& identifier, TokenKind kind,
                                     std::string_view source) {
    if (identifier.isVariable) return WriteVariable(identifier.text, source);
    std::size_t start = code_.Size();
    code_.Append(identifier.text);
    if (identifier.isConstant) UpperInPlace(code_.From(start));
    if (kind == TokenKind::kWord || identifier.isLibrary) {
        return shape_.TakeName(WordOperand(identifier), source);
    }
    std::string_view php = code_.View().substr(start);
    if (kind == TokenKind::kNumber) return shape_.TakeNumber(php, source);
    shape_.TakeWord(php, source);
}

// Only keywords are written as PHP's own words; a constant is written in upper case.
Operand ExpressionTranslator::WordOperand(const Identifier& identifier) {
    if (identifier.isConstant || identifier.facts->words.keyword == KeywordKind::kNone) {
        return Operand::kValue;
    }
    return ExpressionShape::WordOperand(identifier.text);
}

// A variable can be written to.
void ExpressionTranslator::WriteVariable(std::string_view text, std::string_view source) {
    code_.Append('$').Append(text);
    shape_.TakeName(Operand::kVariable, source);
}

void ExpressionTranslator::WriteConstant(std::string_view text, std::string_view source) {
    std::size_t start = code_.Size();
    code_.Append(text);
    UpperInPlace(code_.From(start));
    shape_.TakeName(Operand::kValue, source);
}

// A number or an operator that no table knows, as it stands, spaced.
void ExpressionTranslator::WriteValue(std::string_view token, TokenKind kind,
                                      std::string_view source) {
    spaceAfter_ = true;
    code_.Append(token);
    if (kind == TokenKind::kNumber) return shape_.TakeNumber(token, source);
    shape_.TakeWord(token, source);
}

}  // namespace

void AppendComment(TextBuffer& line, std::string_view comment) {
    if (comment.empty()) return;
    line.Append(comment).Append(' ');
}

std::string_view AppendExpressionCode(Translation& translation, TextBuffer& line, TokenSpan tokens,
                                      bool listAllowed) {
    using enum ExpressionShape::Form;
    return ExpressionTranslator(translation, tokens, listAllowed ? kList : kValue, line)
        .Translate();
}

void AppendRequiredExpression(Translation& translation, TextBuffer& line, TokenSpan tokens) {
    bool isVariable;
    AppendRequiredExpression(translation, line, tokens, isVariable);
}

void AppendRequiredExpression(Translation& translation, TextBuffer& line, TokenSpan tokens,
                              bool& isVariable) {
    std::size_t start = line.Size();
    ExpressionTranslator translator(translation, tokens, ExpressionShape::Form::kValue, line);
    std::string_view comment = translator.Translate();
    if (line.Size() == start) Die("Unexpected end of line");
    AppendComment(line, comment);
    isVariable = translator.IsVariable();
}

// An expression on its own is translated in the translation's text for one, so that the line
// being built meanwhile stays as it is.
std::string MainParse(Translation& translation, TokenSpan tokens) {
    TextBuffer& php = translation.expressionText;
    php.Clear();
    std::string_view comment = AppendExpressionCode(translation, php, tokens);
    AppendComment(php, comment);
    return std::string(php.View());
}

std::string MainParseRequired(Translation& translation, TokenSpan tokens) {
    TextBuffer& php = translation.expressionText;
    php.Clear();
    AppendRequiredExpression(translation, php, tokens);
    return std::string(php.View());
}

std::string MainParseArguments(Translation& translation, TokenSpan tokens) {
    TextBuffer& php = translation.expressionText;
    php.Clear();
    std::string_view comment =
        ExpressionTranslator(translation, tokens, ExpressionShape::Form::kArguments, php)
            .Translate();
    AppendComment(php, comment);
    return std::string(php.View());
}
