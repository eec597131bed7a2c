// The examples of a Markdown guide: fenced blocks tagged "tolvabasic", each with the PHP or
// the error report it must give, taken from the fenced block right after it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct GuideFile {
    std::string name;  // path below the source folder
    std::string text;
};

// One translation: a main source, the files it includes, and what it must give.
//
//   ```tolvabasic                  the main source; it must translate cleanly
//   ```tolvabasic fails            the main source; it must end in an error report
//   ```tolvabasic file=parts/a.tol  a file that the next main source includes
//
// A ```php block after a main source (blank lines between allowed) is its main.php, byte for
// byte; a ```text block after a failing one is its report, from "Error: " to the end.
struct GuideExample {
    int line = 0;  // line of the guide where the main source starts
    bool fails = false;
    std::string source;
    std::vector<GuideFile> includedFiles;
    std::string expected;  // empty: not compared
};

std::vector<GuideExample> ReadGuideExamples(const std::filesystem::path& guide);
