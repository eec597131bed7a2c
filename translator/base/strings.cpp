// String and path helpers.
#include "base/strings.h"

#include <algorithm>

namespace {

// Either separator may appear anywhere in a path, so find_last_of looks for both at once.
constexpr const char* kSeparators = "/\\";

}  // namespace

std::string LowerString(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::string ReplaceChar(std::string text, char oldChar, char newChar) {
    // Erase-remove keeps the order of the bytes that stay: ReplaceChar("a\rb", '\r', '\0') gives
    // "ab".
    if (newChar == '\0') {
        text.erase(std::remove(text.begin(), text.end(), oldChar), text.end());
    } else {
        std::replace(text.begin(), text.end(), oldChar, newChar);
    }
    return text;
}

std::vector<std::string> ExplodeString(const std::string& delimiter, const std::string& text) {
    std::vector<std::string> pieces;
    // An empty delimiter is found at every position and would never move start on, so the loop
    // would not end.
    if (delimiter.empty()) return pieces;
    std::size_t start = 0;
    // Example: ExplodeString(",", "a,,b,") gives "a", "", "b", "". The piece after the last
    // delimiter is always pushed, even when it is empty.
    for (std::size_t at; (at = text.find(delimiter, start)) != std::string::npos;) {
        pieces.push_back(text.substr(start, at - start));
        start = at + delimiter.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string StripFilename(const std::string& path) {
    std::size_t at = path.find_last_of(kSeparators);
    return at == std::string::npos ? path : path.substr(0, at);
}

std::string StripDirectory(const std::string& path) { return std::string(FileNameOf(path)); }

std::string_view FileNameOf(std::string_view path) {
    std::size_t start = path.size();
    while (start > 0 && path[start - 1] != '/' && path[start - 1] != '\\') --start;
    return path.substr(start);
}

std::string StripExtension(const std::string& path) {
    std::size_t at = path.rfind('.');
    return at == std::string::npos ? path : path.substr(0, at);
}

std::string ExtractExtension(const std::string& path) {
    // "file." and "file" both give an empty extension.
    std::size_t at = path.rfind('.');
    return at == std::string::npos ? std::string() : path.substr(at + 1);
}

// Only what follows each slash needs a look, and the library finds slashes faster than a loop.
bool IsPlainPath(std::string_view path) {
    // The first name has no slash before it, so its leading point is checked here. The loop below
    // checks each name that follows a slash.
    if (path.empty() || path.front() == '.' || path.find('\\') != std::string_view::npos) {
        return false;
    }
    for (std::size_t slash = path.find('/'); slash != std::string_view::npos;
         slash = path.find('/', slash + 1)) {
        // A point after a slash rejects "a/./b", "a/../b" and "a/.x"; a second slash rejects
        // "a//b".
        if (slash + 1 < path.size() && (path[slash + 1] == '.' || path[slash + 1] == '/')) {
            return false;
        }
    }
    return true;
}

// The text between the characters that need a backslash is appended in one piece.
void AppendPhpStringText(std::string& line, std::string_view text) {
    // Example: the text say "hi" $x is appended as say \"hi\" \$x.
    auto special = [](char c) { return c == '\\' || c == '$' || c == '"'; };
    for (std::size_t at = 0; at < text.size();) {
        std::size_t run = at;
        while (run < text.size() && !special(text[run])) ++run;
        line.append(text.substr(at, run - at));
        // The loop also ends on its own when a special character was the last byte, because at
        // then equals the size.
        if (run == text.size()) return;
        line.append(1, '\\').append(1, text[run]);
        at = run + 1;
    }
}

bool HasControlCharacter(const std::string& text) {
    // The cast keeps bytes of 128 and up out, since they would be negative as a signed char and be
    // taken for control characters.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; });
}

std::string ReportedText(std::string_view text) {
    // A 250-byte text is quoted as its first 200 bytes plus "...", 203 bytes in all. A text of
    // exactly 200 bytes is quoted whole.
    constexpr std::size_t kMostQuoted = 200;
    if (text.size() <= kMostQuoted) return std::string(text);
    return std::string(text.substr(0, kMostQuoted)).append("...");
}
