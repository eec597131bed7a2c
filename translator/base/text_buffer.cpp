// Growing a text buffer: at least doubled, so that appending stays linear in the length.
#include "base/text_buffer.h"

#include <algorithm>

void TextBuffer::Grow(std::size_t more) {
    std::size_t size = Size();
    std::size_t capacity =
        std::max(2 * static_cast<std::size_t>(limit_ - data_.get()), size + more);
    auto grown = std::make_unique_for_overwrite<char[]>(capacity);
    if (size > 0) std::memcpy(grown.get(), data_.get(), size);
    data_ = std::move(grown);
    end_ = data_.get() + size;
    limit_ = data_.get() + capacity;
}
