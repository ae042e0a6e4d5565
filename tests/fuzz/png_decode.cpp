// PNG images of atlases and icons; a decoded image must be whole and must
// survive our own encoder unchanged.
#include <cstdint>
#include <span>

#include "runtime/zip/Png.h"

namespace {
// A smaller pixel limit than the product's keeps a run fast.
constexpr int64_t MAX_PIXELS = 1 << 20;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto r = rt::Png::decode(std::span<const uint8_t>(data, size), MAX_PIXELS);
    if (!r.ok()) return 0;
    const rt::Image& img = r.value();
    if (img.width <= 0 || img.height <= 0 || int64_t{img.width} * img.height > MAX_PIXELS) __builtin_trap();
    if (img.bgra.size() != size_t(img.width) * size_t(img.height) * 4) __builtin_trap();

    const auto again = rt::Png::decode(rt::Png::encode(img), MAX_PIXELS);
    if (!again.ok() || again.value().bgra != img.bgra) __builtin_trap();
    return 0;
}
