// The per-file frame: translates one TolvaBasic source file into one PHP file. It reads the
// source line by line, copies inline PHP blocks, joins continued lines, splits lines into
// statements at ";" and hands each statement to its handler. WritePHP is the one writer of
// generated PHP lines.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "engine/source_reader.h"
#include "engine/translation.h"

// Translates the file at path into outputPath + "/" + its base name + ".php", written as a
// pending file of the translation (it replaces its target only when the whole run succeeds).
// A header (".hol") is translated only for the names it declares: it writes no PHP at all, so
// it can never overwrite a file of the site. Progress lines and reports name the file as
// shownAs, or as path when that is empty.
void CompileFile(Translation& translation, const std::string& path,
                 const std::string& shownAs = std::string());
// CompileFile of a source already read from path.
void CompileFile(Translation& translation, const std::string& path, SourceReader in,
                 const std::string& shownAs = std::string());
// True while the file at path, read by in, is being translated: an include of it is a cycle.
bool IsBeingTranslated(Translation& translation, const std::string& path, const SourceReader& in);

// Writes line with the translation's tabbedAmount tabs before it and, under "-t", the pending
// trace after it.
void WritePHP(Translation& translation, std::ostream& out, std::string_view line);
