// One translation: everything a run of the translator reads and changes, from its settings and
// word lists to the position being translated. Nothing of it outlives the translation, so two
// translations in one process behave like two processes. The engine reaches it through what
// it is handed: a statement handler through its statement, the frame through its caller.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/die.h"
#include "base/settings.h"
#include "base/strings.h"
#include "base/text_buffer.h"
#include "engine/installation.h"
#include "engine/line_map.h"
#include "engine/output_file_buffer.h"
#include "engine/output_transaction.h"
#include "engine/symbols.h"
#include "engine/word_lists.h"
#include "lexer/lexer.h"

// What the translation of one file works with: the lexer of its lines, the lexer of the
// statements that must be lexed again, and the buffer in front of its PHP file. A translation
// keeps one for each level of inclusion, from file to file, so that a project of many small
// files does not make their buffers anew for each.
struct FileWorkspace {
    Lexer lineLexer;
    Lexer statementLexer;
    OutputFileBuffer buffer;
    std::ostream out{&buffer};  // made once: a stream costs more to make than a small file
};

struct Translation {
    // A check writes nothing, yet names the files of the site as a run would: their paths
    // are only compared, below the source folder as good as anywhere.
    Translation(const Settings& settings, const Installation& installation, const WordLists& words,
                std::ostream& console)
        : settings(settings),
          installation(installation),
          console(console),
          inputPath(StripFilename(settings.mainFile)),
          outputPath(settings.checkOnly ? inputPath : settings.outputFolder),
          rootOutputPath(outputPath),
          entryPage(NormalOutputPath(rootOutputPath + "/index.php")),
          plainLines(!settings.trace && settings.mapFolder.empty()),
          symbols(words),
          output(rootOutputPath, console) {}
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;

    void Print(std::string_view text = {}) const { PrintLine(console, text); }

    const Settings settings;
    const Installation& installation;
    std::ostream& console;  // progress lines and the report

    const std::string inputPath;       // folder of the main source; includes are looked up there
    std::string outputPath;            // folder receiving the PHP file being written
    const std::string rootOutputPath;  // the output folder of the run; never moves
    const std::string entryPage;       // its index.php, lexically normal
    const bool plainLines;             // no line is traced or mapped

    SymbolTables symbols;
    PendingOutput output;
    LineMaps lineMaps;

    ErrorPosition position;  // of the line being translated, named by error reports
    int tabbedAmount = 0;    // tabs of the source line being translated: the PHP indentation
    std::string traceLine;   // under "-t": statement text for the next line written
    // Canonical paths of the files whose translation has begun and not ended, outermost first.
    std::vector<std::string> filesInTranslation;
    std::vector<std::unique_ptr<FileWorkspace>> workspaces;  // by level of inclusion
    // The buffer in which the handlers build the PHP line they write next, so that building a
    // line allocates nothing once the buffer has grown; a handler writes each line before it
    // starts the next.
    TextBuffer phpLine;
    // The text of an expression translated on its own (MainParse), apart from the line that it
    // may become a part of.
    TextBuffer expressionText;
    // Under "-c", the kept comment of the expression translated last, as a block comment.
    std::string keptComment;
    std::vector<Token> tokenBuffer;  // a handler's reshaped tokens, likewise kept
    // EachIn loops translated so far: each numbers the variables it walks the array by
    // ("$EachIn1"), which no name of the source can be, as names reach the PHP in lower case.
    int eachInLoops = 0;
};
