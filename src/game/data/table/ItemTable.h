#pragma once

#include <memory>
#include <unordered_map>

#include "game/data/table/tableVO/ItemTableVO.h"

// The item table: every item's static row by item id. So far only the map;
// its versioned fetch comes with the bag.
// stand-in: subsystem 10 (bag and items)
class ItemTable {
public:
    static inline std::unordered_map<int, std::shared_ptr<ItemTableVO>> data;
};
