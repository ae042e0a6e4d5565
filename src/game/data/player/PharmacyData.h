#pragma once

#include "game/data/table/tableVO/ItemTableVO.h"

// The model of the pharmacy. So far the recipe test the item tooltip asks;
// a recipe never counts as learned, so its use stays offered.
// stand-in: subsystem 15 (home economy)
class PharmacyData {
public:
    static bool isLearn(const ItemTableVO& /*row*/) { return false; }
};
