// The three-line error report and the position it names.
#include "base/die.h"

#include <iostream>

#include "base/strings.h"

namespace {

ErrorPosition position;

}  // namespace

void SetErrorPosition(const std::string& file, int line) {
    position.file = file;
    position.line = line;
}

void SetErrorLine(int line) { position.line = line; }

const ErrorPosition& CurrentErrorPosition() { return position; }

void ResetErrorPosition() { position = ErrorPosition(); }

void Die(const std::string& message) {
    std::string report = "Error: " + message + "\nFile: " + position.file +
                         "\nLine: " + std::to_string(position.line) + "\n";
    std::cout << report << std::flush;
    throw FatalError(report);
}

void DieUnexpectedToken(std::string_view token) {
    Die("Unexpected '" + ReportedText(token) + "' token");
}
