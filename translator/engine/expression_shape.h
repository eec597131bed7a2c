// The shape of an expression, checked on the PHP pieces that its tokens become: operands and
// operators alternate, brackets and parentheses pair up and nest, a member access names a
// member, and nothing is left waiting for an operand or a closing bracket at the end.
// It judges form only; names are resolved by the expression translation.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ExpressionShape {
public:
    // Print writes a list: its commas may also stand outside brackets.
    explicit ExpressionShape(bool listAllowed = false) : listAllowed_(listAllowed) {}

    // Takes the PHP text that source became; reports "Unexpected 'source' token" when a piece
    // of it cannot stand where it stands.
    void Take(std::string_view php, std::string_view source);
    // Take for text known to hold no blank and no string literal.
    void TakeWord(std::string_view word, std::string_view source);
    // Take for a piece known to be a name: a word of letters, digits and "_", maybe after "$".
    void TakeName(std::string_view source);
    // Take for a number written as one word: digits and points.
    void TakeNumber(std::string_view number, std::string_view source);
    // Reports "Unexpected end of line" when an operand or a closing bracket is still due.
    void End() const;

    // What a piece may do where it stands; each piece is classified once. Named here only so
    // that the helpers beside the class can classify pieces: callers have no use for it.
    enum class Role : std::uint8_t;

private:
    // What may come next. An operand is due at the start, after an operator and inside a
    // bracket just opened; a member or class name after "->", "::" and " = new ".
    enum class Due : std::uint8_t {
        kFirst,            // nothing taken yet: an operand, and the end is no fault
        kOperand,          // an operand, a sign or an opening bracket
        kOperandOrCloser,  // likewise, or the closer of brackets left empty ("()", "f(a, )")
        kName,             // a member or class name
        kOperator,         // an operator, a call or an index, a closer, a comma
    };

    void TakePiece(std::string_view piece, Role role, std::string_view source);
    void TakeLongerWord(std::string_view word, std::string_view source);
    void TakeOperand(std::string_view source, bool isName);
    void TakeBeforeOperand(std::string_view piece, Role role, std::string_view source);
    void TakeAfterOperand(std::string_view piece, Role role, std::string_view source);
    void TakeOperator(Role role, std::string_view source);
    bool Close(char closer);

    // The expression itself, and every bracket or parenthesis open in it.
    struct Nesting {
        char opener = 0;          // '(' or '[', or 0 for the expression itself
        bool relational = false;  // "<", ">", "<=" or ">=" since the last looser operator
        bool equality = false;    // "==", "!=", "===", "!==" or "<>" likewise
    };

    // The open nestings, innermost last. Every expression is checked, and most nest only a
    // few brackets deep: those levels stay inside the object instead of costing an
    // allocation per expression.
    class NestingStack {
    public:
        void Push(Nesting nesting);
        void Pop();
        Nesting& Back() { return size_ <= kInline ? inline_[size_ - 1] : deeper_.back(); }
        std::size_t Size() const { return size_; }

    private:
        void PushDeeper(Nesting nesting);

        static constexpr std::size_t kInline = 16;
        std::array<Nesting, kInline> inline_;
        std::vector<Nesting> deeper_;  // the levels beyond kInline
        std::size_t size_ = 1;         // the expression's own level is always there
    };

    bool listAllowed_;
    Due due_ = Due::kFirst;
    NestingStack nestings_;
};
