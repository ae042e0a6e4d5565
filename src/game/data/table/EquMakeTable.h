#pragma once

#include <memory>
#include <unordered_map>

#include "game/data/table/tableVO/EquMakeTableVO.h"

// The weapon recipes by drawing item id. So far only the map; its fetch
// comes with the smithy.
// stand-in: subsystem 11 (equipment and smithy)
class EquMakeTable {
public:
    static inline std::unordered_map<int, std::shared_ptr<EquMakeTableVO>> data;
};
