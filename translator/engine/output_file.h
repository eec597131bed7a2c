// A file of the output being written, as the stream buffer that an OutputFileBuffer empties
// into: every piece reaches the file whole, or the put reports that less arrived. The file is
// closed when the object goes out of scope, also when a run unwinds.
#pragma once

#include <streambuf>

class OutputFile : public std::streambuf {
public:
    // file: a descriptor open for writing, or -1 for none (every put then fails).
    explicit OutputFile(int file) : file_(file) {}
    ~OutputFile() override;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // False when there was no file or the system reports an error at the close.
    bool Close();

protected:
    std::streamsize xsputn(const char* text, std::streamsize size) override;
    int_type overflow(int_type c) override;

private:
    int file_;
};
