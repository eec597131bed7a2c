// Line maps against the trace: a program is translated twice into one site, plainly and under
// "-t", with "--map". The trace comment starts on the first PHP line of each statement; every
// PHP line up to the next trace belongs to that statement and must map to the one source line
// whose words the trace names. Lines copied from inline PHP map to the line they were copied
// from, and lines that no statement wrote ("<?php", "?>") map to nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "stage_support.h"

namespace fs = std::filesystem;

namespace {

const fs::path kGoldenRoot = TOLVA_GOLDEN_ROOT;

struct LineMap {
    std::string php;
    std::string source;
    std::vector<int> lines;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The JSON string that starts at text[at] (a double quote); at moves past it.
std::string JsonString(const std::string& text, std::size_t& at) {
    std::string value;
    for (++at; text[at] != '"'; ++at) {
        if (text[at] != '\\') {
            value += text[at];
        } else if (text[++at] == 'u') {
            value += static_cast<char>(std::stoi(text.substr(at + 1, 4), nullptr, 16));
            at += 4;
        } else {
            value += text[at];
        }
    }
    ++at;
    return value;
}

std::string Field(const std::string& text, const std::string& name) {
    std::size_t at = text.find("\"" + name + "\": ") + name.size() + 4;
    return JsonString(text, at);
}

LineMap ParseMap(const std::string& text) {
    LineMap map{Field(text, "php"), Field(text, "source"), {}};
    std::istringstream numbers(text.substr(text.find('[') + 1));
    for (int line; numbers >> line;) {
        map.lines.push_back(line);
        numbers.ignore(1);  // the comma, or the closing bracket
    }
    return map;
}

std::vector<LineMap> ReadMaps(const fs::path& folder) {
    std::vector<LineMap> maps;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) maps.push_back(ParseMap(ReadFile(entry.path())));
    }
    return maps;
}

// The words of a trace, outside string literals and comments, without their spaces.
std::vector<std::string> TracedWords(const std::string& trace) {
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i < trace.size(); ++i) {
        char c = trace[i];
        if (c == '"') {
            for (++i; i < trace.size() && trace[i] != '"'; ++i) i += trace[i] == '\\';
        } else if (c == '\'' || (c == '/' && i + 1 < trace.size() && trace[i + 1] == '/')) {
            break;  // a comment
        }
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// The statement at line (1-based) with its continuation lines, lower-cased, blanks dropped.
std::string StatementText(const std::vector<std::string>& source, int line) {
    std::string text;
    for (auto at = static_cast<std::size_t>(line - 1); at < source.size(); ++at) {
        text += source[at];
        std::string trimmed = source[at];
        while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back()))) {
            trimmed.pop_back();
        }
        if (!trimmed.ends_with('~')) break;
    }
    std::string squeezed;
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            squeezed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return squeezed;
}

// The trace of a line written under "-t": what follows the line written without it. A
// statement that writes nothing still leaves a line of its own there, holding only its trace.
bool SplitTrace(const std::string& traced, const std::vector<std::string>& plain, std::size_t& at,
                std::string& trace) {
    if (at < plain.size() && traced.starts_with(plain[at] + " //")) {
        trace = traced.substr(plain[at++].size() + 3);
        return true;
    }
    std::size_t code = traced.find_first_not_of('\t');
    if (code == std::string::npos || traced.compare(code, 3, " //") != 0) return false;
    trace = traced.substr(code + 3);
    return true;
}

// Checks one PHP file's map against the file written with "-t" and the same file without.
void ExpectMapFollowsTrace(const LineMap& map, const std::vector<std::string>& plain,
                           const std::vector<std::string>& traced) {
    SCOPED_TRACE(map.php);
    ASSERT_EQ(map.lines.size(), traced.size());
    std::vector<std::string> source = Lines(ReadFile(map.source));
    int statementLine = 0;
    std::size_t plainAt = 0;
    for (std::size_t i = 0; i < traced.size(); ++i) {
        SCOPED_TRACE("PHP line " + std::to_string(i + 1) + ": " + traced[i]);
        int mapped = map.lines[i];
        ASSERT_GE(mapped, 0);
        ASSERT_LE(mapped, static_cast<int>(source.size()));
        if (plainAt < plain.size() && traced[i] == plain[plainAt]) {  // "<?php" and "?>"
            ++plainAt;
            EXPECT_EQ(mapped, 0);
            continue;
        }
        std::string trace;
        ASSERT_TRUE(SplitTrace(traced[i], plain, plainAt, trace));
        if (trace == "INLINE") {
            ASSERT_GT(mapped, 0);
            EXPECT_EQ(source[mapped - 1] + " //INLINE", traced[i]);
            continue;
        }
        if (!trace.empty()) {
            statementLine = mapped;
            ASSERT_GT(mapped, 0);
            std::string text = StatementText(source, mapped);
            for (const std::string& word : TracedWords(trace)) {
                EXPECT_NE(text.find(word), std::string::npos)
                    << "'" << word << "' not in line " << mapped;
            }
        }
        EXPECT_EQ(mapped, statementLine);
    }
    EXPECT_EQ(plainAt, plain.size());
}

// Translates the project twice into fresh folders and checks every map.
void ExpectMapsFollowTrace(const fs::path& sourceFolder, const std::string& flags = "") {
    fs::path work = fs::temp_directory_path() / ("tolva-maps-" + std::to_string(getpid()) + "-" +
                                                 sourceFolder.filename().string());
    fs::remove_all(work);
    std::string run = ShellQuote(StagedTranslator().string()) + " " + flags + " -s " +
                      ShellQuote((sourceFolder / "main.tol").string()) + " -o ";
    for (const char* kind : {"plain", "traced"}) fs::create_directories(work / kind);
    CommandResult plain = RunCommand(run + ShellQuote((work / "plain").string()));
    CommandResult traced = RunCommand(run + ShellQuote((work / "traced").string()) + " -t --map " +
                                      ShellQuote((work / "maps").string()));
    ASSERT_EQ(plain.status, 0) << plain.output;
    ASSERT_EQ(traced.status, 0) << traced.output;
    std::vector<LineMap> maps = ReadMaps(work / "maps");
    ASSERT_FALSE(maps.empty());
    for (const LineMap& map : maps) {
        ExpectMapFollowsTrace(map, Lines(ReadFile(work / "plain" / map.php)),
                              Lines(ReadFile(work / "traced" / map.php)));
    }
    fs::remove_all(work);
}

TEST(LineMapTest, GoldenSourcesWithInlinePhpAndIncludes) {
    for (const char* name : {"frame/inline_php", "frame/inline_php_traced", "frame/crlf_source",
                             "includes/quoted_file_in_folder", "includes/file_included_twice",
                             "includes/nested_include_reads_main_folder"}) {
        SCOPED_TRACE(name);
        ExpectMapsFollowTrace(kGoldenRoot / name / "src");
    }
}

TEST(LineMapTest, HeaderSourceHasItsOwnMap) {
    ExpectMapsFollowTrace(kGoldenRoot / "site/httphead_translated/src", "-httphead");
}

TEST(LineMapTest, RandomProgramsWithContinuedAndJoinedLines) {
    fs::path programs =
        fs::temp_directory_path() / ("tolva-map-programs-" + std::to_string(getpid()));
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        fs::path folder = programs / std::to_string(seed);
        CommandResult made = RunCommand(ShellQuote(GENERATE_RANDOM_PROGRAM) + " " +
                                        std::to_string(seed) + " " + ShellQuote(folder.string()));
        ASSERT_EQ(made.status, 0);
        ExpectMapsFollowTrace(folder);
    }
    fs::remove_all(programs);
}

// The site in the output folder has no maps; the map folder has one for each translated file
// only, named after the PHP file's path below the output folder.
TEST(LineMapTest, MapsNameTheWrittenPhpFilesOnly) {
    fs::path work = fs::temp_directory_path() / ("tolva-map-names-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work / "out");
    CommandResult run = RunCommand(
        ShellQuote(StagedTranslator().string()) + " -s " +
        ShellQuote((kGoldenRoot / "includes/quoted_file_in_folder/src/main.tol").string()) +
        " -o " + ShellQuote((work / "out").string()) + " --map " +
        ShellQuote((work / "maps").string()));
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(work / "maps")) {
        if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), work / "maps"));
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"main.php.map", "pages/home.php.map"}));
    for (const auto& entry : fs::recursive_directory_iterator(work / "out")) {
        EXPECT_NE(entry.path().extension(), ".map") << entry.path();
    }
    fs::remove_all(work);
}

}  // namespace
