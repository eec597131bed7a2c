// The shape of the three-line error report.
#include "report_shape.h"

#include <algorithm>
#include <cctype>

bool EndsInReport(const std::string& printed) {
    // The last "\nError: " is taken. The Error line therefore needs a line before it, and only the
    // final report counts.
    std::size_t error = printed.rfind("\nError: ");
    if (error == std::string::npos) return false;
    std::size_t file = printed.find('\n', error + 1);
    std::size_t line = printed.find('\n', file + 1);
    if (line == std::string::npos || printed.compare(file, 7, "\nFile: ") != 0 ||
        printed.compare(line, 7, "\nLine: ") != 0) {
        return false;
    }
    // The rest must be one optional minus, digits, and one final newline. "Line: 12\n" and "Line:
    // -1\n" pass, while "Line: \n", "Line: 12" without the newline, or any further line all fail.
    std::string number = printed.substr(line + 7);
    if (number.size() < 2 || number.back() != '\n') return false;
    number.pop_back();
    if (number[0] == '-') number.erase(0, 1);
    return !number.empty() && std::all_of(number.begin(), number.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}
