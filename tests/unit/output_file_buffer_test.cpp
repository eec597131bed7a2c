// The buffer in front of a PHP file: pieces of every size arrive whole and in order, generated
// lines come out as on any other stream, nothing reaches the file before a flush while the
// buffer has room, and a file that takes less than it is given leaves the stream failed, so the
// run reports the file as unwritten.
#include "engine/output_file_buffer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "engine/frame.h"
#include "test_support.h"

namespace {

// A file that takes at most `capacity` characters.
class LimitedFile : public std::streambuf {
public:
    explicit LimitedFile(std::size_t capacity) : capacity_(capacity) {}
    std::string written;

protected:
    std::streamsize xsputn(const char* text, std::streamsize size) override {
        auto taken = std::min(static_cast<std::size_t>(size), capacity_ - written.size());
        written.append(text, taken);
        return static_cast<std::streamsize>(taken);
    }

private:
    std::size_t capacity_;
};

TEST(OutputFileBuffer, PiecesOfEverySizeArriveInOrder) {
    LimitedFile file(std::string::npos / 2);
    OutputFileBuffer buffer(file);
    std::ostream out(&buffer);
    std::string expected;
    for (std::size_t size : {1u, 300u, 70000u, 5u, 65535u, 2u, 200000u, 7u}) {
        std::string piece(size, static_cast<char>('a' + size % 26));
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        out.put('\n');
        expected += piece + '\n';
    }
    out.flush();
    EXPECT_TRUE(out.good());
    EXPECT_EQ(file.written, expected);
}

// Generated lines are put into the buffer whole; one that finds too little room left, or more
// tabs than are put at once, takes the general path.
std::string WriteLines(std::ostream& out) {
    TestTranslation translation;
    std::ostringstream expected;
    for (int i = 0; i < 6000; ++i) {
        translation->tabbedAmount = i % 21;
        std::string line(static_cast<std::size_t>(i % 37), static_cast<char>('a' + i % 26));
        WritePHP(*translation, out, line);
        WritePHP(*translation, expected, line);
    }
    out.flush();
    return expected.str();
}

TEST(OutputFileBuffer, GeneratedLinesArriveAsOnAnyOtherStream) {
    LimitedFile file(std::string::npos / 2);
    OutputFileBuffer buffer(file);
    std::ostream out(&buffer);
    std::string expected = WriteLines(out);
    ASSERT_GT(expected.size(), 2u << 16) << "the lines cross the end of the buffer";
    EXPECT_TRUE(out.good());
    EXPECT_EQ(file.written, expected);
}

TEST(OutputFileBuffer, NothingReachesTheFileBeforeAFlush) {
    LimitedFile file(std::string::npos / 2);
    OutputFileBuffer buffer(file);
    std::ostream out(&buffer);
    out << "<?php\n" << std::string(1000, 'x') << "\n?>\n";
    EXPECT_EQ(file.written, "");
    out.flush();
    EXPECT_EQ(file.written.size(), 1010u);
}

TEST(OutputFileBuffer, AFileThatTakesLessFailsTheStream) {
    for (std::size_t written : {100u, 100000u}) {
        LimitedFile file(50);
        OutputFileBuffer buffer(file);
        std::ostream out(&buffer);
        out << std::string(written, 'x');
        out.flush();
        EXPECT_FALSE(out.good()) << written << " characters into a file of 50";
    }
    LimitedFile file(50);
    OutputFileBuffer buffer(file);
    std::ostream out(&buffer);
    WriteLines(out);
    EXPECT_FALSE(out.good()) << "generated lines into a file of 50";
}

}  // namespace
