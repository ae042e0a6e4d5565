#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/event/EventName.h"
#include "game/data/map/RegVO.h"
#include "runtime/value/Value.h"

// The cache of the world regions seen since login, by region index, and the
// requests that fill it: the 3 x 3 block around the camera whenever the
// camera enters a region (or the world scene), the 6 x 6 block the world map
// screen shows, and the teleport to a region owner.
//
//     RegData::regChange();                      // asks for what is missing
//     if (RegData::isOk) ...;                    // else wait for "reg_data_ok_event"
//     auto here = RegData::getCurrentReg();      // the region of the world position
//
// Records stay for the login. A record that a later reply replaces stops
// hearing its region's pushes, so a region is rewritten once per push.
class RegData {
public:
    static constexpr EventName OK_EVENT = "reg_data_ok_event";

    // A teleport that has heard nothing by then answers NO_ANSWER, or its
    // code if the server's answer came but the regions did not, so the
    // screen waiting on it never waits for ever.
    static constexpr double TRANSPORT_TIME_OUT = 15000;
    static constexpr int NO_ANSWER = -1;

    static inline bool isOk = true;
    static inline bool isInit = false;

    static void init();
    static std::shared_ptr<RegVO> getReg(int i, int j);
    // The cached record without taking a share of it, for the walk tests
    // that run for every node of a path search; null when not cached.
    static RegVO* findReg(int i, int j);
    // Changes whenever a record enters or leaves the cache, so a caller may
    // keep a found record until it does.
    static inline uint64_t cacheVersion = 0;
    static std::shared_ptr<RegVO> getCurrentReg();
    static void regChange();
    static void worldMap(int regX, int regY);
    static void transport(int uid, std::function<void(int code)> callBack);
    static void showOrHideBusinessMan(bool b);

    // Puts a record into the cache, replacing (and silencing) the one there.
    static void setReg(const std::shared_ptr<RegVO>& vo);

private:
    static void request(int64_t fromX, int64_t toX, int64_t fromY, int64_t toY, bool ownRegion);
    static void onRegList(const rt::Value& list);
    static void onMaster(const rt::Value& b);
    static void onTransport(const rt::Value& reply);
    static void onTransportReady(const rt::Value&);
    static void onTransportTimeOut();
    static void endTransport();
    static void setHomeBuilding(int type, int lv);
    static void clearCache();
};
