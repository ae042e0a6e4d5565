#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "runtime/gpu/Types3D.h"
#include "runtime/value/Result.h"

namespace texpack {

// Packs a PNG into the GPU's texture container: DXT1 ("compressed") for
// opaque images, DXT5 ("compressedAlpha") for images with any transparency,
// unless a format is asked for. Sides must already be powers of two, since
// the container has no other sizes; the packer does not pad or scale, so the
// art's frame rectangles stay where they were drawn.
class TexturePacker {
public:
    static rt::Result<std::vector<uint8_t>> pack(std::span<const uint8_t> png,
                                                 std::optional<rt::gpu::TextureFormat> format = std::nullopt);
};

}  // namespace texpack
