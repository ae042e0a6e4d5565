#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/value/Result.h"

namespace rt {

// Raw DEFLATE (no zlib or gzip header), the runtime's "deflate" compression.
class Deflate {
public:
    static constexpr size_t DEFAULT_CAP = 64u << 20;

    // Inflates a raw stream. Output beyond maxOutput is an error, never an
    // allocation. In strict mode the stream must end exactly at the end of the
    // input; otherwise bytes after the stream's end are ignored.
    static Result<std::vector<uint8_t>> inflate(std::span<const uint8_t> input,
                                                size_t maxOutput = DEFAULT_CAP, bool strict = false);
    static std::vector<uint8_t> deflate(std::span<const uint8_t> input, int level = 6);
    // The cheapest compression that still shrinks text several times over:
    // ISA-L's level 0, for buffers compressed on a busy path (every table a
    // login fetches), where the time counts and the size hardly does. On
    // the tables' JSON its output is about 1.6 times level 1's (an eighth
    // of the text rather than a fourteenth) in two thirds of the time.
    // Same raw format.
    static std::vector<uint8_t> deflateFast(std::span<const uint8_t> input);
};

}  // namespace rt
