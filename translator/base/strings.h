// String and path helpers shared by the whole translator. All text is handled as bytes; a path
// separator is a slash or a backslash, and paths are joined with "/".
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Case changes of ASCII letters only, so UTF-8 text survives. Inline: the expression
// translator raises every constant it writes.
std::string LowerString(std::string text);
inline void UpperInPlace(std::span<char> text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
}

// Every oldChar becomes newChar; a newChar of NUL removes oldChar altogether. Nothing else is
// touched, so UTF-8 text survives.
std::string ReplaceChar(std::string text, char oldChar, char newChar);

// Pieces between non-overlapping delimiters, empty pieces kept; an empty delimiter gives none.
std::vector<std::string> ExplodeString(const std::string& delimiter, const std::string& text);

std::string StripFilename(const std::string& path);     // before the last separator, else all
std::string_view FileNameOf(std::string_view path);     // StripDirectory, as a view of path
std::string StripDirectory(const std::string& path);    // after the last separator, else all
std::string StripExtension(const std::string& path);    // before the last ".", else all
std::string ExtractExtension(const std::string& path);  // after the last ".", else empty
// A path of names joined by single slashes, no name starting with a point and no backslash:
// no "." or ".." part and no empty part, so that it is lexically normal as it stands.
bool IsPlainPath(std::string_view path);

// Text inside a PHP double-quoted string stands for itself: backslash, "$" and the double
// quote get a backslash before them. Appended to line.
void AppendPhpStringText(std::string& line, std::string_view text);
// A byte below 32, or 127: no file name that reaches a PHP page may hold one.
bool HasControlCharacter(const std::string& text);

// Text quoted in an error report: at most its first 200 bytes, then "...".
std::string ReportedText(std::string_view text);
