// Blocks pair up within each file: a closer of the wrong kind, a statement where PHP takes
// none, a jump outside its loop and a block left open at the end of a file are reported at
// the right line; block forms that PHP takes stay accepted, and an EachIn loop leaves its
// array alone after Next.
#include <gtest/gtest.h>

#include "program_check.h"

namespace {

// Runs two tables of programs through TranslateProgram. kReports holds programs whose blocks do
// not pair up, each expected to be reported with a given message at a given file and line.
// kAccepted holds one-file programs whose whole main.php text and printed output are compared.
// Each table feeds a value-parameterized gtest suite through ValuesIn, and PrintTo makes gtest
// show a failing row by its name. A report row may carry several files: a block opened or closed
// in an included file is expected to be reported in that file, not in main.tol.
struct ReportCase {
    const char* name;
    ProgramFiles files;
    const char* message;
    const char* file;  // where the report must point
    int line;
};

// Wraps one source text as a program of a single file named main.tol. Every one-file report row
// and every accepted row goes through it, while rows that need an included file list their files
// directly.
ProgramFiles Main(const char* text) { return {{"main.tol", text}}; }

const ReportCase kReports[] = {
    // closers of the wrong kind, or with nothing to close
    {"until_closes_if", Main("If 1\n\tPrint 1\nUntil 0\n"), "Unexpected 'until' token", "main.tol",
     3},
    {"wend_closes_for", Main("For Local i = 1 To 2\nWend\n"), "Unexpected 'wend' token", "main.tol",
     2},
    {"next_closes_if", Main("If 1\nNext\n"), "Unexpected 'next' token", "main.tol", 2},
    {"endif_closes_inner_while", Main("If 1\n\tWhile 0\nEndIf\n"), "Unexpected 'endif' token",
     "main.tol", 3},
    {"forever_closes_while", Main("While 0\nForever\n"), "Unexpected 'forever' token", "main.tol",
     2},
    {"endselect_without_select", Main("Print 1\nEndSelect\n"), "Unexpected 'endselect' token",
     "main.tol", 2},
    {"endselect_closes_if_in_select", Main("Select 1\nCase 1\n\tIf 1\nEndSelect\n"),
     "Unexpected 'endselect' token", "main.tol", 4},
    {"endfunction_with_if_open", Main("Function f()\n\tIf 1\nEndFunction\n"),
     "unexpected 'endfunction' token", "main.tol", 3},
    {"endmethod_with_loop_open", Main("Type T\nMethod m()\n\tWhile 0\nEndMethod\n"),
     "unexpected 'endmethod' token", "main.tol", 4},
    {"endtype_inside_extern_of_a_method", Main("Type T\nMethod m()\n\tExtern\nEndType\n"),
     "Unexpected 'EndType' token.", "main.tol", 4},
    {"endextern_with_type_open", Main("Extern\nType T\nEndExtern\n"),
     "Unexpected 'endextern' token", "main.tol", 3},
    {"endextern_with_if_open", Main("Extern\nIf 1\nEndExtern\n"), "Unexpected 'endextern' token",
     "main.tol", 3},
    // Else and ElseIf only in an If, before its Else
    {"elseif_after_else", Main("If 1\nElse\nElseIf 2\nEndIf\n"), "Unexpected 'elseif' token",
     "main.tol", 3},
    {"else_twice", Main("If 1\nElse\nElse\nEndIf\n"), "Unexpected 'else' token", "main.tol", 3},
    {"else_in_a_loop", Main("While 0\nElse\nWend\n"), "Unexpected 'else' token", "main.tol", 2},
    // Case, Default and the statements of a Select
    {"case_outside_select", Main("Case 1\n"), "Unexpected 'case' token", "main.tol", 1},
    {"default_with_a_value", Main("Select 1\nDefault 1\nEndSelect\n"), "Unexpected '1' token",
     "main.tol", 2},
    {"second_default", Main("Select 1\nDefault\nCase 2\nDefault\nEndSelect\n"),
     "Unexpected 'default' token", "main.tol", 4},
    {"default_outside_select", Main("If 1\nDefault\nEndIf\n"), "Unexpected 'default' token",
     "main.tol", 2},
    {"case_in_an_if_in_a_select", Main("Select 1\nCase 1\n\tIf 1\n\tCase 2\n"),
     "Unexpected 'case' token", "main.tol", 4},
    {"print_before_the_first_case", Main("Select 1\n\tPrint 1\nCase 1\nEndSelect\n"),
     "Unexpected 'print' token", "main.tol", 2},
    {"assignment_before_the_first_case", Main("Local n\nSelect n\n\tn = 2\nEndSelect\n"),
     "Unexpected 'n' token", "main.tol", 3},
    // jumps
    {"exit_outside_any_loop", Main("Print 1\nExit\n"), "Unexpected 'exit' token", "main.tol", 2},
    {"exit_after_a_body_closed_inside_an_extern",
     Main("Function f()\n\tExtern\nEndFunction\nExit\n"), "Unexpected 'exit' token", "main.tol", 4},
    {"continue_in_a_select_without_loop", Main("Select 1\nCase 1\n\tContinue\nEndSelect\n"),
     "Unexpected 'continue' token", "main.tol", 3},
    {"exit_in_a_function_called_in_a_loop",
     Main("Function f()\n\tExit\nEndFunction\nWhile 1\n\tf()\nWend\n"), "Unexpected 'exit' token",
     "main.tol", 2},
    {"continue_in_a_method_inside_a_select",
     Main("Type T\nMethod m()\n\tSelect 1\n\tCase 1\n\t\tContinue\n"),
     "Unexpected 'continue' token", "main.tol", 5},
    {"continue_in_an_included_file_inside_a_loop",
     {{"main.tol", "While 0\n\tInclude \"part.tol\"\nWend\n"}, {"part.tol", "Continue\n"}},
     "Unexpected 'continue' token",
     "part.tol",
     1},
    // what stands directly in a type body
    {"local_in_a_type", Main("Type T\n\tLocal x\nEndType\n"), "Unexpected 'local' token",
     "main.tol", 2},
    {"global_in_a_type", Main("Type T\n\tGlobal x\nEndType\n"), "Unexpected 'global' token",
     "main.tol", 2},
    {"print_in_a_type", Main("Type T\n\tPrint 1\nEndType\n"), "Unexpected 'print' token",
     "main.tol", 2},
    {"if_in_a_type", Main("Type T\n\tIf 1\n\tEndIf\nEndType\n"), "Unexpected 'if' token",
     "main.tol", 2},
    {"expression_in_a_type", Main("Type T\n\tf()\nEndType\n"), "Unexpected 'f' token", "main.tol",
     2},
    {"extern_in_a_type", Main("Type T\n\tExtern\n"), "Unexpected 'extern' token", "main.tol", 2},
    {"field_in_a_method", Main("Type T\nMethod m()\n\tField f\nEndMethod\nEndType\n"),
     "Unexpected 'field' token", "main.tol", 3},
    {"field_after_the_type", Main("Type T\nEndType\nField f\n"), "Unexpected 'field' token",
     "main.tol", 3},
    {"field_in_an_if", Main("If 1\n\tField f\nEndIf\n"), "Unexpected 'field' token", "main.tol", 2},
    {"field_in_an_extern_block_after_the_type", Main("Type T\nEndType\nExtern\nField f\n"),
     "Unexpected 'field' token", "main.tol", 4},
    // declarations that PHP would make only when a block runs
    {"function_in_an_if", Main("If 1\n\tFunction f()\n\tEndFunction\nEndIf\n"),
     "Unexpected 'function' token", "main.tol", 2},
    {"function_in_a_loop", Main("While 0\n\tFunction f()\n"), "Unexpected 'function' token",
     "main.tol", 2},
    {"type_in_a_select", Main("Select 1\nCase 1\n\tType T\n"), "Unexpected 'type' token",
     "main.tol", 3},
    {"type_in_an_if_in_a_function", Main("Function f()\n\tIf 1\n\t\tType T\n"),
     "Unexpected 'type' token", "main.tol", 3},
    // blocks left open: the innermost, at its opener
    {"if_left_open", Main("Print 1\nIf 1\n\tPrint 2\n"),
     "No EndIf for this If, unexpected end of file.", "main.tol", 2},
    {"if_left_open_after_its_else", Main("If 1\nElse\n"),
     "No EndIf for this If, unexpected end of file.", "main.tol", 1},
    {"while_left_open", Main("While 0\n"), "No Wend for this While, unexpected end of file.",
     "main.tol", 1},
    {"repeat_left_open", Main("Repeat\n\tExit\n"),
     "No Until or Forever for this Repeat, unexpected end of file.", "main.tol", 1},
    {"for_left_open", Main("For Local i = 1 To 2\n"),
     "No Next for this For, unexpected end of file.", "main.tol", 1},
    {"select_left_open", Main("Select 1\nCase 1\n"),
     "No EndSelect for this Select, unexpected end of file.", "main.tol", 1},
    {"function_left_open", Main("Function f()\n\tPrint 1\n"),
     "No EndFunction for this Function, unexpected end of file.", "main.tol", 1},
    {"method_left_open", Main("Type T\n\tMethod m()\n"),
     "No EndMethod for this Method, unexpected end of file.", "main.tol", 2},
    {"type_left_open", Main("Type T\n\tField f\n"),
     "No EndType for this Type, unexpected end of file.", "main.tol", 1},
    {"extern_left_open", Main("Extern\nFunction f()\n"),
     "No EndExtern for this Extern, unexpected end of file.", "main.tol", 1},
    {"innermost_of_two_left_open", Main("If 1\n\tWhile 0\n"),
     "No Wend for this While, unexpected end of file.", "main.tol", 2},
    {"opener_on_a_continued_line", Main("Print 1\nIf 1 == ~~\n  1\n"),
     "No EndIf for this If, unexpected end of file.", "main.tol", 2},
    // each file pairs its own blocks
    {"block_left_open_in_an_included_file",
     {{"main.tol", "Include \"part.tol\"\nEndIf\n"}, {"part.tol", "Print 1\nIf 1\n"}},
     "No EndIf for this If, unexpected end of file.",
     "part.tol",
     2},
    {"included_file_closing_the_includers_block",
     {{"main.tol", "If 1\n\tInclude \"part.tol\"\nEndIf\n"}, {"part.tol", "EndIf\n"}},
     "Unexpected 'endif' token",
     "part.tol",
     1},
};

// gtest finds this overload by argument-dependent lookup in this anonymous namespace and uses it
// to print a failing parameter. A failure then names the row instead of dumping the struct's
// bytes.
void PrintTo(const ReportCase& report, std::ostream* out) { *out << report.name; }

// Has no members of its own; TestWithParam supplies GetParam, which returns the current kReports
// row.
class BlockReport : public testing::TestWithParam<ReportCase> {};

// One row checks both what is said and where it points: the message, the file and the line all go
// to ExpectReported together.
TEST_P(BlockReport, NamesTheFaultAtItsLine) {
    const ReportCase& report = GetParam();
    ProgramRun run = TranslateProgram(report.files);
    ExpectReported(run, report.message, report.file, report.line);
}

// Creates one test per kReports row. Each generated test takes its name from whatever RowName
// returns for that row.
INSTANTIATE_TEST_SUITE_P(Blocks, BlockReport, testing::ValuesIn(kReports), RowName);

// One program that must translate. php must equal the whole generated main.php character for
// character, and output is what running that PHP must print.
struct AcceptedCase {
    const char* name;
    const char* source;
    const char* php;     // the whole main.php
    const char* output;  // what it prints when run
};

// In the first row the loop binds v by reference to each element and multiplies it by 10, so a
// becomes 10 and 20. unset($v, $EachIn1) then drops that reference, so Local v = 5 makes a fresh
// $v instead of writing 5 into a[1], and the print gives "10,20". When v is declared before the
// loop only $EachIn1 is unset, so $v still holds the last element, 3. In the Sum row each of the
// two outer passes prints 1 + 2, giving "33".
const AcceptedCase kAccepted[] = {
    // The element variable is let go of after Next: the later Local is a variable of its own.
    {"eachin_element_let_go_after_the_loop",
     "Local a[]\na[] = 1\na[] = 2\nFor Local v = EachIn a\n\tv = v * 10\nNext\nLocal v = 5\n"
     "Print a[0] & \",\" & a[1]\n",
     "<?php\n $a = Array();\n$a[ ] = 1 ;\n$a[ ] = 2 ;\n$EachIn1 = &$a;\n"
     "foreach ($EachIn1 as $EachInKey1 => $EachInValue1)\n{\n"
     "\tif (!array_key_exists($EachInKey1, $EachIn1)) continue;\n\t$v = &$EachIn1[$EachInKey1];\n"
     "\t$v= $v* 10 ;\n}\nunset($v, $EachIn1);\n $v = 5;\necho $a[ 0 ] . \",\". $a[ 1 ] ;\n?>\n",
     "10,20"},
    // A counting loop reusing the name of an earlier element variable writes no element.
    {"eachin_value_name_reused_by_a_counting_loop",
     "Local a[]\na[] = 1\nFor Local k = EachIn a => Local j\nNext\nFor Local j = 7 To 7\nNext\n"
     "Print a[0]\n",
     "<?php\n $a = Array();\n$a[ ] = 1 ;\n$EachIn1 = &$a;\nforeach ($EachIn1 as $k => "
     "$EachInValue1)\n"
     "{\n\tif (!array_key_exists($k, $EachIn1)) continue;\n\t$j = &$EachIn1[$k];\n}\n"
     "unset($j, $EachIn1);\nfor ($j = 7 ;$j <= 7 ;$j=$j+1)\n{\n}\necho $a[ 0 ] ;\n?>\n",
     "1"},
    // An element variable declared before the loop keeps standing for the last element.
    {"eachin_over_a_declared_variable", "Local a[], v\na[] = 3\nFor v = EachIn a\nNext\nPrint v\n",
     "<?php\n $a = Array();\n $v = NULL;\n$a[ ] = 3 ;\n$EachIn1 = &$a;\n"
     "foreach ($EachIn1 as $EachInKey1 => $EachInValue1)\n{\n"
     "\tif (!array_key_exists($EachInKey1, $EachIn1)) continue;\n\t$v = "
     "&$EachIn1[$EachInKey1];\n}\n"
     "unset($EachIn1);\necho $v;\n?>\n",
     "3"},
    {"eachin_walked_again_by_a_function_in_the_loop",
     "Local a[]\na[] = 1\na[] = 2\nFunction Sum()\n\tGlobal a\n\tLocal s = 0\n"
     "\tFor Local x = EachIn a\n\t\ts = s + x\n\tNext\n\tReturn s\nEndFunction\n"
     "For Local y = EachIn a\n\tPrint Sum()\nNext\n",
     "<?php\n $a = Array();\n$a[ ] = 1 ;\n$a[ ] = 2 ;\nfunction sum ()\n{\n\tglobal  $a;\n"
     "\t $s = 0;\n\t$EachIn1 = &$a;\n\tforeach ($EachIn1 as $EachInKey1 => $EachInValue1)\n\t{\n"
     "\t\tif (!array_key_exists($EachInKey1, $EachIn1)) continue;\n"
     "\t\t$x = &$EachIn1[$EachInKey1];\n\t\t$s= $s+ $x;\n\t}\n\tunset($x, $EachIn1);\n"
     "\treturn ($s);\n}\n$EachIn2 = &$a;\nforeach ($EachIn2 as $EachInKey2 => $EachInValue2)\n{\n"
     "\tif (!array_key_exists($EachInKey2, $EachIn2)) continue;\n\t$y = &$EachIn2[$EachInKey2];\n"
     "\techo sum( ) ;\n}\nunset($y, $EachIn2);\n?>\n",
     "33"},
    // Jumps inside the blocks that PHP applies them to.
    {"exit_in_a_select_and_continue_in_a_loop",
     "For Local i = 1 To 3\n\tSelect i\n\t' only comments before the first case\n\tCase 2\n"
     "\t\tContinue\n\tDefault\n\t\tPrint i\n\t\tExit\n\tEndSelect\nNext\n",
     "<?php\nfor ($i = 1 ;$i <= 3 ;$i=$i+1)\n{\n\tswitch ($i)\n\t{\n\tcase 2 :\n"
     "\t\tcontinue 2;\n\tdefault :\n\t\techo $i;\n\t\tbreak;\n\t}\n}\n?>\n",
     "13"},
    {"continue_counts_every_select_between_it_and_its_loop",
     "Local n = 0\nWhile n < 2\n\tn = n + 1\n\tSelect 1\n\tCase 1\n\t\tSelect 2\n\t\tCase 2\n"
     "\t\t\tIf n == 1\n\t\t\t\tContinue\n\t\t\tEndIf\n\t\tEndSelect\n\tEndSelect\n\tPrint n\n"
     "\tExit\nWend\n",
     "<?php\n $n = 0;\nwhile ($n< 2 )\n{\n\t$n= $n+ 1 ;\n\tswitch (1 )\n\t{\n\tcase 1 :\n"
     "\t\tswitch (2 )\n\t\t{\n\t\tcase 2 :\n\t\t\tif ($n==1 )\n\t\t\t{\n\t\t\t\tcontinue 3;\n"
     "\t\t\t}\n\t\t}\n\t}\n\techo $n;\n\tbreak;\n}\n?>\n",
     "2"},
    // An Extern block writes nothing, so a body opened before it may end inside it, and
    // names declared in it may stand inside any block.
    {"extern_blocks_inside_other_blocks",
     "Function f(x)\n\tExtern\n\tReturn x + 1\nEndFunction\nEndExtern\nIf 1\n\tExtern\n"
     "\tFunction strlen(t)\n\tType Outside\n\t\tField n\n\tEndType\n\tEndExtern\n"
     "\tPrint strlen(\"ab\") + f(1)\nEndIf\n",
     "<?php\nfunction f ( $x)\n{\n\treturn ($x+ 1 );\n}\nif (1 )\n{\n"
     "\techo strlen( \"ab\") + f( 1 ) ;\n}\n?>\n",
     "4"},
    // Directly in a type: members, access words and comments.
    {"members_of_a_type_in_order",
     "Type T\n\t' a comment\n\tPrivate\n\tField n = 2\n\tConst K = 3\n\tPublic\n\tMethod Get()\n"
     "\t\tReturn this\\n * T:K\n\tEndMethod\nEndType\nLocal c As T\nPrint c\\Get()\n",
     "<?php\nclass t\n{\n\tprivate  $n = 2;\n\tconst  K = 3 ;\n\tpublic function get ()\n\t{\n"
     "\t\treturn ($this->n* t::K);\n\t}\n}\n $c = new t;\necho $c->get( ) ;\n?>\n",
     "6"},
};

// Has the same role as the ReportCase overload: a failing accepted row is shown by its name.
void PrintTo(const AcceptedCase& accepted, std::ostream* out) { *out << accepted.name; }

// Has no members of its own; GetParam returns the current kAccepted row.
class BlockAccepted : public testing::TestWithParam<AcceptedCase> {};

// Checks the text first and the behaviour second. The exact main.php pins the generated form, and
// ExpectLintsAndPrints checks how that same form behaves.
TEST_P(BlockAccepted, GivesPhpThatRunsAsTheSourceSays) {
    const AcceptedCase& accepted = GetParam();
    // Accepted rows are always a single file, so the source goes through Main.
    ProgramRun run = TranslateProgram(Main(accepted.source));
    // EXPECT rather than ASSERT, so a text mismatch still lets the run check show whether the
    // differing PHP behaves as expected.
    EXPECT_EQ(run.Php(), accepted.php);
    ExpectLintsAndPrints(run, accepted.output);
}

// Shares the Blocks prefix with the report suite. The fixture names differ, so the generated test
// names do not clash.
INSTANTIATE_TEST_SUITE_P(Blocks, BlockAccepted, testing::ValuesIn(kAccepted), RowName);

}  // namespace
