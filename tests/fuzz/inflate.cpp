// Raw DEFLATE from outside (server frames, update packs), in both modes and
// with a small cap, checking the two modes against each other.
#include <cstdint>
#include <span>

#include "runtime/zip/Deflate.h"

namespace {
constexpr size_t CAP = 64u << 10;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> input(data, size);
    const auto loose = rt::Deflate::inflate(input, CAP, false);
    const auto strict = rt::Deflate::inflate(input, CAP, true);

    if (strict.ok() && (!loose.ok() || loose.value() != strict.value())) __builtin_trap();
    if (!loose.ok()) return 0;
    const auto& out = loose.value();
    if (out.size() > CAP) __builtin_trap();
    if (!out.empty() && rt::Deflate::inflate(input, out.size() - 1).ok()) __builtin_trap();

    const auto again = rt::Deflate::inflate(rt::Deflate::deflate(out, 1), CAP, true);
    if (!again.ok() || again.value() != out) __builtin_trap();
    return 0;
}
