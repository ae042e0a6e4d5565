#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/server/IPack.h"
#include "runtime/display/Point.h"

namespace rt {
class ByteArray;
}

// Message 1000: where everyone stands. The client reports its role's trail
// and asks to change scene; the server moves other players and wild NPCs in
// and out of view and places the player's own role.
//
// Every reply is JSON and is announced as "pack_location_recv_update" + type
// with the parsed value; an empty body (the go-home answer carries none)
// is announced with null. The models that listen check the payload's form.
class LocationPack : public IPack {
public:
    static constexpr EventName RECV_EVENT = "pack_location_recv_update";
    // The reply event of one message type: RECV_EVENT and the type.
    static std::string eventOf(int type);

    static constexpr int UPDATE = 1;
    static constexpr int DEl = 2;
    static constexpr int SELF = 3;
    static constexpr int FIRST_UPDATE = 11;
    static constexpr int GO_HOME = 100;
    static constexpr int TP = 101;
    static constexpr int LEAGUE_STATION = 102;
    static constexpr int LEAGUE_STATION_EXIT = 104;
    static constexpr int LEAGUE_FIGHT_STATION = 105;
    static constexpr int LEAGUE_FIGHT_ROLE_STATE_UPDATE = 106;
    static constexpr int LEAGUE_FIGHT_STATION_EXIT = 107;
    static constexpr int GO_BOSS_SCENE = 108;
    static constexpr int BOSS_SCENE_EXIT = 109;
    static constexpr int ADD_WILD = 1000;
    static constexpr int DEL_WILD = 1001;

    // The position report: the trail, goal first, in whole world pixels.
    static void sendData(const std::vector<rt::Point>& points);
    static void goHome();
    static void enterIntoLeague();
    static void enterLeagueFight();
    static void enterBossScene(int type);

    static void recvData(int type, rt::ByteArray& payload);
};
