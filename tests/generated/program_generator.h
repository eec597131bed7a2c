// Random TolvaBasic programs for the differential runs: from one seed, the same program every
// time, a main file and one included file that use every statement family with random
// nesting. Every program declares each name before it uses it, bounds every loop and prints
// a deterministic text; the expressions it writes are built as token lists and spaced at
// random, so that operators also stand next to each other without blanks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct GeneratedFile {
    std::string path;  // relative to the project folder
    std::string text;
};

// main.tol first, then the files it includes.
std::vector<GeneratedFile> GenerateRandomProgram(std::uint64_t seed);
