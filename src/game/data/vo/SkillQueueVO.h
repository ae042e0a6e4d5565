#pragma once

#include <cstdint>

#include "runtime/value/Value.h"

// The skill queue: the waiting time after a martial skill was raised. Free
// (isCan) only once its time is strictly past.
class SkillQueueVO {
public:
    int32_t needTime = 0;
    bool isOpen = false;
    uint32_t startTime = 0;
    bool isCan = false;

    // The skill row, [needTime, isOpen, startTime], already checked.
    void serverDataToVO(const rt::Value& row);
};
