#pragma once

#include <cstdint>

#include "runtime/value/Value.h"

// One building queue as the server last sent it, refilled in place by each
// state message. A queue counts while its waiting time, from startTime
// (server seconds), has time left; a queue without the lock flag takes an
// upgrade even while it counts.
class BuildingQueueVO {
public:
    int32_t needTime = 0;
    bool isCan = false;
    bool isOpen = false;
    uint32_t startTime = 0;
    bool isNeedTiming = false;

    // A building row, [needTime, lock flag, isOpen, startTime], already
    // checked by the caller.
    void serverDataToVO(const rt::Value& row);
};
