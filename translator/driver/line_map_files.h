// Writing the line maps of a run: one small JSON file per PHP file the run wrote, below the
// folder given after "--map", at the PHP file's own path below the output folder with ".map"
// appended. Other tools read them, so the form stays as it is:
//   {"version": 1, "php": "pages/p.php", "source": "/abs/pages/p.tol", "lines": [0, 1, 1, 3, 0]}
// Entry i of "lines" is the source line of PHP line i + 1, 0 where no source line made it.
#pragma once

#include <string>
#include <vector>

#include "engine/line_map.h"

// The map as its file holds it.
std::string LineMapText(const PhpLineMap& map);

// Writes every map below folder, making the folders it needs; ends the translation through
// Die when one cannot be written. Each map replaces the last one of its name in one step.
// Returns the paths of the map files.
std::vector<std::string> WriteLineMaps(const std::string& folder,
                                       const std::vector<PhpLineMap>& maps);
