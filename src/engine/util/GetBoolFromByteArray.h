#pragma once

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
    // The bit at (x, y), coordinates cut toward zero. In-range inputs 1 to
    // width - 1 read the column to their left; inputs below 1 read column 1
    // and inputs from width on read column width - 2 (rows alike), which is
    // how the masks were made.
    static bool decodeByteArray(const rt::Value& mask, double x, double y);
    // The lookup at four times the mask's resolution, for world pixels: a set
    // cell is walkable only towards set neighbours, so paths get rounded
    // corners instead of the cells' square steps.
    static bool decodeByteArraySmooth(const rt::Value& mask, double x, double y);
};
