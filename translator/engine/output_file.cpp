// Writing an output file through the platform's checked writes.
#include "engine/output_file.h"

#include <utility>

#include "platform/platform.h"

OutputFile::~OutputFile() {
    if (file_ >= 0) CloseFile(file_);
}

// std::exchange leaves file_ at -1 before closing, so the destructor never closes the descriptor
// twice, and a second Close returns false.
bool OutputFile::Close() { return file_ >= 0 && CloseFile(std::exchange(file_, -1)); }

std::streamsize OutputFile::xsputn(const char* text, std::streamsize size) {
    // Reports all or nothing: 0 when WriteAll fails, a short count that marks the stream bad.
    bool written = file_ >= 0 && WriteAll(file_, text, static_cast<std::size_t>(size));
    return written ? size : 0;
}

OutputFile::int_type OutputFile::overflow(int_type c) {
    // An end-of-file argument only asks for a flush, and nothing is held here.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    char one = traits_type::to_char_type(c);
    return xsputn(&one, 1) == 1 ? c : traits_type::eof();
}
