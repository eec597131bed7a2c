// The translator's command line.
#include "driver/command_line.h"

#include <algorithm>
#include <filesystem>

#include "base/console.h"
#include "base/settings.h"
#include "base/strings.h"
#include "platform/platform.h"

void PrintBanner() {
    PrintLine("Tolva Script Generator v" + version);
    PrintLine("Translates TolvaBasic sources into a PHP site.");
    PrintLine();
}

void PrintUsage() {
    PrintLine(
        "Usage: tsg -s {$somesystem}/dir/mainSource.tol -o {$somesystem}/dir/outputdir "
        "[-b http://localhost/] [-httphead] [-t] [-c]");
    PrintLine();
    PrintLine("-s : Main source file path");
    PrintLine("-o : Output directory");
    PrintLine("-b : Open browser with specified local URL");
    PrintLine("-httphead : Parse TolvaBasic HTTP Header file");
    PrintLine("-t : Trace original Tolva code");
    PrintLine("-c : Output user comments");
    PrintLine("--check : Translate without writing anything (-o is not needed)");
    PrintLine("--map mapdir : Write a line map of each PHP file into mapdir");
}

// A check needs no output folder, so it makes do with "--check -s <main source>".
bool HasEnoughArguments(const std::vector<std::string>& arguments) {
    bool checks = std::find(arguments.begin(), arguments.end(), "--check") != arguments.end();
    return arguments.size() >= (checks ? 3u : 4u);
}

bool AnswerInformationRequest(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return false;
    if (arguments[0] == "--version") {
        PrintLine("Tolva Script Generator v" + version);
        return true;
    }
    if (arguments[0] != "--help") return false;
    PrintBanner();
    PrintUsage();
    return true;
}

namespace {

// The run later moves into the program's own folder, so a relative path is anchored to the
// start folder while that is still the working folder. Rooted paths, empty ones and paths
// met when the working folder cannot be read stay as written.
std::string FromStartFolder(const std::string& path) {
    if (path.empty() || std::filesystem::path(path).has_root_path()) return path;
    std::string startFolder = CurrentDirectory();
    if (startFolder.empty()) return path;
    return startFolder + "/" + path;
}

void AnchorPathsToStartFolder() {
    mainFile = FromStartFolder(mainFile);
    inputPath = StripFilename(mainFile);
    outputPath = FromStartFolder(outputPath);
    mapFolder = FromStartFolder(mapFolder);
}

}  // namespace

void ScanArguments(const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        bool hasValue = i + 1 < arguments.size();
        if (argument == "-s" && hasValue) {
            mainFile = arguments[i + 1];
            inputPath = StripFilename(mainFile);
            PrintLine("Main source: " + mainFile);
        } else if (argument == "-o" && hasValue) {
            outputPath = arguments[i + 1];
            PrintLine("Output path: " + outputPath);
        } else if (argument == "-b" && hasValue) {
            localServerAddress = arguments[i + 1];
            openbrowser = true;
            PrintLine("Flag Set: Open in browser");
        } else if (argument == "-httphead") {
            processHeader = true;
            PrintLine("Flag Set: Processes header");
        } else if (argument == "-t") {
            doTrace = 1;
            PrintLine("Flag Set: Do Trace");
        } else if (argument == "-c") {
            outputComments = 1;
            PrintLine("Flag Set: Output comments");
        } else if (argument == "--check") {
            checkOnly = true;
            PrintLine("Flag Set: Check only");
        } else if (argument == "--map" && hasValue) {
            mapFolder = arguments[i + 1];
            PrintLine("Line maps: " + mapFolder);
        }
    }
    AnchorPathsToStartFolder();
}
