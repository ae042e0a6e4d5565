#pragma once

#include <cstdint>

// The busy indicator of the elder's requests (accept, refresh, finish now):
// held until the server's answer, and let go after TIME_OUT_MS at the
// latest (logged), so a lost answer cannot leave the window blocked.
class ElderBusy {
public:
    static constexpr double TIME_OUT_MS = 15000;

    static void hold();
    static void release();
    static bool isHeld() { return held_; }
    static void reset();

private:
    static inline bool held_ = false;
    static inline uint64_t timer_ = 0;
};
