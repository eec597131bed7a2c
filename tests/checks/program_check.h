// Whole small programs through the installed translator, for tables of cases that either end
// in a report at a given file and line or give PHP that PHP itself accepts and runs.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// Source files of one program, the main file "main.tol" among them, as (relative path, text).
using ProgramFiles = std::vector<std::pair<std::string, std::string>>;

struct ProgramRun {
    int status = 0;
    std::string report;  // the three report lines, with the source folder as "{src}"; "" when done
    std::filesystem::path out;  // the output folder
    std::string Php(const std::string& name = "main.php") const;
};

// Translates files, started with flags (such as "-c" or "-t") before "-s" and "-o", in a
// folder of this test process, emptied first: ctest runs the cases of a table in parallel.
ProgramRun TranslateProgram(const ProgramFiles& files, const std::vector<std::string>& flags = {});

// The three report lines for message at file (relative to the source folder) and line.
std::string ExpectedReport(const std::string& message, const std::string& file, int line);

// Checks that run ended in the report of message at file (relative to the source folder) and
// line.
void ExpectReported(const ProgramRun& run, const std::string& message, const std::string& file,
                    int line);
// Checks that run succeeded and that its main.php lints clean and prints output under PHP.
void ExpectLintsAndPrints(const ProgramRun& run, const std::string& output);

// Names each instance of a table test after the name of its row.
inline constexpr auto RowName = [](const auto& info) { return std::string(info.param.name); };

// "" when PHP lints path clean, else what "php -l" printed.
std::string LintProblems(const std::filesystem::path& path);
// What running path under "php" printed, with its status appended as "[status N]" when it is
// not 0; warnings and notices are printed to the same stream, so they show.
std::string RunUnderPhp(const std::filesystem::path& path);
