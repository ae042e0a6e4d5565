#include "engine/util/GetBoolFromByteArray.h"

#include <cstdint>

#include "runtime/value/ByteArray.h"
#include "runtime/value/Conversions.h"

namespace {

// The mask's fields read once, so the smooth lookup's nine reads do not
// each go through the dynamic value.
struct Mask {
    int64_t width = 0;
    int64_t height = 0;
    const rt::ByteArray* bytes = nullptr;

    explicit Mask(const rt::Value& mask)
        : width(mask[0].toInt()), height(mask[1].toInt()), bytes(mask[2].asBytes()) {}

    static int64_t clamp(int64_t v, int64_t size) {
        if (v < 1) return 1;
        if (v > size - 1) return size - 2;
        return v - 1;
    }

    bool at(int64_t x, int64_t y) const {
        if (!bytes || width <= 0 || height <= 0) return false;
        const int64_t n = clamp(y, height) * width + clamp(x, width);
        if (n < 0) return false;
        const uint64_t byte = static_cast<uint64_t>(n) >> 3;
        if (byte >= bytes->length()) return false;
        return (bytes->data()[byte] >> (n & 7)) & 1;
    }
};

}  // namespace

bool GetBoolFromByteArray::decodeByteArray(const rt::Value& mask, double x, double y) {
    return Mask(mask).at(rt::numberToInt32(x), rt::numberToInt32(y));
}

bool GetBoolFromByteArray::decodeByteArraySmooth(const rt::Value& mask, double x, double y) {
    const Mask m(mask);
    const int32_t px = rt::numberToInt32(x);
    const int32_t py = rt::numberToInt32(y);
    const int64_t cx = px >> 2;
    const int64_t cy = py >> 2;
    if (!m.at(cx, cy)) return false;

    const bool nw = m.at(cx - 1, cy - 1), n = m.at(cx, cy - 1), ne = m.at(cx + 1, cy - 1);
    const bool w = m.at(cx - 1, cy), e = m.at(cx + 1, cy);
    const bool sw = m.at(cx - 1, cy + 1), s = m.at(cx, cy + 1), se = m.at(cx + 1, cy + 1);
    // Each corner of the cell is open when any cell around that corner is.
    const bool a = nw || n || w;
    const bool b = n || ne || e;
    const bool c = w || sw || s;
    const bool d = e || s || se;

    // Corners need their own group; pixels on an edge need both groups of
    // that edge; the four inner pixels go with their nearest corner.
    switch ((px & 3) + 4 * (py & 3)) {
        case 0:
            return a;
        case 1:
        case 2:
            return a && b;
        case 3:
            return b;
        case 4:
        case 8:
            return a && c;
        case 5:
            return a;
        case 6:
            return b;
        case 7:
        case 11:
            return b && d;
        case 9:
            return c;
        case 10:
            return d;
        case 12:
            return c;
        case 13:
        case 14:
            return c && d;
        default:
            return d;
    }
}
