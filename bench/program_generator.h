// Realistic TolvaBasic programs for the benchmarks: declaration units (a type with methods,
// a function with every control statement, a constant, a global and an object) and work
// functions that use them, written as one file or as a main file with included parts.
#pragma once

#include <ostream>
#include <string>

// About `lines` lines in one stream; the declared names stop growing at 2000 units, as in a
// large program whose code grows faster than its vocabulary.
void WriteProgram(std::ostream& out, long lines);

// About `lines` lines as a project in `folder`: "main.tol", which uses two library modules
// and includes "parts/part<i>.tol" files of about 5000 lines each. Every unit's names are
// new, so the declared names grow with the program. Returns the main file's path.
std::string WriteProject(const std::string& folder, long lines);
