// Shared preparation and oracle pieces of the fuzz targets.
#include "fuzz_support.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>

#include "driver/platform/platform.h"
#include "driver/strings.h"

void PrepareFuzzProcess() {
    static std::ostream* silenced = nullptr;
    if (silenced != nullptr) return;
    silenced = new std::ostream(nullptr);
    std::cout.rdbuf(silenced->rdbuf());
    if (!ChangeCurrentDirectory(StripFilename(GetAppDir()))) {
        FuzzFailure("cannot move into the program's folder", {});
    }
}

void FuzzFailure(const std::string& what, std::string_view input) {
    std::cerr << "fuzz oracle failed: " << what << "\ninput begins: "
              << input.substr(0, std::min<std::size_t>(input.size(), 300)) << std::endl;
    std::abort();
}

bool EndsInReport(const std::string& printed) {
    std::size_t error = printed.rfind("\nError: ");
    if (error == std::string::npos && printed.rfind("Error: ", 0) == 0) error = 0;
    if (error == std::string::npos) return false;
    std::size_t file = printed.find("\nFile: ", error);
    if (file == std::string::npos) return false;
    std::size_t line = printed.find("\nLine: ", file + 1);
    if (line == std::string::npos) return false;
    std::string number = printed.substr(line + 7);
    if (number.size() < 2 || number.back() != '\n') return false;
    number.pop_back();
    if (number[0] == '-') number.erase(0, 1);
    return !number.empty() && std::all_of(number.begin(), number.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}
