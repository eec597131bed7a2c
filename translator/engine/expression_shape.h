// The shape of an expression, checked on the PHP pieces that its tokens become: operands and
// operators alternate, brackets and parentheses pair up and nest, a member access names a
// member, and nothing is left waiting for an operand or a closing bracket at the end.
// It judges form only; names are resolved by the expression translation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class ExpressionShape {
  public:
    // Print writes a list: its commas may also stand outside brackets.
    explicit ExpressionShape(bool listAllowed = false) : listAllowed_(listAllowed) {}

    // Takes the PHP text that source became; reports "Unexpected 'source' token" when a piece
    // of it cannot stand where it stands.
    void Take(const std::string& php, const std::string& source);
    // Reports "Unexpected end of line" when an operand or a closing bracket is still due.
    void End() const;

  private:
    void TakePiece(std::string_view piece, const std::string& source);
    void TakeBeforeOperand(std::string_view piece, const std::string& source);
    void TakeAfterOperand(std::string_view piece, const std::string& source);
    void TakeOperator(std::string_view piece, const std::string& source);
    bool Close(std::string_view piece);

    // The expression itself, and every bracket or parenthesis open in it.
    struct Nesting {
        char opener = 0;          // '(' or '[', or 0 for the expression itself
        bool relational = false;  // "<", ">", "<=" or ">=" since the last looser operator
        bool equality = false;    // "==", "!=", "===", "!==" or "<>" likewise
    };

    bool listAllowed_;
    bool started_ = false;
    bool expectOperand_ = true;
    bool nameDue_ = false;                  // a member or class name must come next
    bool mayClose_ = false;                     // just after an opener or a comma inside brackets
    std::vector<Nesting> nestings_{Nesting{}};  // innermost last
};
