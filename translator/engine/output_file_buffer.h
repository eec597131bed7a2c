// The put area in front of a PHP file being written. Generated lines arrive in many short
// pieces; the file stream's own put path costs several calls for each, this one a copy. What is
// gathered goes to the file in large blocks, and nothing at all if the run ends before a flush.
#pragma once

#include <memory>
#include <streambuf>

class OutputFileBuffer : public std::streambuf {
public:
    // file is written only through this buffer and must outlive it.
    explicit OutputFileBuffer(std::streambuf& file);
    OutputFileBuffer(const OutputFileBuffer&) = delete;
    OutputFileBuffer& operator=(const OutputFileBuffer&) = delete;

protected:
    std::streamsize xsputn(const char* text, std::streamsize size) override;
    int_type overflow(int_type c) override;
    int sync() override;

private:
    static constexpr std::streamsize kSize = 1 << 16;

    std::streamsize Room() const { return epptr() - pptr(); }
    bool Drain();

    std::streambuf& file_;
    // Left unfilled: a project of many small files would otherwise spend its time clearing them.
    std::unique_ptr<char[]> data_ = std::make_unique_for_overwrite<char[]>(kSize);
};
