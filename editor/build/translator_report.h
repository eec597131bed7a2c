// Report: the translator's three-line error report ("Error: ", "File: ", "Line: ") as plain
// data, found in lines of text and written back as those three lines, so that reports made
// by the editor itself look and act like the translator's in the output pane.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Report {
    std::string message;  // after "Error: "
    std::string file;     // after "File: "; empty when the report names no file
    int line = 0;         // after "Line: "

    bool operator==(const Report&) const = default;
};

// The first report among `lines` (without their line ends): three consecutive lines that
// begin "Error: ", "File: " and "Line: ", the last followed by a decimal number only.
std::optional<Report> FindReport(const std::vector<std::string>& lines);

// The report's three lines, each ended by "\n".
std::string ReportText(const Report& report);
