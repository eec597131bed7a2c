// The test for values fixed when PHP reads the code.
#include "engine/constant_values.h"

#include "base/die.h"
#include "engine/symbols.h"

void RequireConstantValue(TokenSpan value) {
    for (std::string_view token : value) {
        HashedName name(token);
        const ProgramName* facts = FindProgramName(name);
        // A token counts as a function when either of its function positions is zero or more,
        // since PHP refuses calls in constant values.
        bool call = facts != nullptr &&
                    (facts->functionPosition >= 0 || facts->prefixedFunctionPosition >= 0);
        // Tokens are checked in order, so the report names the first refused token.
        if (call || token == "this" || CurrentScope().Contains(name)) {
            DieUnexpectedToken(token);
        }
    }
}
