// Buffered line reader for source files, bounded in line length.
#include "engine/source_reader.h"

#include <cstring>

#include "platform/platform.h"

namespace {

constexpr std::size_t kBufferSize = 1 << 16;
// A line that ends inside the buffer is never too long.
static_assert(kBufferSize <= SourceReader::kMostLineBytes);

}  // namespace

// A device, pipe or folder is never opened: it could be read without end, or block the run.
SourceReader::SourceReader(const std::string& path)
    : buffer_(std::make_unique_for_overwrite<char[]>(kBufferSize)) {
    if (IsRegularFile(path)) OpenTextInput(in_, path);
    open_ = in_.is_open();
    exhausted_ = !open_;
    std::uintmax_t size = 0;
    if (open_) tooLarge_ = FileSize(path, size) && size > kMostFileBytes;
}

bool SourceReader::Fill() {
    begin_ = 0;
    std::streamsize got =
        in_.rdbuf()->sgetn(buffer_.get(), static_cast<std::streamsize>(kBufferSize));
    end_ = got > 0 ? static_cast<std::size_t>(got) : 0;
    return end_ > 0;
}

// Most lines end inside the buffer: they are copied in one piece.
const std::string& SourceReader::Next() {
    const char* start = buffer_.get() + begin_;
    std::size_t available = end_ - begin_;
    const void* feed = available > 0 ? std::memchr(start, '\n', available) : nullptr;
    if (feed == nullptr) return NextAcrossPieces();
    std::size_t length = static_cast<std::size_t>(static_cast<const char*>(feed) - start);
    line_.assign(start, length);
    begin_ += length + 1;
    return line_;
}

// The line is taken from the buffer a piece at a time, up to its line feed or the limit: a
// character past the limit that is no line feed makes the line too long.
const std::string& SourceReader::NextAcrossPieces() {
    line_.clear();
    while (begin_ < end_ || Fill()) {
        const char* start = buffer_.get() + begin_;
        std::size_t available = end_ - begin_;
        const char* feed = static_cast<const char*>(std::memchr(start, '\n', available));
        std::size_t length = feed == nullptr ? available : static_cast<std::size_t>(feed - start);
        std::size_t room = kMostLineBytes - line_.size();
        if (length > room) {
            line_.append(start, room);
            begin_ += room + 1;
            lineTooLong_ = true;
            return line_;
        }
        line_.append(start, length);
        begin_ += length;
        if (feed != nullptr) {
            ++begin_;
            return line_;
        }
    }
    exhausted_ = true;
    return line_;
}
