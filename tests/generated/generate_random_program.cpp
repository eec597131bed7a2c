// Writes the random TolvaBasic program of a seed into a project folder: main.tol and the
// files it includes, below the folder. Usage: generate_random_program <seed> <folder>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "program_generator.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: generate_random_program <seed> <folder>\n";
        return 2;
    }
    std::uint64_t seed = std::strtoull(argv[1], nullptr, 10);
    std::filesystem::path folder = argv[2];
    for (const GeneratedFile& file : GenerateRandomProgram(seed)) {
        std::filesystem::path path = folder / file.path;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << file.text;
        if (!out) {
            std::cerr << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
