// The run sequence. Every error ends it through Die; the report is printed here, and what the
// run wrote stays pending and is rolled back, so the output folder is changed only by a run
// that succeeds. While it writes, the run holds the output folder's lock and answers a stop
// signal by rolling back.
#include "driver/run.h"

#include "driver/browser.h"
#include "driver/command_line.h"
#include "driver/line_map_files.h"
#include "driver/output_site.h"
#include "driver/run_guard.h"
#include "engine/frame.h"
#include "engine/translation.h"

namespace {

void CheckSettings(const Installation& installation, const Settings& settings) {
    if (installation.Root().empty()) Die("Cannot find the translator's own folder.");
    if (settings.mainFile.empty()) Die("No source file specified!");
    if (settings.outputFolder.empty() && !settings.checkOnly) {
        Die("No output directory specified!");
    }
}

// The sources of the project, translated; what they write stays pending.
void TranslateProject(Translation& translation) {
    translation.Print("Working on files...");
    translation.Print();
    ProcessTolHeader(translation);
    CompileFile(translation, translation.settings.mainFile);
    translation.Print();
    translation.symbols.CloseScope();
}

// Rolls the pending output back when it goes, also when the run unwinds: within the lock, so
// that no other run finds the temporaries of this one.
class RollBackOnExit {
public:
    explicit RollBackOnExit(PendingOutput& output) : output_(output) {}
    ~RollBackOnExit() { output_.RollBack(); }
    RollBackOnExit(const RollBackOnExit&) = delete;
    RollBackOnExit& operator=(const RollBackOnExit&) = delete;

private:
    PendingOutput& output_;
};

// Guarded from the first write to the commit; the browser is started when the folder is free
// again, since on Linux the run waits for the launcher. The maps are in place before the site
// changes, so a map that cannot be written stops the run with the output folder as it was.
void WriteSite(Translation& translation, TranslationOutcome& outcome) {
    const Settings& settings = translation.settings;
    StopSignalWatch signals;
    OutputFolderLock lock(translation.rootOutputPath, translation.console);
    RollBackOnExit rollBack(translation.output);
    ProcessDefaultFiles(translation);
    TranslateProject(translation);
    if (!settings.mapFolder.empty()) {
        outcome.files = WriteLineMaps(settings.mapFolder, translation.lineMaps.finished);
    }
    std::vector<std::string> files = translation.output.Commit();
    outcome.files.insert(outcome.files.end(), files.begin(), files.end());
}

// A check writes nothing, so it takes no folder's lock and has nothing to commit.
void CheckProject(Translation& translation) {
    StopSignalWatch signals;
    TranslateProject(translation);
}

void RunSequence(Translation& translation, TranslationOutcome& outcome) {
    const Settings& settings = translation.settings;
    translation.symbols.OpenProgramScopes();
    if (settings.checkOnly) {
        CheckProject(translation);
    } else {
        WriteSite(translation, outcome);
        if (settings.openBrowser) BrowserCall(translation.console, settings.browserAddress);
    }
    translation.Print("Done! \\o/");
    translation.Print();
}

// Prints the report at the position the error names, or else at current.
void Fail(TranslationOutcome& outcome, const FatalError& error, const ErrorPosition& current,
          std::ostream& console) {
    outcome.succeeded = false;
    outcome.message = error.what();
    outcome.position = error.Position().value_or(current);
    console << outcome.Report() << std::flush;
}

}  // namespace

// The translation is made once the word lists are loaded: errors before that name no file.
// Its pending output is rolled back when it goes, after the report is printed.
TranslationOutcome Translate(const Settings& settings, const Installation& installation,
                             std::ostream& console) {
    TranslationOutcome outcome;
    try {
        CheckSettings(installation, settings);
        Translation translation(settings, installation, installation.Words(), console);
        try {
            RunSequence(translation, outcome);
            outcome.succeeded = true;
        } catch (const FatalError& error) {
            Fail(outcome, error, translation.position, console);
        }
    } catch (const FatalError& error) {
        Fail(outcome, error, ErrorPosition(), console);
    }
    return outcome;
}

int RunTranslator(const std::vector<std::string>& arguments, const Installation& installation,
                  std::ostream& console) {
    PrintBanner(console);
    if (!HasEnoughArguments(arguments)) {
        PrintUsage(console);
        return 0;
    }
    Settings settings = ScanArguments(arguments, console);
    PrintLine(console);
    return Translate(settings, installation, console).succeeded ? 0 : 1;
}
