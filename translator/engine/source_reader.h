// Buffered line reader for source files. A file is the sequence of texts between its line
// feeds: "a\n" holds the lines "a" and "", and an empty file holds one empty line. The file is
// opened in the platform's text file mode: on Linux a carriage return before a line feed stays
// in the line, on Windows the pair ends the line. Only regular files are read, and a line
// stops at kMostLineBytes, so that no input makes the reader hold more than that.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

class SourceReader {
public:
    static constexpr std::size_t kMostLineBytes = std::size_t{1} << 20;
    static constexpr std::uintmax_t kMostFileBytes = std::uintmax_t{100} << 20;

    explicit SourceReader(const std::string& path);
    bool IsOpen() const { return open_; }
    bool Exhausted() const { return exhausted_; }
    // The next line without its line feed; only called while not Exhausted(). The text stays
    // valid until the next call.
    const std::string& Next();
    // True when the line last returned was the final one, with no line feed after it.
    bool LastLineUnterminated() const { return exhausted_; }
    // The line last returned is the first kMostLineBytes of a longer one; reading stops.
    bool LineTooLong() const { return lineTooLong_; }
    // The file holds more than kMostFileBytes.
    bool TooLarge() const { return tooLarge_; }

private:
    bool Fill();  // the next piece of the file into buffer_; false at its end
    const std::string& NextAcrossPieces();

    std::unique_ptr<char[]> buffer_;  // never zero-filled: only what Fill read is looked at
    std::size_t begin_ = 0;           // the unread part of buffer_
    std::size_t end_ = 0;
    std::string line_;  // kept from line to line, so that reading allocates nothing
    std::ifstream in_;
    bool open_ = false;
    bool exhausted_ = false;
    bool lineTooLong_ = false;
    bool tooLarge_ = false;
};
