// Writes a generated project for the comparison script:
//   generate_program <lines> <folder>
// and prints the main file's path.
#include <cstdlib>
#include <iostream>

#include "program_generator.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: generate_program <lines> <folder>\n";
        return 2;
    }
    std::cout << WriteProject(argv[2], std::atol(argv[1])) << "\n";
    return 0;
}
