// A write that fails marks the buffer's stream through the usual short count or end-of-file,
// so the stream's state tells whether everything arrived.
#include "engine/output_file_buffer.h"

#include <cstring>

void OutputFileBuffer::Attach(std::streambuf& file) {
    file_ = &file;
    setp(data_.get(), data_.get() + kSize);
}

std::streamsize OutputFileBuffer::xsputn(const char* text, std::streamsize size) {
    if (size > Room() && !Drain()) return 0;
    if (size > Room()) return file_->sputn(text, size);  // larger than the whole buffer
    std::memcpy(pptr(), text, static_cast<std::size_t>(size));
    pbump(static_cast<int>(size));
    return size;
}

OutputFileBuffer::int_type OutputFileBuffer::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int OutputFileBuffer::sync() { return Drain() && file_->pubsync() == 0 ? 0 : -1; }

// Empties the buffer into the file; false when the file took less than all of it.
bool OutputFileBuffer::Drain() {
    std::streamsize size = pptr() - pbase();
    bool written = size == 0 || file_->sputn(pbase(), size) == size;
    setp(data_.get(), data_.get() + kSize);
    return written;
}
