#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string_view>
#include <unordered_map>

#include "engine/event/EventName.h"
#include "game/data/map/MapRoleData.h"
#include "runtime/value/Value.h"

class MapRoleInfo;
class PlayerView;

// One PlayerView for each other player on the map whose summary is known,
// made on "add_map_role" and disposed on "del_map_role". A new view is
// announced with "add_player_view_event" unless its first visibility test
// already dropped the player (off screen in another region).
class PlayerManager {
public:
    static constexpr EventName ADD_PLAYER_VIEW_EVENT = "add_player_view_event";

    static inline std::unordered_map<int32_t, std::shared_ptr<PlayerView>> POOL;
    // The player last tapped; the player popup reads it.
    static inline std::shared_ptr<MapRoleInfo> currentInfo;
    // The uids of the players met on the guild map and on the boss map; a
    // scene change removes their records. The model holds them.
    static inline std::set<int32_t>& leaguePool = MapRoleData::leaguePool;
    static inline std::set<int32_t>& bossPool = MapRoleData::bossPool;

    // Disposes every view and makes one for each record with a summary.
    static void init();
    // Listens for records coming and going; stop leaves the listeners on.
    static void start();
    static void stop() {}

private:
    static void add(const std::shared_ptr<MapRoleInfo>& info);
    static void onAdd(const rt::Value& payload);
    static void onDel(const rt::Value& payload);
};
