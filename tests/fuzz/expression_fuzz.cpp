// Fuzz target: MainParse on arbitrary token lists, one token per line of the input, against
// symbol tables holding a variable, a constant, a function, a class with members and an
// object of it. A list ends in PHP text or in the error report, never anything else.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/die.h"
#include "engine/expression.h"
#include "engine/symbols.h"
#include "engine/word_lists.h"
#include "fuzz_support.h"

namespace {

void PrepareTables() {
    ClearSymbolTables();
    OpenProgramScopes();
    AddVarToScopeList("count");
    AddConstToConstList("limit");
    AddFunctionToFuncList("twice");
    AddClass("box");
    AddFieldToClassList("size");
    AddMethodToClassList("grow");
    AddConstToClassList("most");
    CVariableObject object;
    object.AddClassName("box");
    object.AddObjectVar("b");
    AddObjectVarToScopeList(object);
}

std::vector<std::string> TokensOf(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> tokens(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            tokens.emplace_back();
        } else {
            tokens.back() += static_cast<char>(data[i]);
        }
    }
    return tokens;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool wordsLoaded = false;
    PrepareFuzzProcess();
    if (!wordsLoaded) {
        LoadKeywords();
        wordsLoaded = true;
    }
    PrepareTables();
    try {
        MainParse(TokensOf(data, size));
    } catch (const FatalError&) {
    }
    return 0;
}
