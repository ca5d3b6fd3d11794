#include "files/save_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace quimb {
namespace {

std::string Joined(const SaveBuffer& buffer) {
    std::string all;
    buffer.ForEachPiece([&all](std::string_view piece) { all += piece; });
    return all;
}

// Appends that end exactly on a block's end, cross it, and span several blocks keep every
// byte in order.
TEST(SaveBuffer, KeepsTheBytesInOrderAcrossBlocks) {
    constexpr std::size_t block = SaveBuffer::kBlock;
    SaveBuffer empty;
    EXPECT_EQ(Joined(empty), "");
    std::string expected;
    SaveBuffer buffer;
    auto add = [&](std::string piece) {
        buffer.Append(piece);
        expected += piece;
    };
    add(std::string(block - 3, 'a'));
    add("xyz");  // fills the first block exactly
    add("b");
    add(std::string(2 * block + 5, 'c'));
    add("");
    add("end");
    EXPECT_EQ(buffer.size(), expected.size());
    EXPECT_TRUE(Joined(buffer) == expected);
    int pieces = 0;
    buffer.ForEachPiece([&pieces](std::string_view) { ++pieces; });
    EXPECT_EQ(pieces, 4);
}

}  // namespace
}  // namespace quimb
