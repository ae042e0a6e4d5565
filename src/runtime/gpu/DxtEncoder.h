#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/gpu/Types3D.h"

namespace rt::gpu {

// Makes DXT1 and DXT5 blocks from BGRA texels, for the texture packer and for
// test fixtures. A range fit: per block, the colour endpoints are the extremes
// of the texels along their principal axis and the alpha endpoints are the
// least and greatest alpha; each texel then takes the nearest palette entry
// as DxtDecoder decodes it. Quick and good enough for drawn art; it does not
// search for better endpoints.
//
// DXT1 blocks always use four colours (no transparent black), since the
// "compressed" format has no alpha; DXT5 alpha always uses eight values.
class DxtEncoder {
public:
    // Blocks for a width x height texture (see TextureContainer for their
    // order); empty unless bgra holds width x height texels. Texels outside
    // the image in partial edge blocks repeat the nearest edge texel.
    static std::vector<uint8_t> encode(TextureFormat format, std::span<const uint8_t> bgra, int width,
                                       int height);
};

}  // namespace rt::gpu
