#pragma once

#include <cstdint>
#include <vector>

#include "runtime/zip/Image.h"

namespace rt {

class DisplayObject;

// A picture of one display object as it stands on the stage, for tests and
// tools: drawn with its own transform, colour, filters and mask (not its
// ancestors' colour), on transparency, cut to the device pixels it covers.
// Straight-alpha BGRA; 0 by 0 when it draws nothing.
class DisplaySnapshot {
public:
    static constexpr long long MAX_PIXELS = 8192LL * 8192;

    static Image capture(const DisplayObject& object, double deviceScale = 1);
    // The same as PNG bytes; empty when it draws nothing.
    static std::vector<uint8_t> capturePng(const DisplayObject& object, double deviceScale = 1);
};

}  // namespace rt
