// Reports name the physical line of the file they are about, so that the editor's jump to an
// error lands on it: continued statements, inline PHP blocks and includes in between.
#include <gtest/gtest.h>

#include "program_check.h"

namespace {

struct PlaceCase {
    const char* name;
    ProgramFiles files;
    const char* file;  // where the report must point
    int line;
};

const PlaceCase kPlaces[] = {
    {"after_a_continued_statement",
     {{"main.tol", "Local a = 1 + ~~\n  2 + ~\n  3\nPrint zz\n"}},
     "main.tol",
     4},
    {"inside_a_continued_statement",
     {{"main.tol", "Print 1\nPrint 1 + ~~\n  zz\n"}},
     "main.tol",
     2},
    {"after_inline_php",
     {{"main.tol", "InlinePHP\necho 1;\nEndInlinePHP\nInlinePHP\nEndInlinePHP\nPrint zz\n"}},
     "main.tol",
     6},
    {"in_the_including_file_after_an_include",
     {{"main.tol", "Include \"part.tol\"\nPrint zz\n"}, {"part.tol", "Print 1\nPrint 2\n"}},
     "main.tol",
     2},
    {"after_an_include_on_the_same_line",
     {{"main.tol", "Print 1\nInclude \"part.tol\"; Print zz\n"}, {"part.tol", "Print 1\n\n"}},
     "main.tol",
     2},
    {"in_an_included_file",
     {{"main.tol", "Print 1\nInclude \"sub/part.tol\"\n"}, {"sub/part.tol", "Print 1\nPrint zz\n"}},
     "sub/part.tol",
     2},
    {"after_a_library_include", {{"main.tol", "Include std.strings\n\nPrint zz\n"}}, "main.tol", 3},
};

void PrintTo(const PlaceCase& place, std::ostream* out) { *out << place.name; }

class ReportPlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(ReportPlace, NamesThePhysicalLineOfTheRightFile) {
    const PlaceCase& place = GetParam();
    ProgramRun run = TranslateProgram(place.files);
    ExpectReported(run, "Identifier not found - zz", place.file, place.line);
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportPlace, testing::ValuesIn(kPlaces), RowName);

}  // namespace
