#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/value/Object.h"

// The fixed spots of a region layout, one row per owner sect, in region
// pixels: the mine, and the places where wild NPCs stand.
class RegInfoTableVO : public rt::Object {
public:
    int32_t id = 0;
    int32_t initX = 0;
    int32_t initY = 0;
    int32_t mineX = 0;
    int32_t mineY = 0;
    int32_t mineDir = 0;
    // In table order, each spot the texts of its x and y as the table wrote
    // them (a spot without a comma holds one text).
    std::vector<std::vector<std::string>> wild;
};
