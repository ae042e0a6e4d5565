#pragma once

#include <cstdint>
#include <vector>

#include "engine/util/GetBoolFromByteArray.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// One map of the map table: the layout shared by every world region of one
// owner sect, or the guild map, or the boss map.
//
// The walk and cover masks are the table's own [width, height, bytes] values,
// read in place by GetBoolFromByteArray; a mask that was missing or malformed
// in the table is an empty array, which reads as clear everywhere.
class MapTableVO : public rt::Object {
public:
    // One building cell of the layout. World layouts count cells from the
    // cell of the region's top-left corner and depth within the region; the
    // guild and boss maps are absolute.
    struct BuildingCell {
        int32_t x = 0;
        int32_t y = 0;
        int32_t id = 0;
        bool reverse = false;
        int32_t index = 0;
    };

    std::vector<BuildingCell> building;
    rt::Value walk = rt::Value::array();
    rt::Value alpha = rt::Value::array();
    // The two masks' fields, read once by the table reader for the walk
    // tests; they point into walk and alpha, which are never replaced.
    GetBoolFromByteArray::Mask walkMask;
    GetBoolFromByteArray::Mask alphaMask;
    // Carried by every entry; nothing reads them.
    rt::Value centerX;
    rt::Value centerY;
    rt::Value initX;
    rt::Value initY;
};
