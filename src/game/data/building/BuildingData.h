#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/building/BuildingVO.h"
#include "runtime/value/Value.h"

class RegVO;
class MapTableVO;

// The building records of the three scenes, built from the building layers
// of the map table: the world (each region's layout, chosen by its owner's
// sect, with art that follows the region's building levels), the guild
// station map (art that follows the guild's buildings, animals, workshops
// and the guild war) and the world-boss map.
//
// Records are made once per cell and rewritten in place; a rewrite of a
// record that existed is announced with "building_data_update" and the record,
// so the view holding it redraws. New records are not announced: the
// building view manager picks them up when it fills the visible cells.
//
// Art ids by tier: BUILDING_ID_LIST[map key][type] lists the art of tier 0,
// 1, 2, ... A world building's tier is 0 at level 0, else level / 20 + 1;
// a tier beyond the list draws nothing.
class BuildingData {
public:
    static constexpr EventName UPDATE = "building_data_update";

    static constexpr int MAIN = 1;
    static constexpr int SMITHY = 2;
    static constexpr int HOTEL = 3;
    static constexpr int HERBAL_GARDEN = 5;
    static constexpr int RETREAT = 6;
    static constexpr int ARENA = 10;

    static constexpr int GUILD_KEY = 11;
    static constexpr int BOSS_KEY = 12;

    // cell x -> cell y -> record.
    using Grid = std::unordered_map<int, std::unordered_map<int, std::shared_ptr<BuildingVO>>>;
    using IdList = std::unordered_map<int, std::unordered_map<int, std::vector<int>>>;

    static inline Grid buildingVoObj;
    static inline Grid leagueBuildingVoObj;
    static inline Grid bossBuildingVoObj;
    // The training dummy's card as the server sent it; kept for the process.
    static inline rt::Value woodData;

    static const IdList& BUILDING_ID_LIST();

    // Empties the grids; woodData stays.
    static void init();
    static void writeBuildingVoObj(const std::shared_ptr<RegVO>& reg);
    static void writeBuilding(bool isLeagueFight = false);
    static void writeBossBuilding();

    // The record at a cell of a grid, or null.
    static std::shared_ptr<BuildingVO> getVO(const Grid& grid, int x, int y);
    // The art of a type at a tier, when the list has the type: 0 beyond it.
    static bool idForTier(int mapKey, int type, int tier, int& id);

private:
    static void onRegUpdate(const rt::Value& reg);
    static void removeLayout(const MapTableVO& layout, int originX, int originY);
    static int guildTier(int type, bool isLeagueFight);
};
