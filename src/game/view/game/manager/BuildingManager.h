#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/value/Value.h"

class BuildingView;
class BuildingVO;

// Keeps building views only for the cells of an area around the view
// centre, a little larger than the screen (512 px wider, 576 px taller,
// reaching further below than above so tall buildings standing below the
// edge still show). Every cell of the area has a slot of its own in a fixed
// ring; a cell entering the area on one side takes the slot of the cell that
// left on the other, so walking makes and destroys no view: views move
// between the slots and the shared object pool.
//
// Column of cell (gx, gy): floor((gy - gx) / 2), a strip 64 px wide; row:
// gx + gy, a strip 16 px high. Slot: (column mod needXnum) + (row mod
// 2 needYnum) needXnum.
class BuildingManager {
public:
    static inline int32_t offsetX = 0;
    static inline int32_t offsetY = 0;
    static inline int32_t needXnum = 0;
    static inline int32_t needYnum = 0;
    static inline int32_t currentX = 0;
    static inline int32_t currentY = 0;
    static inline std::vector<std::shared_ptr<BuildingView>> POOL;

    static void init() {}
    static void align();
    static void start();
    static void stop();

    static size_t getBuildingViewKey(int32_t gx, int32_t gy);
    static void addAll();
    static void tileUpdate();
    static void addBuilding(int32_t gx, int32_t gy);
    static void updateBuilding(const std::shared_ptr<BuildingVO>& vo);

private:
    static void addVertical(int32_t sx, int32_t sy);
    static void addHorizontal(int32_t sx, int32_t sy);
    static void emptyPool();
    static void onTile(const rt::Value&);
    static void onFill(const rt::Value&);
    static void onBuilding(const rt::Value& payload);
    static void onLeagueBuildings(const rt::Value&);
    static void onWarBuildings(const rt::Value&);
    static void onIconShowHide(const rt::Value&);
    static void onDailyTask(const rt::Value&);
    static void onRegionsReadyTile(const rt::Value&);
    static void onRegionsReadyFill(const rt::Value&);
};
