// The shape of the translator's error report, for tests and fuzz targets that feed it
// arbitrary sources and only need to know that a run ended in the report.
#pragma once

#include <string>

// True when printed ends in the three lines "Error: ...", "File: ..." and "Line: " with a
// number.
bool EndsInReport(const std::string& printed);
