// The put area in front of a PHP file being written. Generated lines arrive in many short
// pieces; the file stream's own put path costs several calls for each, this one a copy. What is
// gathered goes to the file in large blocks, and nothing at all if the run ends before a flush.
#pragma once

#include <cstring>
#include <memory>
#include <streambuf>
#include <string_view>

class OutputFileBuffer : public std::streambuf {
public:
    // file is written only through this buffer and must outlive it.
    explicit OutputFileBuffer(std::streambuf& file) { Attach(file); }
    // A buffer for no file yet: the next Attach gives it one.
    OutputFileBuffer() = default;
    OutputFileBuffer(const OutputFileBuffer&) = delete;
    OutputFileBuffer& operator=(const OutputFileBuffer&) = delete;

    // Writes to file from now on, with the buffer empty: whatever was gathered for the last
    // file and not drained is dropped. A translation keeps its buffers from file to file.
    void Attach(std::streambuf& file);

    // Puts tabs, line and a line feed in one piece when the room left takes them; false, with
    // nothing written, otherwise (the general path then drains the buffer and reports a
    // failure). Inline: every generated line comes here.
    bool TryPutLine(std::size_t tabs, std::string_view line) {
        constexpr std::string_view kTabs = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
        std::size_t size = tabs + line.size() + 1;
        // The tabs go in as one fixed-size block, which needs room for all of them.
        if (tabs > kTabs.size() || static_cast<std::streamsize>(size + kTabs.size()) > Room()) {
            return false;
        }
        char* at = pptr();
        std::memcpy(at, kTabs.data(), kTabs.size());
        std::memcpy(at + tabs, line.data(), line.size());
        at[size - 1] = '\n';
        pbump(static_cast<int>(size));
        return true;
    }

protected:
    std::streamsize xsputn(const char* text, std::streamsize size) override;
    int_type overflow(int_type c) override;
    int sync() override;

private:
    static constexpr std::streamsize kSize = 1 << 16;

    std::streamsize Room() const { return epptr() - pptr(); }
    bool Drain();

    std::streambuf* file_ = nullptr;
    // Left unfilled: a project of many small files would otherwise spend its time clearing them.
    std::unique_ptr<char[]> data_ = std::make_unique_for_overwrite<char[]>(kSize);
};
