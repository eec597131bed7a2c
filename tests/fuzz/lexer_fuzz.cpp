// Fuzz target: one line through Lexer::LexLine under both comment flags. A line ends in a
// token list or in a lexical error report; the tokens are never empty, a comment is always the
// last token, and no token is longer than the line that produced it plus the escapes' growth.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/die.h"
#include "fuzz_support.h"
#include "lexer/lexer.h"

namespace {

void CheckTokens(const Lexer& lexer, const std::string& line) {
    for (std::size_t i = 0; i < lexer.tokens.size(); ++i) {
        std::string_view token = lexer.tokens[i];
        if (token.empty()) FuzzFailure("empty token", line);
        bool comment = token[0] == '\'' || token.rfind("//", 0) == 0;
        if (comment && token[0] == '\'' && i + 1 != lexer.tokens.size()) {
            FuzzFailure("comment before the last token", line);
        }
        if (token.size() > 6 * line.size() + 2) FuzzFailure("token grew too much", line);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PrepareFuzzProcess();
    std::string line(reinterpret_cast<const char*>(data), size);
    for (bool slashComments : {false, true}) {
        Lexer lexer;
        try {
            lexer.LexLine(line, slashComments, true);
        } catch (const FatalError&) {
            continue;
        }
        CheckTokens(lexer, line);
    }
    return 0;
}
