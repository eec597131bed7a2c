// The deepest nesting the translator takes gives PHP that PHP reads and runs: blocks and, in the
// innermost block, an expression, each at its limit; one block or one level more is reported at
// the line that goes too deep. Selects cost PHP's parser the most per level of blocks (a switch
// and its case), calls the most per level of an expression.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "program_check.h"

namespace {

constexpr int kMaxBlocks = 200;
constexpr int kMaxExpressionNesting = 1000;

struct NestingCase {
    const char* name;
    const char* opener;  // the lines that open one block, each ending in "\n"
    const char* closer;
    const char* open;  // what nests the expression one level deeper
    const char* close;
};

const NestingCase kCases[] = {
    {"selects_around_calls", "Select 1\nCase 1\n", "EndSelect\n", "f(", ")"},
    {"ifs_around_parentheses", "If 1\n", "EndIf\n", "(", ")"},
    {"whiles_around_arrays", "While 1\n", "Wend\n", "Array(", ")[0]"},
};

void PrintTo(const NestingCase& nesting, std::ostream* out) { *out << nesting.name; }

const std::string kHead = "Function f(x)\n\tReturn x\nEndFunction\nLocal a[]\n";
constexpr int kHeadLines = 4;

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

int LinesOf(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// blocks nested blocks around a Print of 1 nested depth levels deep, which ends every loop.
std::string Program(const NestingCase& nesting, int blocks, int depth) {
    return kHead + Repeated(nesting.opener, blocks) + "Print " + Repeated(nesting.open, depth) +
           "1" + Repeated(nesting.close, depth) + "\nEnd\n" + Repeated(nesting.closer, blocks);
}

// The line of the Print after blocks openers, or of the opener after them.
int LineAfter(const NestingCase& nesting, int blocks) {
    return kHeadLines + LinesOf(nesting.opener) * blocks + 1;
}

class NestingLimits : public testing::TestWithParam<NestingCase> {};

TEST_P(NestingLimits, TheDeepestNestingLintsAndRuns) {
    ProgramRun run =
        TranslateProgram({{"main.tol", Program(GetParam(), kMaxBlocks, kMaxExpressionNesting)}});
    ExpectLintsAndPrints(run, "1");
}

TEST_P(NestingLimits, OneBlockMoreIsReportedAtItsOpener) {
    const NestingCase& nesting = GetParam();
    ProgramRun run = TranslateProgram({{"main.tol", Program(nesting, kMaxBlocks + 1, 1)}});
    ExpectReported(run, "Blocks nested more than 200 levels deep.", "main.tol",
                   LineAfter(nesting, kMaxBlocks));
}

TEST_P(NestingLimits, OneLevelMoreInAnExpressionIsReportedAtItsLine) {
    const NestingCase& nesting = GetParam();
    ProgramRun run =
        TranslateProgram({{"main.tol", Program(nesting, 1, kMaxExpressionNesting + 1)}});
    ExpectReported(run, "Expression nested more than 1000 levels deep.", "main.tol",
                   LineAfter(nesting, 1));
}

INSTANTIATE_TEST_SUITE_P(Nesting, NestingLimits, testing::ValuesIn(kCases), RowName);

}  // namespace
