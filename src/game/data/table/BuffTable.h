#pragma once

#include <memory>
#include <unordered_map>

#include "game/data/table/tableVO/BuffTableVO.h"

// The buff table by buff id. So far only the map the buff drugs read; its
// fetch and reader come with the fights.
// stand-in: subsystem 8 (fights)
class BuffTable {
public:
    static inline std::unordered_map<int, std::shared_ptr<BuffTableVO>> data;

    // Null when the table has no such buff.
    static const BuffTableVO* getTableVO(int id) {
        auto found = data.find(id);
        return found == data.end() ? nullptr : found->second.get();
    }
};
