// A text built by appending, for the lines the translator generates piece by piece. Appending
// is inline and checks only the room left, where a std::string also keeps a NUL after its text
// and reaches the library to copy a piece of unknown length; the room stays from line to line,
// so that building a line allocates nothing once the buffer has grown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>

// Copies size bytes, those of a piece of up to 16 bytes without a call: two loads of one
// width, which overlap for a piece shorter than both, cover every length from that width to
// twice it, and most pieces of a generated line are a few bytes long.
inline void CopyText(char* to, const char* from, std::size_t size) {
    if (size >= 8) {
        if (size > 16) {
            std::memcpy(to, from, size);
            return;
        }
        std::uint64_t head, tail;
        std::memcpy(&head, from, 8);
        std::memcpy(&tail, from + size - 8, 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + size - 8, &tail, 8);
    } else if (size >= 4) {
        std::uint32_t head, tail;
        std::memcpy(&head, from, 4);
        std::memcpy(&tail, from + size - 4, 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + size - 4, &tail, 4);
    } else if (size > 0) {
        to[0] = from[0];
        to[size / 2] = from[size / 2];
        to[size - 1] = from[size - 1];
    }
}

class TextBuffer {
public:
    TextBuffer() { Grow(kFirstRoom); }
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

    TextBuffer& Append(std::string_view text) {
        if (text.size() > Room()) Grow(text.size());
        CopyText(end_, text.data(), text.size());
        end_ += text.size();
        return *this;
    }
    TextBuffer& Append(char c) {
        if (end_ == limit_) Grow(1);
        *end_++ = c;
        return *this;
    }
    // Makes room for size characters more, so that as many are appended without growing.
    void Reserve(std::size_t size) {
        if (size > Room()) Grow(size);
    }

    std::string_view View() const { return std::string_view(data_.get(), Size()); }
    operator std::string_view() const { return View(); }  // NOLINT: it is its text
    std::size_t Size() const { return static_cast<std::size_t>(end_ - data_.get()); }
    bool Empty() const { return end_ == data_.get(); }
    char Back() const { return end_[-1]; }
    // The text from position start on, to be changed in place.
    std::span<char> From(std::size_t start) { return std::span<char>(data_.get() + start, end_); }

    void Clear() { end_ = data_.get(); }
    void PopBack() { --end_; }
    // Removes the character at position at.
    void Erase(std::size_t at) {
        char* removed = data_.get() + at;
        std::memmove(removed, removed + 1, static_cast<std::size_t>(end_ - removed - 1));
        --end_;
    }

private:
    static constexpr std::size_t kFirstRoom = 256;

    std::size_t Room() const { return static_cast<std::size_t>(limit_ - end_); }
    void Grow(std::size_t more);

    std::unique_ptr<char[]> data_;
    char* end_ = nullptr;
    char* limit_ = nullptr;
};
