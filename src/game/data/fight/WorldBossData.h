#pragma once

#include <string_view>

#include "engine/event/EventManager.h"

// stand-in: subsystem 8 (fights)
// The world boss model. So far the wait for the start, during which a fence
// closes the top of the boss map, and the leaving of the boss screen.
class WorldBossData {
public:
    static constexpr std::string_view BOSS_OUT_FRAME = "boss_out_frame";

    static inline bool isWaiting = false;

    static void outFrame() { EventManager::dispatchEvent(BOSS_OUT_FRAME, true); }
};
