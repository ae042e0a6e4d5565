#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "runtime/value/Result.h"

namespace rt {

// Decodes one LZMA-alone stream: 5 property bytes, the uncompressed size as a
// 64-bit little-endian number (all ones: unknown, and then the stream must end
// with an end marker), then the compressed data.
//
// The decoder takes its input in chunks and hands output on in pieces as it
// is produced, so a large part can be decoded over several frames and written
// out as it goes; decode() is the same for an input held whole. The declared size is
// never used to reserve memory: output grows with what the data yields and
// stops at the cap, and the dictionary that the header asks for is bounded by
// the memory limit. Once a feed has failed, every later feed fails the same way.
// Failures carry their kind: Malformed for data that is not a valid stream (or
// goes on after its end), Truncated for one cut short, OverCap for output past
// the cap or a dictionary past the memory limit.
//
//     LzmaDecoder decoder;
//     std::vector<uint8_t> out;
//     auto r = decoder.feed(chunk, out, isLastChunk);  // r.value(): stream ended
class LzmaDecoder {
public:
    static constexpr size_t DEFAULT_CAP = size_t{1} << 30;
    static constexpr uint64_t MEMORY_LIMIT = uint64_t{256} << 20;

    explicit LzmaDecoder(size_t maxOutput = DEFAULT_CAP, uint64_t memoryLimit = MEMORY_LIMIT);
    ~LzmaDecoder();
    LzmaDecoder(LzmaDecoder&&) noexcept;
    LzmaDecoder& operator=(LzmaDecoder&&) noexcept;

    // Decodes `input` and appends what it yields to `out`. The answer is true
    // once the stream has ended; `last` says no further input will come, so a
    // stream that has not ended by then is truncated. The end is confirmed by
    // the last feed (a few bytes are held back until then), so a caller that
    // knows where its input ends says so. Bytes after the stream's end are an
    // error: the declared size did not match the data.
    Result<bool> feed(std::span<const uint8_t> input, std::vector<uint8_t>& out, bool last = false);
    // The same, handing the output to sink in pieces of at most CHUNK bytes as
    // it comes, so a caller that writes it out holds no more than one piece.
    // A sink that answers false stops the decoding with a failure.
    using Sink = std::function<bool(std::span<const uint8_t>)>;
    Result<bool> feed(std::span<const uint8_t> input, const Sink& sink, bool last = false);
    static constexpr size_t CHUNK = size_t{1} << 20;

    bool done() const { return done_; }
    uint64_t produced() const { return produced_; }

    static Result<std::vector<uint8_t>> decode(std::span<const uint8_t> input, size_t maxOutput = DEFAULT_CAP,
                                               uint64_t memoryLimit = MEMORY_LIMIT);

private:
    struct Stream;

    Result<bool> run(std::span<const uint8_t> input, const Sink& sink, bool finish);
    bool flush(const Sink& sink);
    Result<bool> fail(ErrorKind kind, std::string error);

    std::unique_ptr<Stream> stream_;
    size_t maxOutput_;
    std::vector<uint8_t> pending_;
    // What liblzma writes into, handed to the sink whenever it fills.
    std::vector<uint8_t> chunk_;
    size_t filled_ = 0;
    uint64_t produced_ = 0;
    bool done_ = false;
    std::string error_;
    ErrorKind errorKind_ = ErrorKind::Failed;
};

}  // namespace rt
