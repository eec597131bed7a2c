// The run sequence. Every error ends it through Die; what the run wrote stays pending and is
// rolled back, so the output folder is changed only by a run that succeeds.
#include "driver/run.h"

#include "base/console.h"
#include "base/die.h"
#include "base/settings.h"
#include "base/strings.h"
#include "driver/browser.h"
#include "driver/command_line.h"
#include "driver/line_map_files.h"
#include "driver/output_site.h"
#include "engine/frame.h"
#include "engine/output_transaction.h"
#include "engine/symbols.h"
#include "engine/word_lists.h"
#include "platform/platform.h"

namespace {

// The installation's data lies at paths relative to the program's own folder.
void MoveIntoProgramFolder() {
    std::string programFolder = StripFilename(GetAppDir());
    if (!ChangeCurrentDirectory(programFolder)) {
        PrintLine(programFolder);
        Die("Cannot change working directory to /bin");
    }
}

void CheckSettings() {
    if (mainFile.empty()) Die("No source file specified!");
    if (outputPath.empty() && !checkOnly) Die("No output directory specified!");
}

// A check writes nothing, yet names the files of the site as a run would: their paths are
// only compared, below the source folder as good as anywhere.
void SetOutputRoot() {
    if (checkOnly) outputPath = inputPath;
    rootOutputPath = outputPath;
}

// The maps are in place before the site changes, so a map that cannot be written stops the run
// with the output folder as it was.
void Publish(COutputRun& output) {
    if (!mapFolder.empty()) WriteLineMaps(mapFolder);
    output.Commit();
    if (openbrowser) BrowserCall(localServerAddress);
}

void Translate(const std::vector<std::string>& arguments) {
    ScanArguments(arguments);
    PrintLine();
    MoveIntoProgramFolder();
    CheckSettings();
    SetOutputRoot();
    OpenProgramScopes();
    LoadKeywords();
    COutputRun output;
    if (!checkOnly) ProcessDefaultFiles();
    PrintLine("Working on files...");
    PrintLine();
    ProcessTolHeader();
    CompileFile(mainFile);
    PrintLine();
    CloseScope();
    if (!checkOnly) Publish(output);
    PrintLine("Done! \\o/");
    PrintLine();
}

}  // namespace

int RunTranslator(const std::vector<std::string>& arguments) {
    PrintBanner();
    if (!HasEnoughArguments(arguments)) {
        PrintUsage();
        return 0;
    }
    try {
        Translate(arguments);
        return 0;
    } catch (const FatalError&) {
        return 1;
    }
}

void ResetTranslator() {
    ResetSettings();
    ResetErrorPosition();
    ResetFrame();
    RollBackOutput();
    ClearWordLists();
    ClearSymbolTables();
}
