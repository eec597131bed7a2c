// Expressions out of shape are reported at their line instead of being written; forms that
// PHP read differently or rejected are written so that PHP accepts them and runs them as the
// source says; and the forms that were valid all along still translate, lint and run.
#include <gtest/gtest.h>

#include <sstream>

#include "program_check.h"
#include "stage_support.h"

namespace {

// Checks expression shapes with three suites over one-file programs. ShapeReports translates each
// kReports source twice, once without flags and once with "-c". Each time it expects status 1 and
// a report equal to ExpectedReport of the row's message and line, so both passes must agree.
// WrittenForms translates with the row's own flags and requires status 0. Each listed line must
// appear whole in main.php, and then the lint and printed output are checked. WrittenForms runs
// over kMendedForms and over kValidForms; the kValidForms rows list no lines, so only behaviour is
// checked for them.
struct ShapeReport {
    const char* name;
    const char* source;  // main.tol
    const char* message;
    int line;
};

const ShapeReport kReports[] = {
    {"two_operands_in_a_row", "Local x = 1\nx 1\n", "Unexpected '1' token", 2},
    {"two_numbers", "1 1\n", "Unexpected '1' token", 1},
    {"two_strings_in_print", "Print \"a\" \"b\"\n", "Unexpected '\"b\"' token", 1},
    {"join_with_nothing_after", "Print \"x\" &\n", "Unexpected end of line", 1},
    {"operator_where_a_value_starts", "Local k= =\n", "Unexpected '=' token", 1},
    {"comparison_without_right_side", "Local x\nIf x==\nEndIf\n", "Unexpected end of line", 2},
    {"bracket_closed_twice", "Local g[2]]\n", "Unexpected ']' token", 1},
    {"parenthesis_left_open", "Local a\na = (1\n", "Unexpected end of line", 2},
    {"parenthesis_left_open_in_print", "Print (1 + 2\n", "Unexpected end of line", 1},
    {"closer_without_opener", "Print 1)\n", "Unexpected ')' token", 1},
    {"closer_of_the_other_kind", "Local g[2]\nPrint g[1)\n", "Unexpected ')' token", 2},
    {"member_access_without_member", "Type T\nField f\nEndType\nLocal o As T\nPrint o\\\n",
     "Unexpected end of line", 5},
    {"member_access_to_a_value", "Type T\nField f\nEndType\nLocal o As T\nPrint o\\1\n",
     "Unexpected '1' token", 5},
    {"comma_outside_brackets", "Local a\na = 1, 2\n", "Unexpected ',' token", 2},
    {"comma_first_in_a_call", "Function f(a)\nEndFunction\nf(, 1)\n", "Unexpected ',' token", 3},
    {"as_without_a_name_before", "Type T\nEndType\nAs T\n", "Unexpected 'as' token", 3},
    {"as_with_a_number", "Local a\na As 5\n", "Unexpected '5' token", 2},
    {"number_with_two_points", "Print 1.2.3\n", "Unexpected '1.2.3' token", 1},
    {"opening_brace", "Local a\na = {1}\n", "Unexpected '{' token", 2},
    {"opening_block_comment", "Print 1 /* 2\n", "Unexpected '/*' token", 1},
    {"sign_where_a_member_is_due", "Type T\nConst C = 1\nEndType\nPrint T:-C\n",
     "Unexpected ':-' token", 4},
    {"chained_relations", "Print 1 < 2 < 3\n", "Unexpected '<' token", 1},
    {"chained_equalities", "Local a\nIf a == 1 != 0\nEndIf\n", "Unexpected '!=' token", 2},
    {"condition_is_a_comment_only", "If ' note\nEndIf\n", "Unexpected end of line", 1},
    // the language's own words have no place in an expression
    {"statement_word_as_a_value", "Local x\nx = ~ else\n", "Unexpected 'else' token", 2},
    {"loop_word_in_a_print", "Print To\n", "Unexpected 'to' token", 1},
    // PHP would read a function's name alone as a constant
    {"function_name_without_arguments", "Function f()\nEndFunction\nLocal a = f\n",
     "Unexpected end of line", 3},
    {"function_name_before_an_operator", "Function f()\nEndFunction\nPrint f + 1\n",
     "Unexpected '+' token", 3},
    {"library_function_without_arguments", "Include std.strings\nPrint Len\n",
     "Unexpected end of line", 2},
    // PHP assigns only to a variable, a field or an element
    {"comparison_written_as_assignment", "Local a = 1\nIf a + 1 = 3\n\tPrint a\nEndIf\n",
     "Unexpected '=' token, use == to compare", 2},
    {"assignment_to_a_number_in_print", "Print 9 = 1\n", "Unexpected '=' token, use == to compare",
     1},
    {"assignment_to_a_text_in_a_declaration", "Local v = \"x\" = 1\n",
     "Unexpected '=' token, use == to compare", 1},
    {"assignment_to_a_call", "Function f()\nEndFunction\nLocal a\nf() = a\n",
     "Unexpected '=' token, use == to compare", 4},
    {"assignment_to_a_constant_in_a_loop_bound",
     "Const Limit = 3\nFor Local i = 1 To Limit = 2\nNext\n",
     "Unexpected '=' token, use == to compare", 2},
    {"assignment_to_parentheses", "Local a\n(a) = 1\n", "Unexpected '=' token, use == to compare",
     2},
    {"compound_assignment_to_a_number", "Local a\n1 += a\n", "Unexpected '+=' token", 2},
    {"new_object_for_a_number", "Type T\nEndType\n1 As T\n", "Unexpected 'as' token", 3},
    // an element to append is written, never read
    {"element_to_append_printed", "Local a[]\nPrint a[]\n", "Unexpected end of line", 2},
    {"element_to_append_joined", "Local a[]\nLocal b = a[] & \"\"\n", "Unexpected '&' token", 2},
    // commas only between arguments and array items
    {"comma_in_parentheses_in_print", "Local a, b\nPrint (a, b)\n", "Unexpected ',' token", 2},
    {"comma_closing_parentheses", "Print (1,)\n", "Unexpected ',' token", 1},
    {"comma_in_parentheses_of_a_declared_value", "Local a\nLocal x=(a,),y\n",
     "Unexpected ',' token", 2},
    {"comma_between_indexes", "Local a[]\na[1, 2] = 3\n", "Unexpected ',' token", 2},
    {"comma_in_a_condition", "If 1, 2\nEndIf\n", "Unexpected ',' token", 1},
    {"empty_parentheses", "Print ()\n", "Unexpected ')' token", 1},
    {"key_outside_an_array", "Print 1 => 2\n", "Unexpected '=>' token", 1},
    {"key_in_a_call", "Function f(a)\nEndFunction\nf(1 => 2)\n", "Unexpected '=>' token", 3},
    {"two_keys_in_one_item", "Print Array(1 => 2 => 3)\n", "Unexpected '=>' token", 1},
    // words PHP reads only with what follows them
    {"print_as_a_value", "Local a[3] =Print\n", "Unexpected end of line", 1},
    {"include_before_an_operator", "Print Include + 1\n", "Unexpected '+' token", 1},
    {"array_without_its_call", "Local y = Array\n", "Unexpected end of line", 1},
    {"isset_without_its_call", "Local a\nLocal x = IsSet a\n", "Unexpected 'a' token", 2},
    {"empty_before_an_operator", "Local x = Empty + 1\n", "Unexpected '+' token", 1},
};

// Lets gtest print a failing shape row by its name.
void PrintTo(const ShapeReport& row, std::ostream* out) { *out << row.name; }

// Has no members of its own; GetParam returns the current kReports row.
class ShapeReports : public testing::TestWithParam<ShapeReport> {};

// Both flag sets are tested in one body instead of doubling the table.
TEST_P(ShapeReports, NameTheTokenOrTheEndAtTheLine) {
    const ShapeReport& row = GetParam();
    // The braced list yields two vectors, the empty one and {"-c"}. The flags.size() streamed into
    // each expectation, 0 or 1, shows which pass failed.
    for (const std::vector<std::string>& flags : {std::vector<std::string>{}, {"-c"}}) {
        ProgramRun run = TranslateProgram({{"main.tol", row.source}}, flags);
        // EXPECT, not ASSERT, so the report is still compared when the status is wrong, and the
        // second pass still runs.
        EXPECT_EQ(run.status, 1) << flags.size();
        // Compared as one whole string, so any extra text in the report also fails the row.
        EXPECT_EQ(run.report, ExpectedReport(row.message, "main.tol", row.line)) << flags.size();
    }
}

// One test per kReports row under the Expressions prefix, each named by RowName.
INSTANTIATE_TEST_SUITE_P(Expressions, ShapeReports, testing::ValuesIn(kReports), RowName);

// A program that must translate, lint clean and print output; php lists lines that main.php
// must contain, each whole.
struct WrittenForm {
    const char* name;
    const char* source;
    // Extra command-line arguments for the translation. The comment rows pass -c, and an empty
    // vector passes none.
    std::vector<std::string> flags;
    // Each entry must equal one whole line of main.php as LinesOf splits it, leading tabs
    // included. Their order is not checked, and an empty list skips the text check.
    std::vector<std::string> php;
    // What running the generated PHP must print.
    const char* output;
};

const WrittenForm kMendedForms[] = {
    {"print_of_a_comment_only",
     "Print ' note\nPrint 1\n",
     {"-c"},
     {"echo \"\" /* note   */ ;"},
     "1"},
    {"return_of_a_comment_only",
     "Function f()\n\tPrint 1\n\tReturn ' note\nEndFunction\nf()\n",
     {"-c"},
     {"\treturn /* note   */ ;"},
     "1"},
    {"comment_line_in_a_type_body",
     "Type T\n\tField f = 2\n\t' note\nEndType\nLocal o As T\nPrint o\\f\n",
     {"-c"},
     {"\t/* note   */"},
     "2"},
    {"comment_lines_before_the_first_case",
     "Select 2\n' one\n' two\nCase 2\n\tPrint 2\nDefault ' other\nEndSelect\n",
     {"-c"},
     {"/* one   */", "/* two   */", "default /* other   */ :"},
     "2"},
    {"code_after_slashes_kept_as_comment",
     "Local a = 1\na = 2 // + 3\nPrint a\n",
     {"-c"},
     {"$a= 2 /* + 3*/ ;"},
     "2"},
    {"constant_and_field_of_one_name",
     "Type Cell\n\tField size = 2\n\tConst Size = 7\nEndType\nLocal c As Cell\n"
     "Print Cell:Size & c\\size\n",
     {},
     {"echo cell::SIZE. $c->size;"},
     "72"},
    {"method_named_like_a_library_function",
     "Include std.strings\nType Word\n\tMethod Len()\n\t\tReturn 5\n\tEndMethod\nEndType\n"
     "Local w As Word\nPrint w\\Len() & Len(\"abc\")\n",
     {},
     {"echo $w->len( ) . tol_len( \"abc\") ;"},
     "53"},
};

// Forms PHP accepted before the shape check; none of them may be reported now.
const WrittenForm kValidForms[] = {
    {"signs_and_not", "Print -1 + +2 * -(3)\nPrint !0\nPrint 2 *-1\n", {}, {}, "-71-2"},
    {"calls_indexes_and_empty_brackets",
     "Function f(a, b)\n\tReturn a + b\nEndFunction\nLocal g = Array()\ng[] = f(1, 2)\n"
     "Local h[2][2]\nh[1][1] = f(f(1, 2), -3)\nPrint g[0] & h[1][1]\n",
     {},
     {},
     "30"},
    {"member_chains_and_methods",
     "Type Box\n\tField w = 1\n\tConst K = 3\n\tMethod Grow(n)\n\t\tthis\\w = this\\w + n + "
     "self:K\n\t\tReturn this\n\tEndMethod\nEndType\nLocal b As Box\nb\\Grow(2)\\Grow(0)\n"
     "Print b\\Grow(1)\\w & Box:K\n",
     {},
     {},
     "133"},
    {"new_object_in_an_expression",
     "Type Box\n\tField w\n\tMethod Constructor(a)\n\t\tthis\\w = a\n\tEndMethod\nEndType\n"
     "Local o\no As Box(3)\nPrint o\\w\n",
     {},
     {},
     "3"},
    {"logic_joins_and_strict_comparisons",
     "Local a = 1, b = 0\nPrint a & & b & \"|\" & (a || b) & \"|\"\nIf a ===-1 || b !== 0\n"
     "\tPrint \"no\"\nEndIf\nPrint a == 1, \"x\"\n",
     {},
     {},
     "11x"},
    {"array_arguments_and_keywords",
     "Local a = Array(1 & array(2, 3))\nLocal t = True, n = Null\n"
     "Print a[1][1] & Isset(n) & Empty(n)\n",
     {},
     {},
     "31"},
    {"comparisons_of_two_levels",
     "Print 1 < 2 == 2 > 1, (1 == 2) == (1 < 2 && 2 < 3)\n",
     {},
     {},
     "1"},
    {"comments_after_expressions",
     "Local a = 1 ' one\na = a + 1 // two\nPrint a ' three\n",
     {"-c"},
     {},
     "2"},
    {"for_bounds_with_signs", "For Local i = 3 To -1 Step -2\n\tPrint i\nNext\n", {}, {}, "31-1"},
    {"assignments_inside_expressions_and_lists",
     "Local a, b, c[], o\n[a, b] = Array(1, 2)\nc[0] = b = 3\nPrint a = a + 1, -b += 1\n"
     "Local k = Array(\"x\" => a, 2,), m = [\"y\" => [a, b]]\n"
     "Print (b), k[\"x\"] & c[0], (m[\"y\"])[1], Array(1, (2))[1]\n",
     {},
     {},
     "2-442342"},
    {"elements_appended",
     "Local a[], b[], c\na[] = b[] = 4\n[a[], c] = Array(5, 6)\na[] += 1\n"
     "Print a[0] & a[1] & a[2] & b[0] & c\n",
     {},
     {},
     "45146"},
    {"assignments_to_fields_and_elements_of_results",
     "Type Box\n\tField w = 1\n\tMethod Me()\n\t\tReturn this\n\tEndMethod\nEndType\n"
     "Local b As Box, g[2]\nb\\Me()\\w = 5\nb\\w *= 2\ng[1] = b\nPrint g[1]\\w\n",
     {},
     {},
     "10"},
};

// Lets gtest print a failing written-form row by its name.
void PrintTo(const WrittenForm& row, std::ostream* out) { *out << row.name; }

// getline drops each newline and yields no empty entry after a final one, so "a\nb\n" gives {"a",
// "b"}. A carriage return would stay on the end of its line.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Has no members of its own; GetParam returns the current row of whichever table it is
// instantiated with.
class WrittenForms : public testing::TestWithParam<WrittenForm> {};

TEST_P(WrittenForms, LintAndRunAsTheSourceSays) {
    const WrittenForm& row = GetParam();
    ProgramRun run = TranslateProgram({{"main.tol", row.source}}, row.flags);
    // ASSERT skips the rest of the row when translation fails and shows the report.
    ASSERT_EQ(run.status, 0) << run.report;
    std::vector<std::string> lines = LinesOf(run.Php());
    for (const std::string& line : row.php) {
        // On a miss, shows the expected line and then the whole generated main.php.
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n"
                                                                            << run.Php();
    }
    // Run for every row, including rows with an empty php list.
    ExpectLintsAndPrints(run, row.output);
}

// One fixture is instantiated twice under different prefixes, so the same row name in both tables
// does not produce a name clash.
INSTANTIATE_TEST_SUITE_P(Mended, WrittenForms, testing::ValuesIn(kMendedForms), RowName);
INSTANTIATE_TEST_SUITE_P(StillValid, WrittenForms, testing::ValuesIn(kValidForms), RowName);

}  // namespace
