#pragma once

#include <memory>
#include <unordered_map>

class RegVO;

// The player's own home region. So far the building levels the item tooltip
// reads; the region record comes with the home economy, which fills them.
// stand-in: subsystem 15 (home economy)
class MyRegData {
public:
    // The player's own region record once the home model has it; the
    // region cache takes it from here instead of asking the server.
    static inline std::shared_ptr<RegVO> regVO;

    // Home building type -> its level.
    static inline std::unordered_map<int, int> buildingLv;

    // 0 when the player has no such building.
    static int getBuildingLv(int buildingType) {
        auto found = buildingLv.find(buildingType);
        return found == buildingLv.end() ? 0 : found->second;
    }
};
