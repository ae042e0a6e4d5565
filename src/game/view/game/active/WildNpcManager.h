#pragma once

#include <memory>

#include "game/data/map/MapWildNpcInfo.h"

// stand-in: subsystem 6 (world scene)
// The world's wild NPCs; so far the record of the monster whose dialog the
// player opened, which the world sets before it opens the dialog.
class WildNpcManager {
public:
    static inline std::shared_ptr<MapWildNpcInfo> currentInfo;
};
