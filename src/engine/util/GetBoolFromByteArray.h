#pragma once

#include <cstdint>

#include "runtime/value/ByteArray.h"
#include "runtime/value/Value.h"

// Point lookups in bit masks: whether a touch hits a GPU sprite (its
// texture's click mask) and whether a point of the world map is walkable or
// fades a role standing there (the map's walk and transparency masks).
//
// A mask is the array [width, height, bytes]: width x height bits, row after
// row from the top, bit n in bit (n % 8) of byte (n / 8), least significant
// first. Masks come with textures and map data from outside, so a lookup
// never reads outside the bytes: anything beyond them, and any mask that is
// not of this form, reads as clear.
//
// Both lookups allocate nothing; the world scene asks them for every step.
class GetBoolFromByteArray {
public:
    // A mask's three fields read once, for callers that look up the same
    // mask many times (the walk tests of a path search). It points into the
    // mask's bytes, so the mask value must outlive it.
    struct Mask {
        int64_t width = 0;
        int64_t height = 0;
        const rt::ByteArray* bytes = nullptr;

        Mask() = default;
        explicit Mask(const rt::Value& mask)
            : width(mask[0].toInt()), height(mask[1].toInt()), bytes(mask[2].asBytes()) {}

        // The cell rule above on whole cell numbers.
        bool at(int64_t x, int64_t y) const {
            if (!bytes || width <= 0 || height <= 0) return false;
            const int64_t n = clamp(y, height) * width + clamp(x, width);
            if (n < 0) return false;
            const uint64_t byte = static_cast<uint64_t>(n) >> 3;
            if (byte >= bytes->length()) return false;
            return (bytes->data()[byte] >> (n & 7)) & 1;
        }

    private:
        static int64_t clamp(int64_t v, int64_t size) {
            if (v < 1) return 1;
            if (v > size - 1) return size - 2;
            return v - 1;
        }
    };

    // The bit at (x, y), coordinates cut toward zero. In-range inputs 1 to
    // width - 1 read the column to their left; inputs below 1 read column 1
    // and inputs from width on read column width - 2 (rows alike), which is
    // how the masks were made.
    static bool decodeByteArray(const rt::Value& mask, double x, double y);
    // The lookup at four times the mask's resolution, for world pixels: a set
    // cell is walkable only towards set neighbours, so paths get rounded
    // corners instead of the cells' square steps.
    static bool decodeByteArraySmooth(const rt::Value& mask, double x, double y);
    static bool decodeByteArraySmooth(const Mask& mask, int32_t px, int32_t py);
};
