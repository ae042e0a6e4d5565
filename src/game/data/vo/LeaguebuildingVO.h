#pragma once

#include <memory>

#include "runtime/value/Value.h"

// One station building with its level, [type, lv]. In the lists made from the
// building table, level 0 stands for a building the guild has not built yet.
class LeaguebuildingVO {
public:
    int type = 0;
    int lv = 0;

    // Fills vo, or a new record when vo is null, and returns it; null, and vo
    // untouched, for a value that is not two numbers.
    static std::shared_ptr<LeaguebuildingVO> serverDataToVO(const rt::Value& arr,
                                                            std::shared_ptr<LeaguebuildingVO> vo = nullptr);
};
