#pragma once

#include <memory>
#include <unordered_map>

#include "game/data/table/tableVO/MateEquipTableVO.h"

// The partner-equipment rows by id. So far only the map; its versioned fetch
// comes with partner equipment.
// stand-in: subsystem 13 (partner equipment and traits)
class MateEquipTable {
public:
    static inline std::unordered_map<int, std::shared_ptr<MateEquipTableVO>> dataById;
};
