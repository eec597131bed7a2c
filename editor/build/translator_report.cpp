// Reading and writing the three report lines. A "Line: " that is not a plain number ends
// the candidate, as the output pane's own recognition does.
#include "build/translator_report.h"

#include "support/decimal_number.h"

namespace {

std::optional<std::string> AfterPrefix(const std::string& text, const std::string& prefix) {
    if (text.rfind(prefix, 0) != 0) return std::nullopt;
    return text.substr(prefix.size());
}

std::optional<Report> ReportAt(const std::vector<std::string>& lines, std::size_t first) {
    auto message = AfterPrefix(lines[first], "Error: ");
    auto file = message ? AfterPrefix(lines[first + 1], "File: ") : std::nullopt;
    auto number = file ? AfterPrefix(lines[first + 2], "Line: ") : std::nullopt;
    const std::optional<int> line = number ? DecimalNumber(*number) : std::nullopt;
    if (!line) return std::nullopt;
    return Report{*message, *file, *line};
}

}  // namespace

std::optional<Report> FindReport(const std::vector<std::string>& lines) {
    for (std::size_t first = 0; first + 2 < lines.size(); ++first) {
        if (auto report = ReportAt(lines, first)) return report;
    }
    return std::nullopt;
}

std::string ReportText(const Report& report) {
    return "Error: " + report.message + "\nFile: " + report.file +
           "\nLine: " + std::to_string(report.line) + "\n";
}
