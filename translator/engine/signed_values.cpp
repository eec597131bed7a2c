// Splitting "=-" and "=+" into "=" and the sign of the value after it.
#include "engine/signed_values.h"

bool IsSignedAssignment(const std::string& token) { return token == "=-" || token == "=+"; }

bool IsAssignment(const std::string& token) { return token == "=" || IsSignedAssignment(token); }

TokenSpan WithSignApart(TokenSpan tokens, std::size_t at, std::vector<std::string>& storage) {
    if (at >= tokens.size() || !IsSignedAssignment(tokens[at])) return tokens;
    storage.assign(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(at));
    storage.push_back("=");
    storage.push_back(tokens[at].substr(1));
    storage.insert(storage.end(), tokens.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                   tokens.end());
    return storage;
}
