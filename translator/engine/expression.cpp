// Expression translation. Each token is rewritten by the first rule that fits it and followed
// by a separator; the separator a rule sets stays until another rule sets it again.
#include "engine/expression.h"

#include <span>
#include <string_view>

#include "base/die.h"
#include "base/strings.h"
#include "engine/expression_shape.h"
#include "engine/translation.h"
#include "lexer/lexer.h"

namespace {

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

// What the shape check is given for a token: text to split into pieces, one word, one name, or
// one number.
enum class Written { kPieces, kWord, kName, kNumber };

// What the lookups of one identifier have found so far, and how it is to be written: its
// text, "tol_" included once the library form is chosen, after an optional "$", upper-cased
// for a constant.
struct IdentifierLookup {
    // A word is known by the number the lexer gave it.
    IdentifierLookup(const Token& token, const SymbolTables& symbols)
        : text(token), name(symbols.NumberOf(token)), facts(&symbols.FactsOf(name)) {}
    // The library form is known by its number too.
    void BecomeLibraryForm(std::string_view rewritten, const SymbolTables& symbols) {
        text = rewritten;
        name = facts->program.libraryForm;
        facts = &symbols.FactsOf(name);
    }

    std::string_view text;
    std::uint32_t name;  // its number, or NameTable::kAbsent
    const NameFacts* facts;
    bool found = false;
    bool isCall = false;      // the name is written as a function
    bool isVariable = false;  // written with "$"
    bool isLibrary = false;   // written with "tol_"
    bool isConstant = false;  // written in upper case
};

class ExpressionTranslator {
public:
    // The PHP is appended to code; form tells what the tokens are.
    ExpressionTranslator(Translation& translation, TokenSpan tokens, ExpressionShape::Form form,
                         std::string& code)
        : symbols_(translation.symbols),
          scope_(symbols_.InnermostScope()),
          tablesHoldOnlyWords_(symbols_.Names().HoldsOnlyWords()),
          keepComments_(translation.settings.keepComments),
          tokens_(tokens),
          shape_(form),
          code_(code),
          start_(code.size()) {}
    // Appends the code and returns the kept comment.
    std::string Translate();
    // After Translate: the expression is one variable, field or element alone.
    bool IsVariable() const { return shape_.IsVariable(); }

private:
    bool NextIs(std::string_view text) const {
        return index_ + 1 < tokens_.size() && tokens_[index_ + 1] == text;
    }
    std::size_t ExpectedLength() const;
    std::string KeptComment() const;
    void TranslateToken(const Token& token);
    void TranslateWord(const Token& token);
    void TranslateOperator(const Token& token);
    void WriteMemberAccess(bool isStatic);
    void RewriteAmpersand();
    void RewriteBar();
    void RewriteComparison(std::string_view token);
    void RegisterNewObject();
    void ResolveValue(const Token& token, TokenKind kind);
    void ResolveIdentifier(const Token& token, TokenKind kind);
    bool StandsForItself(std::string_view token, TokenKind kind) const;
    void ResolveProgramWide(IdentifierLookup& lookup);
    void ResolveInScope(IdentifierLookup& lookup);
    void Accept(IdentifierLookup& lookup);
    bool IsLibraryFunction(const ProgramName& facts) const;
    void RequireArguments() const;
    void ResolveMember(IdentifierLookup& lookup);
    void WriteName(const IdentifierLookup& lookup, TokenKind kind);
    void WriteValue(std::string_view token, TokenKind kind);
    void TakeShape(std::string_view php, std::string_view token);
    void Write(std::string_view php, bool spaceAfter) {
        code_ += php;
        spaceAfter_ = spaceAfter;
    }
    // An operator written as one word, which the shape check need not split.
    void WriteOperator(std::string_view php, bool spaceAfter) {
        Write(php, spaceAfter);
        written_ = Written::kWord;
    }

    // No expression declares a variable or a program-wide name: what the tables hold is
    // settled before the first token.
    SymbolTables& symbols_;
    const VariableScope* scope_;  // the current one, or nullptr
    bool tablesHoldOnlyWords_;
    bool keepComments_;
    TokenSpan tokens_;
    ExpressionShape shape_;
    std::size_t index_ = 0;
    std::string& code_;  // the PHP written so far follows what it held at start_
    std::size_t start_;
    std::string libraryName_;  // the "tol_" form of the name being resolved
    bool spaceAfter_ = false;  // stays until a rule sets it again
    Written written_ = Written::kPieces;
    bool afterMember_ = false;
    bool afterStaticMember_ = false;  // the member access was ":"
};

// A comment ends the expression: what follows a "//" written in the code is part of it. Each
// token's PHP is written straight into the code and checked there by the shape.
std::string ExpressionTranslator::Translate() {
    std::string comment;
    code_.reserve(start_ + ExpectedLength());
    for (index_ = 0; index_ < tokens_.size(); ++index_) {
        const Token& token = tokens_[index_];
        if (IsSlashComment(token)) {
            comment = KeptComment();
            break;
        }
        std::size_t start = code_.size();
        written_ = Written::kPieces;
        TranslateToken(token);
        TakeShape(std::string_view(code_).substr(start), token);
        if (spaceAfter_) code_ += ' ';
    }
    shape_.End();
    if (code_.size() > start_ && code_[start_] == ' ') code_.erase(start_, 1);
    return comment;
}

// Names, numbers and operators are written without blanks as a rule: the shape check need
// not look for them.
void ExpressionTranslator::TakeShape(std::string_view php, std::string_view token) {
    switch (written_) {
        case Written::kName: shape_.TakeName(php, token); break;
        case Written::kWord: shape_.TakeWord(php, token); break;
        case Written::kNumber: shape_.TakeNumber(php, token); break;
        case Written::kPieces: shape_.Take(php, token); break;
    }
}

// About five characters of PHP per token (a short name, its "$" and a separator), guessed
// without a pass over the tokens: none for the short expressions, which fit in the string
// itself, and one allocation for most others.
std::size_t ExpressionTranslator::ExpectedLength() const { return tokens_.size() * 5; }

// Under "-c", the comment from index_ on, as a block comment; otherwise "".
std::string ExpressionTranslator::KeptComment() const {
    if (!keepComments_) return std::string();
    std::string comment(tokens_[index_]);
    for (std::size_t i = index_ + 1; i < tokens_.size(); ++i) {
        comment.append(" ").append(tokens_[i]);
    }
    return BlockComment(comment);
}

// A word, a string literal, a number, or an operator (or a stray character). Numbers and most
// operators are looked up like names.
void ExpressionTranslator::TranslateToken(const Token& token) {
    switch (token.kind) {
        case TokenKind::kWord: return TranslateWord(token);
        case TokenKind::kString: return Write(token, false);
        case TokenKind::kNumber: return ResolveValue(token, TokenKind::kNumber);
        default: return TranslateOperator(token);
    }
}

void ExpressionTranslator::TranslateWord(const Token& token) {
    if (token == "this") {
        if (NextIs("=")) Die("Unexpected '=' token");  // PHP never assigns a method's object
        Write("$this", false);
        written_ = Written::kName;
    } else if (token == "as") {
        RegisterNewObject();
        Write(" = new ", true);
    } else {
        ResolveIdentifier(token, TokenKind::kWord);
    }
}

// The operators the language writes differently from PHP, told by their characters; the
// others are looked up.
void ExpressionTranslator::TranslateOperator(const Token& token) {
    if (token.size() == 1) {
        switch (token[0]) {
            case '\\': return WriteMemberAccess(false);
            case ':': return WriteMemberAccess(true);
            case '&': return RewriteAmpersand();
            case '|': return RewriteBar();
            default: break;
        }
    } else if (token.size() == 2 && token[1] == '=' && (token[0] == '=' || token[0] == '!')) {
        return RewriteComparison(token);
    }
    ResolveValue(token, TokenKind::kOperator);
}

// The backslash accesses a member of an object, ":" a static member or a constant.
void ExpressionTranslator::WriteMemberAccess(bool isStatic) {
    afterStaticMember_ = isStatic;
    afterMember_ = true;
    WriteOperator(isStatic ? "::" : "->", false);
}

// "&" joins strings, "& &" is a logical and, and "& array" separates array arguments.
void ExpressionTranslator::RewriteAmpersand() {
    if (NextIs("array")) {
        WriteOperator(",", false);
    } else if (NextIs("&")) {
        WriteOperator("&&", true);
        ++index_;
    } else {
        WriteOperator(".", true);
    }
}

// "| |" is a logical or.
void ExpressionTranslator::RewriteBar() {
    bool doubled = NextIs("|");
    WriteOperator(doubled ? "||" : "|", true);
    if (doubled) ++index_;
}

// "==" or "!=" before "=" is a strict comparison; otherwise the separator stays as it was.
// Before "=-" or "=+" it is a strict comparison with a signed operand.
void ExpressionTranslator::RewriteComparison(std::string_view token) {
    code_ += token;
    written_ = Written::kWord;
    bool signFollows = NextIs("=-") || NextIs("=+");
    if (!NextIs("=") && !signFollows) return;
    code_ += '=';
    if (signFollows) {
        code_ += ' ';
        code_ += tokens_[index_ + 1][1];
        written_ = Written::kPieces;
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

// Most numbers and operators stand for themselves; the others are resolved like names.
void ExpressionTranslator::ResolveValue(const Token& token, TokenKind kind) {
    if (kind == TokenKind::kNumber) {
        Token number(TrimLeadingZeros(token), kind);
        if (StandsForItself(number, kind)) return WriteValue(number, kind);
        return ResolveIdentifier(number, kind);
    }
    if (StandsForItself(token, kind)) return WriteValue(token, kind);
    ResolveIdentifier(token, kind);
}

// Every step runs; a later match overrides how an earlier one wrote the name.
void ExpressionTranslator::ResolveIdentifier(const Token& token, TokenKind kind) {
    // One name, several tables: each is asked by the name's number.
    IdentifierLookup lookup(token, symbols_);
    if (IsValue(token, kind)) {
        spaceAfter_ = true;
        lookup.found = true;
    }
    ResolveProgramWide(lookup);
    if (!afterMember_) {
        ResolveInScope(lookup);
    } else {
        if (!symbols_.classes.empty()) ResolveMember(lookup);
        afterMember_ = false;
    }
    if (!lookup.found) Die("Identifier not found - " + ReportedText(lookup.text));
    if (lookup.isCall) RequireArguments();
    WriteName(lookup, kind);
}

// Most numbers and operators: no table could know them. Programs rarely declare a name that
// starts otherwise than a word does (a function "tol_5" is one), and while no name of the
// translation does, no lookup of a number or an operator can find anything.
bool ExpressionTranslator::StandsForItself(std::string_view token, TokenKind kind) const {
    return IsValue(token, kind) && !afterMember_ && tablesHoldOnlyWords_;
}

// Keywords, classes and functions: names the whole program shares, reached after a member
// access too; after one, a keyword is a member's name.
void ExpressionTranslator::ResolveProgramWide(IdentifierLookup& lookup) {
    KeywordKind keyword = lookup.facts->words.keyword;
    if (keyword != KeywordKind::kNone) {
        if (!afterMember_ && keyword == KeywordKind::kStatementWord) {
            DieUnexpectedToken(lookup.text);
        }
        Accept(lookup);
    }
    const ProgramName& facts = lookup.facts->program;
    if (facts.isClass) Accept(lookup);
    if (!facts.IsFunction()) return;
    if (IsLibraryFunction(facts)) {
        libraryName_.assign("tol_").append(lookup.text);
        lookup.BecomeLibraryForm(libraryName_, symbols_);
        lookup.isLibrary = true;
    }
    Accept(lookup);
    lookup.isCall = !afterMember_;
}

// A variable of the current scope, then a constant; neither follows a member access.
void ExpressionTranslator::ResolveInScope(IdentifierLookup& lookup) {
    if (scope_ != nullptr && scope_->Contains(lookup.name)) {
        lookup.isVariable = true;
        lookup.isCall = false;
        Accept(lookup);
        return;  // no constant starts with "$"
    }
    if (lookup.facts->program.isConstant) {
        lookup.isConstant = true;
        lookup.isCall = false;
        Accept(lookup);
    }
}

// The name is written, as it stands or as rewritten.
void ExpressionTranslator::Accept(IdentifierLookup& lookup) {
    spaceAfter_ = false;
    lookup.found = true;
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
void ExpressionTranslator::ResolveMember(IdentifierLookup& lookup) {
    std::uint32_t name = lookup.name;
    bool constant = symbols_.IsMemberOfScopeObjects(name, MemberKind::kConst);
    bool constantFirst = constant && afterStaticMember_;
    if (!constantFirst && (symbols_.IsMemberOfScopeObjects(name, MemberKind::kField) ||
                           symbols_.IsMemberOfScopeObjects(name, MemberKind::kMethod))) {
        Accept(lookup);
    } else if (constant) {
        lookup.isConstant = true;
        Accept(lookup);
    }
}

// Names and numbers are written without blanks: the shape check can take them without
// splitting and classifying them.
Written WrittenForm(const IdentifierLookup& lookup, TokenKind kind) {
    std::string_view text = lookup.text;
    if (kind == TokenKind::kWord || lookup.isLibrary || (lookup.isVariable && !text.empty())) {
        return Written::kName;
    }
    return kind == TokenKind::kNumber ? Written::kNumber : Written::kWord;
}

// "$", the text, in upper case for a constant: PHP's constants are written so.
void ExpressionTranslator::WriteName(const IdentifierLookup& lookup, TokenKind kind) {
    if (lookup.isVariable) code_ += '$';
    std::size_t start = code_.size();
    code_ += lookup.text;
    written_ = WrittenForm(lookup, kind);
    if (lookup.isConstant) UpperInPlace(std::span(code_).subspan(start));
}

// A number or an operator that no table knows, as it stands, spaced.
void ExpressionTranslator::WriteValue(std::string_view token, TokenKind kind) {
    spaceAfter_ = true;
    code_ += token;
    written_ = kind == TokenKind::kNumber ? Written::kNumber : Written::kWord;
}

}  // namespace

void AppendComment(std::string& line, const std::string& comment) {
    if (comment.empty()) return;
    line += comment;
    line += ' ';
}

std::string AppendExpressionCode(Translation& translation, std::string& line, TokenSpan tokens,
                                 bool listAllowed) {
    using enum ExpressionShape::Form;
    return ExpressionTranslator(translation, tokens, listAllowed ? kList : kValue, line)
        .Translate();
}

void AppendRequiredExpression(Translation& translation, std::string& line, TokenSpan tokens) {
    bool isVariable;
    AppendRequiredExpression(translation, line, tokens, isVariable);
}

void AppendRequiredExpression(Translation& translation, std::string& line, TokenSpan tokens,
                              bool& isVariable) {
    std::size_t start = line.size();
    ExpressionTranslator translator(translation, tokens, ExpressionShape::Form::kValue, line);
    std::string comment = translator.Translate();
    if (line.size() == start) Die("Unexpected end of line");
    AppendComment(line, comment);
    isVariable = translator.IsVariable();
}

std::string MainParse(Translation& translation, TokenSpan tokens) {
    std::string php;
    std::string comment = AppendExpressionCode(translation, php, tokens);
    AppendComment(php, comment);
    return php;
}

std::string MainParseRequired(Translation& translation, TokenSpan tokens) {
    std::string php;
    AppendRequiredExpression(translation, php, tokens);
    return php;
}

std::string MainParseArguments(Translation& translation, TokenSpan tokens) {
    std::string php;
    std::string comment =
        ExpressionTranslator(translation, tokens, ExpressionShape::Form::kArguments, php)
            .Translate();
    AppendComment(php, comment);
    return php;
}
