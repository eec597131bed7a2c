// Random TolvaBasic programs for the differential runs: from one seed, the same program every
// time, a main file and one included file that use every statement family with random
// nesting. Every program declares each name before it uses it, bounds every loop and prints
// a deterministic text; the expressions it writes are built as token lists and spaced at
// random, so that operators also stand next to each other without blanks.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

struct GeneratedFile {
    std::string path;  // relative to the project folder
    std::string text;
};

// main.tol first, then the files it includes. Forms named in `without` are left out, so that
// a run can look past a fault that it already knows: "leading-zeros" (numbers such as 07),
// "tight-operators" (operators written without blanks between them), "trailing-comments",
// "constant-defaults" (a constant as a parameter's default), "logic-in-print" (&& and || in
// Print), "bare-return" (Return without a value), "library-method-names" (a method named
// like a library function), "field-named-constants" (a type constant named like a field),
// "comments-in-types" (a comment line directly in a type body), "continue-in-select",
// "nested-eachin" (EachIn over a list inside an EachIn over the same list).
std::vector<GeneratedFile> GenerateRandomProgram(std::uint64_t seed,
                                                 const std::set<std::string>& without = {});
