#pragma once

#include <cstdint>
#include <memory>

#include "game/data/table/tableVO/BuildingTableVO.h"
#include "runtime/value/Object.h"

class RegVO;

// One building, NPC stand, guardian animal or decoration on one cell of the
// isometric grid. The building grids of BuildingData own the records and
// rewrite them in place, so a view holding one sees new art after
// "building_data_update".
class BuildingVO : public rt::Object {
public:
    // World records count absolute world cells; guild and boss records the
    // cells of their map.
    int32_t x = 0;
    int32_t y = 0;
    // The art id, which names the atlas "building/" + id + ".xml"; 0 draws
    // nothing.
    int32_t id = 0;
    // Depth key against which roles sort by their y.
    int32_t index = 0;
    bool reverse = false;
    std::shared_ptr<BuildingTableVO> tableVO;
    // The region holding a world record; empty on the guild and boss maps.
    std::shared_ptr<RegVO> regVO;
    // The region's level of the building's type (world records).
    int32_t lv = 0;
};
