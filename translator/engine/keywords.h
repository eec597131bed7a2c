// The language's keywords: one table holds every word the language keeps for itself, with the
// handler of the statement it starts, whether an expression may hold it and where it may
// stand. The dispatch table, the words expressions refuse and the placement rules are all
// read from it; config/keywords.txt and the editor's highlighting list the same words.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/statement.h"

// Where a statement may stand besides the body of a function, a method, a block or the file.
// Directly in a type body PHP takes only members, and between "switch {" and its first label
// nothing; the headers and closers allowed there report a misplacement themselves.
enum class Placement : unsigned char {
    kBody,            // nowhere else
    kAlsoInType,      // directly in a type body too
    kOnlyInType,      // directly in a type body and nowhere else
    kAlsoBeforeCase,  // between a Select and its first Case too
};

struct Keyword {
    std::string_view word;     // lower case, as the lexer delivers it
    StatementHandler handler;  // nullptr for a word that starts no statement
    bool inExpressions;        // an expression may hold it as it stands
    Placement placement;       // of the statement it starts
};

// Every keyword, in the order of config/keywords.txt.
std::span<const Keyword> Keywords();

// The keyword that word is, or nullptr.
const Keyword* FindKeyword(std::string_view word);
// The place of a keyword in the table: the number a translation's lexers give the word.
std::uint32_t KeywordNumber(std::string_view word);
// True when token is the keyword at place keyword of the table, told by the number the lexer
// gave it; a word that no lexer numbered is compared by its text.
inline bool IsKeyword(const Token& token, std::uint32_t keyword) {
    if (token.name != NameTable::kAbsent) return token.name == keyword;
    return token == Keywords()[keyword].word;
}

// Hands the statement to the handler of its keyword, or translates it as an expression
// statement when token 0 is no statement keyword.
void DispatchStatement(Statement& statement);
