// Finding the translator's report among its progress lines, and writing one back as the
// same three lines.
#include "build/translator_report.h"

#include <gtest/gtest.h>

namespace {

// `expected` is std::nullopt where no complete report should be found; `name` labels a failed
// case.
struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::optional<Report> expected;
};

// A report is three adjacent lines, "Error: ", "File: " and "Line: " with a whole number. An empty
// file value is accepted, the first of several reports wins, and a gap, a bad number or a missing
// line yields no report.
TEST(TranslatorReportTest, FindsTheFirstCompleteReport) {
    const Case cases[] = {
        {"after progress",
         {"Tolva Script Generator v1.3", "/p/main.tol", "Error: Identifier not found - y",
          "File: /p/parts/a.tol", "Line: 2"},
         Report{"Identifier not found - y", "/p/parts/a.tol", 2}},
        {"no file",
         {"Error: Cannot open config/keywords.txt!", "File: ", "Line: 0"},
         Report{"Cannot open config/keywords.txt!", "", 0}},
        {"the first of two",
         {"Error: a", "File: f", "Line: 1", "Error: b", "File: g", "Line: 2"},
         Report{"a", "f", 1}},
        {"a line that is no number", {"Error: a", "File: f", "Line: 2x"}, std::nullopt},
        {"lines apart", {"Error: a", "File: f", "", "Line: 2"}, std::nullopt},
        {"cut short", {"Error: a", "File: f"}, std::nullopt},
        {"success", {"/p/main.tol", "Done! \\o/"}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FindReport(c.lines), c.expected) << c.name;
}

// ReportText writes each field after its prefix on its own line, and FindReport reads the same
// lines back into an equal Report.
TEST(TranslatorReportTest, WritesTheThreeLinesItReads) {
    const Report report{"PHP Warning: Undefined array key 5", "/p/parts/a.tol", 3};
    EXPECT_EQ(ReportText(report),
              "Error: PHP Warning: Undefined array key 5\nFile: /p/parts/a.tol\nLine: 3\n");
    EXPECT_EQ(FindReport(
                  {"Error: PHP Warning: Undefined array key 5", "File: /p/parts/a.tol", "Line: 3"}),
              report);
}

}  // namespace
