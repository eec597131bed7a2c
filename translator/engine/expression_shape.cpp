// Expression shape: every PHP piece has a role, and each role may only stand where the pieces
// before it leave room for it. A piece PHP has no use for in an expression ("{", "#", "/*")
// can stand nowhere.
#include "engine/expression_shape.h"

#include <algorithm>
#include <cstdint>

#include "base/die.h"
#include "lexer/lexer.h"

namespace {

enum class Role { kOperand, kPrefix, kBinary, kOpen, kClose, kComma, kMember, kStray };

// An operator piece as one number, so that each is classified by a single switch rather than by
// comparing texts: its characters and its length, 0 for a piece longer than any operator.
constexpr std::uint64_t Key(std::string_view piece) {
    if (piece.size() > 4) return 0;
    std::uint64_t key = piece.size();
    for (char c : piece) key = key << 8 | static_cast<unsigned char>(c);
    return key;
}

// How tightly a binary operator binds, as far as comparisons care.
enum class Level { kRelational, kEquality, kAboveComparisons, kBelowComparisons };

struct Operator {
    Role role;
    Level level = Level::kBelowComparisons;
};

// Operators that PHP reads between two operands; "-" and "+" are also signs. " = new " of
// "name As Class" counts as one: a class name must follow it.
Operator OperatorOf(std::string_view piece) {
    switch (Key(piece)) {
        case Key("("):
        case Key("["): return {Role::kOpen};
        case Key(")"):
        case Key("]"): return {Role::kClose};
        case Key(","): return {Role::kComma};
        case Key("->"):
        case Key("::"): return {Role::kMember};
        case Key("!"):
        case Key("~"):
        case Key("$"): return {Role::kPrefix};
        case Key("<"):
        case Key(">"):
        case Key("<="):
        case Key(">="): return {Role::kBinary, Level::kRelational};
        case Key("=="):
        case Key("!="):
        case Key("==="):
        case Key("!=="):
        case Key("<>"): return {Role::kBinary, Level::kEquality};
        case Key("+"):
        case Key("-"):
        case Key("*"):
        case Key("/"):
        case Key("%"):
        case Key("."):
        case Key("**"):
        case Key("<<"):
        case Key(">>"): return {Role::kBinary, Level::kAboveComparisons};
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
        case Key("=>"): return {Role::kBinary};
        default: return {piece == "= new" ? Role::kBinary : Role::kStray};
    }
}

bool IsPrefixOperator(std::string_view piece) {
    return piece.size() == 1 && std::string_view("-+!~$").find(piece.front()) != piece.npos;
}

// A name as PHP reads it, "$" included: "a->b" of the source names the member by a variable.
bool IsName(std::string_view piece) {
    return CLexer::IsIdentStartChar(piece.front()) || (piece.size() > 1 && piece.front() == '$');
}

// PHP reads a second point as the start of another number: 1.2.3 is 1.2 and .3
bool IsOneNumber(std::string_view number) {
    return std::count(number.begin(), number.end(), '.') <= 1;
}

// Operators come first: names mostly come through TakeName. A piece starting with a point
// and longer than one character is a number (".5"), even if it looks like an operator.
Role RoleOf(std::string_view piece) {
    if (piece.front() != '.' || piece.size() == 1) {
        Role role = OperatorOf(piece).role;
        if (role != Role::kStray) return role;
    }
    if (IsName(piece) || piece.front() == '"') return Role::kOperand;
    if (CLexer::IsNumberChar(piece.front())) {
        return IsOneNumber(piece) ? Role::kOperand : Role::kStray;
    }
    return Role::kStray;
}

bool IsSign(char c) { return c == '-' || c == '+'; }

}  // namespace

// " = new " and a string literal are one piece each; other text is read word by word.
void ExpressionShape::Take(std::string_view php, std::string_view source) {
    if (php == " = new ") return TakePiece("= new", source);
    if (!php.empty() && php.front() == '"') return TakePiece(php, source);
    while (!php.empty()) {
        std::size_t blank = php.find(' ');
        TakeWord(php.substr(0, blank), source);
        php = blank == std::string_view::npos ? std::string_view() : php.substr(blank + 1);
    }
}

// PHP reads "=== -" as a comparison and a sign, and so it reads a two-character operator
// ending in a sign ("*-", "=-").
void ExpressionShape::TakeWord(std::string_view word, std::string_view source) {
    if (word.empty()) return;
    if (word.size() == 2 && IsSign(word[1]) && RoleOf(word) == Role::kStray) {
        TakePiece(word.substr(0, 1), source);
        TakePiece(word.substr(1), source);
    } else {
        TakePiece(word, source);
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
    started_ = true;
    if (nameDue_ && isName) {
        nameDue_ = false;
    } else if (expectOperand_ && !nameDue_) {
        mayClose_ = false;
    } else {
        DieUnexpectedToken(source);
    }
    expectOperand_ = false;
}

void ExpressionShape::End() const {
    if (started_ && (expectOperand_ || nestings_.Size() > 1)) Die("Unexpected end of line");
}

void ExpressionShape::TakePiece(std::string_view piece, std::string_view source) {
    started_ = true;
    if (nameDue_) {
        if (!IsName(piece)) DieUnexpectedToken(source);
        nameDue_ = false;
        expectOperand_ = false;
        return;
    }
    if (expectOperand_) {
        TakeBeforeOperand(piece, source);
    } else {
        TakeAfterOperand(piece, source);
    }
}

// An operand, a sign, an opening bracket, or the closer of brackets left empty.
void ExpressionShape::TakeBeforeOperand(std::string_view piece, std::string_view source) {
    Role role = RoleOf(piece);
    bool closes = role == Role::kClose && mayClose_ && Close(piece);
    mayClose_ = role == Role::kOpen;
    if (closes || role == Role::kOperand) {
        expectOperand_ = false;
    } else if (role == Role::kOpen) {
        nestings_.Push(Nesting{piece.front()});
    } else if (!IsPrefixOperator(piece)) {
        DieUnexpectedToken(source);
    }
}

// An operator, a call or an index, a closer, a comma between items, or a member access.
void ExpressionShape::TakeAfterOperand(std::string_view piece, std::string_view source) {
    Role role = RoleOf(piece);
    mayClose_ = role == Role::kOpen || role == Role::kComma;
    switch (role) {
        case Role::kBinary: TakeOperator(piece, source); return;
        case Role::kOpen:
            nestings_.Push(Nesting{piece.front()});
            expectOperand_ = true;
            return;
        case Role::kClose:
            if (!Close(piece)) DieUnexpectedToken(source);
            return;
        case Role::kComma:
            if (nestings_.Size() == 1 && !listAllowed_) DieUnexpectedToken(source);
            nestings_.Back() = Nesting{nestings_.Back().opener};
            expectOperand_ = true;
            return;
        case Role::kMember:
            nameDue_ = true;
            expectOperand_ = true;
            return;
        default: DieUnexpectedToken(source);
    }
}

// PHP reads no two comparisons of one level in a row ("a < b < c", "a == b != c"): an operator
// that binds less tightly than they do must stand between them.
void ExpressionShape::TakeOperator(std::string_view piece, std::string_view source) {
    Nesting& nesting = nestings_.Back();
    switch (OperatorOf(piece).level) {
        case Level::kRelational:
            if (nesting.relational) DieUnexpectedToken(source);
            nesting.relational = true;
            break;
        case Level::kEquality:
            if (nesting.equality) DieUnexpectedToken(source);
            nesting.equality = true;
            nesting.relational = false;
            break;
        case Level::kAboveComparisons: break;
        case Level::kBelowComparisons: nesting = Nesting{nesting.opener}; break;
    }
    nameDue_ = piece == "= new";
    expectOperand_ = true;
}

bool ExpressionShape::Close(std::string_view piece) {
    char opener = piece == ")" ? '(' : '[';
    if (nestings_.Size() == 1 || nestings_.Back().opener != opener) return false;
    nestings_.Pop();
    return true;
}

void ExpressionShape::NestingStack::Push(Nesting nesting) {
    if (size_ < kInline) {
        inline_[size_] = nesting;
    } else {
        deeper_.push_back(nesting);
    }
    ++size_;
}

void ExpressionShape::NestingStack::Pop() {
    if (size_ > kInline) deeper_.pop_back();
    --size_;
}
