// Expression shape: every PHP piece has a role, and each role may only stand where the pieces
// before it leave room for it. A piece PHP has no use for in an expression ("{", "#", "/*")
// can stand nowhere.
#include "engine/expression_shape.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/die.h"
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
    kBelowComparisons,  // binary operators that bind less tightly: logic, assignments
    kNewObject,         // " = new " of "name As Class": binary, and a class name must follow it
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
        case Key("="):
        case Key("&&"):
        case Key("||"):
        case Key("|"):
        case Key("+="):
        case Key("-="):
        case Key("*="):
        case Key("/="):
        case Key(".="):
        case Key("%="):
        case Key("^="):
        case Key("|="):
        case Key("&="):
        case Key("=>"): return Role::kBelowComparisons;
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

void ExpressionShape::TakeName(std::string_view source) { TakeOperand(source, true); }

// A point alone is the operator that joins strings.
void ExpressionShape::TakeNumber(std::string_view number, std::string_view source) {
    if (number == ".") return TakeWord(number, source);
    if (!IsOneNumber(number)) DieUnexpectedToken(source);
    TakeOperand(source, false);
}

// A name or a number is an operand; only a name can be the member or class name that is due.
void ExpressionShape::TakeOperand(std::string_view source, bool isName) {
    if (due_ == Due::kOperator || (due_ == Due::kName && !isName)) DieUnexpectedToken(source);
    due_ = Due::kOperator;
}

void ExpressionShape::End() const {
    bool complete = due_ == Due::kFirst || due_ == Due::kOperator;
    if (!complete || nestings_.Size() > 1) Die("Unexpected end of line");
}

void ExpressionShape::TakePiece(std::string_view piece, Role role, std::string_view source) {
    switch (due_) {
        case Due::kOperator: return TakeAfterOperand(piece, role, source);
        case Due::kName:
            if (!IsName(piece)) DieUnexpectedToken(source);
            due_ = Due::kOperator;
            return;
        default: return TakeBeforeOperand(piece, role, source);
    }
}

// An operand, a sign, an opening bracket, or the closer of brackets left empty.
void ExpressionShape::TakeBeforeOperand(std::string_view piece, Role role,
                                        std::string_view source) {
    switch (role) {
        case Role::kOperand: due_ = Due::kOperator; return;
        case Role::kOpen:
            due_ = Due::kOperandOrCloser;
            nestings_.Push(Nesting{piece.front()});
            return;
        case Role::kPrefix:
        case Role::kSign: due_ = Due::kOperand; return;
        case Role::kClose:
            if (due_ != Due::kOperandOrCloser || !Close(piece.front())) DieUnexpectedToken(source);
            due_ = Due::kOperator;
            return;
        default: DieUnexpectedToken(source);
    }
}

// An operator, a call or an index, a closer, a comma between items, or a member access.
void ExpressionShape::TakeAfterOperand(std::string_view piece, Role role, std::string_view source) {
    switch (role) {
        case Role::kSign:
        case Role::kAboveComparisons:
        case Role::kRelational:
        case Role::kEquality:
        case Role::kBelowComparisons:
        case Role::kNewObject: TakeOperator(role, source); return;
        case Role::kOpen:
            due_ = Due::kOperandOrCloser;
            nestings_.Push(Nesting{piece.front()});
            return;
        case Role::kClose:
            if (!Close(piece.front())) DieUnexpectedToken(source);
            return;
        case Role::kComma:
            if (nestings_.Size() == 1 && !listAllowed_) DieUnexpectedToken(source);
            nestings_.Back() = Nesting{nestings_.Back().opener};
            due_ = Due::kOperandOrCloser;
            return;
        case Role::kMember: due_ = Due::kName; return;
        default: DieUnexpectedToken(source);
    }
}

// PHP reads no two comparisons of one level in a row ("a < b < c", "a == b != c"): an operator
// that binds less tightly than they do must stand between them.
void ExpressionShape::TakeOperator(Role role, std::string_view source) {
    due_ = role == Role::kNewObject ? Due::kName : Due::kOperand;
    if (role == Role::kSign || role == Role::kAboveComparisons) return;  // no level changes
    Nesting& nesting = nestings_.Back();
    if (role == Role::kRelational) {
        if (nesting.relational) DieUnexpectedToken(source);
        nesting.relational = true;
    } else if (role == Role::kEquality) {
        if (nesting.equality) DieUnexpectedToken(source);
        nesting.equality = true;
        nesting.relational = false;
    } else {
        nesting = Nesting{nesting.opener};  // a looser operator: comparisons may start anew
    }
}

bool ExpressionShape::Close(char closer) {
    char opener = closer == ')' ? '(' : '[';
    if (nestings_.Size() == 1 || nestings_.Back().opener != opener) return false;
    nestings_.Pop();
    return true;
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
