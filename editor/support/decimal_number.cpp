// Reading a number the translator or PHP printed, such as a report's line number.
#include "support/decimal_number.h"

#include <charconv>

std::optional<int> DecimalNumber(std::string_view text) {
    int number = 0;
    const char* last = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), last, number);
    if (text.empty() || problem != std::errc() || stop != last) return std::nullopt;
    return number;
}
