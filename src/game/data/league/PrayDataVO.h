#pragma once

#include <memory>

#include "runtime/value/Value.h"

// One offer of the guild shrine, [type, zitype, gold, value]: a prayer
// (kind 1) earns the member contribution, incense (kind 2) adds guild wealth.
class PrayDataVO {
public:
    int type = 0;
    // Sent back in the offering request.
    int zitype = 0;
    // Price in gold ingots.
    int gold = 0;
    int value = 0;

    // Null for a value that is not four numbers.
    static std::shared_ptr<PrayDataVO> serverDataToVO(const rt::Value& arr);
};
