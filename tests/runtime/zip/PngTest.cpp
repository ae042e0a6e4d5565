/*
 * Exercises the PNG codec from two directions: images it encodes itself and decodes again, and
 * files built chunk by chunk here with zlib alone. The helpers nest, putU32 inside putChunk inside
 * handMadePng, so a case only has to state its header fields and filtered rows. The remaining
 * tests feed damaged, oversized or inconsistent input and expect an error result or an empty
 * vector.
 */
#include "runtime/zip/Png.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace rt {
namespace {

// Most significant byte first, the order PNG uses for its integers: 0x01020304 is appended as 1,
// 2, 3, 4.
void putU32(std::vector<uint8_t>& v, uint32_t x) {
    for (int shift : {24, 16, 8, 0}) v.push_back(static_cast<uint8_t>(x >> shift));
}

// The length counts the data alone, while the CRC covers type and data; start is therefore taken
// after the length is written. type must have at least four characters.
void putChunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    putU32(png, static_cast<uint32_t>(data.size()));
    const size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    putU32(png, static_cast<uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(png.size() - start))));
}

// A PNG assembled by hand, so decoding is checked against bytes that our own
// encoder did not write. `rows` are the filtered scanlines, filter bytes included.
std::vector<uint8_t> handMadePng(
    uint32_t w, uint32_t h, uint8_t depth, uint8_t colorType, const std::vector<uint8_t>& rows,
    const std::vector<std::pair<const char*, std::vector<uint8_t>>>& extra = {}) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    putU32(ihdr, w);
    putU32(ihdr, h);
    // The three zeros are the compression method, filter method and interlace flag, so the rows
    // run plainly from top to bottom.
    ihdr.insert(ihdr.end(), {depth, colorType, 0, 0, 0});
    putChunk(png, "IHDR", ihdr);
    // Extra chunks go before IDAT, where PNG requires PLTE and tRNS to stand.
    for (const auto& [type, data] : extra) putChunk(png, type, data);
    // compressBound gives the worst case, so compress has room; size then holds the real length,
    // and the resize keeps unused bytes out of the chunk.
    std::vector<uint8_t> idat(compressBound(static_cast<uLong>(rows.size())));
    uLongf size = idat.size();
    compress(idat.data(), &size, rows.data(), static_cast<uLong>(rows.size()));
    idat.resize(size);
    putChunk(png, "IDAT", idat);
    putChunk(png, "IEND", {});
    return png;
}

Image sampleImage() {
    Image img;
    img.width = 5;
    img.height = 3;
    for (int i = 0; i < img.width * img.height; ++i) {
        // Colour under zero alpha must survive too: straight alpha keeps it.
        const uint8_t a = i == 0 ? 0 : i == 1 ? 255 : static_cast<uint8_t>(i * 17);
        img.bgra.insert(img.bgra.end(), {static_cast<uint8_t>(i * 13), static_cast<uint8_t>(200 - i),
                                         static_cast<uint8_t>(i * 7 + 1), a});
    }
    return img;
}

TEST(PngTest, EncodeDecodeRoundTripKeepsStraightAlpha) {
    const Image img = sampleImage();
    const auto png = Png::encode(img);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    const auto back = Png::decode(png);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back.value().width, 5);
    EXPECT_EQ(back.value().height, 3);
    EXPECT_EQ(back.value().bgra, img.bgra);
}

TEST(PngTest, DecodesEveryLayoutToBgra) {
    struct Case {
        const char* name;
        std::vector<uint8_t> png;
        std::vector<uint8_t> bgra;
    };
    // In the palette case 0b00011000 holds the 2-bit indices 0, 1, 2 and two bits of padding; tRNS
    // covers two entries, so the third is opaque. In the sub filter case the second pixel is
    // stored as differences from the first: 1+9, 2+18, 3+27 and 4+251 give 10, 20, 30, 255.
    const std::vector<Case> cases = {
        {"rgba", handMadePng(2, 1, 8, 6, {0, 1, 2, 3, 4, 10, 20, 30, 255}), {3, 2, 1, 4, 30, 20, 10, 255}},
        {"rgb", handMadePng(1, 2, 8, 2, {0, 1, 2, 3, 0, 9, 8, 7}), {3, 2, 1, 255, 7, 8, 9, 255}},
        {"grey", handMadePng(2, 1, 8, 0, {0, 0, 128}), {0, 0, 0, 255, 128, 128, 128, 255}},
        {"palette with transparency",
         handMadePng(3, 1, 2, 3, {0, 0b00011000},
                     {{"PLTE", {10, 20, 30, 40, 50, 60, 70, 80, 90}}, {"tRNS", {0, 128}}}),
         {30, 20, 10, 0, 60, 50, 40, 128, 90, 80, 70, 255}},
        {"sub filter",
         handMadePng(2, 1, 8, 6, {1, 1, 2, 3, 4, 9, 18, 27, 251}),
         {3, 2, 1, 4, 30, 20, 10, 255}},
    };
    for (const auto& c : cases) {
        const auto r = Png::decode(c.png);
        ASSERT_TRUE(r.ok()) << c.name << ": " << r.error();
        EXPECT_EQ(r.value().bgra, c.bgra) << c.name;
    }
}

TEST(PngTest, MalformedDataIsAnError) {
    const auto good = Png::encode(sampleImage());
    auto flipped = good;
    flipped[flipped.size() - 20] ^= 0x40;  // inside IDAT: its CRC no longer matches
    auto badCrc = good;
    // Signature 8, length 4, type 4 and header data 13 put the first CRC byte at index 29.
    badCrc[29] ^= 1;  // the IHDR CRC
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
        {"empty", {}},
        {"signature only", {good.begin(), good.begin() + 8}},
        {"cut in the header", {good.begin(), good.begin() + 20}},
        {"cut in the data", {good.begin(), good.end() - 20}},
        {"flipped data byte", flipped},
        {"bad header crc", badCrc},
        {"too few rows", handMadePng(2, 2, 8, 6, {0, 1, 2, 3, 4, 10, 20, 30, 255})},
        {"bad colour type", handMadePng(1, 1, 8, 5, {0, 1})},
        {"not a png", std::vector<uint8_t>(64, 0x5A)},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_FALSE(Png::decode(bytes).ok()) << name;
    }
}

TEST(PngTest, SizeIsCheckedBeforeAllocating) {
    // The rows hold five bytes, so the exact message below shows that the size was refused, not
    // the short data.
    const auto huge = handMadePng(100000, 100000, 8, 6, {0, 1, 2, 3, 4});
    const auto r = Png::decode(huge);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), "png of 100000x100000 exceeds the pixel limit");

    Image img = sampleImage();
    const auto png = Png::encode(img);
    // The sample has 5 x 3 = 15 pixels: a limit equal to the count passes, one less fails.
    EXPECT_TRUE(Png::decode(png, 15).ok());
    EXPECT_FALSE(Png::decode(png, 14).ok());
}

TEST(PngTest, EncodeRefusesInconsistentImages) {
    Image img = sampleImage();
    // Leaves 59 bytes where 5 x 3 x 4 = 60 are needed.
    img.bgra.pop_back();
    EXPECT_TRUE(Png::encode(img).empty());
    EXPECT_TRUE(Png::encode(Image{}).empty());
}

}  // namespace
}  // namespace rt
