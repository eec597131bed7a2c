// The names a TolvaBasic source declares, read line by line for completion: variables
// (Local, Global, loop variables of For Local), constants, functions and their parameters,
// types, fields and methods. Only the declaring statements are looked at; the translator
// remains the judge of whether a declaration is valid.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A letter, digit or underscore: a character that can stand in a name.
bool IsNamePart(char c);

// Appends the names declared by the statements of one source line, as spelled there.
// A function declared as "tol_" + name (the form of library headers) declares name.
void AppendDeclaredNames(std::string_view line, std::vector<std::string>& names);

// As AppendDeclaredNames, without parameters and variables: what a library header makes
// known to the programs that include it.
void AppendHeaderNames(std::string_view line, std::vector<std::string>& names);

// How often each name is declared, so that names can be taken back when the lines that
// declared them change. Names are grouped by their ASCII-folded form.
class NameCounts {
public:
    void Add(const std::vector<std::string>& names);
    void Remove(const std::vector<std::string>& names);

    // Calls `visit` with the folded form and one spelling of every name whose folded form
    // starts with `foldedPrefix`, in folded order, until it returns false.
    void ForEachStartingWith(const std::string& foldedPrefix,
                             const std::function<bool(const std::string& folded,
                                                      const std::string& spelling)>& visit) const;

private:
    std::map<std::string, std::map<std::string, int>> counts;  // folded -> spelling -> count
};
