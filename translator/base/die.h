// What the translator prints: progress lines, and the single error report. Every error ends the
// translation through Die, which throws; whoever runs the translation catches it and prints the
// three-line report, naming the position being translated, so that files already written are
// closed and the run's pending output is rolled back, and one process can run many
// translations.
#pragma once

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

// A progress line, flushed at once: a program reading the translator through a pipe sees it
// as soon as it is printed.
void PrintLine(std::ostream& console, std::string_view text = {});

// Position named by error reports: the file and line being translated.
struct ErrorPosition {
    std::string file;
    int line = 0;
};

// Thrown by Die; what() is the message. A position travels with it only where the error names
// another position than the one being translated.
class FatalError : public std::runtime_error {
public:
    explicit FatalError(const std::string& message) : std::runtime_error(message) {}
    FatalError(const std::string& message, ErrorPosition position)
        : std::runtime_error(message), position_(std::move(position)) {}
    const std::optional<ErrorPosition>& Position() const { return position_; }

private:
    std::optional<ErrorPosition> position_;
};

[[noreturn]] void Die(const std::string& message);
// Die naming position instead of the one being translated.
[[noreturn]] void DieAt(ErrorPosition position, const std::string& message);
// Die with "Unexpected 'token' token", the report of a token that cannot stand where it stands.
[[noreturn]] void DieUnexpectedToken(std::string_view token);

// The report's three lines: "Error: " message, "File: " and "Line: ", each ending in a line feed.
std::string ErrorReport(const std::string& message, const ErrorPosition& position);
// The report of error, at its own position or else at current.
std::string ErrorReport(const FatalError& error, const ErrorPosition& current);
