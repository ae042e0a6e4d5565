#pragma once

#include <cstdint>

// One lattice point met by the path search. Nodes live in the search's own
// pool and refer to each other by pool index (-1 for none), so a search makes
// no allocation once the pool has grown.
struct MyPoint {
    int32_t x = 0;
    int32_t y = 0;
    // The node this one was reached from; the start has none.
    int32_t parent = -1;
    // Neighbours in the open list, sorted by f.
    int32_t prev = -1;
    int32_t next = -1;
    int32_t f = 0;
    int32_t g = 0;
    int32_t h = 0;
    // Expanded already, or found blocked: never looked at again.
    bool isInClose = false;
    bool inOpen = false;
};
