#pragma once

#include <cstdint>

#include "runtime/value/Object.h"

// The price and time of raising a home building of one type to one level.
class BuildingAttrTableVO : public rt::Object {
public:
    int32_t type = 0;
    int32_t lv = 0;
    // Silver.
    int32_t prize = 0;
    // Seconds.
    int32_t time = 0;
};
