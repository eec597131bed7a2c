// Splitting "=-" and "=+" into "=" and the sign of the value after it.
#include "engine/signed_values.h"

// Only the two joined forms count; a lone "-" or "+" after "=" is already a token of its own.
bool IsSignedAssignment(std::string_view token) { return token == "=-" || token == "=+"; }

bool IsAssignment(std::string_view token) { return token == "=" || IsSignedAssignment(token); }

TokenSpan WithSignApart(TokenSpan tokens, std::size_t at, std::vector<std::string_view>& storage) {
    if (at >= tokens.size() || !IsSignedAssignment(tokens[at])) return tokens;
    // For tokens Local x =- 1 with at 2, storage becomes Local x = - 1. The sign's view points
    // into the joined token's text, and the span returned lives only as long as storage.
    storage.assign(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(at));
    storage.push_back("=");
    storage.push_back(tokens[at].substr(1));
    storage.insert(storage.end(), tokens.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                   tokens.end());
    return storage;
}
