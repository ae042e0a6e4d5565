/*
 * Fills a ring of slots with building views for the cells around the view centre. align sizes the
 * ring and has to run before anything can be placed, as the placing methods return while POOL is
 * empty. A scene change refills the whole area through addAll, a step of the player only the
 * strips that came in through tileUpdate, and a changed record just its own slot through
 * updateBuilding. The first two end in addBuilding, which looks the cell up in the grid of the
 * current scene.
 */
#include "game/view/game/manager/BuildingManager.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/event/EventManager.h"
#include "engine/gpu/DisplayObject3D.h"
#include "engine/manager/PoolManager.h"
#include "engine/system/StageManager.h"
#include "game/data/building/BuildingData.h"
#include "game/data/building/BuildingVO.h"
#include "game/data/league/LeagueBuildingData.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/league/WorkshopData.h"
#include "game/data/map/MapData.h"
#include "game/data/map/MapUtil.h"
#include "game/data/map/RegData.h"
#include "game/data/task/DailyTaskData.h"
#include "game/manager/store/DataManager.h"
#include "game/view/game/active/ActiveLayer3d.h"
#include "game/view/game/active/BuildingView.h"
#include "game/view/ui/popup/systemFrame/musicFrame/MusicData.h"

namespace {

constexpr int ELDER = 13;

int32_t floorDiv2(int32_t v) {
    // Plain division truncates toward zero and would fold -1, 0 and 1 into one column. Here -1
    // gives -(2 / 2) = -1 and -3 gives -(4 / 2) = -2.
    return v >= 0 ? v / 2 : -((1 - v) / 2);
}

int32_t mod(int32_t v, int32_t n) {
    const int32_t r = v % n;
    // The remainder takes the sign of v, so -1 with n = 5 is lifted to 4 to serve as an index.
    return r < 0 ? r + n : r;
}

// Null in other scenes, where lookUp then finds no building in any cell.
const BuildingData::Grid* currentGrid() {
    switch (MapData::state) {
        case MapData::WORLD:
            return &BuildingData::buildingVoObj;
        case MapData::GANG:
        case MapData::GANG_FIGHT:
            return &BuildingData::leagueBuildingVoObj;
        case MapData::BOSS:
            return &BuildingData::bossBuildingVoObj;
        default:
            return nullptr;
    }
}

std::shared_ptr<BuildingVO> lookUp(int32_t gx, int32_t gy) {
    const BuildingData::Grid* grid = currentGrid();
    if (!grid) return nullptr;
    auto column = grid->find(gx);
    if (column == grid->end()) return nullptr;
    auto cell = column->second.find(gy);
    return cell == column->second.end() ? nullptr : cell->second;
}

// Out of the scene, giving back its picture.
void takeOut(BuildingView& view) {
    if (view.parent()) view.parent()->removeChild(&view);
    view.removeTextureData();
}

void insert(const std::shared_ptr<BuildingView>& view) {
    if (!ActiveLayer3d::instance) return;
    if (view->parent()) view->parent()->removeChild(view.get());
    ActiveLayer3d::instance->addAndSort(view);
}

}  // namespace

// gy - gx and gx + gy have the same parity, so column and row together name exactly one cell. For
// cell (3, -2) with needXnum and needYnum both 10, the column is floor(-5 / 2) = -3, wrapped to 7,
// the row is 1, and the slot is 7 + 1 * 10 = 17. Both sizes are divisors and must not be zero.
size_t BuildingManager::getBuildingViewKey(int32_t gx, int32_t gy) {
    const int32_t column = floorDiv2(gy - gx);
    const int32_t row = gx + gy;
    return size_t(mod(column, needXnum) + mod(row, 2 * needYnum) * needXnum);
}

void BuildingManager::emptyPool() {
    for (auto& view : POOL) {
        if (!view) continue;
        takeOut(*view);
        PoolManager::add(view);
        view.reset();
    }
}

void BuildingManager::align() {
    const int w = DisplayObject3D::width;
    const int h = DisplayObject3D::height;
    const MapUtil::GridPoint offset = MapUtil::pointToGrid(-224 - w / 2.0, -112 - h / 2.0);
    offsetX = offset.x;
    offsetY = offset.y;
    // A view of 960 by 640 gives 15 + 8 = 23 columns and 20 + 18 = 38 pairs of rows, thus 23 * 38
    // * 2 = 1748 slots.
    needXnum = int32_t(std::trunc(w / 64.0 + 8));
    needYnum = int32_t(std::trunc(h / 32.0 + 18));
    if (needYnum % 2 != 0) ++needYnum;
    // Has to come before assign, which would drop the slots' references while the views are still
    // in the scene.
    emptyPool();
    POOL.assign(size_t(needXnum) * size_t(needYnum) * 2, nullptr);
    addAll();
}

// --- Listeners ---

void BuildingManager::start() {
    EventManager::addEventListener(MapData::TILE_CHANGE, rt::listener(&BuildingManager::onTile));
    EventManager::addEventListener(MapData::STATE_CHANGE, rt::listener(&BuildingManager::onFill));
    EventManager::addEventListener(DataManager::INIT_DATA_COMPLETE, rt::listener(&BuildingManager::onFill));
    EventManager::addEventListener(BuildingData::UPDATE, rt::listener(&BuildingManager::onBuilding));
    for (std::string_view event : {LeagueBuildingData::UPDATE_ALL_BUILDING_INFO,
                                   LeagueBuildingData::UPDATE_ANIMAL_INFO, WorkshopData::MINE_LOG_UPDATE_DATA,
                                   LeagueFightData::FIGHT_START, LeagueFightData::FIGHT_OVER_UPDATE})
        EventManager::addEventListener(event, rt::listener(&BuildingManager::onLeagueBuildings));
    EventManager::addEventListener(LeagueBuildingData::UPDATE_ALL_BUILDING_FIGHT,
                                   rt::listener(&BuildingManager::onWarBuildings));
    EventManager::addEventListener(MusicData::BUILDING_ICON_SHOW_HIDE,
                                   rt::listener(&BuildingManager::onIconShowHide));
    EventManager::addEventListener(DailyTaskData::UPDATE, rt::listener(&BuildingManager::onDailyTask));
    // The handlers run once by hand for the present state. The two league handlers test for
    // different scenes, so at most one of them writes buildings.
    onTile(rt::Value::null());
    onLeagueBuildings(rt::Value::null());
    onWarBuildings(rt::Value::null());
}

void BuildingManager::stop() {
    EventManager::removeEventListener(MapData::TILE_CHANGE, rt::listener(&BuildingManager::onTile));
    EventManager::removeEventListener(LeagueBuildingData::UPDATE_ALL_BUILDING_INFO,
                                      rt::listener(&BuildingManager::onLeagueBuildings));
    EventManager::removeEventListener(MusicData::BUILDING_ICON_SHOW_HIDE,
                                      rt::listener(&BuildingManager::onIconShowHide));
}

// While regions are on their way the grid is not complete yet: the update
// waits for them.
void BuildingManager::onTile(const rt::Value&) {
    if (!RegData::isOk) {
        EventManager::addEventListener(RegData::OK_EVENT, rt::listener(&BuildingManager::onRegionsReadyTile));
        return;
    }
    tileUpdate();
}

void BuildingManager::onRegionsReadyTile(const rt::Value&) {
    // Taken off first, so one wait leads to one update and later region loads do not repeat it.
    EventManager::removeEventListener(RegData::OK_EVENT, rt::listener(&BuildingManager::onRegionsReadyTile));
    tileUpdate();
}

void BuildingManager::onFill(const rt::Value&) {
    if (!RegData::isOk) {
        EventManager::addEventListener(RegData::OK_EVENT, rt::listener(&BuildingManager::onRegionsReadyFill));
        return;
    }
    // A full refill, because a new scene or new data can change cells that have not moved.
    addAll();
}

void BuildingManager::onRegionsReadyFill(const rt::Value&) {
    EventManager::removeEventListener(RegData::OK_EVENT, rt::listener(&BuildingManager::onRegionsReadyFill));
    addAll();
}

void BuildingManager::onBuilding(const rt::Value& payload) {
    if (auto vo = payload.native<BuildingVO>()) updateBuilding(vo);
}

void BuildingManager::onLeagueBuildings(const rt::Value&) {
    if (MapData::state == MapData::GANG) BuildingData::writeBuilding(false);
}

void BuildingManager::onWarBuildings(const rt::Value&) {
    if (MapData::state == MapData::GANG_FIGHT) BuildingData::writeBuilding(true);
}

void BuildingManager::onIconShowHide(const rt::Value&) {
    for (const auto& view : POOL) {
        if (view) view->showIcon();
    }
}

void BuildingManager::onDailyTask(const rt::Value&) {
    for (const auto& view : POOL) {
        if (view && view->type() == ELDER) view->playDailyTaskIcon();
    }
}

// --- Placing ---

void BuildingManager::addBuilding(int32_t gx, int32_t gy) {
    if (POOL.empty()) return;
    auto& slot = POOL[getBuildingViewKey(gx, gy)];
    // The view may still show the cell that left the area, so it goes out of the scene before it
    // is reused or given back.
    if (slot && slot->parent()) takeOut(*slot);
    auto vo = lookUp(gx, gy);
    if (!vo) {
        if (slot) PoolManager::add(slot);
        slot.reset();
        return;
    }
    if (!slot) slot = PoolManager::get<BuildingView>();
    slot->setupVO(vo);
    // With id 0 the view stays in its slot but out of the scene; updateBuilding inserts it when a
    // record with another id arrives.
    if (vo->id != 0) insert(slot);
}

void BuildingManager::addVertical(int32_t sx, int32_t sy) {
    // An even sum keeps both cells of a pair in one column. From (3, 4) the start becomes (3, 3),
    // and (3, 3), (3, 4), (4, 4), (4, 5) follow: column 0, rows 6 to 9. Unrounded, the pair (3,
    // 4), (3, 5) would straddle columns 0 and 1.
    if ((sx + sy) % 2 != 0) --sy;
    for (int32_t i = 0; i < needYnum; ++i) {
        addBuilding(sx + i, sy + i);
        addBuilding(sx + i, sy + i + 1);
    }
}

void BuildingManager::addHorizontal(int32_t sx, int32_t sy) {
    // Rounded as in addVertical, but the pairs now walk across columns: from (3, 3) come (3, 3)
    // and (3, 4) in column 0, then (2, 4) and (2, 5) in column 1, all in rows 6 and 7.
    if ((sx + sy) % 2 != 0) --sy;
    for (int32_t i = 0; i < needXnum; ++i) {
        addBuilding(sx - i, sy + i);
        addBuilding(sx - i, sy + i + 1);
    }
}

void BuildingManager::addAll() {
    if (POOL.empty()) return;
    const int32_t x0 = MapData::tileX() + offsetX;
    const int32_t y0 = MapData::tileY() + offsetY;
    currentX = floorDiv2(y0 - x0);
    currentY = x0 + y0;
    // Every step is one column further and covers 2 needYnum rows, so each slot is written once.
    for (int32_t k = 0; k < needXnum; ++k) addVertical(x0 - k, y0 + k);
}

void BuildingManager::tileUpdate() {
    if (POOL.empty()) return;
    const int32_t x0 = MapData::tileX() + offsetX;
    const int32_t y0 = MapData::tileY() + offsetY;
    const int32_t c = floorDiv2(y0 - x0);
    const int32_t r = x0 + y0;
    const int32_t dCol = currentX - c;
    const int32_t dRow = currentY - r;
    // With 23 columns a shift of 12 refills everything, while one of 11 still goes strip by strip.
    if (std::abs(dCol) > needXnum / 2.0 || std::abs(dRow) > needYnum / 2.0) {
        addAll();
        return;
    }
    if (dCol != 0) {
        currentX = c;
        // Selects the columns that came in. With needXnum 23, currentX 10 and c 12, dCol is -2 and
        // k runs over 21 and 22, that is columns 33 and 34; they take over the slots of columns 10
        // and 11, which left.
        const int32_t from = dCol > 0 ? 0 : needXnum + dCol;
        const int32_t to = dCol > 0 ? dCol : needXnum;
        for (int32_t k = from; k < to; ++k) addVertical(x0 - k, y0 + k);
    }
    if (dRow != 0) {
        currentY = r;
        // dRow counts single rows but addHorizontal fills two, so the loop reaches past the new
        // ones. With needYnum 38, dRow -2 and an even r, it fills rows r + 72 to r + 75, of which
        // the last two are new.
        const int32_t from = dRow > 0 ? 0 : needYnum + dRow;
        const int32_t to = dRow > 0 ? dRow : needYnum;
        for (int32_t k = from; k < to; ++k) addHorizontal(x0 + k, y0 + k);
    }
}

void BuildingManager::updateBuilding(const std::shared_ptr<BuildingVO>& vo) {
    if (!vo || POOL.empty()) return;
    const rt::Point p = MapUtil::gridToPoint(vo->x, vo->y);
    if (std::trunc(std::abs(MapData::centerX() - p.x)) > StageManager::width ||
        std::trunc(std::abs(MapData::centerY() - p.y)) > StageManager::height)
        return;
    auto& slot = POOL[getBuildingViewKey(vo->x, vo->y)];
    // Cells a whole ring apart share a slot: with 23 columns, columns 2 and 25 of the same row do.
    // An update for one must not overwrite the view of the other.
    if (slot && slot->buildingVO && (slot->buildingVO->x != vo->x || slot->buildingVO->y != vo->y)) return;
    if (!slot) slot = PoolManager::get<BuildingView>();
    slot->setupVO(vo);
    if (vo->id == 0) {
        takeOut(*slot);
    } else if (!slot->parent()) {
        insert(slot);
    }
}
