// Fuzz target: a whole run of the translator. The input is a main source and, after the first
// line "====", a second source at part/second.tol below the source folder; both may include
// each other and the library fz of the fuzz installation. The input's length picks "-t" and
// "-c". The oracle: the run ends in "Done! \o/" with status 0 or in the three-line report with
// status 1; the sources are untouched; nothing but the sources and the output folder exists
// below the work folder; and no temporary file is left in the output folder. What PHP must
// say of an accepted input's site is left to scripts/fuzz.sh, which replays the corpus with
// TOLVA_FUZZ_KEEP_ACCEPTED set and lints the sites kept.
#include <stdlib.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "driver/run.h"
#include "fuzz_support.h"
#include "report_shape.h"

namespace fs = std::filesystem;

namespace {

const std::string kSeparator = "\n====\n";

// Deep below its own temporary folder, so that a path climbing out of the output folder
// lands where the oracle still sees it.
const fs::path& WorkFolder() {
    static fs::path work;
    if (work.empty()) {
        std::string pattern = (fs::temp_directory_path() / "tolva-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) FuzzFailure("mkdtemp failed", {});
        work = fs::path(pattern) / "a" / "b" / "c" / "work";
    }
    return work;
}

fs::path TopFolder() { return WorkFolder().parent_path().parent_path().parent_path(); }

void Write(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

struct Sources {
    std::string main;
    std::string second;
};

Sources Split(const std::string& input) {
    std::size_t at = input.find(kSeparator);
    if (at == std::string::npos) return {input, std::string()};
    return {input.substr(0, at), input.substr(at + kSeparator.size())};
}

// Through the library entry point, as many times in one process as the fuzzer likes.
std::string Translate(const std::vector<std::string>& arguments, int& status) {
    std::ostringstream printed;
    status = RunTranslator(arguments, FuzzInstallation(), printed);
    return printed.str();
}

void CheckEnd(const std::string& printed, int status, const std::string& input) {
    bool done = printed.size() >= 12 && printed.ends_with("\nDone! \\o/\n\n");
    if (status == 0 && !done) FuzzFailure("status 0 without \"Done! \\o/\"", input);
    if (status == 1 && !EndsInReport(printed)) FuzzFailure("status 1 without a report", input);
    if (status != 0 && status != 1) FuzzFailure("unknown status", input);
}

bool Below(const std::string& relative, const std::string& folder) {
    return relative == folder || relative.rfind(folder + "/", 0) == 0;
}

// Everything below the top folder must be the work folder's sources and output.
void CheckConfinement(const Sources& sources, const std::string& input) {
    const fs::path& work = WorkFolder();
    for (const auto& entry : fs::recursive_directory_iterator(TopFolder())) {
        fs::path path = entry.path();
        if (work.string().starts_with(path.string())) continue;  // the work folder's parents
        std::string relative = fs::relative(path, work).string();
        if (!Below(relative, "src") && !Below(relative, "out")) {
            FuzzFailure("file outside the output folder: " + path.string(), input);
        }
        if (Below(relative, "src") && entry.is_regular_file() && relative != "src/main.tol" &&
            relative != "src/part/second.tol") {
            FuzzFailure("file written among the sources: " + relative, input);
        }
        if (path.filename().string().find(".tsg-") != std::string::npos) {
            FuzzFailure("temporary file left behind: " + relative, input);
        }
    }
    if (Read(work / "src/main.tol") != sources.main ||
        Read(work / "src/part/second.tol") != sources.second) {
        FuzzFailure("a source was changed", input);
    }
}

// Lines of an inline PHP block are the writer's own PHP, copied as they stand: whether they
// parse says nothing about the translator. Any mention of the word, in any case, counts.
bool MayHoldInlinePhp(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text.find("inlinephp") != std::string::npos;
}

// With TOLVA_FUZZ_KEEP_ACCEPTED naming a folder, each accepted input is kept in a folder of
// its own below it, numbered in the order of the runs: the input as "input", its site as "out".
// Inputs with inline PHP are not kept: the lint oracle cannot judge their sites.
void KeepAccepted(const std::string& input) {
    static const char* keep = std::getenv("TOLVA_FUZZ_KEEP_ACCEPTED");
    static int kept = 0;
    if (keep == nullptr || MayHoldInlinePhp(input)) return;
    fs::path folder = fs::path(keep) / std::to_string(++kept);
    fs::create_directories(folder);
    Write(folder / "input", input);
    fs::copy(WorkFolder() / "out", folder / "out", fs::copy_options::recursive);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PrepareFuzzProcess();
    std::string input(reinterpret_cast<const char*>(data), size);
    Sources sources = Split(input);
    const fs::path& work = WorkFolder();
    fs::remove_all(TopFolder());
    Write(work / "src/main.tol", sources.main);
    Write(work / "src/part/second.tol", sources.second);
    fs::create_directories(work / "out");
    std::vector<std::string> arguments = {"-s", (work / "src/main.tol").string(), "-o",
                                          (work / "out").string()};
    if (size % 2 == 1) arguments.push_back("-t");
    if (size % 4 >= 2) arguments.push_back("-c");
    int status = 0;
    std::string printed = Translate(arguments, status);
    CheckEnd(printed, status, input);
    CheckConfinement(sources, input);
    if (status == 0) KeepAccepted(input);
    return 0;
}
