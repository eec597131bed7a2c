// Buffered line reader for source files, bounded in line length.
#include "engine/source_reader.h"

#include <filesystem>

#include "driver/platform/platform.h"

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

}  // namespace

bool IsReadableFile(const std::string& path) {
    return IsRegularFile(path) && std::ifstream(path).is_open();
}

// A device, pipe or folder is never opened: it could be read without end, or block the run.
SourceReader::SourceReader(const std::string& path) : buffer_(kBufferSize) {
    in_.rdbuf()->pubsetbuf(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    if (IsRegularFile(path)) in_.open(path, TextFileMode());
    open_ = in_.is_open();
    exhausted_ = !open_;
    std::error_code error;
    if (open_) tooLarge_ = std::filesystem::file_size(path, error) > kMostFileBytes && !error;
}

const std::string& SourceReader::Next() {
    std::string& line = line_;
    line.clear();
    std::streambuf* source = in_.rdbuf();
    for (int c = source->sbumpc(); c != std::char_traits<char>::eof(); c = source->sbumpc()) {
        if (c == '\n') return line;
        if (line.size() == kMostLineBytes) {
            lineTooLong_ = true;
            return line;
        }
        line += static_cast<char>(c);
    }
    exhausted_ = true;
    return line;
}
