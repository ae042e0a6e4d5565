#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/data/map/XYVO.h"
#include "runtime/value/Value.h"

class MapTableVO;

// The model of the world scene: which scene is shown, where the camera stands
// in it, and the walk and cover tests every walker and drawn role makes.
//
// Scenes (`state`): 0 the world of regions, 1 the guild station map, 2 the
// guild-war map (the same map), 3 the world-boss map. Each has its own camera
// record, kept for the process. A scene change is only noted by changeState;
// it takes effect at the next update, which then announces the state change
// alone:
//
//     MapData::changeState(MapData::GANG);
//     MapData::update(x, y);  // "MapData_state_change", no camera events
//
// An ordinary update announces, in this order and only what changed, the
// region ("MapData_reg_change"), the isometric cell ("MapData_tile_change")
// and the centre ("MapData_center_change"). The region is only looked at when
// the cell changed.
//
// Walk tests read the map table's masks in place: in the world, the mask of
// the point's region (a region not yet loaded, or one without owner, is
// blocked); elsewhere the map of the scene, where points outside it are
// blocked for the path finder.
class MapData {
public:
    static constexpr int WORLD = 0;
    static constexpr int GANG = 1;
    static constexpr int GANG_FIGHT = 2;
    static constexpr int BOSS = 3;

    static constexpr int TILE_WIDTH = 64;
    static constexpr int TILE_HEIGHT = 32;
    static constexpr int TILE_WIDTH_HALF = 32;
    static constexpr int TILE_HEIGHT_HALF = 16;
    static constexpr int REG_WIDTH = 3072;
    static constexpr int REG_HEIGHT = 2048;
    static constexpr int IMAGE_WIDTH = 256;
    static constexpr int IMAGE_HEIGHT = 256;
    static constexpr int REG_IMAGE_WIDTH = 12;
    static constexpr int REG_IMAGE_HEIGHT = 8;
    static constexpr int GUIDE_WIDTH = 6144;
    static constexpr int GUIDE_HEIGHT = 2048;
    static constexpr int BOSS_WIDTH = 1536;
    static constexpr int BOSS_HEIGHT = 2048;
    static inline int FENCE_Y = 1524;

    static constexpr EventName STATE_CHANGE = "MapData_state_change";
    static constexpr EventName REG_CHANGE = "MapData_reg_change";
    static constexpr EventName TILE_CHANGE = "MapData_tile_change";
    static constexpr EventName CENTER_CHANGE = "MapData_center_change";
    static constexpr EventName ENTER_LEAGUE_WAR = "league_war_frame_enter";
    // The player's role is to halt where it stands: a scene change is asked.
    static constexpr EventName STOP_ROLE = "MapData_stop_role";

    // A scene entry the server does not answer in this time answers its
    // caller with [NO_ANSWER] (the code NO_ANSWER), a refusal.
    static constexpr double SCENE_TIME_OUT = 15000;
    static constexpr int NO_ANSWER = -1;

    // The no-man's-land toast waits this long between showings.
    static constexpr double NOTICE_SECONDS = 10;

    static inline int state = -1;
    static inline bool isStateChange = false;
    static inline XYVO worldXY;
    static inline XYVO leagueXYVO;
    static inline XYVO leagueFightXYVO;
    static inline XYVO bossXYVO;
    static inline XYVO* curXYVO = &worldXY;

    static double centerX() { return curXYVO->centerX; }
    static double centerY() { return curXYVO->centerY; }
    static int32_t regX() { return curXYVO->regX; }
    static int32_t regY() { return curXYVO->regY; }
    static int32_t tileX() { return curXYVO->tileX; }
    static int32_t tileY() { return curXYVO->tileY; }

    static void init();
    static void changeState(int state);
    static void update(double cx, double cy);
    static void moveTo(double cx, double cy, int frame);

    static void enterIntoLeague(std::function<void(const rt::Value& reply)> callBack);
    static void enterLeagueFight(std::function<void(int code)> callBack);
    static void enterBossScene(int type, std::function<void(const rt::Value& reply)> callBack);

    static bool isGangFight() { return state == GANG_FIGHT; }
    static bool isWalk(int32_t x, int32_t y);
    static bool isWalkToManual(int32_t x, int32_t y);
    static bool isAlpha(int32_t x, int32_t y);

    static std::optional<std::string> getImageName(int32_t ix, int32_t iy);
    static std::optional<std::string> getImgName(int32_t xn, int32_t yn);
    static std::optional<std::string> getBossImgName(int32_t xn, int32_t yn);

private:
    static void showNoManNotice();
    static void onMoveFrame(const rt::Value&);
    static void onLeagueReply(const rt::Value& reply);
    static void onLeagueFightReply(const rt::Value& reply);
    static void onBossReply(const rt::Value& reply);
};
