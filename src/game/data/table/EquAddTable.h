#pragma once

#include <array>
#include <map>
#include <memory>

#include "game/data/table/tableVO/EquAddTableVO.h"

// The strengthening bonuses by (level, quality, main type, minor type). So
// far only the lookup; the table's fetch comes with the smithy.
// stand-in: subsystem 11 (equipment and smithy)
class EquAddTable {
public:
    using Key = std::array<int, 4>;
    static inline std::map<Key, std::shared_ptr<EquAddTableVO>> data;

    // Null when the table has no such row.
    static const EquAddTableVO* getEquAddTableVO(int addNum, int quality, int mainType, int minorType) {
        auto found = data.find({addNum, quality, mainType, minorType});
        return found == data.end() ? nullptr : found->second.get();
    }
};
