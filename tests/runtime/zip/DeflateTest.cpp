/*
 * Compresses sample data and inflates it again, then checks how inflate reports trailing bytes,
 * truncation, output over the cap and data that is no stream. The inputs run from empty through
 * repetitive text to random bytes, so both shrinking and non-shrinking data are covered. Failures
 * are compared by kind as well as by message, because callers choose what to do from the kind.
 */
#include "runtime/zip/Deflate.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace rt {
namespace {

// Copies by the view's length, so zero bytes inside the data are kept.
std::vector<uint8_t> bytesOf(std::string_view s) {
    return {s.begin(), s.end()};
}

std::vector<uint8_t> gameText(size_t size) {
    std::string s;
    for (int i = 0; s.size() < size; ++i) {
        s += "{\"id\":" + std::to_string(1000 + i % 97) + ",\"name\":\"青锋剑" + std::to_string(i) +
             "\",\"lv\":" + std::to_string(i % 60) + ",\"attr\":[12,40,7]},";
    }
    // The cut may fall inside a multi-byte character, which does no harm as the result is only
    // used as bytes.
    s.resize(size);
    return bytesOf(s);
}

std::vector<uint8_t> noise(size_t size) {
    // The fixed seed gives the same bytes on each run, and random bytes leave a compressor almost
    // nothing to shorten.
    std::mt19937 rng(7);
    std::vector<uint8_t> v(size);
    for (auto& b : v) b = static_cast<uint8_t>(rng());
    return v;
}

TEST(DeflateTest, RoundTripsAtEveryLevel) {
    const std::vector<std::vector<uint8_t>> inputs = {{}, {0x42}, gameText(100000), noise(70000)};
    for (const auto& input : inputs) {
        // Levels 42 and -7 lie outside the usual 0 to 9 and must still produce a valid stream.
        for (int level : {0, 1, 6, 9, 42, -7}) {
            const auto packed = Deflate::deflate(input, level);
            // Even empty input packs to at least one byte, since a deflate stream needs a final
            // block.
            ASSERT_FALSE(packed.empty());
            for (bool strict : {false, true}) {
                const auto r = Deflate::inflate(packed, Deflate::DEFAULT_CAP, strict);
                ASSERT_TRUE(r.ok()) << r.error() << " size " << input.size() << " level " << level;
                EXPECT_EQ(r.value(), input);
            }
        }
    }
}

// The fast compressor writes the same raw format, stored blocks for what does
// not shrink, and still shrinks text.
TEST(DeflateTest, FastCompressorRoundTrips) {
    const std::vector<std::vector<uint8_t>> inputs = {
        {}, {0x42}, gameText(100000), noise(70000), gameText(3u << 20)};
    for (const auto& input : inputs) {
        const auto packed = Deflate::deflateFast(input);
        ASSERT_FALSE(packed.empty());
        const auto r = Deflate::inflate(packed, Deflate::DEFAULT_CAP, true);
        ASSERT_TRUE(r.ok()) << r.error() << " size " << input.size();
        EXPECT_EQ(r.value(), input);
    }
    // Guards against a compressor that round-trips by merely storing everything: text this
    // repetitive must shrink below a quarter.
    EXPECT_LT(Deflate::deflateFast(gameText(100000)).size(), 100000u / 4);
}

TEST(DeflateTest, StrictModeRefusesTrailingBytes) {
    const auto input = gameText(5000);
    auto packed = Deflate::deflate(input);
    // One byte after the final block is enough: the loose mode ignores it, the strict mode fails.
    packed.push_back(0);

    const auto loose = Deflate::inflate(packed, Deflate::DEFAULT_CAP, false);
    ASSERT_TRUE(loose.ok()) << loose.error();
    EXPECT_EQ(loose.value(), input);

    const auto strict = Deflate::inflate(packed, Deflate::DEFAULT_CAP, true);
    ASSERT_FALSE(strict.ok());
    EXPECT_EQ(strict.error(), "trailing bytes after deflate stream");
    EXPECT_EQ(strict.kind(), ErrorKind::Malformed);
}

TEST(DeflateTest, TruncatedStreamFailsInBothModes) {
    for (const auto& input : {gameText(50000), noise(20000)}) {
        const auto packed = Deflate::deflate(input);
        // The cuts cover no input at all, the first block's header, the middle and a single
        // missing byte. Each must report truncation, not a malformed stream, in both modes.
        for (size_t cut :
             {size_t{0}, size_t{1}, size_t{2}, packed.size() / 3, packed.size() / 2, packed.size() - 1}) {
            const std::span<const uint8_t> head(packed.data(), cut);
            for (bool strict : {false, true}) {
                const auto r = Deflate::inflate(head, Deflate::DEFAULT_CAP, strict);
                ASSERT_FALSE(r.ok()) << "cut at " << cut;
                EXPECT_EQ(r.error(), "truncated deflate stream") << "cut at " << cut;
                EXPECT_EQ(r.kind(), ErrorKind::Truncated) << "cut at " << cut;
            }
        }
    }
}

TEST(DeflateTest, CapIsInclusiveAndNeverExceeded) {
    const auto input = gameText(10000);
    const auto packed = Deflate::deflate(input);

    EXPECT_TRUE(Deflate::inflate(packed, input.size()).ok());
    EXPECT_TRUE(Deflate::inflate(packed, input.size(), true).ok());
    // With 10000 bytes of output a cap of 10000 passes and 9999 fails.
    const auto over = Deflate::inflate(packed, input.size() - 1);
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.error(), "inflated size exceeds cap");
    EXPECT_EQ(over.kind(), ErrorKind::OverCap);
    EXPECT_FALSE(Deflate::inflate(packed, 0).ok());

    // A cap of 0 still admits a stream that inflates to nothing.
    EXPECT_TRUE(Deflate::inflate(Deflate::deflate({}), 0, true).ok());

    // A small bomb: 16 MiB of zeros packs into a few kilobytes.
    const std::vector<uint8_t> zeros(16u << 20);
    const auto bomb = Deflate::deflate(zeros, 9);
    ASSERT_LT(bomb.size(), 100000u);
    // The cap of 1 MiB is far below the 16 MiB of output, so the small packed size must not let it
    // through.
    const auto r = Deflate::inflate(bomb, 1u << 20);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), "inflated size exceeds cap");
    EXPECT_EQ(r.kind(), ErrorKind::OverCap);
}

// The server link tells a compressed reply body from a plain one by trying a
// strict inflate, so plain bodies must not pass as streams.
TEST(DeflateTest, PlainBodiesAndGarbageAreNotStreams) {
    // Lengths are given explicitly because the texts contain zero bytes. In the second body 0x00
    // opens a stored block of length 2, but the next two bytes are not that length's complement.
    // In the third, the low three bits of 0x27 are 111, a final block of the reserved type.
    const std::vector<std::vector<uint8_t>> bodies = {
        {0x00, 0x01, 0x00, 0x01},
        bytesOf(std::string("\x00\x02\x00\x01[1,\"ok\",[3,4]]", 18)),
        bytesOf(std::string("\x27\x10\x00\x03{\"a\":1}", 11)),
        {0x07, 0xFF, 0xFF},  // reserved block type
        {0xFF},
    };
    for (const auto& body : bodies) {
        const auto r = Deflate::inflate(body, Deflate::DEFAULT_CAP, true);
        ASSERT_FALSE(r.ok()) << body.size();
        // The link breaks only over the cap; any other failure is a plain body.
        EXPECT_NE(r.kind(), ErrorKind::OverCap) << body.size();
    }
}

}  // namespace
}  // namespace rt
