/*
 * Encodes sample data with liblzma and decodes it with LzmaDecoder, whole and in pieces. The
 * encoders produce both stream forms, one with an end marker and one with a declared size, and
 * most tests run over both. Input goes through feed, whose last flag says that no more will come;
 * only then does missing data become an error. Output goes to a vector or to a sink callback, and
 * the remaining tests cover the output cap, oversized header claims and the state after an end or
 * a failure.
 */
#include "runtime/zip/LzmaDecoder.h"

#include <gtest/gtest.h>
#include <lzma.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>

namespace rt {
namespace {

// Builds just over 100000 bytes of repetitive markup followed by 8000 random ones, so the stream
// has both long matches and stretches that hardly compress. The fixed seed makes each call return
// the same bytes.
std::vector<uint8_t> sample() {
    std::string s;
    std::mt19937 rng(3);
    for (int i = 0; s.size() < 100000; ++i) {
        s += "<SubTexture name=\"role_" + std::to_string(i) + "\" x=\"" + std::to_string(rng() % 1024) +
             "\" y=\"" + std::to_string(rng() % 1024) + "\" sound=\"攻击\"/>\n";
    }
    std::vector<uint8_t> v(s.begin(), s.end());
    for (int i = 0; i < 8000; ++i) v.push_back(static_cast<uint8_t>(rng()));
    return v;
}

// Takes an initialized encoder, runs it to the end and frees it, so the caller must not use strm
// afterwards.
std::vector<uint8_t> runEncoder(lzma_stream& strm, const std::vector<uint8_t>& data) {
    // Half again the input plus 4096 bytes leaves room for data that grows, because the single
    // lzma_code call must reach the end of the stream.
    std::vector<uint8_t> out(data.size() + data.size() / 2 + 4096);
    strm.next_in = data.data();
    strm.avail_in = data.size();
    strm.next_out = out.data();
    strm.avail_out = out.size();
    EXPECT_EQ(lzma_code(&strm, LZMA_FINISH), LZMA_STREAM_END);
    // avail_out now holds the unused space, so the difference is what was written.
    out.resize(out.size() - strm.avail_out);
    lzma_end(&strm);
    return out;
}

// liblzma's own LZMA-alone writer: unknown size and an end marker.
std::vector<uint8_t> aloneWithMarker(const std::vector<uint8_t>& data) {
    lzma_options_lzma opt;
    lzma_lzma_preset(&opt, 2);
    opt.dict_size = 1u << 20;
    lzma_stream strm = LZMA_STREAM_INIT;
    EXPECT_EQ(lzma_alone_encoder(&strm, &opt), LZMA_OK);
    return runEncoder(strm, data);
}

// The layout packers usually write: the real size and no end marker.
std::vector<uint8_t> aloneWithSize(const std::vector<uint8_t>& data) {
    lzma_options_lzma opt;
    lzma_lzma_preset(&opt, 2);
    opt.dict_size = 1u << 20;
    // Clearing the flags keeps the encoder from writing an end marker, leaving the declared size
    // as the only sign of where the data ends.
    opt.ext_flags = 0;
    // The entry with LZMA_VLI_UNKNOWN ends the filter list.
    lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &opt}, {LZMA_VLI_UNKNOWN, nullptr}};
    lzma_stream strm = LZMA_STREAM_INIT;
    EXPECT_EQ(lzma_raw_encoder(&strm, filters), LZMA_OK);
    const auto body = runEncoder(strm, data);

    std::vector<uint8_t> out;
    // The raw encoder writes no header, so the 13 bytes are built here: one of properties, four of
    // dictionary size and eight of data size, both little-endian. With lc 3, lp 0 and pb 2 the
    // first byte is (2 * 5 + 0) * 9 + 3 = 93.
    out.push_back(static_cast<uint8_t>((opt.pb * 5 + opt.lp) * 9 + opt.lc));
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(opt.dict_size >> (8 * i)));
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(uint64_t{data.size()} >> (8 * i)));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Overwrites the size field, bytes 5 to 12, so the stream must hold at least the 13-byte header.
// The compressed data is left alone, which is how the tests make the two disagree.
void setDeclaredSize(std::vector<uint8_t>& stream, uint64_t size) {
    for (int i = 0; i < 8; ++i) stream[5 + i] = static_cast<uint8_t>(size >> (8 * i));
}

// Holds the result of the last feed made and all output up to it. The result starts as a success
// that is not yet finished, which is what empty input leaves.
struct Chunked {
    Result<bool> result = Result<bool>::success(false);
    std::vector<uint8_t> out;
};

// Feeds the input piece by piece to one decoder; chunk must be above 0 or the loop would not
// advance. With markLast false the decoder is never told that the input has ended.
Chunked decodeInChunks(const std::vector<uint8_t>& input, size_t chunk, bool markLast = true,
                       size_t cap = LzmaDecoder::DEFAULT_CAP) {
    LzmaDecoder decoder(cap);
    Chunked c;
    for (size_t at = 0; at < input.size(); at += chunk) {
        const size_t n = std::min(chunk, input.size() - at);
        const bool last = markLast && at + n == input.size();
        c.result = decoder.feed(std::span(input).subspan(at, n), c.out, last);
        // Stops at a failure, or when the decoder reports the end before the last piece; the rest
        // is then not fed.
        if (!c.result.ok() || (c.result.value() && !last)) break;
    }
    return c;
}

TEST(LzmaDecoderTest, WholeAndChunkedDecodeAlike) {
    const auto data = sample();
    for (const auto& packed : {aloneWithMarker(data), aloneWithSize(data)}) {
        const auto whole = LzmaDecoder::decode(packed);
        ASSERT_TRUE(whole.ok()) << whole.error();
        EXPECT_EQ(whole.value(), data);
        // Pieces of 1 and 7 bytes split even the 13-byte header, so the decoder has to keep
        // partial fields between calls.
        for (size_t chunk : {1, 7, 4096}) {
            const auto c = decodeInChunks(packed, chunk);
            ASSERT_TRUE(c.result.ok()) << c.result.error() << " chunk " << chunk;
            EXPECT_TRUE(c.result.value());
            EXPECT_EQ(c.out, data) << "chunk " << chunk;
        }
    }
}

TEST(LzmaDecoderTest, LastFeedConfirmsTheEnd) {
    const auto data = sample();
    for (const auto& packed : {aloneWithMarker(data), aloneWithSize(data)}) {
        auto c = decodeInChunks(packed, 4096, false);
        ASSERT_TRUE(c.result.ok()) << c.result.error();
        // All input has been fed, yet the end is not confirmed without the last flag, because
        // further bytes could still follow.
        EXPECT_FALSE(c.result.value());
        EXPECT_LE(c.out.size(), data.size());

        LzmaDecoder decoder;
        std::vector<uint8_t> out;
        ASSERT_TRUE(decoder.feed(packed, out).ok());
        // An empty final feed is enough to confirm the end, for callers that learn of it only
        // after passing on the last bytes.
        const auto r = decoder.feed({}, out, true);
        ASSERT_TRUE(r.ok()) << r.error();
        EXPECT_TRUE(r.value());
        EXPECT_EQ(out, data);
    }
}

TEST(LzmaDecoderTest, DeclaredSizeMustMatchTheData) {
    const auto data = sample();
    auto longer = aloneWithSize(data);
    setDeclaredSize(longer, data.size() + 1);
    auto shorter = aloneWithSize(data);
    setDeclaredSize(shorter, data.size() - 1);
    auto markerShort = aloneWithMarker(data);
    setDeclaredSize(markerShort, data.size() - 1);
    // Declaring one byte too many leaves the data short, and one too few leaves data or a marker
    // beyond the declared end. The 7-byte pieces check that chunking does not hide the mismatch.
    for (const auto& bad : {longer, shorter, markerShort}) {
        EXPECT_FALSE(LzmaDecoder::decode(bad).ok());
        EXPECT_FALSE(decodeInChunks(bad, 7).result.ok());
    }

    // The exact size followed by an end marker is a form some packers write;
    // it must decode wherever a chunk boundary cuts the marker.
    auto markerExact = aloneWithMarker(data);
    setDeclaredSize(markerExact, data.size());
    const auto r = LzmaDecoder::decode(markerExact);
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(r.value(), data);
    // Cuts at each of the last 24 positions, so that the boundary passes through the closing
    // bytes. Both parts are non-empty, as split stays below the full size.
    for (size_t split = markerExact.size() - 24; split < markerExact.size(); ++split) {
        LzmaDecoder decoder;
        std::vector<uint8_t> out;
        const std::span<const uint8_t> all(markerExact);
        ASSERT_TRUE(decoder.feed(all.first(split), out).ok());
        const auto rest = decoder.feed(all.subspan(split), out, true);
        ASSERT_TRUE(rest.ok()) << rest.error() << " split at " << split;
        EXPECT_EQ(out, data);
    }
}

TEST(LzmaDecoderTest, TruncatedInputFailsOnceDeclaredFinished) {
    const auto data = sample();
    for (const auto& packed : {aloneWithMarker(data), aloneWithSize(data)}) {
        // The cuts at 0, 4 and 12 fall inside the header, 13 is the header alone, and 20 leaves a
        // few bytes of data.
        for (size_t cut : {size_t{0}, size_t{4}, size_t{12}, size_t{13}, size_t{20}, packed.size() / 2,
                           packed.size() - 1}) {
            const std::vector<uint8_t> head(packed.begin(), packed.begin() + cut);
            const auto whole = LzmaDecoder::decode(head);
            ASSERT_FALSE(whole.ok()) << "cut at " << cut;
            EXPECT_EQ(whole.error(), "truncated lzma stream") << "cut at " << cut;
            EXPECT_EQ(whole.kind(), ErrorKind::Truncated) << "cut at " << cut;

            LzmaDecoder decoder;
            std::vector<uint8_t> out;
            const auto partial = decoder.feed(head, out);
            // The same bytes are no error while more may come; only the empty final feed turns
            // them into one.
            ASSERT_TRUE(partial.ok()) << partial.error();
            EXPECT_FALSE(partial.value());
            EXPECT_FALSE(decoder.feed({}, out, true).ok());
            // Output delivered before the failure must be a correct beginning of the data, since a
            // streaming caller has already received it.
            EXPECT_EQ(std::vector<uint8_t>(data.begin(), data.begin() + out.size()), out);
        }
    }
}

TEST(LzmaDecoderTest, OutputCapIsInclusive) {
    const auto data = sample();
    const auto packed = aloneWithMarker(data);
    EXPECT_TRUE(LzmaDecoder::decode(packed, data.size()).ok());
    const auto over = LzmaDecoder::decode(packed, data.size() - 1);
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.error(), "lzma output exceeds cap");
    EXPECT_EQ(over.kind(), ErrorKind::OverCap);
    const auto chunked = decodeInChunks(packed, 4096, true, data.size() - 1);
    ASSERT_FALSE(chunked.result.ok());
    EXPECT_EQ(chunked.result.kind(), ErrorKind::OverCap);
    // A chunked decode delivers output right up to the cap before it fails, and not a byte beyond.
    EXPECT_EQ(chunked.out.size(), data.size() - 1);
}

TEST(LzmaDecoderTest, HugeClaimsAreNotAllocated) {
    // 4 GiB declared in a 20-byte input, then the same with a 4 GiB dictionary.
    std::vector<uint8_t> bomb = aloneWithSize(sample());
    // Twenty bytes are the 13-byte header and 7 of data, far too few for the size claimed.
    bomb.resize(20);
    setDeclaredSize(bomb, uint64_t{4} << 30);
    LzmaDecoder decoder;
    std::vector<uint8_t> out;
    const auto r = decoder.feed(bomb, out);
    ASSERT_TRUE(r.ok()) << r.error();
    // The buffer must grow with the output produced, not with the declared size, so it stays
    // within 1 MiB here.
    EXPECT_LE(out.capacity(), size_t{1} << 20);
    EXPECT_FALSE(decoder.feed({}, out, true).ok());

    // Bytes 1 to 4 are the dictionary size. At 0xFFFFFFFF it is refused for its memory, and that
    // error is reported rather than the truncation.
    for (int i = 1; i < 5; ++i) bomb[i] = 0xFF;
    const auto dict = LzmaDecoder::decode(bomb);
    ASSERT_FALSE(dict.ok());
    EXPECT_EQ(dict.error(), "lzma dictionary exceeds memory limit");
    EXPECT_EQ(dict.kind(), ErrorKind::OverCap);
}

TEST(LzmaDecoderTest, FailuresAndTheEndAreSticky) {
    const std::vector<uint8_t> data = {'a', 'b', 'c'};
    auto packed = aloneWithMarker(data);
    packed.push_back(0);
    const auto trailing = LzmaDecoder::decode(packed);
    ASSERT_FALSE(trailing.ok());
    EXPECT_EQ(trailing.error(), "data after end of lzma stream");
    EXPECT_EQ(trailing.kind(), ErrorKind::Malformed);

    packed.pop_back();
    LzmaDecoder decoder;
    std::vector<uint8_t> out;
    ASSERT_TRUE(decoder.feed(packed, out, true).value());
    EXPECT_TRUE(decoder.done());
    EXPECT_EQ(decoder.produced(), 3u);
    // Once done, an empty feed repeats the success, but any further data is a failure that then
    // stays, as the next two checks show.
    EXPECT_TRUE(decoder.feed({}, out, true).value());
    EXPECT_FALSE(decoder.feed(data, out).ok());
    // A repeated failure keeps the first one's kind.
    EXPECT_EQ(decoder.feed({}, out).kind(), ErrorKind::Malformed);
    // The rejected bytes must not have added to the output.
    EXPECT_EQ(out, data);

    // 0xE1 is 225, one above the largest valid properties byte, (4 * 5 + 4) * 9 + 8 = 224, so the
    // header is rejected at its first byte.
    std::vector<uint8_t> garbage(64, 0xE1);
    const auto props = LzmaDecoder::decode(garbage);
    ASSERT_FALSE(props.ok());
    EXPECT_EQ(props.kind(), ErrorKind::Malformed);
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

// Output comes to a sink in pieces no larger than CHUNK that join to the
// whole, whatever the input pieces; a sink that refuses stops the stream.
TEST(LzmaDecoderSinkTest, OutputComesInBoundedPiecesAndARefusalStops) {
    std::vector<uint8_t> data;
    // The sample repeats until it is long enough. Three full chunks plus 12345 bytes need at least
    // four pieces of output, the last of them possibly shorter.
    while (data.size() < 3 * LzmaDecoder::CHUNK + 12345) {
        auto more = sample();
        data.insert(data.end(), more.begin(), more.end());
    }
    data.resize(3 * LzmaDecoder::CHUNK + 12345);
    for (const auto& packed : {aloneWithMarker(data), aloneWithSize(data)}) {
        // The largest input piece is the whole stream, so a single feed must split its output by
        // itself.
        for (size_t inputPiece : {size_t{100}, size_t{1} << 20, packed.size()}) {
            SCOPED_TRACE(inputPiece);
            LzmaDecoder decoder;
            std::vector<uint8_t> joined;
            size_t largest = 0;
            auto sink = [&](std::span<const uint8_t> piece) {
                // The largest piece is recorded and checked after decoding, and joining the pieces
                // in order must restore the data.
                largest = std::max(largest, piece.size());
                joined.insert(joined.end(), piece.begin(), piece.end());
                return true;
            };
            Result<bool> r = Result<bool>::success(false);
            for (size_t at = 0; at < packed.size(); at += inputPiece) {
                const size_t n = std::min(inputPiece, packed.size() - at);
                r = decoder.feed(std::span(packed).subspan(at, n), sink, at + n == packed.size());
                ASSERT_TRUE(r.ok()) << r.error();
            }
            EXPECT_TRUE(r.value());
            EXPECT_LE(largest, LzmaDecoder::CHUNK);
            EXPECT_TRUE(joined == data);
        }
        LzmaDecoder refused;
        int pieces = 0;
        // The sink accepts the first piece and refuses the second. The count staying at 2 shows
        // that it is not called again after refusing, although more output remains.
        auto r = refused.feed(
            packed, [&](std::span<const uint8_t>) { return ++pieces < 2; }, true);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(pieces, 2);
    }
}

}  // namespace
}  // namespace rt
