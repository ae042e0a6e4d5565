/*
 * Writes and reads binary data through one shared position, checking byte order, failure handling,
 * length-prefixed text and range copies. A failed read returns zero or empty text, sets a flag
 * that stays until cleared, and leaves the position where it was.
 */
#include "runtime/value/ByteArray.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(ByteArrayTest, BigEndianByDefaultAndLittleOnRequest) {
    ByteArray b;
    b.writeU16(0x0102);
    b.writeI32(-2);
    b.setEndian(Endian::Little);
    b.writeU32(0x0A0B0C0D);
    b.writeF64(1.5);
    // The first ten bytes are the 2-byte, 4-byte and 4-byte integers; the double after them is
    // checked only by reading it back. Changing the endianness affects later writes, not bytes
    // already stored.
    std::vector<uint8_t> head(b.view().begin(), b.view().begin() + 10);
    EXPECT_EQ(head, (std::vector<uint8_t>{1, 2, 0xFF, 0xFF, 0xFF, 0xFE, 0x0D, 0x0C, 0x0B, 0x0A}));
    b.setPosition(0);
    b.setEndian(Endian::Big);
    EXPECT_EQ(b.readU16(), 0x0102);
    EXPECT_EQ(b.readI32(), -2);
    b.setEndian(Endian::Little);
    EXPECT_EQ(b.readU32(), 0x0A0B0C0Du);
    EXPECT_EQ(b.readF64(), 1.5);
    EXPECT_FALSE(b.failed());
}

TEST(ByteArrayTest, ReadPastEndFailsWithoutMoving) {
    ByteArray b(std::string_view("\x01\x02\x03", 3));
    EXPECT_EQ(b.readU32(), 0u);
    EXPECT_TRUE(b.failed());
    EXPECT_EQ(b.position(), 0u);
    b.clearFailure();
    // Two of the three bytes are read here, so the next request for five fails and one byte stays
    // available.
    EXPECT_EQ(b.readU16(), 0x0102);
    EXPECT_EQ(b.readUTFBytes(5), "");
    EXPECT_TRUE(b.failed());
    EXPECT_EQ(b.bytesAvailable(), 1u);
}

TEST(ByteArrayTest, TextsWithAndWithoutLength) {
    ByteArray b;
    EXPECT_TRUE(b.writeUTF("天龙"));
    b.writeUTFBytes("ab");
    b.setPosition(0);
    // The prefix counts bytes, not characters: two characters of three bytes each give 6.
    EXPECT_EQ(b.readU16(), 6);
    b.setPosition(0);
    EXPECT_EQ(b.readUTF(), "天龙");
    EXPECT_EQ(b.readUTFBytes(2), "ab");
    // The 16-bit length prefix cannot express more than 65535 bytes.
    EXPECT_FALSE(b.writeUTF(std::string(70000, 'x')));

    // A length that claims more than is there is a failure, not a short read.
    ByteArray lying(
        std::string_view("\x00\x09"
                         "abc",
                         5));
    EXPECT_EQ(lying.readUTF(), "");
    EXPECT_TRUE(lying.failed());
    // The position returns to before the length prefix, so the whole text can be tried again.
    EXPECT_EQ(lying.position(), 0u);
}

TEST(ByteArrayTest, RangesAndCompaction) {
    ByteArray src(std::string_view("hello world"));
    ByteArray dst;
    dst.writeBytes(src, 6, 5);
    EXPECT_EQ(dst.text(), "world");
    dst.writeBytes(src, 6);  // to the end of the source
    EXPECT_EQ(dst.text(), "worldworld");
    // The source view points into the array being extended, so the bytes must survive its storage
    // growing.
    dst.writeBytes(dst.view().subspan(0, 5));  // from itself
    EXPECT_EQ(dst.text(), "worldworldworld");

    src.setPosition(6);
    ByteArray into(std::string_view("__"));
    // The 1 is an offset in the target: its first underscore stays and the rest of src, from
    // position 6, lands after it.
    EXPECT_TRUE(src.readBytes(into, 1));
    EXPECT_EQ(into.text(), "_world");

    ByteArray stream(std::string_view("abcdef"));
    stream.setPosition(4);
    // Compacting drops the four bytes already passed and moves the position back to 0.
    stream.compact();
    EXPECT_EQ(stream.text(), "ef");
    EXPECT_EQ(stream.position(), 0u);
    stream.setPosition(2);
    stream.setLength(1);
    EXPECT_EQ(stream.position(), 1u);
}

}  // namespace
}  // namespace rt
