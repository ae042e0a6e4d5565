#pragma once

#include <map>
#include <memory>

#include "game/data/table/tableVO/BuildingAttrTableVO.h"

// stand-in: subsystem 6 (world scene)
// The level-up steps of the home buildings by type, then level. So far only
// the lookup the level-up test reads; the table's fetch comes with the world
// scene.
class BuildingAttrTable {
public:
    static inline std::map<int, std::map<int, std::shared_ptr<BuildingAttrTableVO>>> data;

    // Null for a step that does not exist (the building is at its top).
    static std::shared_ptr<BuildingAttrTableVO> getVO(int type, int lv) {
        auto kind = data.find(type);
        if (kind == data.end()) return nullptr;
        auto row = kind->second.find(lv);
        return row == kind->second.end() ? nullptr : row->second;
    }
};
