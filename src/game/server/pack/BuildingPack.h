#pragma once

#include <string_view>

#include "game/server/PackConfig.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"

// stand-in: subsystem 6 (world scene)
// Message 1004, the world's buildings. So far only the home building's
// level-up request; its decoding and registration come with the world scene,
// whose replies arrive as "pack_building_recv" followed by the type.
class BuildingPack {
public:
    static constexpr std::string_view RECV_EVENT = "pack_building_recv";
    static constexpr int UP_LV = 3;

    static void upLv(int type) {
        ServerManager::send(PackConfig::BUILDING, UP_LV, PackUtil::dataToJsonByte(type));
    }
};
