// String and path helpers.
#include "base/strings.h"

#include <algorithm>

namespace {

constexpr const char* kSeparators = "/\\";

}  // namespace

std::string LowerString(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::string ReplaceChar(std::string text, char oldChar, char newChar) {
    if (newChar == '\0') {
        text.erase(std::remove(text.begin(), text.end(), oldChar), text.end());
    } else {
        std::replace(text.begin(), text.end(), oldChar, newChar);
    }
    return text;
}

std::vector<std::string> ExplodeString(const std::string& delimiter, const std::string& text) {
    std::vector<std::string> pieces;
    if (delimiter.empty()) return pieces;
    std::size_t start = 0;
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

std::string StripDirectory(const std::string& path) {
    std::size_t at = path.find_last_of(kSeparators);
    return at == std::string::npos ? path : path.substr(at + 1);
}

std::string StripExtension(const std::string& path) {
    std::size_t at = path.rfind('.');
    return at == std::string::npos ? path : path.substr(0, at);
}

std::string ExtractExtension(const std::string& path) {
    std::size_t at = path.rfind('.');
    return at == std::string::npos ? std::string() : path.substr(at + 1);
}

bool IsPlainPath(std::string_view path) {
    if (path.empty() || path.front() == '.') return false;
    char before = 0;
    for (char c : path) {
        if (c == '\\' || (before == '/' && (c == '.' || c == '/'))) return false;
        before = c;
    }
    return true;
}

std::string PhpStringText(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '\\' || c == '$' || c == '"') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

bool HasControlCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; });
}

std::string ReportedText(std::string_view text) {
    constexpr std::size_t kMostQuoted = 200;
    if (text.size() <= kMostQuoted) return std::string(text);
    return std::string(text.substr(0, kMostQuoted)).append("...");
}
