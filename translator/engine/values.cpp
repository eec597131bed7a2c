// Signs after "=" and the test for values fixed when PHP reads the code.
#include "engine/values.h"

#include "base/die.h"

bool IsSignedAssignment(std::string_view token) { return token == "=-" || token == "=+"; }

bool IsAssignment(std::string_view token) { return token == "=" || IsSignedAssignment(token); }

TokenSpan WithSignApart(TokenSpan tokens, std::size_t at, std::vector<Token>& storage) {
    // Any other token at `at`, or an `at` past the end, leaves the span as given and storage
    // untouched.
    if (at >= tokens.size() || !IsSignedAssignment(tokens[at])) return tokens;
    storage.assign(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(at));
    storage.push_back("=");
    storage.push_back(tokens[at].substr(1));
    storage.insert(storage.end(), tokens.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                   tokens.end());
    // For example, "x", "=-", "1" with at 1 becomes "x", "=", "-", "1"; the result views storage,
    // so it lasts only while storage is unchanged.
    return storage;
}

void RequireConstantValue(const SymbolTables& symbols, TokenSpan value) {
    for (const Token& token : value) {
        std::uint32_t name = symbols.NumberOf(token);
        bool call = symbols.FactsOf(name).program.IsFunction();
        // Only the innermost variable scope is asked, and CurrentScope ends the translation when
        // no scope is open.
        if (call || name == symbols.ThisName() || symbols.CurrentScope().Contains(name)) {
            DieUnexpectedToken(token);
        }
    }
}
