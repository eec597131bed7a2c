// The line buffer: pieces of every length up to well past its first room arrive whole and in
// order, whichever way they are copied, and the text can be trimmed and changed in place.
#include "base/text_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each piece differs from the others in every byte, so that a copy of the wrong bytes, or of
// too few, shows.
std::string Piece(std::size_t length, char first) {
    std::string piece;
    for (std::size_t i = 0; i < length; ++i) piece += static_cast<char>(first + i % 26);
    return piece;
}

TEST(TextBuffer, KeepsPiecesOfEveryLengthInOrderAsItGrows) {
    TextBuffer buffer;
    std::string expected;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t length = 0; length <= 40; ++length) {
            std::string piece = Piece(length, static_cast<char>('a' + length % 3));
            buffer.Append(piece).Append('|');
            expected += piece + '|';
        }
    }
    ASSERT_GT(expected.size(), 256u) << "past the first room";
    EXPECT_EQ(buffer.View(), expected);
    EXPECT_EQ(buffer.Size(), expected.size());
}

TEST(TextBuffer, IsTrimmedAndChangedInPlace) {
    TextBuffer buffer;
    EXPECT_TRUE(buffer.Empty());
    buffer.Append(" $x = limit ");
    buffer.Erase(0);
    EXPECT_EQ(buffer.Back(), ' ');
    buffer.PopBack();
    for (char& c : buffer.From(5)) c = static_cast<char>(c - 'a' + 'A');
    EXPECT_EQ(std::string_view(buffer), "$x = LIMIT");
    buffer.Clear();
    EXPECT_TRUE(buffer.Empty());
    buffer.Append("next");
    EXPECT_EQ(buffer.View(), "next");
}

}  // namespace
