#pragma once

// stand-in: subsystem 18 (PvP and activities)
// The escort mission window. So far the number of mission slots its skin
// holds, 0 until the window has been built.
class EscortFrame {
public:
    static inline int epLen = 0;
};
