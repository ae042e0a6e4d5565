#pragma once

#include "runtime/value/Value.h"

// Small number helpers: a random whole number in a range (from the runtime's
// random source, so tests can seed it) and the count of values in a dynamic
// container.
class Arithmetic {
public:
    // floor(r * (max - min + 1)) + min, r in [0, 1): for whole min <= max a
    // whole number from min to max, both included.
    static double randRange(double min, double max);
    // Fields of an object, or elements of an array that are set (holes left
    // unset do not count); 0 for anything else.
    static int getObjLength(const rt::Value& container);
};
