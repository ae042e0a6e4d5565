// LZMA-alone parts, decoded whole and in chunks whose size the first two
// bytes choose; both ways must agree on the result.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/zip/LzmaDecoder.h"

namespace {
// Smaller than the product's limits so that a run stays fast; the paths taken
// are the same.
constexpr size_t CAP = 256u << 10;
constexpr uint64_t MEMORY = 8u << 20;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const size_t chunk = 1 + ((size_t{data[0]} << 8 | data[1]) % 4096);
    const std::span<const uint8_t> input(data + 2, size - 2);

    const auto whole = rt::LzmaDecoder::decode(input, CAP, MEMORY);

    rt::LzmaDecoder decoder(CAP, MEMORY);
    std::vector<uint8_t> out;
    bool ok = true;
    size_t at = 0;
    do {
        const size_t n = std::min(chunk, input.size() - at);
        const auto r = decoder.feed(input.subspan(at, n), out, at + n == input.size());
        ok = r.ok();
        at += n;
    } while (ok && at < input.size());

    if (ok != whole.ok()) __builtin_trap();
    if (ok && (out != whole.value() || !decoder.done())) __builtin_trap();
    if (out.size() > CAP) __builtin_trap();
    return 0;
}
