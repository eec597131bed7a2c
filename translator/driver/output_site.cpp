// Output site and HTTP header.
#include "driver/output_site.h"

#include "base/die.h"
#include "base/strings.h"
#include "engine/frame.h"
#include "engine/source_reader.h"
#include "platform/platform.h"

namespace {

const std::string kMarker = "{#SOURCE#}";

// Only the last marker of a line is replaced. The marker stands inside double-quoted PHP
// strings of the template, so the name is escaped for one.
std::string ReplaceLastMarker(std::string line, const std::string& programName) {
    std::size_t at = line.rfind(kMarker);
    if (at != std::string::npos) line.replace(at, kMarker.size(), programName);
    return line;
}

// The template is read first, so that a missing template leaves no empty index.php behind
// that would stop the site from ever being laid out again.
void WriteEntryPage(Translation& translation, const std::string& indexPath) {
    SourceReader templateFile(translation.installation.EntryPageTemplate());
    if (!templateFile.IsOpen()) Die("Cannot open default/index.php file for reading.");
    std::string mainFile = translation.settings.mainFile;
    std::string programName;
    AppendPhpStringText(programName, StripExtension(StripDirectory(mainFile)));
    std::string page;
    while (!templateFile.Exhausted()) {
        page += ReplaceLastMarker(std::string(templateFile.Next()), programName);
        page += '\n';
    }
    if (!translation.output.WritePendingFile(indexPath, page)) {
        Die("Cannot create index.php file in output folder.");
    }
}

// An existing css folder or style sheet is the user's: it is kept as it is.
void WriteStyleSheet(Translation& translation) {
    PendingOutput& output = translation.output;
    std::string cssFolder = translation.outputPath + "/css";
    if (!output.OutputFolderExists(cssFolder) && !output.CreateOutputFolder(cssFolder)) {
        Die("Cannot create include directory in output path");
    }
    std::string sheetPath = cssFolder + "/mystyle.css";
    if (IsReadableFile(sheetPath)) return;
    if (!output.WritePendingFile(sheetPath, "/*Add your CSS styles here*/\n")) {
        Die("Cannot create CSS file in {output}/css folder.");
    }
}

}  // namespace

void ProcessDefaultFiles(Translation& translation) {
    std::string indexPath = translation.outputPath + "/index.php";
    if (IsReadableFile(indexPath)) return;
    WriteEntryPage(translation, indexPath);
    WriteStyleSheet(translation);
}

// A stale httpheader.php is removed only once the run has succeeded, like everything else the
// run changes.
void ProcessTolHeader(Translation& translation) {
    std::string headerSource = translation.inputPath + "/tol_httpheader.tol";
    bool processHeader = translation.settings.processHeader;
    if (processHeader && !IsReadableFile(headerSource)) {
        Die("tol_httpheader.tol does not exist in source directory.");
    }
    translation.output.RemoveAtCommit(translation.outputPath + "/httpheader.php");
    if (processHeader) CompileFile(translation, headerSource);
}
