// Expression shape: every PHP piece has a role, and each role may only stand where the pieces
// before it leave room for it. A piece PHP has no use for in an expression ("{", "#", "/*")
// can stand nowhere. Each operand is also told apart by what PHP lets a program write to, so
// that an assignment is judged by what stands on its left.
#include "engine/expression_shape.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/die.h"
#include "base/strings.h"
#include "lexer/lexer.h"

// Binary operators are told apart by how tightly they bind, as far as comparisons care: PHP
// reads no two comparisons of one level in a row.
enum class ExpressionShape::Role : std::uint8_t {
    kOperand,
    kPrefix,            // "!", "~", "$"
    kSign,              // "-" and "+": binary, binding more tightly than comparisons, or a sign
    kAboveComparisons,  // the other binary operators that bind more tightly than comparisons
    kRelational,        // "<", ">", "<=", ">="
    kEquality,          // "==", "!=", "===", "!==", "<>"
    kBelowComparisons,  // binary operators that bind less tightly: logic
    kAssignment,        // "=": a variable, or an array literal of variables, stands before it
    kCompound,          // "+=" and the like: a variable stands before it
    kNewObject,         // " = new " of "name As Class": a variable before it, a class name after
    kPair,              // "=>" between the key and the value of an item of an array
    kOpen,
    kClose,
    kComma,
    kMember,
    kStray,
};

namespace {

using Role = ExpressionShape::Role;

// An operator piece as one number, so that each is classified by a single switch rather than by
// comparing texts: its characters and its length, 0 for a piece longer than any operator.
constexpr std::uint64_t Key(std::string_view piece) {
    if (piece.size() > 4) return 0;
    std::uint64_t key = piece.size();
    for (char c : piece) key = key << 8 | static_cast<unsigned char>(c);
    return key;
}

// The operators PHP reads in an expression; anything else is kStray here.
constexpr Role OperatorRole(std::uint64_t key) {
    switch (key) {
        case Key("("):
        case Key("["): return Role::kOpen;
        case Key(")"):
        case Key("]"): return Role::kClose;
        case Key(","): return Role::kComma;
        case Key("->"):
        case Key("::"): return Role::kMember;
        case Key("!"):
        case Key("~"):
        case Key("$"): return Role::kPrefix;
        case Key("+"):
        case Key("-"): return Role::kSign;
        case Key("<"):
        case Key(">"):
        case Key("<="):
        case Key(">="): return Role::kRelational;
        case Key("=="):
        case Key("!="):
        case Key("==="):
        case Key("!=="):
        case Key("<>"): return Role::kEquality;
        case Key("*"):
        case Key("/"):
        case Key("%"):
        case Key("."):
        case Key("**"):
        case Key("<<"):
        case Key(">>"): return Role::kAboveComparisons;
        case Key("^"):
        case Key("&&"):
        case Key("||"):
        case Key("|"): return Role::kBelowComparisons;
        case Key("="): return Role::kAssignment;
        case Key("+="):
        case Key("-="):
        case Key("*="):
        case Key("/="):
        case Key(".="):
        case Key("%="):
        case Key("^="):
        case Key("|="):
        case Key("&="): return Role::kCompound;
        case Key("=>"): return Role::kPair;
        default: return Role::kStray;
    }
}

constexpr bool HasClass(char c, unsigned char flag) {
    return lexer_chars::kClassTable[static_cast<unsigned char>(c)] & flag;
}

// A one-character piece is an operator, an operand (a letter, "_", a digit, a lone quote) or
// stray: looked up in a table, as most pieces are one character.
constexpr std::array<Role, 256> BuildOneCharacterRoles() {
    std::array<Role, 256> roles{};
    for (std::size_t code = 0; code < roles.size(); ++code) {
        const char c = static_cast<char>(code);
        Role role = OperatorRole(Key(std::string_view(&c, 1)));
        bool operand = HasClass(c, lexer_chars::kIdentStart | lexer_chars::kNumber) || c == '"';
        roles[code] = role != Role::kStray ? role : operand ? Role::kOperand : Role::kStray;
    }
    return roles;
}

constexpr std::array<Role, 256> kOneCharacterRoles = BuildOneCharacterRoles();

// A name as PHP reads it, "$" included: "a->b" of the source names the member by a variable.
bool IsName(std::string_view piece) {
    return Lexer::IsIdentStartChar(piece.front()) || (piece.size() > 1 && piece.front() == '$');
}

// PHP reads a second point as the start of another number: 1.2.3 is 1.2 and .3
bool IsOneNumber(std::string_view number) {
    return std::count(number.begin(), number.end(), '.') <= 1;
}

Role OperandRole(std::string_view piece) {
    if (IsName(piece) || piece.front() == '"') return Role::kOperand;
    if (Lexer::IsNumberChar(piece.front())) {
        return IsOneNumber(piece) ? Role::kOperand : Role::kStray;
    }
    return Role::kStray;
}

// The role of a piece of two characters or more. One that starts with a point is a number
// (".5"), even if it looks like an operator.
Role LongerPieceRole(std::string_view piece) {
    if (piece.front() != '.') {
        Role role = OperatorRole(Key(piece));
        if (role != Role::kStray) return role;
    }
    return OperandRole(piece);
}

bool IsSign(char c) { return c == '-' || c == '+'; }

// The reports that a check makes only once, built apart from the checks that every piece
// passes.
[[noreturn, gnu::noinline]] void DieAssignmentToValue(std::string_view source) {
    Die("Unexpected '" + ReportedText(source) + "' token, use == to compare");
}

[[noreturn, gnu::noinline]] void DieNestedTooDeep() {
    Die("Expression nested more than 1000 levels deep.");
}

}  // namespace

// " = new " and a string literal are one piece each; other text is read word by word.
void ExpressionShape::Take(std::string_view php, std::string_view source) {
    if (php == " = new ") return TakePiece("= new", Role::kNewObject, source);
    if (!php.empty() && php.front() == '"') return TakePiece(php, Role::kOperand, source);
    while (!php.empty()) {
        std::size_t blank = php.find(' ');
        TakeWord(php.substr(0, blank), source);
        php = blank == std::string_view::npos ? std::string_view() : php.substr(blank + 1);
    }
}

// Most words are one character: an operator. PHP reads "=== -" as a comparison and a sign,
// and so it reads a two-character operator ending in a sign ("*-", "=-").
void ExpressionShape::TakeWord(std::string_view word, std::string_view source) {
    if (word.size() == 1) {
        TakePiece(word, kOneCharacterRoles[static_cast<unsigned char>(word.front())], source);
    } else if (!word.empty()) {
        TakeLongerWord(word, source);
    }
}

void ExpressionShape::TakeLongerWord(std::string_view word, std::string_view source) {
    Role role = LongerPieceRole(word);
    if (role == Role::kStray && word.size() == 2 && IsSign(word[1])) {
        TakeWord(word.substr(0, 1), source);
        TakeWord(word.substr(1), source);
    } else {
        TakePiece(word, role, source);
    }
}

// A point alone is the operator that joins strings.
void ExpressionShape::TakeNumber(std::string_view number, std::string_view source) {
    if (number == ".") return TakeWord(number, source);
    if (!IsOneNumber(number)) DieUnexpectedToken(source);
    TakeOperand(source, Operand::kValue, false);
}

// A variable can be assigned; "$this" cannot, though its fields can. Other names are
// functions, constants, types and keywords.
ExpressionShape::Operand ExpressionShape::NameOperand(std::string_view name) {
    if (name.front() == '$') return name == "$this" ? Operand::kTemporary : Operand::kVariable;
    return WordOperand(name);
}

// "array" opens items; it, "isset", "empty", "print" and "include" are nothing without their
// parentheses. Other words are values.
ExpressionShape::Operand ExpressionShape::WordOperand(std::string_view word) {
    if (word == "array") return Operand::kArrayWord;
    bool callWord = word == "isset" || word == "empty" || word == "print" || word == "include";
    return callWord ? Operand::kCallWord : Operand::kValue;
}

// PHP reads those words only with what follows them, and a translation gives them only their
// parentheses.
bool ExpressionShape::AwaitsCall() const {
    return operand_ == Operand::kArrayWord || operand_ == Operand::kCallWord;
}

// An element or a field of it can be written to, and appended to.
bool ExpressionShape::HasWritableParts(Operand operand) {
    return operand == Operand::kVariable || operand == Operand::kTemporary ||
           operand == Operand::kAppend;
}

void ExpressionShape::End() const {
    bool written = operand_ == Operand::kAppend || operand_ == Operand::kAppendList;
    bool complete = due_ == Due::kFirst || (due_ == Due::kOperator && !written && !AwaitsCall());
    if (!complete || nestings_.Size() > 1) Die("Unexpected end of line");
}

// The pieces' way in: inline into each caller, as are the two ways on, so that a piece is
// classified and taken in one call.
[[gnu::always_inline]] inline void ExpressionShape::TakePiece(std::string_view piece, Role role,
                                                              std::string_view source) {
    switch (due_) {
        case Due::kOperator: return TakeAfterOperand(piece, role, source);
        case Due::kName:
            if (!IsName(piece)) DieUnexpectedToken(source);
            return EndOperand(member_);
        default: return TakeBeforeOperand(piece, role, source);
    }
}

// An operand, a sign, an opening bracket, or the closer of brackets left empty.
[[gnu::always_inline]] inline void ExpressionShape::TakeBeforeOperand(std::string_view piece,
                                                                      Role role,
                                                                      std::string_view source) {
    switch (role) {
        case Role::kOperand: return EndOperand(NameOperand(piece));
        case Role::kOpen: return Open(piece.front(), false);
        case Role::kPrefix:
        case Role::kSign:
            nestings_.Back().operators = true;
            ++signs_;
            due_ = Due::kOperand;
            return Deepen();
        case Role::kClose:
            if (due_ != Due::kOperandOrCloser || !Close(piece.front(), false)) {
                DieUnexpectedToken(source);
            }
            return;
        default: DieUnexpectedToken(source);
    }
}

// An operator, a call or an index, a closer, a comma between items, or a member access.
[[gnu::always_inline]] inline void ExpressionShape::TakeAfterOperand(std::string_view piece,
                                                                     Role role,
                                                                     std::string_view source) {
    if (operand_ >= Operand::kAppend) RequireWriting(piece, role, source);
    if (AwaitsCall() && piece != "(") DieUnexpectedToken(source);
    switch (role) {
        case Role::kSign:
        case Role::kAboveComparisons:
        case Role::kRelational:
        case Role::kEquality:
        case Role::kBelowComparisons: return TakeOperator(role, source);
        case Role::kAssignment:
        case Role::kCompound:
        case Role::kNewObject: return TakeAssignment(role, source);
        case Role::kPair: return TakePair(source);
        case Role::kOpen: return Open(piece.front(), true);
        case Role::kClose:
            if (!Close(piece.front(), true)) DieUnexpectedToken(source);
            return;
        case Role::kComma: return TakeComma(source);
        case Role::kMember: return TakeMemberAccess(piece);
        default: DieUnexpectedToken(source);
    }
}

// An element to append is only written to: assigned, reached further by "[" or "->" on the
// way to an assignment, or an item of a list that an assignment takes apart.
void ExpressionShape::RequireWriting(std::string_view piece, Role role,
                                     std::string_view source) const {
    bool inList = nestings_.Back().bracket == Bracket::kArrayLiteral &&
                  (role == Role::kComma || piece == "]");
    bool writes =
        role == Role::kAssignment || inList ||
        (operand_ == Operand::kAppend &&
         (role == Role::kCompound || role == Role::kNewObject || piece == "[" || piece == "->"));
    if (!writes) DieUnexpectedToken(source);
}

// PHP reads no two comparisons of one level in a row ("a < b < c", "a == b != c"): an operator
// that binds less tightly than they do must stand between them.
void ExpressionShape::TakeOperator(Role role, std::string_view source) {
    due_ = Due::kOperand;
    Nesting& nesting = nestings_.Back();
    nesting.operators = true;
    if (role == Role::kSign || role == Role::kAboveComparisons) return;  // no level changes
    if (role == Role::kRelational) {
        if (nesting.relational) DieUnexpectedToken(source);
        nesting.relational = true;
    } else if (role == Role::kEquality) {
        if (nesting.equality) DieUnexpectedToken(source);
        nesting.equality = true;
        nesting.relational = false;
    } else {
        nesting.relational = nesting.equality = false;  // comparisons may start anew
    }
}

// PHP assigns only to a variable, a field or an element, and "=" also to an array literal of
// them, which it takes apart. Everything after an assignment, up to the end of its item, is
// its value, which PHP's parser holds open meanwhile.
void ExpressionShape::TakeAssignment(Role role, std::string_view source) {
    bool list = operand_ == Operand::kList || operand_ == Operand::kAppendList;
    bool assignable = operand_ == Operand::kVariable || operand_ == Operand::kAppend ||
                      (role == Role::kAssignment && list);
    if (!assignable && role == Role::kAssignment) DieAssignmentToValue(source);
    if (!assignable) DieUnexpectedToken(source);
    Nesting& nesting = nestings_.Back();
    nesting.operators = true;
    nesting.relational = nesting.equality = false;
    ++nesting.assignments;
    due_ = role == Role::kNewObject ? Due::kName : Due::kOperand;
    member_ = Operand::kValue;
    Deepen();
}

// A field reached through "->" can be written to, unless the object is a value no variable
// holds; a name after "::" is a constant or a method.
void ExpressionShape::TakeMemberAccess(std::string_view piece) {
    bool field = piece == "->" && HasWritableParts(operand_);
    member_ = operand_ == Operand::kAppend ? Operand::kAppend
              : field                      ? Operand::kVariable
                                           : Operand::kValue;
    due_ = Due::kName;
}

// PHP separates the arguments of a call and the items of an array by commas, nothing else;
// the outermost level of a Print is a list of its own.
void ExpressionShape::TakeComma(std::string_view source) {
    Nesting& nesting = nestings_.Back();
    bool separates = nesting.bracket == Bracket::kExpression
                         ? listAllowed_
                         : nesting.bracket != Bracket::kGroup && nesting.bracket != Bracket::kIndex;
    if (!separates) DieUnexpectedToken(source);
    if (nesting.bracket == Bracket::kArrayLiteral) EndListItem(nesting);
    depth_ -= nesting.assignments;
    nesting.assignments = 0;
    nesting.operators = nesting.pair = nesting.relational = nesting.equality = false;
    due_ = Due::kOperandOrCloser;
}

// Only an item of an array has a key, and only one.
void ExpressionShape::TakePair(std::string_view source) {
    Nesting& nesting = nestings_.Back();
    bool inArray =
        nesting.bracket == Bracket::kArrayCall || nesting.bracket == Bracket::kArrayLiteral;
    if (!inArray || nesting.pair) DieUnexpectedToken(source);
    depth_ -= nesting.assignments;
    nesting.assignments = 0;
    nesting.pair = true;
    nesting.operators = nesting.relational = nesting.equality = false;  // the value starts
    due_ = Due::kOperand;
}

// The item just read, of an array literal: one variable, field, element or list alone.
bool ExpressionShape::IsListItem(const Nesting& nesting) const {
    return !nesting.operators && (operand_ == Operand::kVariable || operand_ == Operand::kList ||
                                  operand_ >= Operand::kAppend);
}

// An array literal notes what the item just read could be in a list taken apart.
void ExpressionShape::EndListItem(Nesting& nesting) {
    nesting.items = true;
    nesting.valueItem = nesting.valueItem || !IsListItem(nesting);
    nesting.appendItem = nesting.appendItem || operand_ >= Operand::kAppend;
}

// A parenthesis after an operand calls it, a bracket after an operand indexes it; where an
// operand starts, a parenthesis groups and a bracket starts an array.
void ExpressionShape::Open(char opener, bool afterOperand) {
    Nesting nesting{};
    if (opener == '(') {
        nesting.bracket = !afterOperand                     ? Bracket::kGroup
                          : operand_ == Operand::kArrayWord ? Bracket::kArrayCall
                                                            : Bracket::kCall;
    } else {
        nesting.bracket = afterOperand ? Bracket::kIndex : Bracket::kArrayLiteral;
    }
    nesting.before = operand_;
    nesting.signsBefore = static_cast<std::uint16_t>(signs_);
    signs_ = 0;
    nestings_.Push(nesting);
    due_ = Due::kOperandOrCloser;
    Deepen();
}

// False for a closer of the other kind or without an opener, for "()" where an operand starts,
// which holds nothing PHP could read, for "[]" after a value that cannot be appended to, and
// for an array literal with an element to append that is no list of variables.
bool ExpressionShape::Close(char closer, bool afterOperand) {
    if (nestings_.Size() == 1) return false;
    const Nesting& nesting = nestings_.Back();
    bool parenthesis = nesting.bracket == Bracket::kGroup || nesting.bracket == Bracket::kCall ||
                       nesting.bracket == Bracket::kArrayCall;
    if ((closer == ')') != parenthesis) return false;
    if (nesting.bracket == Bracket::kGroup && !afterOperand) return false;
    if (nesting.bracket == Bracket::kIndex && !afterOperand && !HasWritableParts(nesting.before)) {
        return false;
    }
    if (nesting.bracket == Bracket::kArrayLiteral && afterOperand) EndListItem(nestings_.Back());
    if (nesting.appendItem && nesting.valueItem) return false;  // an array PHP would read
    Operand closed = ClosedOperand(nesting, afterOperand);
    depth_ -= 1 + nesting.assignments;
    signs_ = nesting.signsBefore;
    nestings_.Pop();
    EndOperand(closed);
    return true;
}

// What the brackets just closed make of the operand they belong to.
ExpressionShape::Operand ExpressionShape::ClosedOperand(const Nesting& nesting,
                                                        bool afterOperand) const {
    bool oneOperand = afterOperand && !nesting.operators;
    switch (nesting.bracket) {
        case Bracket::kCall: return Operand::kTemporary;
        case Bracket::kIndex:
            if (nesting.before == Operand::kAppend || !afterOperand) return Operand::kAppend;
            return HasWritableParts(nesting.before) ? Operand::kVariable : Operand::kValue;
        case Bracket::kGroup:
            return oneOperand && HasWritableParts(operand_) ? Operand::kTemporary : Operand::kValue;
        case Bracket::kArrayLiteral: {
            bool list = nesting.items && !nesting.valueItem;
            if (!list) return Operand::kValue;
            return nesting.appendItem ? Operand::kAppendList : Operand::kList;
        }
        default: return Operand::kValue;
    }
}

// Every level of nesting costs PHP's parser room, a call or a block several entries.
void ExpressionShape::Deepen() {
    if (++depth_ > kMaxNesting) DieNestedTooDeep();
}

void ExpressionShape::NestingStack::Push(Nesting nesting) {
    if (size_ < kInline) {
        inline_[size_++] = nesting;
    } else {
        PushDeeper(nesting);
    }
}

// Apart from Push and called last, so that the pieces' common paths save no registers for a
// growing vector.
[[gnu::noinline]] void ExpressionShape::NestingStack::PushDeeper(Nesting nesting) {
    deeper_.push_back(nesting);
    ++size_;
}

void ExpressionShape::NestingStack::Pop() {
    if (size_ > kInline) deeper_.pop_back();
    --size_;
}
