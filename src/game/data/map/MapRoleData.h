#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string_view>
#include <unordered_map>

#include "engine/event/EventName.h"
#include "game/data/map/MapRoleInfo.h"
#include "game/data/map/MapWildNpcInfo.h"
#include "runtime/value/Value.h"

// The other players and wild NPCs on the map, as the location messages
// (1000) report them, and the player's own position and the go-home request.
//
// Players are kept by uid, at most LIMIT at a time; a record's view appears
// when its summary has arrived ("add_map_role") and goes with "del_map_role".
// A teleport far from the camera (ADD_DISTANCE or more on an axis) drops the
// player instead of tracking it. NPCs are kept by world position and come
// and go with "add_map_npc" and "del_map_npc".
//
// Every message is checked whole before anything changes; one of the wrong
// form is dropped and logged with its type and field.
class MapRoleData {
public:
    static constexpr EventName ADD_MAP_ROLE = "add_map_role";
    static constexpr EventName DEL_MAP_ROLE = "del_map_role";
    static constexpr EventName MY_TP = "my_tp_map_role";
    static constexpr EventName ADD_MAP_NPC = "add_map_npc";
    static constexpr EventName DEL_MAP_NPC = "del_map_npc";
    // The way home has been answered: the guild war's heads-up display goes.
    static constexpr EventName OUT_FROM_LEAGUE_WAR = "map_role_out_from_league_war";

    static constexpr int LIMIT = 20;
    static constexpr double ADD_DISTANCE = 1024;

    static inline std::unordered_map<int32_t, std::shared_ptr<MapRoleInfo>> data;
    // x -> y -> NPC.
    static inline std::unordered_map<double, std::unordered_map<double, std::shared_ptr<MapWildNpcInfo>>>
        wildData;
    static inline int limitNumber = 0;
    static inline bool limitSwitch = true;
    static inline bool isInit = false;
    // The players the world shows in the guild station and in the boss
    // scene; they go when the scene changes.
    static inline std::set<int32_t> leaguePool;
    static inline std::set<int32_t> bossPool;

    // Also empties the NPC table, so NPCs of an earlier login do not return.
    static void init();
    static void del(int32_t uid);
    static void delWildFromXY(double x, double y);
    static void goHome();
    // Discards every record on the return to the login screens.
    static void clearData();
    static void delLeaguePool();

    static std::shared_ptr<MapWildNpcInfo> getWild(double x, double y);

private:
    static void onMove(const rt::Value& arr);
    static void onFirstMove(const rt::Value& arr);
    static void move(int type, const rt::Value& arr, bool onlyNew);
    static void onTp(const rt::Value& arr);
    static void onDel(const rt::Value& uid);
    static void onExit(const rt::Value& arr);
    static void onRoleState(const rt::Value& arr);
    static void onSelf(const rt::Value& arr);
    static void onRegReady(const rt::Value&);
    static void reportSelf();
    static void onAddWild(const rt::Value& arr);
    static void onDelWild(const rt::Value& arr);
    static void onGoHome(const rt::Value&);
    static void onStateChange(const rt::Value&);
    static void onLeagueDisappear(const rt::Value&);
    static void discardAll();
    static std::shared_ptr<MapRoleInfo> add(int32_t uid, double x, double y);
    static void apply(MapRoleInfo& info, const rt::Value& list, int roleState, bool isFight);
};
