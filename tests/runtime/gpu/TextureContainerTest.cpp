/*
 * Builds small texture containers in memory and checks how TextureContainer reads, refuses and
 * writes them. The container() helper supplies well-formed or shortened bytes; the reading tests
 * vary the format code, the sides and the level lengths, and each refusal is matched by both its
 * message and its ErrorKind. The writing tests send pixel data through write() and back through
 * read(). A read container points into the bytes it was read from, so those bytes have to outlive
 * it.
 */
#include "runtime/gpu/TextureContainer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace rt::gpu {
namespace {

using ::testing::HasSubstr;

// A header with the given format code and log2 sides, then one level per
// length, each that many bytes; the last `missing` bytes are cut off.
std::vector<uint8_t> container(uint8_t code, uint8_t log2w, uint8_t log2h, std::vector<uint32_t> lengths,
                               int missing = 0) {
    // The fixed header is ten bytes, with the format code at 6, the log2 sides at 7 and 8 and the
    // level count at 9.
    std::vector<uint8_t> out = {0x41, 0x54, 0x46, 0, 0, 0, code, log2w, log2h, uint8_t(lengths.size())};
    for (uint32_t n : lengths) {
        // Each length is four bytes, highest first, so 16 is stored as 0, 0, 0, 16.
        out.insert(out.end(), {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)});
        out.insert(out.end(), n, 0x5A);
    }
    // The cut is made after everything is written, so the header still states the full level count
    // and lengths.
    out.resize(out.size() - size_t(missing));
    return out;
}

TEST(TextureContainerTest, ReadsEachFormatCode) {
    // At 8 x 4, Bgra takes 8 * 4 * 4 = 128 bytes, while the block formats cover it with two 4 x 4
    // blocks of 8 or 16 bytes.
    struct Case {
        uint8_t code;
        TextureFormat format;
        uint32_t level0;  // bytes of an 8 x 4 texture
    } cases[] = {
        {0, TextureFormat::Bgra, 128},           {1, TextureFormat::Bgra, 128},
        {2, TextureFormat::Compressed, 16},      {3, TextureFormat::Compressed, 16},
        {4, TextureFormat::CompressedAlpha, 32}, {5, TextureFormat::CompressedAlpha, 32},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = container(c.code, 3, 2, {c.level0});
        Result<TextureContainer> read = TextureContainer::read(bytes);
        ASSERT_TRUE(read) << int(c.code) << ": " << read.error();
        EXPECT_EQ(read.value().format(), c.format);
        EXPECT_EQ(read.value().width(), 8);
        EXPECT_EQ(read.value().height(), 4);
        EXPECT_EQ(read.value().level0().size(), c.level0);
        // Level 0 starts at 14, after ten header bytes and four length bytes.
        EXPECT_EQ(read.value().level0().data(), bytes.data() + 14);  // a view, not a copy
    }
}

TEST(TextureContainerTest, RefusesMalformedContainers) {
    std::vector<uint8_t> wrongSignature = container(4, 2, 2, {16});
    wrongSignature[2] = 0x47;
    // A missing count of 17 removes the 16 data bytes and one length byte, while 1 removes only a
    // data byte. The log2 side 12 means 4096, and 200 is too large a shift for an int, so it has
    // to be refused before any shift. The length 0xFFFFFFFF added to offset 14 would wrap to 13 in
    // 32 bits and look as if it fitted.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* error;
        ErrorKind kind;
    } cases[] = {
        {"wrong signature", wrongSignature, "signature", ErrorKind::Malformed},
        {"empty", {}, "signature", ErrorKind::Malformed},
        {"header cut short", {0x41, 0x54, 0x46, 0, 0, 0, 4, 2}, "header", ErrorKind::Truncated},
        {"format code 6", container(6, 2, 2, {16}), "invalid texture format 6", ErrorKind::Malformed},
        {"format code 255", container(255, 2, 2, {16}), "invalid texture format 255", ErrorKind::Malformed},
        {"width beyond 2048", container(0, 12, 0, {4}), "out of range", ErrorKind::OverCap},
        {"height beyond 2048", container(2, 0, 200, {8}), "out of range", ErrorKind::OverCap},
        {"no level", container(4, 2, 2, {}), "no level", ErrorKind::Malformed},
        {"level length cut short", container(4, 2, 2, {16}, 17), "missing", ErrorKind::Truncated},
        {"level data cut short", container(4, 2, 2, {16}, 1), "truncated", ErrorKind::Truncated},
        {"level 0 too short for its size", container(4, 3, 2, {16}), "needs 32", ErrorKind::Malformed},
        {"level 0 too long for its size", container(2, 2, 2, {16}), "needs 8", ErrorKind::Malformed},
        {"later level cut short", container(4, 3, 2, {32, 16}, 4), "level 1", ErrorKind::Truncated},
        {"huge stated length",
         {0x41, 0x54, 0x46, 0, 0, 0, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4},
         "truncated",
         ErrorKind::Truncated},
    };
    for (const Case& c : cases) {
        Result<TextureContainer> read = TextureContainer::read(c.bytes);
        EXPECT_FALSE(read) << c.name;
        EXPECT_THAT(read.error(), HasSubstr(c.error)) << c.name;
        EXPECT_EQ(read.kind(), c.kind) << c.name;
    }
}

TEST(TextureContainerTest, IgnoresLaterLevelsAndTrailingBytes) {
    // Level 0 is 8 x 8, four DXT5 blocks of 16 bytes. The two smaller levels are counted but not
    // exposed, and the extra byte after them is no error.
    std::vector<uint8_t> bytes = container(4, 3, 3, {64, 16, 16});
    bytes.push_back(0x99);
    Result<TextureContainer> read = TextureContainer::read(bytes);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read.value().levelCount(), 3);
    EXPECT_EQ(read.value().level0().size(), 64u);
}

TEST(TextureContainerTest, WritesWhatItReads) {
    // One DXT5 block per 4 x 4; a 1 x 1 texture still takes a whole block.
    struct Case {
        TextureFormat format;
        int width, height;
        size_t bytes;
    } cases[] = {
        {TextureFormat::Bgra, 2, 1, 8},
        {TextureFormat::Compressed, 1, 1, 8},
        {TextureFormat::CompressedAlpha, 16, 8, 128},
        {TextureFormat::CompressedAlpha, 2048, 1, 512 * 16},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(TextureContainer::levelSize(c.format, c.width, c.height), c.bytes);
        std::vector<uint8_t> level0(c.bytes);
        // Multiplying by 7 gives 256 different byte values before the pattern repeats, so shifted
        // or swapped data would not compare equal.
        for (size_t i = 0; i < level0.size(); ++i) level0[i] = uint8_t(i * 7);
        Result<std::vector<uint8_t>> written = TextureContainer::write(c.format, c.width, c.height, level0);
        ASSERT_TRUE(written) << written.error();
        EXPECT_TRUE(TextureContainer::hasSignature(written.value()));
        Result<TextureContainer> read = TextureContainer::read(written.value());
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(read.value().format(), c.format);
        EXPECT_EQ(read.value().width(), c.width);
        EXPECT_EQ(read.value().height(), c.height);
        // The form with both end iterators also fails when the lengths differ.
        EXPECT_TRUE(std::equal(level0.begin(), level0.end(), read.value().level0().begin(),
                               read.value().level0().end()));
    }
}

TEST(TextureContainerTest, WriteRefusesSizesThatCannotBeRead) {
    std::vector<uint8_t> level0(16 * 16 * 4);
    EXPECT_FALSE(TextureContainer::write(TextureFormat::Bgra, 12, 16, level0));
    // The data has exactly the length that 4096 x 1 needs, so only the side above 2048 can be the
    // reason for refusal.
    EXPECT_FALSE(TextureContainer::write(TextureFormat::Bgra, 4096, 1, std::vector<uint8_t>(4096 * 4)));
    // 16 x 8 needs 512 bytes and is given 1024.
    EXPECT_FALSE(TextureContainer::write(TextureFormat::Bgra, 16, 8, level0));  // wrong length
    // A side is stored as a power of two, which cannot express zero.
    EXPECT_FALSE(TextureContainer::write(TextureFormat::Compressed, 0, 16, {}));
}

}  // namespace
}  // namespace rt::gpu
