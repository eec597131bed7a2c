// The single error report of the translator. Every error ends the run through Die, which prints
// the three-line report on standard output and unwinds to the entry point, so that files
// already written are closed and the run's pending output is rolled back, and tests can run many
// translations in one process. Whoever knows the position being translated hands it over here.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Thrown by Die once the report is printed; what() is the three-line report.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Position named by error reports: the file and line being translated.
struct ErrorPosition {
    std::string file;
    int line = 0;
};

void SetErrorPosition(const std::string& file, int line);
// For the next line of the file already named: the frame moves on every line.
void SetErrorLine(int line);
const ErrorPosition& CurrentErrorPosition();
void ResetErrorPosition();

[[noreturn]] void Die(const std::string& message);
// Die with "Unexpected 'token' token", the report of a token that cannot stand where it stands.
[[noreturn]] void DieUnexpectedToken(std::string_view token);
