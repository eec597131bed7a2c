// The per-file frame. Every physical line is lexed once to find inline PHP blocks,
// continuations and ";" separators; every statement then takes its run of the line's tokens,
// made what lexing its text again would give (so that its comment comes out as "//") where that
// differs, and is dispatched.
#include "engine/frame.h"

#include <algorithm>
#include <filesystem>
#include <typeinfo>

#include "base/die.h"
#include "base/strings.h"
#include "engine/keywords.h"
#include "engine/line_map.h"
#include "engine/output_file.h"
#include "engine/output_file_buffer.h"
#include "engine/output_transaction.h"
#include "engine/source_reader.h"
#include "engine/statement.h"
#include "lexer/lexer.h"
#include "platform/platform.h"

namespace {

bool Is(const Lexer& lexer, std::size_t index, std::string_view text) {
    return index < lexer.tokens.size() && lexer.tokens[index] == text;
}

// An operator of one character, told without comparing texts.
bool IsOperator(const Token& token, char c) {
    return token.kind == TokenKind::kOperator && token.size() == 1 && token[0] == c;
}

// The token that stands back places before the end of the line is "~".
bool IsTildeBack(const Lexer& lexer, std::size_t back) {
    std::size_t size = lexer.tokens.size();
    return back <= size && IsOperator(lexer.tokens[size - back], '~');
}

const std::uint32_t kInlinePhp = KeywordNumber("inlinephp");

// A line that starts an inline PHP block: the lexer has numbered its first word already.
bool StartsInlineBlock(const Lexer& lexer) {
    if (lexer.tokens.empty()) return false;
    const Token& first = lexer.tokens[0];
    return first.name == NameTable::kAbsent ? first == "inlinephp" : first.name == kInlinePhp;
}

// A line over the limit is reported under the number it would have had.
[[noreturn, gnu::noinline]] void LineTooLong(const Lexer& lexer) {
    DieAt(ErrorPosition{lexer.fileName, lexer.lineCount + 1}, "Line longer than 1 MB.");
}

std::string_view ReadLine(SourceReader& in, const Lexer& lexer) {
    std::string_view line = in.Next();
    if (in.LineTooLong()) LineTooLong(lexer);
    return line;
}

// The reader's own text, which the lexer lowers where it stands.
static_assert(SourceReader::kPadding >= Lexer::kLinePadding);
std::span<char> ReadLineInPlace(SourceReader& in, const Lexer& lexer) {
    std::span<char> line = in.NextInPlace();
    if (in.LineTooLong()) LineTooLong(lexer);
    return line;
}

// inlinephp ... endinlinephp: the lines between are copied as they stand. They are still
// lexed (and counted), so a line the lexer rejects stops the run.
// The report names the file's last line, not the line before the block.
[[noreturn]] void UnterminatedInlineBlock(const Lexer& lexer) {
    DieAt(ErrorPosition{lexer.fileName, lexer.lineCount},
          "No EndInlinePHP, unexpected end of file.");
}

void CopyInlineBlock(Translation& translation, SourceReader& in, Lexer& lexer, std::ostream& out) {
    LineMaps& maps = translation.lineMaps;
    while (true) {
        if (in.Exhausted()) UnterminatedInlineBlock(lexer);
        std::string_view line = ReadLine(in, lexer);
        lexer.LexLine(line, false, true);
        if (lexer.tokens.empty()) continue;
        if (Is(lexer, 0, "endinlinephp")) break;
        if (in.LastLineUnterminated()) UnterminatedInlineBlock(lexer);
        if (maps.current != nullptr) {
            maps.sourceLine = lexer.lineCount;
            maps.Record(line);
        }
        out << line << (translation.settings.trace ? " //INLINE\n" : "\n");
    }
    lexer.LexLine("", false, false);
}

bool EndsInDoubleTilde(const Lexer& lexer) {
    return IsTildeBack(lexer, 1) && IsTildeBack(lexer, 2);
}

bool EndsInTilde(const Lexer& lexer) { return IsTildeBack(lexer, 1) || IsTildeBack(lexer, 2); }

// A line ending in "~~" goes on with the next line, which may itself end in "~" to go on
// again. Every "~" of the joined text disappears. Continuation lines are counted, so that
// later reports name physical lines, while the statement keeps the position of its first. Each
// line loses its "~" before it is appended, so the joined text is never scanned again and a
// long continued statement costs time in proportion to its length.
void JoinContinuedLines(SourceReader& in, Lexer& lexer, std::string_view first) {
    std::string text = ReplaceChar(std::string(first), '~', '\0');
    bool goesOn = true;
    while (goesOn && !in.Exhausted()) {
        std::string_view next = ReadLine(in, lexer);
        text += ReplaceChar(std::string(next), '~', '\0');
        lexer.LexLine(next, true, true);
        goesOn = EndsInTilde(lexer);
    }
    lexer.LexLine(text, false, false);
}

// The text a statement is traced by: its tokens, each followed by one space.
std::string StatementText(TokenSpan tokens) {
    std::string text;
    for (std::string_view token : tokens) {
        text += token;
        text += ' ';
    }
    return text;
}

// The statement's tokens made what lexing the statement's text again with "//" comments gives;
// the text itself is lexed again only where that differs. A lexer of its own does this, so
// that the line's tokens stay as they are for the statements after this one.
TokenSpan RelexedStatement(TokenSpan tokens, Lexer& statementLexer, std::string& text) {
    if (!statementLexer.RelexTokens(tokens)) {
        if (text.empty()) text = StatementText(tokens);
        statementLexer.LexLine(text, true, false);
    }
    return statementLexer.tokens;
}

// What the statements of one file share while its lines are translated: all that a statement
// is but its tokens.
struct FileWork {
    FileWork(Translation& translation, std::ostream& out, Lexer& statementLexer,
             OutputFileBuffer* plainOut)
        : translation(translation),
          statementLexer(statementLexer),
          statement{TokenSpan(), out, state, translation, plainOut} {}

    Translation& translation;
    FileState state;
    Lexer& statementLexer;  // for the statements that must be lexed again
    Statement statement;    // the one being translated
};

void Dispatch(FileWork& work, TokenSpan tokens) {
    work.statement.tokens = tokens;
    DispatchStatement(work.statement);
}

// A statement that is traced, or that may hold a literal or a comment that lexing it again
// changes. Apart, so that the common way keeps no room for what this one needs.
[[gnu::noinline]] void TranslatePreparedStatement(FileWork& work, TokenSpan tokens,
                                                  bool mayChange) {
    bool trace = work.translation.settings.trace;
    std::string text = trace ? StatementText(tokens) : std::string();
    TokenSpan statementTokens = tokens;
    auto literalOrComment = [](std::string_view token) { return Lexer::IsLiteralOrComment(token); };
    if (mayChange && std::any_of(tokens.begin(), tokens.end(), literalOrComment)) {
        statementTokens = RelexedStatement(tokens, work.statementLexer, text);
    }
    if (trace) work.translation.traceLine = std::move(text);
    if (!statementTokens.empty()) Dispatch(work, statementTokens);
}

// Most statements are handled where they stand in the line's tokens: those of a line without
// a comment or a literal that lexing it again changes, which the lexer notes, are ready as
// they are.
void TranslateStatement(FileWork& work, TokenSpan tokens, bool mayChange) {
    if (work.translation.settings.trace || mayChange) {
        return TranslatePreparedStatement(work, tokens, mayChange);
    }
    Dispatch(work, tokens);
}

// The statements of one line are the runs of tokens between ";" tokens; empty ones translate
// to nothing. Most lines hold no ";", which the lexer notes, and are one statement.
void TranslateStatements(FileWork& work, const Lexer& lexer) {
    TokenSpan lineTokens = lexer.tokens;
    bool mayChange = lexer.changesWhenRelexed;
    if (!lexer.holdsSemicolon) {
        if (!lineTokens.empty()) TranslateStatement(work, lineTokens, mayChange);
        return;
    }
    auto first = lineTokens.begin();
    while (first != lineTokens.end()) {
        auto last = std::find_if(first, lineTokens.end(),
                                 [](const Token& token) { return IsOperator(token, ';'); });
        if (last != first) TranslateStatement(work, TokenSpan(first, last), mayChange);
        first = last == lineTokens.end() ? last : last + 1;
    }
}

void TranslateLines(Translation& translation, SourceReader& in, FileWorkspace& workspace,
                    std::ostream& out) {
    Lexer& lexer = workspace.lineLexer;
    bool plain = translation.plainLines && out.rdbuf() == &workspace.buffer;
    FileWork work(translation, out, workspace.statementLexer, plain ? &workspace.buffer : nullptr);
    // An include names its own file and names this one again when it returns.
    translation.position = ErrorPosition{lexer.fileName, lexer.lineCount};
    while (!in.Exhausted()) {
        StopIfSignalled();
        std::span<char> text = ReadLineInPlace(in, lexer);
        std::string_view line(text.data(), text.size());
        lexer.LexLineInPlace(text);
        int tabs = lexer.tabCount;
        if (StartsInlineBlock(lexer)) {
            CopyInlineBlock(translation, in, lexer, out);
            tabs = 0;
        }
        translation.position.line = lexer.lineCount;
        translation.lineMaps.sourceLine = lexer.lineCount;
        translation.tabbedAmount = tabs;
        if (EndsInDoubleTilde(lexer)) JoinContinuedLines(in, lexer, line);
        TranslateStatements(work, lexer);
    }
    ReportUnclosedBlock(work.state.blocks, lexer.fileName);
}

// Straight into the stream's buffer: a generated line is several pieces, and the stream's own
// write would check the stream's state for each. A failed write still marks the stream, whose
// state is checked when the file is closed; a header's stream has no buffer at all.
void Write(std::ostream& out, std::string_view text) {
    std::streambuf* buffer = out.rdbuf();
    auto size = static_cast<std::streamsize>(text.size());
    if (buffer == nullptr || buffer->sputn(text.data(), size) != size) {
        out.setstate(std::ios::badbit);
    }
}

void WriteTabs(std::ostream& out, int amount) {
    constexpr std::string_view kTabs = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
    for (; amount > 0; amount -= static_cast<int>(kTabs.size())) {
        Write(out, kTabs.substr(0, static_cast<std::size_t>(std::min<int>(amount, kTabs.size()))));
    }
}

// The generated files are written through an OutputFileBuffer, which takes a whole line in one
// call without a virtual one; a test's stream, or the discarded one of a header, takes the
// general path, as does a line the buffer has no room left for.
bool PutLine(std::ostream& out, int tabbedAmount, std::string_view line) {
    std::streambuf* buffer = out.rdbuf();
    if (buffer == nullptr || typeid(*buffer) != typeid(OutputFileBuffer)) return false;
    auto tabs = static_cast<std::size_t>(std::max(tabbedAmount, 0));
    return static_cast<OutputFileBuffer*>(buffer)->TryPutLine(tabs, line);
}

// In a line comment, "?>" would still end the PHP code.
std::string WithoutClosingTag(std::string text) {
    for (std::size_t at; (at = text.find("?>")) != std::string::npos;) text.replace(at, 2, "? >");
    return text;
}

}  // namespace

// Most lines are untraced and go to a generated file: they are copied into the file's buffer
// in one piece. Others go in pieces; no line is ever built in a string on the heap.
void WritePHP(Translation& translation, std::ostream& out, std::string_view line) {
    if (translation.lineMaps.current != nullptr) translation.lineMaps.Record(line);
    bool traced = translation.settings.trace && line != "<?php" && line != "?>";
    if (!traced && PutLine(out, translation.tabbedAmount, line)) return;
    WriteTabs(out, translation.tabbedAmount);
    Write(out, line);
    if (traced) {
        Write(out, " //");
        Write(out, WithoutClosingTag(translation.traceLine));
        translation.traceLine.clear();
    }
    Write(out, "\n");
}

namespace {

// Keeps a file, by its canonical path, among the files in translation while it is being
// translated, also when Die unwinds.
class TranslationMark {
public:
    TranslationMark(std::vector<std::string>& files, std::string canonical) : files_(files) {
        files_.push_back(std::move(canonical));
    }
    ~TranslationMark() { files_.pop_back(); }
    TranslationMark(const TranslationMark&) = delete;
    TranslationMark& operator=(const TranslationMark&) = delete;

private:
    std::vector<std::string>& files_;
};

// Checked also when nothing is written, since the run that writes would stop there. Only a
// file named index.php can be the entry page.
void RefuseEntryPageTarget(const Translation& translation, const std::string& target,
                           std::string_view baseName, const std::string& path) {
    if (baseName == "index" && NormalOutputPath(target) == translation.entryPage) {
        Die("'" + ReportedText(StripDirectory(path)) +
            "' would overwrite the entry page index.php.");
    }
}

// The PHP file's path below the output folder, as line maps name it.
std::string PathBelowOutput(const Translation& translation, const std::string& target) {
    std::filesystem::path normal(NormalOutputPath(target));
    return normal.lexically_relative(NormalOutputPath(translation.rootOutputPath)).generic_string();
}

// The PHP goes to a pending file that replaces its target only when the whole run succeeds.
// A file included many times is written anew each time.
int OpenOutput(PendingOutput& output, const std::string& target, std::string_view baseName) {
    int file = output.OutputFolderExists(target) ? -1 : output.CreatePendingFile(target);
    if (file < 0) Die("Cannot create '" + std::string(baseName) + ".php'file in output folder.");
    return file;
}

// Only regular files of reasonable size are read, and the version read is noted.
void CheckSource(PendingOutput& output, const SourceReader& in, const std::string& path) {
    if (in.TooLarge()) Die("'" + StripDirectory(path) + "' is larger than 100 MB.");
    if (!in.IsOpen()) Die("Cannot read '" + StripDirectory(path) + "'.");
    output.NoteSourceRead(path, in.Stamp());
}

// The workspace of the next level of inclusion, made when that level is first reached. Its
// lexers number every word in the translation's name table as they read it.
FileWorkspace& WorkspaceOf(Translation& translation) {
    std::size_t level = translation.filesInTranslation.size();
    std::vector<std::unique_ptr<FileWorkspace>>& workspaces = translation.workspaces;
    while (workspaces.size() <= level) {
        FileWorkspace& workspace = *workspaces.emplace_back(std::make_unique<FileWorkspace>());
        workspace.lineLexer.names = &translation.symbols.Names();
        workspace.statementLexer.names = &translation.symbols.Names();
    }
    return *workspaces[level];
}

}  // namespace

bool IsBeingTranslated(Translation& translation, const std::string& path, const SourceReader& in) {
    const std::string& canonical = translation.output.CanonicalOf(path, in.LinkAtPath());
    const std::vector<std::string>& files = translation.filesInTranslation;
    return std::find(files.begin(), files.end(), canonical) != files.end();
}

void CompileFile(Translation& translation, const std::string& path, const std::string& shownAs) {
    CompileFile(translation, path, SourceReader(path), shownAs);
}

void CompileFile(Translation& translation, const std::string& path, SourceReader in,
                 const std::string& shownAs) {
    const std::string& name = shownAs.empty() ? path : shownAs;
    translation.Print(name);
    std::string canonical = translation.output.NoteSourceFile(path, in.LinkAtPath());
    FileWorkspace& workspace = WorkspaceOf(translation);
    workspace.lineLexer.Restart(name);
    std::string_view fileName = FileNameOf(path);
    std::string_view baseName = fileName.substr(0, fileName.rfind('.'));
    bool isHeader = fileName.size() > baseName.size() && fileName.substr(baseName.size()) == ".hol";

    const Settings& settings = translation.settings;
    bool writes = !isHeader && !settings.checkOnly;
    std::string target = translation.outputPath;
    target.append("/").append(baseName).append(".php");
    if (!isHeader) RefuseEntryPageTarget(translation, target, baseName, path);
    OutputFile file(writes ? OpenOutput(translation.output, target, baseName) : -1);
    workspace.buffer.Attach(file);
    // A header's stream has no buffer: everything written to it is dropped.
    std::ostream& out = workspace.out;
    out.rdbuf(writes ? &workspace.buffer : nullptr);
    bool mapped = writes && !settings.mapFolder.empty();
    LineMapRecording lineMap(translation.lineMaps, mapped,
                             mapped ? PathBelowOutput(translation, target) : std::string(), path);
    WritePHP(translation, out, "<?php");

    CheckSource(translation.output, in, path);
    TranslationMark mark(translation.filesInTranslation, std::move(canonical));
    ErrorPosition including = translation.position;
    TranslateLines(translation, in, workspace, out);
    // Statements after an include on the same line report the including file's position.
    translation.position = std::move(including);
    // A statement that wrote nothing leaves its trace; it must not land on the including
    // file's next line.
    translation.traceLine.clear();
    translation.lineMaps.sourceLine = 0;
    WritePHP(translation, out, "?>");
    if (!writes) return;
    out.flush();
    if (!out || !file.Close()) {
        Die("Cannot write '" + std::string(baseName) + ".php' file in output folder.");
    }
    lineMap.Finish();
}
