// PHP logs a message as "PHP <level>:  <text> in <file> on line <n>", an uncaught exception
// as "... in <file>:<n>" followed by its stack trace on lines of their own; the built-in
// server puts the time in brackets in front. Maps are read as the translator writes them
// and kept until their file changes, since every Start writes them anew.
#include "build/php_log_reports.h"

#include <charconv>

#include "support/decimal_number.h"
#include "support/file_io.h"

namespace fs = std::filesystem;

namespace {

// The levels PHP names in its log.
const char* const kLevels[] = {
    "Fatal error", "Recoverable fatal error", "Warning",    "Parse error",
    "Notice",      "Strict Standards",        "Deprecated", "Unknown error"};

// `line` without the server's "[time] " in front.
std::string_view WithoutTime(std::string_view line) {
    // A line without a leading "[" has no time and is kept whole; so is one that opens with "["
    // but has no "] " after it.
    if (!line.starts_with("[")) return line;
    const std::size_t end = line.find("] ");
    return end == std::string_view::npos ? line : line.substr(end + 2);
}

// Splits "<text> in <file>" at the last " in " before a full path, or else before "Unknown".
bool SplitFile(std::string_view rest, PhpMessage& message) {
    // The last " in /" is preferred, so a text that holds " in " itself still splits before the
    // path: "Call in loop in /site/p.php" gives the text "Call in loop" and the file
    // "/site/p.php". Without a full path, the last " in " is taken instead.
    std::size_t at = rest.rfind(" in /");
    if (at == std::string_view::npos) at = rest.rfind(" in ");
    if (at == std::string_view::npos) return false;
    message.text = rest.substr(0, at);
    message.file = rest.substr(at + 4);
    return true;
}

// "<text> in <file> on line <n>" or "<text> in <file>:<n>"; the text alone otherwise.
void SplitPlace(std::string_view rest, PhpMessage& message) {
    message.text = rest;
    // The 9 skips " on line ". Once a number follows it, the colon form is not tried, even when no
    // " in " splits off a file; the text then stays whole and the line stays 0.
    const std::size_t onLine = rest.rfind(" on line ");
    if (onLine != std::string_view::npos) {
        const std::optional<int> line = DecimalNumber(rest.substr(onLine + 9));
        if (line && SplitFile(rest.substr(0, onLine), message)) message.line = *line;
        if (line) return;
    }
    // The colon form is accepted only when the file found is a full path, so a colon inside the
    // text alone cannot cut it. A scratch message leaves `message` untouched until that is known.
    const std::size_t colon = rest.rfind(':');
    const std::optional<int> line =
        colon == std::string_view::npos ? std::nullopt : DecimalNumber(rest.substr(colon + 1));
    PhpMessage placed;
    if (line && SplitFile(rest.substr(0, colon), placed) && placed.file.starts_with("/")) {
        message.text = placed.text;
        message.file = placed.file;
        message.line = *line;
    }
}

// The JSON string that starts at text[at], with its escapes undone; nothing when malformed.
std::optional<std::string> JsonString(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != '"') return std::nullopt;
    std::string value;
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') return value;
        if (c != '\\') {
            value += c;
            continue;
        }
        if (++i >= text.size()) return std::nullopt;
        const char escaped = text[i];
        if (escaped == 'u') {
            unsigned code = 0;
            const auto [stop, problem] = std::from_chars(
                text.data() + i + 1, text.data() + std::min(i + 5, text.size()), code, 16);
            if (problem != std::errc() || stop != text.data() + i + 5 || code > 0x7f) {
                return std::nullopt;  // the translator escapes control characters only
            }
            value += static_cast<char>(code);
            i += 4;
        } else {
            // The two strings pair up by position, so 'n' at index 5 of kFrom gives kTo[5], a line
            // feed.
            static constexpr std::string_view kFrom = "\"\\/bfnrt", kTo = "\"\\/\b\f\n\r\t";
            const std::size_t which = kFrom.find(escaped);
            if (which == std::string_view::npos) return std::nullopt;
            value += kTo[which];
        }
    }
    // Running out of text before the closing quote gives nothing.
    return std::nullopt;
}

// Where the value of "key" starts, after its colon and blanks.
std::optional<std::size_t> ValueOf(std::string_view text, std::string_view key) {
    // Only the first "key": counts, with no blank allowed before its colon; only spaces are
    // skipped after it.
    const std::string quoted = "\"" + std::string(key) + "\":";
    std::size_t at = text.find(quoted);
    if (at == std::string_view::npos) return std::nullopt;
    at = text.find_first_not_of(' ', at + quoted.size());
    if (at == std::string_view::npos) return std::nullopt;
    return at;
}

// The array ends at its first ']'. Commas and spaces between the numbers are skipped, and any
// other character fails the whole array. "[0, 3,4]" gives {0, 3, 4}, and "[]" gives an empty list.
std::optional<std::vector<int>> JsonNumbers(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != '[') return std::nullopt;
    const std::size_t end = text.find(']', at);
    if (end == std::string_view::npos) return std::nullopt;
    std::vector<int> numbers;
    for (std::size_t i = at + 1; i < end;) {
        i = text.find_first_not_of(", ", i);
        if (i >= end) break;
        int number = 0;
        const auto [stop, problem] = std::from_chars(text.data() + i, text.data() + end, number);
        if (problem != std::errc()) return std::nullopt;
        numbers.push_back(number);
        i = static_cast<std::size_t>(stop - text.data());
    }
    return numbers;
}

}  // namespace

std::optional<PhpMessage> ParsePhpLogLine(const std::string& line) {
    std::string_view rest = WithoutTime(line);
    if (!rest.starts_with("PHP ")) return std::nullopt;
    rest.remove_prefix(4);
    // A level counts only when ": " follows it directly.
    for (std::string_view level : kLevels) {
        if (!rest.starts_with(level) || !rest.substr(level.size()).starts_with(": ")) continue;
        PhpMessage message;
        message.level = level;
        const std::string_view text = rest.substr(level.size() + 2);
        // The blanks after the colon are skipped. When the text is all blanks, min turns npos into
        // the text's size, so the text becomes empty.
        SplitPlace(text.substr(std::min(text.find_first_not_of(' '), text.size())), message);
        return message;
    }
    return std::nullopt;
}

std::optional<LineMap> ParseLineMap(const std::string& text) {
    const std::optional<std::size_t> version = ValueOf(text, "version");
    int number = 0;
    // Only version 1 is known; its digits are read straight after the colon and blanks.
    if (!version ||
        std::from_chars(text.data() + *version, text.data() + text.size(), number).ec !=
            std::errc() ||
        number != 1) {
        return std::nullopt;
    }
    const std::optional<std::size_t> source = ValueOf(text, "source");
    const std::optional<std::size_t> lines = ValueOf(text, "lines");
    std::optional<std::string> sourceFile = source ? JsonString(text, *source) : std::nullopt;
    std::optional<std::vector<int>> numbers = lines ? JsonNumbers(text, *lines) : std::nullopt;
    // The map is refused unless both the source and the lines parse.
    if (!sourceFile || !numbers) return std::nullopt;
    return LineMap{std::move(*sourceFile), std::move(*numbers)};
}

PhpLogReports::PhpLogReports(const std::string& siteFolder, std::string mapFolder)
    : siteFolders{siteFolder}, mapFolder(std::move(mapFolder)) {
    std::error_code error;
    // The resolved path is added only when it differs from the given one, so NameInSite tries the
    // folder as given first.
    const fs::path resolved = fs::canonical(siteFolder, error);
    if (!error && resolved != siteFolder) siteFolders.push_back(resolved.string());
}

std::optional<std::string> PhpLogReports::NameInSite(const std::string& phpFile) const {
    for (const std::string& folder : siteFolders) {
        // The "/" keeps folder "/site" from matching "/site2/p.php". The name is what follows:
        // "/site/sub/p.php" gives "sub/p.php".
        if (phpFile.starts_with(folder + "/")) return phpFile.substr(folder.size() + 1);
    }
    return std::nullopt;
}

const LineMap* PhpLogReports::MapOf(const std::string& name) {
    // "sub/p.php" is looked up as "sub/p.php.map" below the map folder.
    const std::string path = mapFolder + "/" + name + ".map";
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(path, error);
    // The size is asked only when the time was read. Any error means no map, and the cache entry
    // stays as it was.
    const std::uintmax_t size = error ? 0 : fs::file_size(path, error);
    if (error) return nullptr;
    CachedMap& cached = maps[name];
    // A map that failed to read or parse is stored as nothing, so it is read again on every later
    // message.
    if (cached.time != time || cached.size != size || !cached.map) {
        const FileRead file = ReadWholeFile(path);
        cached = {time, size, file.error.empty() ? ParseLineMap(file.contents) : std::nullopt};
    }
    return cached.map ? &*cached.map : nullptr;
}

Report PhpLogReports::Place(const PhpMessage& message) {
    Report report{"PHP " + message.level + ": " + message.text, message.file, message.line};
    const std::optional<std::string> name = NameInSite(message.file);
    const LineMap* map = name ? MapOf(*name) : nullptr;
    if (map == nullptr || message.line < 1 || message.line > static_cast<int>(map->lines.size())) {
        return report;
    }
    const int sourceLine = map->lines[message.line - 1];
    if (sourceLine > 0) {
        report.file = map->source;
        report.line = sourceLine;
    }
    return report;
}

std::string PhpLogReports::ReportFor(const std::string& logLine) {
    const std::optional<PhpMessage> message = ParsePhpLogLine(logLine);
    // Any line that holds no PHP message gives "".
    return message ? ReportText(Place(*message)) : "";
}
