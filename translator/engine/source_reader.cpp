// Reading a source file whole and handing it out line by line.
#include "engine/source_reader.h"

SourceReader::SourceReader(const std::string& path) {
    FileGuard file(OpenRegularFile(path, true, stamp_, isLink_));
    if (file.Get() < 0) return;
    tooLarge_ = stamp_.size > kMostFileBytes;
    open_ = !tooLarge_ && ReadWhole(file.Get());
    exhausted_ = !open_;
}

// As many bytes as the file held when it was stamped, or fewer where text mode joins line
// ends or the file was cut meanwhile: a file that changes is caught by its stamp later.
bool SourceReader::ReadWhole(int file) {
    auto capacity = static_cast<std::size_t>(stamp_.size);
    text_ = std::make_unique_for_overwrite<char[]>(capacity + kPadding);
    std::int64_t got = 0;
    while (size_ < capacity && (got = ReadSome(file, text_.get() + size_, capacity - size_)) > 0) {
        size_ += static_cast<std::size_t>(got);
    }
    std::memset(text_.get() + size_, 0, kPadding);
    return got >= 0;
}

std::span<char> SourceReader::LongLine(char* start) {
    lineTooLong_ = true;
    return std::span<char>(start, kMostLineBytes);
}
