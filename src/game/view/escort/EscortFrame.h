#pragma once

#include "game/data/escort/EscortData.h"

// stand-in: subsystem 18 (PvP and activities)
// The escort mission window. So far the number of mission slots its skin
// holds, 0 until the window has been built; the escort model holds it.
class EscortFrame {
public:
    static inline int& epLen = EscortData::epLen;
};
