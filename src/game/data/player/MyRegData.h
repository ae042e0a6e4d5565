#pragma once

#include <unordered_map>

// The player's own home region. So far the building levels the item tooltip
// reads; the region record comes with the home economy, which fills them.
// stand-in: subsystem 15 (home economy)
class MyRegData {
public:
    // Home building type -> its level.
    static inline std::unordered_map<int, int> buildingLv;

    // 0 when the player has no such building.
    static int getBuildingLv(int buildingType) {
        auto found = buildingLv.find(buildingType);
        return found == buildingLv.end() ? 0 : found->second;
    }
};
