// Progress lines and the error report.
#include "base/die.h"

#include "base/strings.h"

void PrintLine(std::ostream& console, std::string_view text) {
    console << text << '\n' << std::flush;
}

// Die never returns. The throw unwinds to whoever runs the translation, and that caller turns the
// FatalError into text with ErrorReport.
void Die(const std::string& message) { throw FatalError(message); }

void DieAt(ErrorPosition position, const std::string& message) {
    throw FatalError(message, std::move(position));
}

void DieUnexpectedToken(std::string_view token) {
    Die("Unexpected '" + ReportedText(token) + "' token");
}

// For example, ErrorReport("Oops", {"a.tol", 3}) gives "Error: Oops\nFile: a.tol\nLine: 3\n".
std::string ErrorReport(const std::string& message, const ErrorPosition& position) {
    return "Error: " + message + "\nFile: " + position.file +
           "\nLine: " + std::to_string(position.line) + "\n";
}

// A position carried by the error, as from DieAt, wins; a plain Die is reported at current.
std::string ErrorReport(const FatalError& error, const ErrorPosition& current) {
    return ErrorReport(error.what(), error.Position().value_or(current));
}
