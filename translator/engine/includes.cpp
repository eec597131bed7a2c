// Includes. A quoted file is translated into the matching sub-folder of the output; a library
// module's PHP is copied into the output and its header translated once per run, only for the
// names it declares. Both leave an include_once line where the statement stood.
#include <algorithm>
#include <filesystem>

#include "base/die.h"
#include "base/strings.h"
#include "engine/frame.h"
#include "engine/statements.h"
#include "lexer/lexer.h"
#include "platform/platform.h"

namespace {

// The folder is made as a pending folder of the run, so a failed run leaves none behind. A
// check makes none.
void RequireFolder(Translation& translation, const std::string& path) {
    if (translation.settings.checkOnly) return;
    PendingOutput& output = translation.output;
    if (!output.OutputFolderExists(path) && !output.CreateOutputFolder(path)) {
        Die("Cannot create include directory in output path");
    }
}

// The names stand in a double-quoted PHP string, where "$" and backslashes mean something.
std::string IncludeLine(std::string_view folder, std::string_view name) {
    std::string line;
    line.reserve(folder.size() + name.size() + 24);
    line.append("include_once(\"");
    AppendPhpStringText(line, folder);
    if (!folder.empty()) line += '/';
    AppendPhpStringText(line, name);
    return line.append(".php\");");
}

// The path is read below the main source folder and written below the output folder: it may
// not climb out of the first, nor hold what no file name of a web site should.
void CheckIncludePath(const std::string& path) {
    if (HasControlCharacter(path)) Die("Include file name holds a control character.");
    if (IsPlainPath(path)) return;
    std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
    if (!normal.empty() && *normal.begin() == "..") {
        Die("Include file '" + ReportedText(path) + "' lies outside the main source folder.");
    }
}

// Library and module names become folder and file names: plain words only.
void CheckLibraryName(std::string_view name) {
    bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return Lexer::identChars.find(c) != std::string_view::npos;
    });
    if (!plain) Die("Library and module names are plain words: '" + ReportedText(name) + "'.");
}

// Include "folder/file.tol": paths are relative to the main source folder, also inside
// included files; the output goes into the same folder below the current output folder.
void IncludeSourceFile(const Statement& statement) {
    Translation& translation = statement.translation;
    std::string path = ReplaceChar(std::string(statement.Token(1)), '"', '\0');
    CheckIncludePath(path);
    std::string folder = StripFilename(path);
    std::string_view fileName = FileNameOf(path);
    std::string_view name = fileName.substr(0, fileName.rfind('.'));
    std::string savedOutputPath = translation.outputPath;
    if (folder.empty()) {
        translation.outputPath = translation.rootOutputPath;
    } else {
        translation.outputPath.append("/").append(folder);
        RequireFolder(translation, translation.outputPath);
    }
    // Read here, once: a file too large to be read is reported when its translation starts.
    std::string source = translation.inputPath + "/" + path;
    SourceReader in(source);
    if (!in.IsOpen() && !in.TooLarge()) Die("Include file does not exist.");
    if (IsBeingTranslated(translation, source, in)) {
        Die("Include cycle: '" + ReportedText(path) + "' includes itself.");
    }
    statement.Write(IncludeLine(folder, name));
    CompileFile(translation, source, std::move(in));
    translation.outputPath = savedOutputPath;
}

bool IsIncluded(const SymbolTables& symbols, std::string_view library, std::string_view module) {
    const std::vector<LibraryModule>& modules = symbols.libraryModules;
    return std::any_of(modules.begin(), modules.end(), [&](const LibraryModule& included) {
        return included.moduleName == module && included.libraryName == library;
    });
}

// A module is copied, announced and its header translated at most once per run. It is
// recorded before its header is translated, so a header naming its own library again stops.
void IncludeModule(const Statement& statement, const std::string& library,
                   const std::string& module) {
    CheckLibraryName(module);
    Translation& translation = statement.translation;
    if (IsIncluded(translation.symbols, library, module)) return;
    std::string inLibraries = "/" + library + "/" + module + "/" + module;
    std::string header = translation.installation.LibraryFolder() + inLibraries + ".hol";
    if (!IsReadableFile(header)) Die("Cannot open header file");
    std::string outputFolder = translation.outputPath + "/" + library;
    RequireFolder(translation, outputFolder);
    bool copied =
        translation.settings.checkOnly ||
        FileCopy(translation.installation.LibraryFolder() + inLibraries + ".php",
                 translation.output.PendingFilePath(outputFolder + "/" + module + ".php"));
    if (!copied) {
        Die("Cannot write '" + module + ".php' file in output folder.");
    }
    statement.Write(IncludeLine(library, module));
    translation.symbols.libraryModules.push_back(LibraryModule{module, library});
    CompileFile(translation, header, Installation::kShownLibraryFolder + inLibraries + ".hol");
}

// Modules in name order, so that every machine writes the same site.
void IncludeWholeLibrary(const Statement& statement, const std::string& library) {
    std::vector<std::string> modules;
    std::string folder = statement.translation.installation.LibraryFolder() + "/" + library;
    if (!ListSubfolders(folder, modules)) {
        Die("Cannot open library '" + ReportedText(library) + "'.");
    }
    std::sort(modules.begin(), modules.end());
    for (const std::string& module : modules) IncludeModule(statement, library, module);
}

// Include library.* | Include library.module
void IncludeLibrary(const Statement& statement) {
    if (statement.Count() < 4) Die("Include needs a library and a module: library.module");
    std::string library(statement.Token(1));
    CheckLibraryName(library);
    if (statement.Token(2) == "." && statement.Token(3) == "*") {
        IncludeWholeLibrary(statement, library);
    } else {
        IncludeModule(statement, library, std::string(statement.Token(3)));
    }
}

}  // namespace

void IncludeStatement(Statement& statement) {
    if (statement.Count() < 2) Die("Include needs a file in double quotes or a library module");
    if (statement.Token(1)[0] == '"') {
        IncludeSourceFile(statement);
    } else {
        IncludeLibrary(statement);
    }
}
