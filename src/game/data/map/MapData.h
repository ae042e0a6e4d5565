#pragma once

// stand-in: subsystem 6 (world scene)
// The map's state, as far as the task events read it.
class MapData {
public:
    // 0 the world; other values are the guild scene, the world boss and
    // the like.
    static inline int state = 0;
    // The map's centre point, in world pixels.
    static inline int centerX = 0;
    static inline int centerY = 0;
};
