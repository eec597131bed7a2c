// The shape check on its own, fed word by word as the expression translation feeds it: how
// each word is classified, and brackets nested deeper than the levels the check keeps inside
// itself, each level with its own comparisons.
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
    std::string report = ReportOf([&] {
        ExpressionShape shape;
        for (const std::string& word : words) {
            if (word == "n" || word == "$v") {
                shape.TakeName(word, word);
            } else if (word == "1") {
                shape.TakeNumber(word, word);
            } else if (word == " = new ") {
                shape.Take(word, "as");
            } else {
                shape.TakeWord(word, word);
            }
        }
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
        std::string expected = c.report == "ok" ? "ok" : Report(c.report);
        std::string shown;
        for (const std::string& word : c.words) shown += "[" + word + "]";
        EXPECT_EQ(ShapeOf(c.words), expected) << shown;
    }
}

TEST_F(ExpressionShapeTest, ClassifiesEachWordWhereItStands) {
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

TEST_F(ExpressionShapeTest, KeepsEveryLevelOfDeeplyNestedBrackets) {
    const int depth = 40;  // well beyond the levels kept inside the check itself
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
    Words deepComparison = Joined({Repeated("(", depth), {"n", "<", "n"}, Repeated(")", depth)});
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
