// Declarations, parameters and names: a form that PHP could not run is reported at its line,
// and the forms that were mended ("=-" before a value, comments after "As", defaults that are
// constants, Global in every form) give PHP that lints and runs as the source says.
#include <gtest/gtest.h>

#include "program_check.h"
#include "stage_support.h"

namespace {

struct ReportCase {
    const char* name;
    const char* source;  // of main.tol
    const char* message;
    int line;
};

const char kUnexpectedEnd[] = "Unexpected end of line";
// Expected for every kind of declaration named this, in any letter case (Global This, Type This).
// Assigning to this inside a method is reported at its '=' token instead.
const char kReservedThis[] = "This is a reserved PHP identifier 'this', use another identifier";
// A one-field type prepended to sources by std::string concatenation, which is why
// MendedCase::source is a std::string. Its three lines move everything after it down three lines.
const char kBox[] = "Type Box\nField v\nEndType\n";

const ReportCase kReports[] = {
    // something after a complete item
    {"local_leftover", "Local x y\n", "Unexpected 'y' token", 1},
    {"global_leftover", "Global g h\n", "Unexpected 'h' token", 1},
    {"field_leftover", "Type Box\nField v w\nEndType\n", "Unexpected 'w' token", 2},
    {"dimension_leftover", "Local a[3] x\n", "Unexpected 'x' token", 1},
    {"class_leftover", "Type Box\nEndType\nLocal o As Box x\n", "Unexpected 'x' token", 3},
    {"arguments_leftover", "Type Box\nEndType\nLocal o As Box(1) 2\n", "Unexpected '2' token", 3},
    {"class_not_a_word", "Local o As 5\n", "Unexpected '5' token", 1},
    {"name_not_a_word", "Local \"x\"\n", "Unexpected '\"x\"' token", 1},
    // a loop writes its variables as "$name"
    {"loop_variable_a_number", "For Local 5 = 1 To 2\nNext\n", "Unexpected '5' token", 1},
    {"loop_variable_an_operator", "For Local + = 1 To 3\nNext\n", "Unexpected '+' token", 1},
    {"eachin_value_a_number", "Local a[]\nFor Local k = EachIn a => 5\nNext\n",
     "Unexpected '5' token", 2},
    {"eachin_value_declared_a_number", "Local a[]\nFor Local k = EachIn a => Local 7\nNext\n",
     "Unexpected '7' token", 2},
    {"bracket_without_opener", "Local g[2]]\n", "Unexpected ']' token", 1},
    {"parenthesis_without_opener", "Local a)\n", "Unexpected ')' token", 1},
    {"two_indexes_in_one_bracket", "Local m[2, 3]\n", "Unexpected ',' token", 1},
    // fields and type constants are fixed when PHP reads the class
    {"field_outside_a_type", "Type Box\nEndType\nField v\n", "Unexpected 'field' token", 3},
    {"field_in_a_method", "Type Box\nMethod m()\nField v\nEndMethod\nEndType\n",
     "Unexpected 'field' token", 3},
    {"field_with_a_size", "Type Box\nField v[3]\nEndType\n", "Unexpected '3' token", 2},
    {"field_holding_an_object", "Type Box\nEndType\nType Cup\nField o As Box\nEndType\n",
     "Unexpected 'as' token", 4},
    {"field_of_a_variable", "Local a = 1\nType Box\nField v = a\nEndType\n", "Unexpected 'a' token",
     3},
    {"type_constant_of_a_variable", "Local a = 1\nType Box\nConst K = a\nEndType\n",
     "Unexpected 'a' token", 3},
    // an item that ends too early
    {"bare_local", "Print 1\nLocal\n", kUnexpectedEnd, 2},
    {"bare_local_with_comment", "Local ' note\n", kUnexpectedEnd, 1},
    {"trailing_comma", "Local a,\n", kUnexpectedEnd, 1},
    {"trailing_comma_before_comment", "Local a, ' note\n", kUnexpectedEnd, 1},
    {"bracket_left_open", "Local a[3\n", kUnexpectedEnd, 1},
    {"bracket_left_open_before_comment", "Local a[3 ' note\n", kUnexpectedEnd, 1},
    {"parenthesis_left_open", "Local a = (1\n", kUnexpectedEnd, 1},
    {"signed_constant_without_value", "Const N=-\n", kUnexpectedEnd, 1},
    // "this" belongs to the methods
    {"this_local", "Local this\n", kReservedThis, 1},
    {"this_global", "Global This\n", kReservedThis, 1},
    {"this_constant", "Const This = 1\n", kReservedThis, 1},
    {"this_object", "Type Box\nEndType\nLocal this As Box\n", kReservedThis, 3},
    {"this_field", "Type Box\nField this\nEndType\n", kReservedThis, 2},
    {"this_parameter", "Function f(this)\nEndFunction\n", kReservedThis, 1},
    {"this_function", "Function This()\nEndFunction\n", kReservedThis, 1},
    {"this_type", "Type This\nEndType\n", kReservedThis, 1},
    {"this_loop_variable", "For Local this = 1 To 2\nNext\n", kReservedThis, 1},
    {"this_eachin_value", "Local a[2]\nFor Local k = EachIn a => this\nNext\n", kReservedThis, 2},
    {"this_assigned_in_a_method", "Type Box\nMethod m()\nthis = 1\nEndMethod\nEndType\n",
     "Unexpected '=' token", 3},
    {"constant_in_a_loop", "While 0\nConst K = 1\nWend\n", "Cannot declare constant here", 2},
    {"constant_in_an_if", "If 1\nConst K = 1\nEndIf\n", "Cannot declare constant here", 2},
    {"this_loop_variable_in_a_method",
     "Type Box\nMethod m()\nFor this = 1 To 2\nNext\nEndMethod\nEndType\n", kReservedThis, 3},
    // a function and a variable of one name
    {"variable_then_function", "Local calc = 1\nFunction calc()\nEndFunction\n",
     "Identifier 'calc' is already defined.", 2},
    {"function_then_variable", "Function calc()\nEndFunction\nLocal calc\n",
     "Identifier 'calc' is already defined.", 3},
    {"function_then_parameter", "Function calc()\nEndFunction\nFunction g(calc)\nEndFunction\n",
     "Identifier 'calc' is already defined.", 3},
    {"function_then_loop_variable", "Function calc()\nEndFunction\nFor Local calc = 1 To 2\nNext\n",
     "Identifier 'calc' is already defined.", 3},
    {"parameter_named_as_its_function", "Function calc(calc)\nEndFunction\n",
     "Identifier 'calc' is already defined.", 1},
    // defaults
    {"required_after_optional", "Function f(a = 1, b)\nEndFunction\n",
     "Parameter 'b' must have a default value", 1},
    {"typed_after_optional", "Type Box\nEndType\nFunction f(a = 1, b As Box)\nEndFunction\n",
     "Parameter 'b' must have a default value", 3},
    {"required_after_optional_in_method", "Type Box\nMethod m(a = Null, b)\nEndMethod\nEndType\n",
     "Parameter 'b' must have a default value", 2},
    {"default_of_a_parameter", "Function f(a, b = a)\nEndFunction\n", "Unexpected 'a' token", 1},
    {"default_of_a_call", "Function g()\nEndFunction\nFunction f(a = g())\nEndFunction\n",
     "Unexpected 'g' token", 3},
    {"default_of_this", "Type Box\nMethod m(a = this)\nEndMethod\nEndType\n",
     "Unexpected 'this' token", 2},
    {"default_missing", "Function f(a = )\nEndFunction\n", "Unexpected end of line.", 1},
};

// Lets gtest print a failing report row by its name.
void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.name; }

// Has no members of its own; GetParam returns the current kReports row.
class DeclarationReport : public testing::TestWithParam<ReportCase> {};

// Every row here is a single file, so main.tol is the only file expected in a report.
TEST_P(DeclarationReport, NamesTheLineOfTheFaultyForm) {
    const ReportCase& c = GetParam();
    ProgramRun run = TranslateProgram({{"main.tol", c.source}});
    ExpectReported(run, c.message, "main.tol", c.line);
}

// One test per kReports row under the Reports prefix, each named by RowName.
INSTANTIATE_TEST_SUITE_P(Reports, DeclarationReport, testing::ValuesIn(kReports), RowName);

// source is a std::string so rows can start with kBox. php holds only the middle of main.php, and
// output is what running it must print.
struct MendedCase {
    const char* name;
    std::string source;
    const char* php;     // the lines between "<?php" and "?>"
    const char* output;  // of the PHP run
};

// signed_loop_start runs i through -2, -1 and 0, and echo adds no separator, so the output is
// "-2-10". In field_values_fixed_when_read, v is -1, w is MAX, which is 3, and K is MAX + 1, which
// is 4, printed together as "-134". The expected text writes a sign after "=" as its own token ("-
// 1"). A Global with a value is written as a global statement followed by its assignment on the
// same line.
const MendedCase kMended[] = {
    {"signed_locals", "Local a=-1, b=+2\nPrint a & \",\" & b\n",
     " $a = - 1;\n $b = + 2;\necho $a. \",\". $b;\n", "-1,2"},
    {"signed_constant", "Const N=-1\nPrint N\n", " define(\"N\",- 1 );\necho N;\n", "-1"},
    {"signed_type_constant", "Type Box\nConst K=-37\nEndType\nLocal b As Box\nPrint Box:K\n",
     "class box\n{\nconst  K = - 37 ;\n}\n $b = new box;\necho box::K;\n", "-37"},
    {"signed_dimensioned", "Local a[2]=-5\nPrint a[2]\n", " $a[ 2 ] = - 5;\necho $a[ 2 ] ;\n",
     "-5"},
    {"signed_loop_start", "For Local i=-2 To 0\nPrint i\nNext\n",
     "for ($i = - 2 ;$i <= 0 ;$i=$i+1)\n{\necho $i;\n}\n", "-2-10"},
    {"signed_global_reached_in_a_function",
     "Global g=-1\nFunction f()\nGlobal g\nReturn g\nEndFunction\nPrint f()\n",
     "global  $g; $g = - 1;\nfunction f ()\n{\nglobal  $g;\nreturn ($g);\n}\necho f( ) ;\n", "-1"},
    {"global_set_in_a_function",
     "Global g = 1\nFunction f()\nGlobal g = 2\nEndFunction\nf()\nPrint g\n",
     "global  $g; $g = 1;\nfunction f ()\n{\nglobal  $g; $g = 2;\n}\nf( ) ;\necho $g;\n", "2"},
    {"global_dimensioned", "Global g[3]\ng[3] = 4\nPrint g[3]\n",
     "global  $g; $g[ 3 ] = NULL;\n$g[ 3 ] = 4 ;\necho $g[ 3 ] ;\n", "4"},
    {"global_object",
     std::string(kBox) +
         "Global o As Box\no\\v = 5\nFunction f()\nGlobal o\nReturn o\\v\nEndFunction\nPrint f()\n",
     "class box\n{\npublic  $v = NULL;\n}\nglobal  $o; $o = new box;\n$o->v= 5 ;\nfunction f ()\n"
     "{\nglobal  $o;\nreturn ($o->v);\n}\necho f( ) ;\n",
     "5"},
    {"comment_after_class", std::string(kBox) + "Local o As Box ' note\no\\v = 1\nPrint o\\v\n",
     "class box\n{\npublic  $v = NULL;\n}\n $o = new box;\n$o->v= 1 ;\necho $o->v;\n", "1"},
    {"comment_after_arguments", std::string(kBox) + "Local o As Box() ' note\nPrint 1\n",
     "class box\n{\npublic  $v = NULL;\n}\n $o = new box( );\necho 1 ;\n", "1"},
    {"one_bracket_per_dimension", "Local m[2][3]\nm[2][3] = 6\nPrint m[2][3]\n",
     " $m[ 2 ] [ 3 ] = NULL;\n$m[ 2 ] [ 3 ] = 6 ;\necho $m[ 2 ] [ 3 ] ;\n", "6"},
    {"index_of_an_index", "Local k[3] = 1\nLocal a[k[3]] = 2\nPrint a[1]\n",
     " $k[ 3 ] = 1;\n $a[ $k[ 3 ] ] = 2;\necho $a[ 1 ] ;\n", "2"},
    {"constant_defaults",
     "Const Max = 3\nFunction f(n = Max, s = \"a,b\", k=-1, t = True)\nReturn n & s & k\n"
     "EndFunction\nPrint f()\n",
     " define(\"MAX\",3 );\nfunction f ( $n = MAX,  $s = \"a,b\",  $k = - 1,  $t = true)\n{\n"
     "return ($n. $s. $k);\n}\necho f( ) ;\n",
     "3a,b-1"},
    {"field_values_fixed_when_read",
     "Const Max = 3\nType Box\nField v=-1, w = Max, items[]\nConst K = Max + 1\nEndType\n"
     "Local b As Box\nPrint b\\v & b\\w & Box:K\n",
     " define(\"MAX\",3 );\nclass box\n{\npublic  $v = - 1;\npublic  $w = MAX;\n"
     "public  $items = Array();\nconst  K = MAX+ 1 ;\n}\n $b = new box;\necho $b->v. $b->w. "
     "box::K;\n",
     "-134"},
    {"methods_keep_their_object",
     "Type Box\nField v\nMethod Set(x)\nthis\\v = x\nEndMethod\nEndType\nLocal b As Box\n"
     "b\\Set(4)\nPrint b\\v\n",
     "class box\n{\npublic  $v = NULL;\npublic function set ( $x)\n{\n$this->v= $x;\n}\n}\n"
     " $b = new box;\n$b->set( 4 ) ;\necho $b->v;\n",
     "4"},
};

// Lets gtest print a failing declaration row by its name.
void PrintTo(const MendedCase& c, std::ostream* out) { *out << c.name; }

// Has no members of its own; GetParam returns the current kMended row.
class MendedDeclaration : public testing::TestWithParam<MendedCase> {};

// The text must match exactly, and the behaviour must match as well.
TEST_P(MendedDeclaration, GivesPhpThatRunsAsTheSourceSays) {
    const MendedCase& c = GetParam();
    ProgramRun run = TranslateProgram({{"main.tol", c.source}});
    // Wraps c.php in the opening and closing lines, so a difference anywhere in main.php fails the
    // row, including outside the expected middle.
    EXPECT_EQ(run.Php(), std::string("<?php\n") + c.php + "?>\n");
    ExpectLintsAndPrints(run, c.output);
}

// One test per kMended row under the Forms prefix.
INSTANTIATE_TEST_SUITE_P(Forms, MendedDeclaration, testing::ValuesIn(kMended), RowName);

}  // namespace
