/*
 * Collects the regions a caller wants, asks the server for those not cached and announces OK_EVENT
 * once they can be used. isOk links the two halves: request clears it when something is missing,
 * and onRegList sets it when a list arrives. A teleport builds on this, as its callback waits for
 * both the server's answer and isOk, with a timer as the way out. init must run at login before
 * any reply, since it empties the cache and subscribes to the region list.
 */
#include "game/data/map/RegData.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/event/EventManager.h"
#include "game/data/building/BuildingData.h"
#include "game/data/map/MapData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/task/TaskData.h"
#include "game/manager/store/DataManager.h"
#include "game/server/pack/RegPack.h"
#include "runtime/io/Log.h"
#include "runtime/loop/Timer.h"

namespace {

// transportCallBack, transportCode and transportTimeOut describe a single teleport; a timer id of
// 0 means that none is running.
struct State {
    std::unordered_map<int, std::unordered_map<int, std::shared_ptr<RegVO>>> cache;
    std::function<void(int)> transportCallBack;
    int transportCode = 0;
    rt::RunLoop::Id transportTimeOut = 0;
};

State& model() {
    static State s;
    return s;
}

std::string recvEvent(int type) {
    return RegPack::eventOf(type);
}

}  // namespace

void RegData::init() {
    DataManager::addReceiveInitData();
    clearCache();
    isInit = false;
    isOk = true;
    EventManager::addEventListener(recvEvent(RegPack::GET_REG), rt::listener(&RegData::onRegList));
    EventManager::addEventListener(TaskData::UPDATE_MASTER, rt::listener(&RegData::onMaster));
}

// The records are unsubscribed before the table is emptied, since someone else may still hold a
// share of one and it would go on hearing pushes.
void RegData::clearCache() {
    for (auto& [x, column] : model().cache)
        for (auto& [y, vo] : column) vo->removeUpdateEvent();
    model().cache.clear();
    ++cacheVersion;
}

std::shared_ptr<RegVO> RegData::getReg(int i, int j) {
    RegVO* vo = findReg(i, j);
    return vo ? std::static_pointer_cast<RegVO>(vo->shared_from_this()) : nullptr;
}

// The pointer is borrowed: it may be kept only while cacheVersion stays the same, because setReg
// or clearCache can release the record.
RegVO* RegData::findReg(int i, int j) {
    const auto& cache = model().cache;
    auto column = cache.find(i);
    if (column == cache.end()) return nullptr;
    auto found = column->second.find(j);
    return found == column->second.end() ? nullptr : found->second.get();
}

std::shared_ptr<RegVO> RegData::getCurrentReg() {
    return getReg(MapData::worldXY.regX, MapData::worldXY.regY);
}

void RegData::setReg(const std::shared_ptr<RegVO>& vo) {
    auto& slot = model().cache[vo->regX][vo->regY];
    // Putting the same record in again must not silence it, hence the second test.
    if (slot && slot != vo) slot->removeUpdateEvent();
    slot = vo;
    ++cacheVersion;
}

// The indices are widened to 64 bits so that adding or taking 1 at the end of the int range cannot
// overflow.
void RegData::regChange() {
    const int64_t x = MapData::regX(), y = MapData::regY();
    request(x - 1, x + 1, y - 1, y + 1, true);
}

// Three columns and rows before the region and two after.
void RegData::worldMap(int regX, int regY) {
    request(int64_t{regX} - 3, int64_t{regX} + 2, int64_t{regY} - 3, int64_t{regY} + 2, false);
}

// Region indices beyond the int range (a camera sent to the far end of the
// world) are left out rather than wrapped.
void RegData::request(int64_t fromX, int64_t toX, int64_t fromY, int64_t toY, bool ownRegion) {
    constexpr int64_t LOW = INT32_MIN, HIGH = INT32_MAX;
    fromX = std::max(fromX, LOW), toX = std::min(toX, HIGH);
    fromY = std::max(fromY, LOW), toY = std::min(toY, HIGH);
    rt::Value list = rt::Value::array();
    const auto& own = MyRegData::regVO;
    // The counters are 64-bit so that x can step past INT32_MAX and end the loop when toX is that
    // value.
    for (int64_t x = fromX; x <= toX; ++x) {
        for (int64_t y = fromY; y <= toY; ++y) {
            const int i = static_cast<int>(x), j = static_cast<int>(y);
            if (getReg(i, j)) continue;
            // The player's own region is taken from MyRegData instead of being asked for; worldMap
            // passes false and so requests it like any other.
            if (ownRegion && own && own->regX == i && own->regY == j) {
                setReg(own);
                continue;
            }
            // Stays false across calls until a list arrives, so a later call that finds everything
            // cached still does not announce OK_EVENT early.
            isOk = false;
            list.push(rt::Value::array({i, j}));
        }
    }
    if (isOk) {
        EventManager::dispatchEvent(OK_EVENT, true);
        return;
    }
    // Sent even when empty: an earlier request is still out, and its reply
    // is what makes the cache ready.
    RegPack::getRegFromXY(list);
}

void RegData::onRegList(const rt::Value& list) {
    if (!list.isArray()) {
        rt::log("data", "RegData dropped 1020/1: the region list is not an array");
        return;
    }
    for (size_t n = 0; n < list.size(); ++n) {
        auto vo = RegVO::serverDataToVO(list[n]);
        if (!vo) {
            rt::log("data", "RegData dropped record " + std::to_string(n) + " of 1020/1");
            continue;
        }
        // The order matters: setReg first silences the record being replaced, and only then does
        // the new one start to listen. A bad record is skipped above without losing the rest of
        // the list.
        setReg(vo);
        BuildingData::writeBuildingVoObj(vo);
        vo->addUpdateEvent();
    }
    isOk = true;
    EventManager::dispatchEvent(OK_EVENT, true);
    // Only the first list after init reports to DataManager, matching the one addReceiveInitData
    // made there.
    if (!isInit) {
        isInit = true;
        DataManager::receiveInitData("RegData");
    }
}

void RegData::transport(int uid, std::function<void(int)> callBack) {
    // The timer of an earlier teleport is stopped first, or it would end this one too soon.
    rt::cancelDelay(model().transportTimeOut);
    model().transportCallBack = std::move(callBack);
    // This is what the callback gets if the timer runs out before a reply. If a reply with code 0
    // came but the regions did not, the timer answers 0 instead.
    model().transportCode = NO_ANSWER;
    model().transportTimeOut = rt::delay(TRANSPORT_TIME_OUT, rt::listener(&RegData::onTransportTimeOut));
    // The listener is in place before the request goes out below, so the reply cannot be missed.
    EventManager::addEventListener(recvEvent(RegPack::TP), rt::listener(&RegData::onTransport));
    MapData::changeState(MapData::WORLD);
    RegPack::transport(uid);
}

void RegData::onTransport(const rt::Value& reply) {
    EventManager::removeEventListener(recvEvent(RegPack::TP), rt::listener(&RegData::onTransport));
    // A reply without a code counts as refused.
    model().transportCode = reply[0].isInt() ? reply[0].toInt() : NO_ANSWER;
    // The code is already stored, so the end of the teleport can wait for the regions; the timer
    // keeps running meanwhile.
    if (!isOk) {
        EventManager::addEventListener(OK_EVENT, rt::listener(&RegData::onTransportReady));
        return;
    }
    onTransportReady(true);
}

void RegData::onTransportReady(const rt::Value&) {
    endTransport();
}

void RegData::onTransportTimeOut() {
    // This timer has fired, so its id is forgotten before endTransport cancels whatever id is
    // stored.
    model().transportTimeOut = 0;
    rt::log("data", "RegData: the teleport heard nothing in time; answering " +
                        std::to_string(model().transportCode));
    EventManager::removeEventListener(recvEvent(RegPack::TP), rt::listener(&RegData::onTransport));
    endTransport();
}

// Both ways out meet here, the answered one and the timed-out one. The OK_EVENT listener goes
// first, or the next region list would end the teleport again.
void RegData::endTransport() {
    EventManager::removeEventListener(OK_EVENT, rt::listener(&RegData::onTransportReady));
    rt::cancelDelay(model().transportTimeOut);
    model().transportTimeOut = 0;
    // The callback runs from a local after the timer is cleared, so it may call transport itself
    // without destroying the function being run or losing the new timer.
    auto callBack = std::move(model().transportCallBack);
    if (callBack) callBack(model().transportCode);
}

// Does nothing while region (0, 0) is not cached; RegVO::serverDataToVO works out the merchant and
// master levels itself when that record is read.
void RegData::setHomeBuilding(int type, int lv) {
    auto home = getReg(0, 0);
    if (!home) return;
    home->buildingLvList[type] = lv;
    BuildingData::writeBuildingVoObj(home);
}

void RegData::showOrHideBusinessMan(bool b) {
    setHomeBuilding(RegVO::MERCHANT, b ? 1 : 0);
}

// true: the talk-to-master task was handed in and the master arrives; false:
// the task that sends him away was.
void RegData::onMaster(const rt::Value& b) {
    setHomeBuilding(RegVO::MASTER, b.toBool() ? 1 : 0);
}
