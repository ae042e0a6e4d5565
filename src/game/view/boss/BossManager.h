#pragma once

// The world boss's scene and fight entry; listens for the end of the boss
// fight once that fight exists.
// stand-in: subsystem 8 (fights)
class BossManager {
public:
    static void init() {}
};
