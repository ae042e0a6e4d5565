#pragma once

#include <functional>
#include <memory>

#include "game/data/map/RegVO.h"

// The world regions' cache. So far only the travelling businessman's stall
// in the shared home region (0, 0), which the game clock shows and hides;
// the regions, their buildings and the location messages come with the world
// scene.
class RegData {
public:
    // Sets the stall (building type 14) of region (0, 0) to level 1 or 0 and
    // redraws it when that region is loaded. Until the world scene exists no
    // region is ever loaded, so there is nothing to change.
    static void showOrHideBusinessMan(bool /*b*/) {}

    // stand-in: subsystem 6 (world scene)
    // The region the player stands in; null until the world scene loads one.
    static inline std::shared_ptr<RegVO> currentReg;
    static std::shared_ptr<RegVO> getCurrentReg() { return currentReg; }
    // Asks for the teleport to the region of that owner (0: the public
    // region); callBack gets the server's result value. The world scene
    // sends the request; until then teleport is its hook.
    static inline std::function<void(int uid, std::function<void(int)> callBack)> teleport;
    static void transport(int uid, std::function<void(int)> callBack) {
        if (teleport) teleport(uid, std::move(callBack));
    }
};
