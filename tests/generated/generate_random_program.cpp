// Writes the random TolvaBasic program of a seed into a project folder: main.tol and the
// files it includes, below the folder.
// Usage: generate_random_program <seed> <folder> [--without form,form,...]
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "program_generator.h"

namespace {

std::set<std::string> SplitForms(const std::string& list) {
    std::set<std::string> forms;
    std::istringstream in(list);
    for (std::string form; std::getline(in, form, ',');) {
        if (!form.empty()) forms.insert(form);
    }
    return forms;
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    bool withForms = argc == 5 && std::string(argv[3]) == "--without";
    if (argc != 3 && !withForms) {
        std::cerr << "usage: generate_random_program <seed> <folder> [--without form,...]\n";
        return 2;
    }
    std::uint64_t seed = std::strtoull(argv[1], nullptr, 10);
    std::set<std::string> without = withForms ? SplitForms(argv[4]) : std::set<std::string>{};
    for (const GeneratedFile& file : GenerateRandomProgram(seed, without)) {
        if (!WriteFile(std::filesystem::path(argv[2]) / file.path, file.text)) {
            std::cerr << "cannot write " << file.path << "\n";
            return 1;
        }
    }
    return 0;
}
