// The shape of an expression, checked on the PHP pieces that its tokens become: operands and
// operators alternate, brackets and parentheses pair up and nest (not deeper than PHP's parser
// can follow), commas and "=>" stand only where PHP separates items, an assignment has
// something assignable on its left, a member access names a member, and nothing is left
// waiting for an operand or a closing bracket at the end.
// It judges form only; names are resolved by the expression translation.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/die.h"

class ExpressionShape {
public:
    // What the tokens are: a value; the values of a Print, whose commas may also stand outside
    // brackets; or the arguments of a call, from "(" on, after the name of what is called.
    enum class Form : std::uint8_t { kValue, kList, kArguments };

    // Arguments follow the name of what is called as a call's parentheses follow an operand.
    explicit ExpressionShape(Form form = Form::kValue)
        : listAllowed_(form == Form::kList),
          due_(form == Form::kArguments ? Due::kOperator : Due::kFirst) {}

    // What an operand is, as far as PHP lets a program write to it. What PHP only writes comes
    // last.
    enum class Operand : std::uint8_t {
        kValue,       // a literal, a constant, a new object, a result worked out: nothing of it
        kTemporary,   // a call's result, "$this" or a variable in parentheses: its parts only
        kVariable,    // a variable, a field, an element: it can be assigned
        kList,        // an array literal of variables, which an assignment takes apart
        kArrayWord,   // the word "array", whose call holds items and "key => value" pairs
        kCallWord,    // "isset", "empty", "print", "include": nothing without parentheses
        kAppend,      // an element to append ("a[]"), and its parts: PHP writes it, never reads
        kAppendList,  // a list of variables with an element to append: it must be taken apart
    };

    // Takes the PHP text that source became; reports "Unexpected 'source' token" when a piece
    // of it cannot stand where it stands.
    void Take(std::string_view php, std::string_view source);
    // Take for text known to hold no blank and no string literal.
    void TakeWord(std::string_view word, std::string_view source);
    // Take for a number written as one word: digits and points.
    void TakeNumber(std::string_view number, std::string_view source);
    // Take for a name, which the translation knows to be the operand it wrote: a name may also
    // be the member or class name that is due.
    void TakeName(Operand operand, std::string_view source) { TakeOperand(source, operand, true); }
    // The operand that a word other than a variable is, written as it stands (lower case).
    static Operand WordOperand(std::string_view word);
    // Take for a string literal: a value, and no name.
    void TakeLiteral(std::string_view source) { TakeOperand(source, Operand::kValue, false); }
    // Reports "Unexpected end of line" when an operand or a closing bracket is still due, or a
    // value for an element to append.
    void End() const;
    // After End: the whole expression is one variable, field or element, which PHP can bind by
    // reference and whose changes last.
    bool IsVariable() const {
        return due_ == Due::kOperator && !nestings_.Back().operators &&
               operand_ == Operand::kVariable;
    }

    // What a piece may do where it stands; each piece is classified once. Named here only so
    // that the helpers beside the class can classify pieces: callers have no use for it.
    enum class Role : std::uint8_t;

    // Deeper nesting than this, of brackets and of operators that wait for the rest of the
    // expression, is reported: PHP's parser stops at about 5,000 nested calls or 10,000
    // parentheses, and at fewer inside deeply nested blocks.
    static constexpr int kMaxNesting = 1000;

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

    // What a bracket or parenthesis is, by where it opens.
    enum class Bracket : std::uint8_t {
        kExpression,    // the expression itself, as the outermost level
        kGroup,         // "(" where an operand starts
        kCall,          // "(" after an operand
        kArrayCall,     // "(" after the word "array"
        kIndex,         // "[" after an operand
        kArrayLiteral,  // "[" where an operand starts
    };

    struct Nesting;

    static Operand NameOperand(std::string_view name);
    static bool HasWritableParts(Operand operand);
    bool AwaitsCall() const;
    void TakePiece(std::string_view piece, Role role, std::string_view source);
    void TakeLongerWord(std::string_view word, std::string_view source);
    // A name or a number is an operand; only a name can be the member or class name that is
    // due. Inline, as is the end of an operand: most pieces are operands.
    void TakeOperand(std::string_view source, Operand operand, bool isName) {
        if (due_ == Due::kOperator || (due_ == Due::kName && !isName)) DieUnexpectedToken(source);
        EndOperand(due_ == Due::kName ? member_ : operand);
    }
    // The signs before the operand have it now.
    void EndOperand(Operand operand) {
        operand_ = operand;
        due_ = Due::kOperator;
        depth_ -= signs_;
        signs_ = 0;
    }
    void TakeBeforeOperand(std::string_view piece, Role role, std::string_view source);
    void TakeAfterOperand(std::string_view piece, Role role, std::string_view source);
    void RequireWriting(std::string_view piece, Role role, std::string_view source) const;
    void EndListItem(Nesting& nesting);
    void TakeOperator(Role role, std::string_view source);
    void TakeAssignment(Role role, std::string_view source);
    void TakeMemberAccess(std::string_view piece);
    void TakeComma(std::string_view source);
    void TakePair(std::string_view source);
    bool IsListItem(const Nesting& nesting) const;
    void Open(char opener, bool afterOperand);
    bool Close(char closer, bool afterOperand);
    Operand ClosedOperand(const Nesting& nesting, bool afterOperand) const;
    void Deepen();

    // The expression itself, and every bracket or parenthesis open in it; a new one, made by
    // Nesting{}, is all zero.
    struct Nesting {
        Bracket bracket;
        Operand before;             // the operand that a call or an index follows
        bool relational : 1;        // "<", ">", "<=" or ">=" since the last looser operator
        bool equality : 1;          // "==", "!=", "===", "!==" or "<>" likewise
        bool operators : 1;         // an operator or a sign in the item being read
        bool pair : 1;              // the item being read has its "=>"
        bool items : 1;             // an array literal has an item
        bool valueItem : 1;         // an array literal has an item that cannot be assigned
        bool appendItem : 1;        // an array literal has an element to append as an item
        std::uint16_t assignments;  // in the item being read, each awaiting its value
        std::uint16_t signsBefore;  // the signs of the level around, awaiting this operand
    };

    // The open nestings, innermost last. Every expression is checked, and most nest only a
    // few brackets deep: those levels stay inside the object instead of costing an
    // allocation per expression, and only those in use are ever written.
    class NestingStack {
    public:
        NestingStack() { inline_[0] = Nesting{}; }
        void Push(Nesting nesting);
        void Pop();
        Nesting& Back() { return size_ <= kInline ? inline_[size_ - 1] : deeper_.back(); }
        const Nesting& Back() const {
            return size_ <= kInline ? inline_[size_ - 1] : deeper_.back();
        }
        std::size_t Size() const { return size_; }

    private:
        void PushDeeper(Nesting nesting);

        static constexpr std::size_t kInline = 16;
        std::array<Nesting, kInline> inline_;  // the first size_ levels
        std::vector<Nesting> deeper_;          // the levels beyond kInline
        std::size_t size_ = 1;                 // the expression's own level is always there
    };

    bool listAllowed_;  // commas may separate items outside brackets
    Due due_ = Due::kFirst;
    Operand operand_ = Operand::kValue;  // the operand taken last
    Operand member_ = Operand::kValue;   // what the name that is due will be
    int depth_ = 0;  // open brackets, and the assignments and signs that await their operand
    int signs_ = 0;  // signs and prefixes of the innermost level awaiting their operand
    NestingStack nestings_;
};
