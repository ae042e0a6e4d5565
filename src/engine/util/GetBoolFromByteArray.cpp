#include "engine/util/GetBoolFromByteArray.h"

#include <cstdint>

#include "runtime/value/ByteArray.h"
#include "runtime/value/Conversions.h"

using Mask = GetBoolFromByteArray::Mask;

bool GetBoolFromByteArray::decodeByteArray(const rt::Value& mask, double x, double y) {
    return Mask(mask).at(rt::numberToInt32(x), rt::numberToInt32(y));
}

bool GetBoolFromByteArray::decodeByteArraySmooth(const rt::Value& mask, double x, double y) {
    return decodeByteArraySmooth(Mask(mask), rt::numberToInt32(x), rt::numberToInt32(y));
}

bool GetBoolFromByteArray::decodeByteArraySmooth(const Mask& m, int32_t px, int32_t py) {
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
