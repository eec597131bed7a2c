// Fuzz target: MainParse on arbitrary token lists, one token per word of the input, against
// symbol tables holding a variable, a constant, a function, a class with members and an
// object of it. A list ends in PHP text or in the error report, never anything else.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/die.h"
#include "engine/expression.h"
#include "engine/translation.h"
#include "fuzz_support.h"

namespace {

// A fresh translation for each input, over the fuzz installation's word lists.
class FuzzTranslation {
public:
    FuzzTranslation()
        : translation_(Settings{.mainFile = "/fuzz/main.tol", .outputFolder = "/fuzz/out"},
                       FuzzInstallation(), FuzzInstallation().Words(), console_) {
        SymbolTables& symbols = translation_.symbols;
        auto name = [&](std::string_view text) { return symbols.NameOf(text); };
        symbols.OpenProgramScopes();
        symbols.RegisterVariable(name("count"));
        symbols.RegisterConstant(name("limit"));
        symbols.RegisterFunction(name("twice"));
        symbols.RegisterClass(name("box"));
        symbols.RegisterField(name("size"));
        symbols.RegisterMethod(name("grow"));
        symbols.RegisterClassConstant(name("most"));
        symbols.RegisterObject(ObjectVariable{name("b").number, name("box").number});
    }
    Translation& operator*() { return translation_; }

private:
    std::ostringstream console_;
    Translation translation_;
};

// The texts between newlines and blanks; empty ones are left out: the lexer never makes an empty
// token, nor a word, number or operator with a blank.
std::vector<std::string> TextsOf(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> texts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n' || data[i] == ' ') {
            if (!texts.back().empty()) texts.emplace_back();
        } else {
            texts.back() += static_cast<char>(data[i]);
        }
    }
    if (texts.back().empty()) texts.pop_back();
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PrepareFuzzProcess();
    FuzzTranslation translation;
    try {
        std::vector<std::string> texts = TextsOf(data, size);
        MainParse(*translation, std::vector<Token>(texts.begin(), texts.end()));
    } catch (const FatalError&) {
    }
    return 0;
}
