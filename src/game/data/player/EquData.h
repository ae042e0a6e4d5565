#pragma once

#include <memory>
#include <vector>

#include "engine/util/StandIn.h"
#include "game/data/vo/EquVO.h"

// The model of the player's equipment. So far what the item tooltip calls:
// whether a kind is owned, and the wear and take-off entry points, which the
// equipment model fills in with its requests.
// stand-in: subsystem 11 (equipment and smithy)
class EquData {
public:
    // Every owned piece, worn or in the bag.
    static inline std::vector<std::shared_ptr<EquVO>> equList;

    static bool checkEquHasOwned(int tableId) {
        for (const auto& equ : equList)
            if (equ && equ->tableId == tableId) return true;
        return false;
    }
    static void wearEqu(const std::shared_ptr<EquVO>& /*equ*/) { StandIn::reached("EquData::wearEqu"); }
    static void unloadEqu(const std::shared_ptr<EquVO>& /*equ*/) { StandIn::reached("EquData::unloadEqu"); }
};
