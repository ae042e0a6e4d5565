/*
 * Decodes a PNG, settles the texture format, encodes the pixels as a single level and wraps that
 * in the container; a failed decode ends it early.
 */
#include "texpack/TexturePacker.h"

#include <algorithm>
#include <string>

#include "runtime/gpu/DxtEncoder.h"
#include "runtime/gpu/TextureContainer.h"
#include "runtime/zip/Png.h"

namespace texpack {

using rt::gpu::TextureContainer;
using rt::gpu::TextureFormat;

rt::Result<std::vector<uint8_t>> TexturePacker::pack(std::span<const uint8_t> png,
                                                     std::optional<TextureFormat> format) {
    using R = rt::Result<std::vector<uint8_t>>;
    // Computed in 64 bits so that side * side cannot overflow an int.
    const int64_t side = int64_t{1} << TextureContainer::MAX_LOG2_SIZE;
    rt::Result<rt::Image> image = rt::Png::decode(png, side * side);
    if (!image) return R::failure(image);
    const rt::Image& img = image.value();
    if (!format) {
        bool opaque = true;
        // Alpha is each pixel's fourth byte, at 3, 7, 11 and so on; the first one below 255 ends
        // the scan and selects CompressedAlpha.
        for (size_t i = 3; i < img.bgra.size() && opaque; i += 4) opaque = img.bgra[i] == 255;
        format = opaque ? TextureFormat::Compressed : TextureFormat::CompressedAlpha;
    }
    std::vector<uint8_t> level0 = rt::gpu::DxtEncoder::encode(*format, img.bgra, img.width, img.height);
    return TextureContainer::write(*format, img.width, img.height, level0);
}

}  // namespace texpack
