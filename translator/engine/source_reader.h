// Line reader for source files. A file is read whole when it is opened, in one piece, so that
// one version of it is translated even when it is written meanwhile; its stamp tells that
// version from any later one. A file is the sequence of texts between its line feeds: "a\n"
// holds the lines "a" and "", and an empty file holds one empty line. The file is read in the
// platform's text file mode: on Linux a carriage return before a line feed stays in the line,
// on Windows the pair ends the line. Only regular files of at most kMostFileBytes are read,
// and a line stops at kMostLineBytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/platform.h"

class SourceReader {
public:
    static constexpr std::size_t kMostLineBytes = std::size_t{1} << 20;
    static constexpr std::uintmax_t kMostFileBytes = std::uintmax_t{100} << 20;

    explicit SourceReader(const std::string& path);
    // A regular file of at most kMostFileBytes, read.
    bool IsOpen() const { return open_; }
    // A regular file of more than kMostFileBytes, left unread.
    bool TooLarge() const { return tooLarge_; }
    // The file's stamp from before it was read.
    const FileStamp& Stamp() const { return stamp_; }
    // Whether a link stands at the path itself; known only when the file could be opened.
    std::optional<bool> LinkAtPath() const {
        return open_ || tooLarge_ ? std::optional<bool>(isLink_) : std::nullopt;
    }
    bool Exhausted() const { return exhausted_; }
    // The next line without its line feed; only called while not Exhausted(). The text stays
    // valid as long as the reader.
    std::string_view Next() {
        std::span<char> line = NextInPlace();
        return std::string_view(line.data(), line.size());
    }
    // Next, as text that the caller may change in place. A line feed or a NUL follows it,
    // unless the line is too long, and kPadding readable bytes follow that. Inline: the frame
    // asks for every line. A line past the limit is cut there; the caller stops reading.
    std::span<char> NextInPlace() {
        char* start = text_.get() + next_;
        std::size_t rest = size_ - next_;
        const void* feed = rest > 0 ? std::memchr(start, '\n', rest) : nullptr;
        std::size_t length = feed != nullptr
                                 ? static_cast<std::size_t>(static_cast<const char*>(feed) - start)
                                 : rest;
        if (length > kMostLineBytes) return LongLine(start);
        exhausted_ = feed == nullptr;
        next_ += length + 1;
        return std::span<char>(start, length);
    }
    static constexpr std::size_t kPadding = 8;
    // True when the line last returned was the final one, with no line feed after it.
    bool LastLineUnterminated() const { return exhausted_; }
    // The line last returned is the first kMostLineBytes of a longer one; reading stops.
    bool LineTooLong() const { return lineTooLong_; }

private:
    bool ReadWhole(int file);
    std::span<char> LongLine(char* start);

    std::unique_ptr<char[]> text_;  // the file, never zero-filled first, and kPadding NULs
    std::size_t size_ = 0;
    std::size_t next_ = 0;  // where the next line starts
    FileStamp stamp_;
    bool open_ = false;
    bool exhausted_ = true;
    bool lineTooLong_ = false;
    bool tooLarge_ = false;
    bool isLink_ = false;
};
