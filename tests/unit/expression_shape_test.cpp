// The shape check on its own, fed word by word as the expression translation feeds it: how
// each word is classified, what may stand before an assignment, an element to append that is
// never read, where commas and "=>" may separate items, brackets nested deeper than the levels
// the check keeps inside itself, each level with its own comparisons, and the limit of nesting.
#include "engine/expression_shape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace {

using Words = std::vector<std::string>;

class ExpressionShapeTest : public TranslatorTablesTest {};

// The words taken in turn ("n" is taken as a name, "$v" as a variable's name, "1" as a number,
// " = new " as text to split), then the end: "ok", or the report that stopped the check.
std::string ShapeOf(const Words& words) {
    // ReportOf yields "no error" when the lambda finished without a report, and that becomes "ok".
    std::string report = ReportOf([&] {
        ExpressionShape shape;
        for (const std::string& word : words) {
            if (word == "n") {
                shape.TakeName(ExpressionShape::Operand::kValue, word);
            } else if (word == "$v") {
                shape.TakeName(ExpressionShape::Operand::kVariable, word);
            } else if (word == "1") {
                shape.TakeNumber(word, word);
            } else if (word == " = new ") {
                shape.Take(word, "as");
            } else {
                // Every other word goes to TakeWord, which classifies it itself; this includes
                // "$this", "array", operators and quoted strings.
                shape.TakeWord(word, word);
            }
        }
        // End checks what is still open. A missing operand or an unclosed bracket is reported here
        // as "Unexpected end of line".
        shape.End();
    });
    return report == "no error" ? "ok" : report;
}

Words Repeated(const std::string& word, int times) { return Words(times, word); }

Words Joined(const std::vector<Words>& parts) {
    Words words;
    for (const Words& part : parts) words.insert(words.end(), part.begin(), part.end());
    return words;
}

struct ShapeCase {
    Words words;
    std::string report;  // "ok" or the message
};

void ExpectAll(const std::vector<ShapeCase>& cases) {
    for (const ShapeCase& c : cases) {
        // Expected messages go through Report, so they have the same form as the reports ReportOf
        // returns.
        std::string expected = c.report == "ok" ? "ok" : Report(c.report);
        std::string shown;
        // Brackets around each word show where the words part, which matters for a word such as "
        // = new ".
        for (const std::string& word : c.words) shown += "[" + word + "]";
        EXPECT_EQ(ShapeOf(c.words), expected) << shown;
    }
}

TEST_F(ExpressionShapeTest, ClassifiesEachWordWhereItStands) {
    // "<" beside "==" passes, but "===" beside "<>" fails. Two comparisons of the same precedence
    // standing side by side are refused, as PHP does not chain them.
    ExpectAll({
        {{"n", "*-", "1"}, "ok"},  // an operator and a sign
        {{"$v", "=+", "n"}, "ok"},
        {{"n", ":-", "n"}, "Unexpected ':-' token"},  // ":" is no operator
        {{"n", "+", ".5"}, "ok"},                     // a number, not the joining point
        {{"n", ".", "n"}, "ok"},
        {{"n", "+", "1.2.3"}, "Unexpected '1.2.3' token"},
        {{"-", "!", "~", "n"}, "ok"},
        {{"*", "n"}, "Unexpected '*' token"},
        {{"n", "->", "n", "(", ")"}, "ok"},
        {{"n", "::", "1"}, "Unexpected '1' token"},
        {{"$v", " = new ", "n", "(", "1", ")"}, "ok"},
        {{"$v", " = new ", "1"}, "Unexpected '1' token"},
        {{"n", "<", "n", "==", "n", "<", "n"}, "ok"},
        {{"n", "===", "n", "<>", "n"}, "Unexpected '<>' token"},
        {{"n", "{"}, "Unexpected '{' token"},
        {{"n", "+"}, "Unexpected end of line"},
        {{}, "ok"},
    });
}

TEST_F(ExpressionShapeTest, AssignsOnlyToWhatCanHoldAValue) {
    const std::string compare = "Unexpected '=' token, use == to compare";
    // The left side of "=" must be a variable, an element, a property, or a list of these, also
    // after a call or inside brackets. Constants, calls, static names, $this, a bracketed variable
    // and lists holding a number get the compare hint. A compound assignment to such a left side
    // gets the plain token report.
    ExpectAll({
        {{"$v", "=", "1"}, "ok"},
        {{"$v", "=", "$v", "=", "1"}, "ok"},
        {{"$v", "+", "$v", "=", "1"}, "ok"},  // PHP adds the assignment's value
        {{"-", "$v", "=", "1"}, "ok"},
        {{"$v", "[", "1", "]", "[", "]", "=", "1"}, "ok"},
        {{"$v", "->", "n", "=", "1"}, "ok"},
        {{"$this", "->", "n", "+=", "1"}, "ok"},
        {{"n", "(", ")", "[", "1", "]", "=", "1"}, "ok"},  // an element of a call's result
        {{"n", "(", ")", "->", "n", "=", "1"}, "ok"},
        {{"(", "$v", ")", "[", "1", "]", "=", "1"}, "ok"},
        {{"[", "$v", ",", "$v", "[", "1", "]", ",", "]", "=", "n", "(", ")"}, "ok"},
        {{"[", "1", "=>", "$v", "]", "=", "n", "(", ")"}, "ok"},
        {{"$v", " = new ", "n"}, "ok"},
        {{"1", "=", "1"}, compare},
        {{"n", "=", "1"}, compare},  // a constant or a function's name
        {{"$v", "+", "1", "=", "1"}, compare},
        {{"n", "(", ")", "=", "1"}, compare},
        {{"$v", "->", "n", "(", ")", "=", "1"}, compare},
        {{"$v", "::", "n", "=", "1"}, compare},
        {{"$this", "=", "1"}, compare},
        {{"(", "$v", ")", "=", "1"}, compare},
        {{"(", "1", ")", "[", "1", "]", "=", "1"}, compare},
        {{"\"s\"", "[", "1", "]", "=", "1"}, compare},
        {{"[", "$v", ",", "1", "]", "=", "1"}, compare},
        {{"[", "]", "=", "1"}, compare},
        {{"1", "+=", "1"}, "Unexpected '+=' token"},
        {{"[", "$v", "]", "*=", "1"}, "Unexpected '*=' token"},
        {{"1", " = new ", "n"}, "Unexpected 'as' token"},
    });
}

TEST_F(ExpressionShapeTest, WritesAnElementToAppendButNeverReadsIt) {
    // "$v[]" may only be written to. It is accepted before an assignment, another element or a
    // property. Reading it in an expression, a call argument or a list with a number is refused,
    // and a list holding it also refuses a compound assignment.
    ExpectAll({
        {{"$v", "[", "]", "=", "1"}, "ok"},
        {{"$v", "[", "]", "[", "]", "=", "1"}, "ok"},
        {{"$v", "[", "]", "->", "n", "=", "1"}, "ok"},
        {{"$v", "[", "]", "+=", "1"}, "ok"},
        {{"[", "$v", "[", "]", ",", "$v", "]", "=", "n", "(", ")"}, "ok"},
        {{"$v", "[", "]"}, "Unexpected end of line"},
        {{"$v", "=", "[", "$v", "[", "]", "]"}, "Unexpected end of line"},
        {{"$v", "[", "]", "+", "1"}, "Unexpected '+' token"},
        {{"n", "(", "$v", "[", "]", ")"}, "Unexpected ')' token"},
        {{"$v", "[", "]", "(", ")"}, "Unexpected '(' token"},
        {{"\"s\"", "[", "]", "=", "1"}, "Unexpected ']' token"},
        {{"[", "$v", "[", "]", ",", "1", "]"}, "Unexpected ']' token"},
        {{"[", "$v", "[", "]", "]", "+=", "1"}, "Unexpected '+=' token"},
    });
}

TEST_F(ExpressionShapeTest, SeparatesItemsOnlyInCallsAndArrays) {
    // Commas split items only inside the brackets of a call or an array. "=>" is allowed once per
    // item, and only in "[...]" or "array(...)". Plain brackets, an index and the top level refuse
    // both, and empty plain brackets are refused at ')'.
    ExpectAll({
        {{"n", "(", "1", ",", "1", ",", ")"}, "ok"},
        {{"[", "1", ",", "1", "]"}, "ok"},
        {{"array", "(", "1", "=>", "1", ",", "1", ")"}, "ok"},
        {{"[", "1", "=>", "1", ",", "1", "=>", "1", "]"}, "ok"},
        {{"n", "(", ")"}, "ok"},
        {{"(", "1", ",", "1", ")"}, "Unexpected ',' token"},
        {{"(", "1", ",", ")"}, "Unexpected ',' token"},
        {{"$v", "[", "1", ",", "1", "]"}, "Unexpected ',' token"},
        {{"1", ",", "1"}, "Unexpected ',' token"},
        {{"(", ")"}, "Unexpected ')' token"},
        {{"1", "=>", "1"}, "Unexpected '=>' token"},
        {{"n", "(", "1", "=>", "1", ")"}, "Unexpected '=>' token"},
        {{"(", "1", "=>", "1", ")"}, "Unexpected '=>' token"},
        {{"array", "(", "1", "=>", "1", "=>", "1", ")"}, "Unexpected '=>' token"},
    });
}

TEST_F(ExpressionShapeTest, PrintSeparatesItsValuesByCommas) {
    std::string report = ReportOf([] {
        // Form::kList accepts the top-level commas that the default form refuses, so the print
        // list 1, (1), 1 passes.
        ExpressionShape shape(ExpressionShape::Form::kList);
        for (const char* word : {"1", ",", "(", "1", ")", ","}) shape.TakeWord(word, word);
        shape.TakeNumber("1", "1");
        shape.End();
    });
    EXPECT_EQ(report, "no error");
}

// Brackets, signs and assignments each hold PHP's parser one level deeper until what they wait
// for is read; items and operands read let go of the levels they held.
TEST_F(ExpressionShapeTest, ReportsNestingDeeperThanTheLimit) {
    // tooDeep is expected at limit + 1 levels, so the number in the message has to agree with
    // kMaxNesting.
    const int limit = ExpressionShape::kMaxNesting;
    const std::string tooDeep = "Expression nested more than 1000 levels deep.";
    auto chain = [](int times) {
        Words words;
        // chain(k) is "$v = $v = ... = 1" with k assignments. Each one waits for its right side
        // and so holds one level.
        for (int i = 0; i < times; ++i) words.insert(words.end(), {"$v", "="});
        words.push_back("1");
        return words;
    };
    auto items = [](int times) {
        Words words = {"n", "("};
        for (int i = 0; i < times; ++i)
            words.insert(words.end(), {"(", "$v", "=", "-", "1", ")", ","});
        words.push_back(")");
        return words;
    };
    // limit / 2 brackets plus limit / 2 signs reach exactly the limit. That gives no depth report,
    // only the unclosed brackets at the end, while one more sign goes past the limit.
    ExpectAll({
        {Joined({Repeated("(", limit), {"1"}, Repeated(")", limit)}), "ok"},
        {Joined({Repeated("(", limit + 1), {"1"}, Repeated(")", limit + 1)}), tooDeep},
        {Joined({{"n"}, Repeated("(", limit), {"1"}, Repeated(")", limit)}), "ok"},
        {Joined({Repeated("[", limit + 1), Repeated("]", limit + 1)}), tooDeep},
        {Joined({Repeated("-", limit), {"1"}}), "ok"},
        {Joined({Repeated("!", limit + 1), {"1"}}), tooDeep},
        {chain(limit), "ok"},
        {chain(limit + 1), tooDeep},
        {Joined({Repeated("(", limit / 2), Repeated("-", limit / 2), {"1"}}),
         "Unexpected end of line"},
        {Joined({Repeated("(", limit / 2), Repeated("-", limit / 2 + 1), {"1"}}), tooDeep},
        {items(2 * limit), "ok"},
    });
}

TEST_F(ExpressionShapeTest, KeepsEveryLevelOfDeeplyNestedBrackets) {
    const int depth = 40;  // well beyond the levels kept inside the check itself
    // A bracket closed by the wrong kind, such as ')' for '[', is reported at that token. This
    // needs the kind of every open level to be kept, even at 40 levels deep.
    ExpectAll({
        {Joined({Repeated("(", depth), {"n"}, Repeated(")", depth)}), "ok"},
        {Joined({Repeated("[", depth), Repeated("]", depth)}), "ok"},
        {Joined({Repeated("(", depth), {"n"}, Repeated(")", depth - 1)}), "Unexpected end of line"},
        {Joined({Repeated("(", depth), {"n"}, Repeated(")", depth + 1)}), "Unexpected ')' token"},
        {Joined({Repeated("(", depth), {"[", "n", ")"}}), "Unexpected ')' token"},
        {Joined(
             {Repeated("(", 10), Repeated("[", 20), {"n"}, Repeated("]", 20), Repeated(")", 10)}),
         "ok"},
    });
}

TEST_F(ExpressionShapeTest, CountsComparisonsPerLevelAtAnyDepth) {
    const int depth = 30;
    // The inner "n < n" is a level of its own 30 brackets down, so the outer "n <" does not count
    // it. A "<" after it collides with the outer one, while "&&" starts a new comparison.
    Words deepComparison = Joined({Repeated("(", depth), {"n", "<", "n"}, Repeated(")", depth)});
    // Arguments of a call, split by commas, each count their own comparisons.
    ExpectAll({
        {Joined({{"n", "<"}, deepComparison}), "ok"},
        {Joined({{"n", "<"}, deepComparison, {"<", "n"}}), "Unexpected '<' token"},
        {Joined({{"n", "<"}, deepComparison, {"&&", "n", "<", "n"}}), "ok"},
        {Joined({Repeated("(", depth), {"n", "<", "n", "<"}}), "Unexpected '<' token"},
        {Joined({Repeated("(", depth),
                 {"n", "(", "n", "<", "n", ",", "n", "<", "n", ")"},
                 Repeated(")", depth)}),
         "ok"},
    });
}

}  // namespace
