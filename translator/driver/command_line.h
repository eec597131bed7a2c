// The translator's command line: banner, usage text, the information options and the option
// scan.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "base/settings.h"

void PrintBanner(std::ostream& console);
void PrintUsage(std::ostream& console);
// At least four arguments, or three for a check.
bool HasEnoughArguments(const std::vector<std::string>& arguments);

// Answers "--version" (the version line alone) and "--help" (banner and usage text) given as
// the first argument; true when it did, and the run ends there.
bool AnswerInformationRequest(const std::vector<std::string>& arguments, std::ostream& console);

// The settings the arguments ask for, with one line printed per option seen. Visits every
// argument in turn. An option that takes a value reads the argument after it without skipping
// it, so that value is visited again as an argument of its own. An option given as the last
// argument has no value and is ignored. Relative paths given to "-s", "-o" and "--map" are
// then made absolute against the working folder, the one the user started in.
Settings ScanArguments(const std::vector<std::string>& arguments, std::ostream& console);
