#pragma once

#include <cstdint>
#include <vector>

namespace rt {

// A decoded bitmap as textures take it: rows top to bottom, no padding
// (stride width * 4), each pixel the bytes B, G, R, A with straight (not
// premultiplied) alpha. An image with no pixels has width and height 0.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bgra;
};

}  // namespace rt
