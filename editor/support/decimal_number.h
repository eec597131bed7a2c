// Reading a number the translator or PHP printed, such as a report's line number.
#pragma once

#include <optional>
#include <string_view>

// The value of text when it is a plain decimal number and nothing else (no sign, no spaces),
// else nothing.
std::optional<int> DecimalNumber(std::string_view text);
