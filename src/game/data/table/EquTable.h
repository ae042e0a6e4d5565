#pragma once

#include <memory>
#include <unordered_map>

#include "game/data/table/tableVO/EquTableVO.h"

// The equipment kinds by table id. So far only the map; its versioned fetch
// comes with the equipment tables.
// stand-in: subsystem 11 (equipment and smithy)
class EquTable {
public:
    static inline std::unordered_map<int, std::shared_ptr<EquTableVO>> data;
};
