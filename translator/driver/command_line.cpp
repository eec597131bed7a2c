// The translator's command line.
#include "driver/command_line.h"

#include <algorithm>
#include <filesystem>

#include "base/die.h"
#include "base/strings.h"
#include "platform/platform.h"

void PrintBanner(std::ostream& console) {
    // The same version line that "--version" prints alone.
    PrintLine(console, std::string("Tolva Script Generator v") + kVersion);
    PrintLine(console, "Translates TolvaBasic sources into a PHP site.");
    PrintLine(console);
}

void PrintUsage(std::ostream& console) {
    PrintLine(console,
              "Usage: tsg -s {$somesystem}/dir/mainSource.tol -o {$somesystem}/dir/outputdir "
              "[-b http://localhost/] [-httphead] [-t] [-c]");
    PrintLine(console);
    PrintLine(console, "-s : Main source file path");
    PrintLine(console, "-o : Output directory");
    PrintLine(console, "-b : Open browser with specified local URL");
    PrintLine(console, "-httphead : Parse TolvaBasic HTTP Header file");
    PrintLine(console, "-t : Trace original Tolva code");
    PrintLine(console, "-c : Output user comments");
    PrintLine(console, "--check : Translate without writing anything (-o is not needed)");
    PrintLine(console, "--map mapdir : Write a line map of each PHP file into mapdir");
}

// A check needs no output folder, so it makes do with "--check -s <main source>".
bool HasEnoughArguments(const std::vector<std::string>& arguments) {
    // "--check" counts wherever it stands. {"--check", "-s", "m.tol"} is enough with three
    // arguments, while {"-s", "m.tol", "-o", "out"} needs all four.
    bool checks = std::find(arguments.begin(), arguments.end(), "--check") != arguments.end();
    return arguments.size() >= (checks ? 3u : 4u);
}

bool AnswerInformationRequest(const std::vector<std::string>& arguments, std::ostream& console) {
    // Only the first argument is looked at: "--help" after other arguments is not answered here,
    // and an empty list answers nothing.
    if (arguments.empty()) return false;
    if (arguments[0] == "--version") {
        PrintLine(console, std::string("Tolva Script Generator v") + kVersion);
        return true;
    }
    if (arguments[0] != "--help") return false;
    PrintBanner(console);
    PrintUsage(console);
    return true;
}

namespace {

// A relative path is anchored to the start folder once, here, so that nothing later depends
// on the working folder. Rooted paths, empty ones and paths met when the working folder cannot
// be read stay as written.
std::string FromStartFolder(const std::string& path) {
    if (path.empty() || std::filesystem::path(path).has_root_path()) return path;
    std::string startFolder = CurrentDirectory();
    if (startFolder.empty()) return path;
    // The start folder and the relative path are joined with "/". For example, "out" given in
    // "/work" becomes "/work/out".
    return startFolder + "/" + path;
}

void AnchorPathsToStartFolder(Settings& settings) {
    // Only these three settings hold paths; the browser address is handed over as written.
    settings.mainFile = FromStartFolder(settings.mainFile);
    settings.outputFolder = FromStartFolder(settings.outputFolder);
    settings.mapFolder = FromStartFolder(settings.mapFolder);
}

}  // namespace

Settings ScanArguments(const std::vector<std::string>& arguments, std::ostream& console) {
    Settings settings;
    // Arguments are matched whole, and unknown ones are passed over silently. "-s -t" sets the
    // main file to "-t", and the visit to "-t" that follows also turns on tracing.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An option that needs a value and stands last fails its match and falls through, so it is
        // ignored.
        bool hasValue = i + 1 < arguments.size();
        if (argument == "-s" && hasValue) {
            settings.mainFile = arguments[i + 1];
            PrintLine(console, "Main source: " + settings.mainFile);
        } else if (argument == "-o" && hasValue) {
            settings.outputFolder = arguments[i + 1];
            PrintLine(console, "Output path: " + settings.outputFolder);
        } else if (argument == "-b" && hasValue) {
            settings.browserAddress = arguments[i + 1];
            // The browser is opened only when "-b" came with an address.
            settings.openBrowser = true;
            PrintLine(console, "Flag Set: Open in browser");
        } else if (argument == "-httphead") {
            settings.processHeader = true;
            PrintLine(console, "Flag Set: Processes header");
        } else if (argument == "-t") {
            settings.trace = true;
            PrintLine(console, "Flag Set: Do Trace");
        } else if (argument == "-c") {
            settings.keepComments = true;
            PrintLine(console, "Flag Set: Output comments");
        } else if (argument == "--check") {
            settings.checkOnly = true;
            PrintLine(console, "Flag Set: Check only");
        } else if (argument == "--map" && hasValue) {
            settings.mapFolder = arguments[i + 1];
            PrintLine(console, "Line maps: " + settings.mapFolder);
        }
    }
    // Anchoring after the scan touches each path once. A repeated option has already overwritten
    // the earlier value, so the last one given is the one anchored.
    AnchorPathsToStartFolder(settings);
    return settings;
}
