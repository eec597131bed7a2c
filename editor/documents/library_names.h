// The names that the installed library modules make known, read from their headers: one
// folder per library below the libraries folder, one folder per module in it, holding the
// module's ".hol" header of the same name, as the translator finds them.
#pragma once

#include <string>
#include <vector>

// The names declared by every module header below `librariesFolder` (the installation's
// "libs/tol"), in the order of library, module and line, library and module folders taken
// in name order; a missing folder or header gives no names.
std::vector<std::string> ReadLibraryNames(const std::string& librariesFolder);
