// The run sequence. Every error ends it through Die; what the run wrote stays pending and is
// rolled back, so the output folder is changed only by a run that succeeds. While it writes,
// the run holds the output folder's lock and answers a stop signal by rolling back.
#include "driver/run.h"

#include "base/console.h"
#include "base/die.h"
#include "base/settings.h"
#include "base/strings.h"
#include "driver/browser.h"
#include "driver/command_line.h"
#include "driver/line_map_files.h"
#include "driver/output_site.h"
#include "driver/platform/platform.h"
#include "driver/run_guard.h"
#include "engine/frame.h"
#include "engine/output_transaction.h"
#include "engine/symbols.h"
#include "engine/word_lists.h"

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

// The sources of the project, translated; what they write stays pending.
void TranslateProject() {
    PrintLine("Working on files...");
    PrintLine();
    ProcessTolHeader();
    CompileFile(mainFile);
    PrintLine();
    CloseScope();
}

// Guarded from the first write to the commit; the browser is started when the folder is free
// again, since on Linux the run waits for the launcher. The maps are in place before the site
// changes, so a map that cannot be written stops the run with the output folder as it was.
void WriteSite() {
    CStopSignalWatch signals;
    COutputFolderLock lock(rootOutputPath);
    COutputRun output;
    ProcessDefaultFiles();
    TranslateProject();
    if (!mapFolder.empty()) WriteLineMaps(mapFolder);
    output.Commit();
}

// A check writes nothing, so it takes no folder's lock and has nothing to commit.
void CheckProject() {
    CStopSignalWatch signals;
    COutputRun output;
    TranslateProject();
}

void Translate(const std::vector<std::string>& arguments) {
    ScanArguments(arguments);
    PrintLine();
    MoveIntoProgramFolder();
    CheckSettings();
    SetOutputRoot();
    OpenProgramScopes();
    LoadKeywords();
    if (checkOnly) {
        CheckProject();
    } else {
        WriteSite();
        if (openbrowser) BrowserCall(localServerAddress);
    }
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
