/*
 * Keeps one record per building cell in three grids and picks the art each record shows. The
 * writers share one path: walk a layout, find or make the record with recordAt, read the type from
 * the layout id's table row, turn state into a tier, and let idForTier swap the layout id for that
 * tier's art. When the art has no table row, the record takes the layout id's row instead. The
 * world writer also listens to its region and runs again on its updates; the guild and boss
 * writers return at once unless MapData::state is theirs.
 */
#include "game/data/building/BuildingData.h"

#include <cstdint>

#include "engine/event/EventManager.h"
#include "game/data/league/LeagueBuildingData.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/league/WorkshopData.h"
#include "game/data/map/MapData.h"
#include "game/data/map/MapUtil.h"
#include "game/data/map/RegVO.h"
#include "game/data/table/BuildingTable.h"
#include "game/data/table/MapTable.h"

namespace {

constexpr int FIRST_PLOT = 34;
constexpr int LAST_PLOT = 38;

// The position in each id vector is the tier, so the order of the numbers matters. A leading 0
// draws nothing at tier 0: {0, 1002} shows 1002 only at tier 1. A put replaces what an earlier one
// stored for the same key and type.
BuildingData::IdList makeIdList() {
    BuildingData::IdList list;
    auto put = [&list](std::initializer_list<int> keys, int type, std::vector<int> ids) {
        for (int key : keys) list[key][type] = ids;
    };
    put({0}, 14, {0, 1002});
    put({0}, 15, {0, 1003});
    put({1}, 1, {1000031, 1000031, 1000032, 1000033, 1000034, 1000035});
    put({1, 3, 5, 6}, 2, {1500001, 700001, 700002, 700003, 700004, 700005});
    put({1, 3, 4, 5, 6}, 3, {1500002, 800001, 800002, 800003, 800004, 800005});
    put({1, 3, 4, 5, 6}, 4, {1500003, 900001, 900002, 900003, 900004, 900005});
    put({1, 3, 4, 5, 6}, 5, {1500004, 1100001, 1100002, 1100003, 1100004, 1100005});
    put({1, 3, 4, 5, 6}, 6, {1600004, 1200001, 1200002, 1200003, 1200004, 1200005});
    put({1, 3, 6}, 10, {1500005, 1400001});
    put({1}, 11, {11500006, 1300001});
    put({1, 2, 3, 4, 5, 6}, 13, {0, 1001});
    put({1, 2, 3, 4, 5, 6}, 14, {0, 1002});
    put({2}, 1, {2000031, 2000031, 2000032, 2000033, 2000034, 2000035});
    put({2}, 2, {2100006, 2100001, 2100002, 2100003, 2100004, 2100005});
    put({2}, 3, {2000006, 2000001, 2000002, 2000003, 2000004, 2000005});
    put({2}, 4, {2200006, 2200001, 2200002, 2200003, 2200004, 2200005});
    put({2}, 5, {2300006, 2300001, 2300002, 2300003, 2300004, 2300005});
    put({2}, 6, {2400006, 2400001, 2400002, 2400003, 2400004, 2400005});
    put({2}, 10, {2500002, 2500001});
    put({2}, 11, {2600002, 2600001});
    put({3}, 1, {3000031, 3000031, 3000032, 3000033, 3000034, 3000035});
    put({3, 4, 6}, 11, {1500006, 1300001});
    put({4}, 1, {4000031, 4000031, 4000032, 4000033, 4000034, 4000035});
    put({4}, 2, {41500001, 4700001, 4700002, 4700003, 4700004, 4700005});
    put({4}, 10, {1500005, 41400001});
    put({5}, 1, {5000031, 5000031, 5000032, 5000033, 5000034, 5000035});
    put({5}, 10, {5000029, 1400001});
    put({5}, 11, {51500006, 51300001});
    put({6}, 1, {6000031, 6000031, 6000032, 6000033, 6000034, 6000035});
    put({11}, 23, {0, 11100002});
    put({11}, 29, {0, 5040001});
    put({11}, 30, {0, 5040002});
    put({11}, 31, {0, 5040003});
    put({11}, 32, {0, 5040004});
    put({11}, 34, {11100011, 11100012, 11100006});
    put({11}, 35, {11100011, 11100012, 11100007});
    put({11}, 36, {11100011, 11100012, 11100008});
    put({11}, 37, {11100011, 11100012, 11100009});
    put({11}, 38, {11100011, 11100012, 11100010});
    put({12}, 19, {0, 1007});
    return list;
}

bool fitsInt(int64_t v) {
    return v >= INT32_MIN && v <= INT32_MAX;
}

int typeOf(const std::shared_ptr<BuildingTableVO>& row) {
    return row ? row->type : 0;
}

// The grid's record at a cell, made from the layout cell when missing.
std::shared_ptr<BuildingVO> recordAt(BuildingData::Grid& grid, int x, int y,
                                     const MapTableVO::BuildingCell& cell, int index, bool& existed) {
    // Indexing creates an empty slot for an unseen cell, so a null pointer is what marks the
    // record as new.
    auto& slot = grid[x][y];
    existed = slot != nullptr;
    if (!slot) {
        slot = std::make_shared<BuildingVO>();
        slot->x = x;
        slot->y = y;
        slot->reverse = cell.reverse;
        slot->index = index;
    }
    return slot;
}

void announce(const std::shared_ptr<BuildingVO>& vo) {
    EventManager::dispatchEvent(BuildingData::UPDATE, rt::Value(std::static_pointer_cast<rt::Object>(vo)));
}

}  // namespace

const BuildingData::IdList& BuildingData::BUILDING_ID_LIST() {
    static const IdList list = makeIdList();
    return list;
}

// Returning true with id 0 and returning false are different answers. True means the list has the
// type, and a tier outside it, negative included, gives 0. False leaves id untouched, which is why
// the callers put the layout id there first. For map key 1 and type 2, tier 3 gives 700003 and
// tier 6 gives 0.
bool BuildingData::idForTier(int mapKey, int type, int tier, int& id) {
    const IdList& list = BUILDING_ID_LIST();
    auto byKey = list.find(mapKey);
    if (byKey == list.end()) return false;
    auto byType = byKey->second.find(type);
    if (byType == byKey->second.end()) return false;
    const std::vector<int>& ids = byType->second;
    id = tier >= 0 && tier < static_cast<int>(ids.size()) ? ids[tier] : 0;
    return true;
}

void BuildingData::init() {
    buildingVoObj.clear();
    leagueBuildingVoObj.clear();
    bossBuildingVoObj.clear();
}

std::shared_ptr<BuildingVO> BuildingData::getVO(const Grid& grid, int x, int y) {
    auto column = grid.find(x);
    if (column == grid.end()) return nullptr;
    auto found = column->second.find(y);
    return found == column->second.end() ? nullptr : found->second;
}

void BuildingData::removeLayout(const MapTableVO& layout, int originX, int originY) {
    for (const auto& cell : layout.building) {
        const int64_t x = int64_t{originX} + cell.x, y = int64_t{originY} + cell.y;
        if (!fitsInt(x) || !fitsInt(y)) continue;
        auto column = buildingVoObj.find(static_cast<int>(x));
        if (column != buildingVoObj.end()) column->second.erase(static_cast<int>(y));
    }
}

void BuildingData::writeBuildingVoObj(const std::shared_ptr<RegVO>& reg) {
    if (!reg || MapData::state == MapData::BOSS) return;
    const MapUtil::GridPoint origin =
        MapUtil::pointToGrid(static_cast<double>(reg->regX) * MapUtil::REG_WIDTH,
                             static_cast<double>(reg->regY) * MapUtil::REG_HEIGHT);
    // Erasing first means that a cell found in both the ownerless layout and the region's map gets
    // a new record below, which is not announced, instead of a rewrite of the old one.
    if (reg->isNoRole) {
        if (auto ownerless = MapTable::getEntry(RegVO::NO_ROLE_SECT))
            removeLayout(*ownerless, origin.x, origin.y);
    }
    // Key 0 serves a region without a role. Its list has only types 14 and 15, so other buildings
    // there keep the id from the layout.
    const int mapKey = reg->baseRoleVO ? reg->baseRoleVO->gangId : 0;
    if (reg->map) {
        for (const auto& cell : reg->map->building) {
            // Regions at the far ends of the world put some cells beyond the
            // int range; those are left out rather than wrapped.
            const int64_t x = int64_t{origin.x} + cell.x, y = int64_t{origin.y} + cell.y;
            const int64_t index = int64_t{cell.index} + int64_t{reg->regY} * MapUtil::REG_HEIGHT;
            if (!fitsInt(x) || !fitsInt(y) || !fitsInt(index)) continue;
            bool existed = false;
            auto vo = recordAt(buildingVoObj, static_cast<int>(x), static_cast<int>(y), cell,
                               static_cast<int>(index), existed);
            if (!existed) vo->regVO = reg;
            const int type = typeOf(BuildingTable::getVO(cell.id));
            vo->id = cell.id;
            vo->lv = reg->getBuildingLv(type);
            if (type != 0) {
                // Level 19 gives tier 1, level 20 tier 2 and level 45 tier 3. Level 99 is tier 5,
                // the last entry of a six-entry list; level 100 gives tier 6 and so id 0.
                const int tier = vo->lv == 0 ? 0 : vo->lv / 20 + 1;
                idForTier(mapKey, type, tier, vo->id);
            }
            vo->tableVO = BuildingTable::getVO(vo->id);
            // For a known type this row is there, since the type was read from it, so the record
            // keeps its type even where no art is drawn.
            if (!vo->tableVO) vo->tableVO = BuildingTable::getVO(cell.id);
            // If the layout holds several cells of one type, the region ends up with the record of
            // the last one.
            if (type != 0) reg->buildingVOList[type] = vo;
            if (existed) announce(vo);
        }
    }
    // The hub refuses a second registration, so each region listens once.
    reg->addEventListener(RegVO::UPDATE, rt::listener(&BuildingData::onRegUpdate));
}

void BuildingData::onRegUpdate(const rt::Value& reg) {
    writeBuildingVoObj(reg.native<RegVO>());
}

// Workshop plots follow their plot's state; the shop and the animals show
// when the guild has them, judged by the list that fits the moment.
int BuildingData::guildTier(int type, bool isLeagueFight) {
    // Plot 34 reads log entry 1 and plot 38 entry 5. A log that is too short or an empty entry
    // counts as tier 0, state 4 gives the shared tier 1 art, and states 1 and 2 give the plot's
    // own art.
    if (type >= FIRST_PLOT && type <= LAST_PLOT) {
        const auto& list = WorkshopData::workshopLogData;
        const size_t index = static_cast<size_t>(type - 33);
        if (index >= list.size() || !list[index]) return 0;
        switch (list[index]->state) {
            case 4:
                return 1;
            case 1:
            case 2:
                return 2;
            default:
                return 0;
        }
    }
    // The argument wins over LeagueFightData::isFight: when it is set, only the defence list
    // decides.
    if (isLeagueFight) return LeagueBuildingData::leagueFightDefenseList.contains(type) ? 1 : 0;
    const auto& owned = LeagueFightData::isFight ? LeagueBuildingData::leagueBuildings
                                                 : LeagueBuildingData::leagueBuildingObj;
    return owned.contains(type) ? 1 : 0;
}

void BuildingData::writeBuilding(bool isLeagueFight) {
    if (MapData::state != MapData::GANG && MapData::state != MapData::GANG_FIGHT) return;
    auto layout = MapTable::getEntry(MapTable::GUILD_KEY);
    if (!layout) return;
    for (const auto& cell : layout->building) {
        bool existed = false;
        auto vo = recordAt(leagueBuildingVoObj, cell.x, cell.y, cell, cell.index, existed);
        vo->id = cell.id;
        // Clearing the row lets the check below tell whether a tier's row was found; a reused
        // record would otherwise carry over the row of its last write.
        vo->tableVO = nullptr;
        const int type = typeOf(BuildingTable::getVO(cell.id));
        if (idForTier(GUILD_KEY, type, guildTier(type, isLeagueFight), vo->id)) {
            auto row = BuildingTable::getVO(vo->id);
            if (row && type >= FIRST_PLOT && type <= LAST_PLOT) {
                // Plots of several types share the art of tiers 0 and 1; each
                // record keeps its own plot type without changing the row.
                auto own = std::make_shared<BuildingTableVO>(*row);
                own->type = type;
                row = std::move(own);
            }
            vo->tableVO = row;
        }
        if (!vo->tableVO) vo->tableVO = BuildingTable::getVO(cell.id);
        // New records are announced here as well as rewritten ones, unlike in the world grid.
        announce(vo);
    }
}

void BuildingData::writeBossBuilding() {
    if (MapData::state != MapData::BOSS) return;
    auto layout = MapTable::getEntry(MapTable::BOSS_KEY);
    if (!layout) return;
    for (const auto& cell : layout->building) {
        bool existed = false;
        auto vo = recordAt(bossBuildingVoObj, cell.x, cell.y, cell, cell.index, existed);
        vo->id = cell.id;
        vo->tableVO = nullptr;
        const int type = typeOf(BuildingTable::getVO(cell.id));
        // The tier is fixed at 1, so type 19 shows 1007, and types not listed for this key keep
        // the layout id.
        if (idForTier(BOSS_KEY, type, 1, vo->id)) vo->tableVO = BuildingTable::getVO(vo->id);
        if (!vo->tableVO) vo->tableVO = BuildingTable::getVO(cell.id);
        announce(vo);
    }
}
