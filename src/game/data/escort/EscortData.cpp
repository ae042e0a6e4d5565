/*
 * Turns escort replies into stored state and screen events, while the request methods pass on to
 * EscortPack. Whether a run is under way is read from currentEscortLandmineData: when it is empty,
 * the next accept reply is a start, otherwise an update, so the finish and completion handlers and
 * a new accept request clear it. Several events go through dispatchOrHold, which keeps the payload
 * for later if nobody took it when it came.
 */
#include "game/data/escort/EscortData.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "engine/system/QvConfig.h"
#include "game/LanguageConfig.h"
#include "game/data/table/escort/EscortCaseItemTable.h"
#include "game/server/pack/EscortPack.h"
#include "runtime/io/Log.h"

namespace {

constexpr int MSG_RIGHT_NOW = 76;

void listen(int type, void (*fn)(const rt::Value&)) {
    EventManager::addEventListener(EscortPack::eventOf(type), rt::listener(fn));
}

// Dispatches payload; when no screen took it, holds it for the run window.
void dispatchOrHold(std::string_view event, const rt::Value& payload, rt::Value& held) {
    // A result of 0 means that no listener took the event. A held field keeps only the newest such
    // payload, as the next one overwrites it.
    if (EventManager::dispatchEvent(event, payload) == 0) held = payload;
}

}  // namespace

void EscortData::init() {
    caseData.clear();
    listen(EscortPack::RESCORT_FINISH, &EscortData::onFinish);
    listen(EscortPack::UPDATE_ALL, &EscortData::onList);
    listen(EscortPack::ACCEPT_UPDATE_ESCORT, &EscortData::onAccept);
    listen(EscortPack::ESCORT_LANDMINE, &EscortData::onLandmine);
    listen(EscortPack::ESCORT_TOCOMPLETE, &EscortData::onComplete);
    listen(EscortPack::ESCORT_FINISH_ROUTE_NUM, &EscortData::onRoute);
    listen(EscortPack::SURPLUS_NUM, &EscortData::onSurplus);
    listen(EscortPack::ESCORT_CHANGED_REWARD_NUM, &EscortData::onLastReward);
    listen(EscortPack::ESCORT_CLICK_GET_LANDMINE, &EscortData::onGetLandmine);
    listen(EscortPack::ESCORT_CLICK_CHANGE_REWARD, &EscortData::onChangeReward);
    listen(EscortPack::SURPLUS_NUM_OVER, &EscortData::onSurplusOver);
    listen(EscortPack::LOG_REWARD, &EscortData::onLogReward);
}

void EscortData::getEscortMissionList() {
    EscortPack::getEscortMissionList();
}

void EscortData::sendAcceptEscort(int escortId) {
    // The answer then counts as a run start.
    currentEscortLandmineData = rt::Value();
    EscortPack::sendAcceptEscort(escortId);
}

void EscortData::getLandmineEvent(int data) {
    EscortPack::getLandmineEvent(data);
}

void EscortData::getEscortTriggerLandime(int landmineId, int escortId) {
    EscortPack::getEscortTriggerLandime(landmineId, escortId);
}

void EscortData::toComplete(int cost) {
    // Stored before the request because onComplete reports this value to the statistics; it does
    // not take the cost from the reply.
    rightNowCost = cost;
    EscortPack::toComplete();
}

void EscortData::sortMissions(Missions& missions) {
    std::stable_sort(missions.begin(), missions.end(), [](const auto& a, const auto& b) {
        // Lower levels come first, and within a level the higher quality: level 10 quality 3,
        // level 10 quality 1, then level 20. Entries must not be null.
        return a->lv != b->lv ? a->lv < b->lv : a->quality > b->quality;
    });
}

void EscortData::onFinish(const rt::Value&) {
    currentEscortLandmineData = rt::Value();
    EventManager::dispatchEvent(DATA_ESCORT_FINISH, false);
}

void EscortData::onList(const rt::Value& arr) {
    if (!arr.isArray()) {
        rt::log("data", "EscortData dropped a mission list that is not a list");
        return;
    }
    // A list that does not start with an id is the board of a run left in
    // progress.
    if (!arr[0].isInt()) {
        // The board is only stored; the mission list stays as it was and no event is sent.
        continueLandmineData = arr;
        return;
    }
    continueLandmineData = rt::Value::array();
    caseData.clear();
    for (size_t i = 0; i < arr.size(); ++i) {
        // A mission without a row has nothing to show in its slot.
        if (auto vo = EscortCaseItemTable::getTableVO(arr[i].toInt()))
            caseData.push_back(std::move(vo));
        else
            rt::log("data", "EscortData left out mission " + arr[i].toString() + ": no row");
    }
    // The free slots take the missions numbered by their place.
    for (int id = static_cast<int>(caseData.size()) + 1; static_cast<int>(caseData.size()) < epLen; ++id) {
        // The id and the list size grow together: with epLen at 4 and two missions kept, ids 3 and
        // 4 are added. The first id without a row ends the filling, so the list can stay shorter
        // than epLen.
        auto vo = EscortCaseItemTable::getTableVO(id);
        if (!vo) break;
        caseData.push_back(std::move(vo));
    }
    sortMissions(caseData);
    EventManager::dispatchEvent(SHOW_ESCORT, true);
}

void EscortData::onAccept(const rt::Value& payload) {
    // Must be read before the payload overwrites the field, which is the only sign that no run was
    // under way.
    const bool starts = currentEscortLandmineData.isNullish();
    currentEscortLandmineData = payload;
    EventManager::dispatchEvent(starts ? DATA_START_ESCORT : DATA_UPDATE_ESCORT, false);
}

void EscortData::onLandmine(const rt::Value& arr) {
    // A null first element ends the current board, so the next accept reply counts as a start. The
    // payload is passed on either way.
    if (arr[0].isNullish()) currentEscortLandmineData = rt::Value();
    dispatchOrHold(DATA_ESCORT_BREAK_STOP, arr, tmpEscortEventData);
}

void EscortData::onComplete(const rt::Value& payload) {
    currentEscortLandmineData = rt::Value();
    if (auto* statistics = QvConfig::dataStatistics.get())
        statistics->useRmb(LanguageConfig::getMsg(MSG_RIGHT_NOW), 1, rightNowCost);
    EventManager::dispatchEvent(DATA_ESCORT_TOCOMPLETE, payload);
}

void EscortData::onRoute(const rt::Value& arr) {
    currentEscort = EscortCaseItemTable::getTableVO(arr[0].toInt());
    // An unknown mission leaves currentEscort null, and the event is neither sent nor held.
    if (!currentEscort) return;
    dispatchOrHold(DATA_ESCORT_ROUTE_FINISH_NUMBER, arr, tempEsctingData);
}

void EscortData::onSurplus(const rt::Value& arr) {
    // Anything but an integer counts as 0, and the event is sent in that case too.
    escortingSurplusNumber = arr[0].isInt() ? arr[0].toInt() : 0;
    EventManager::dispatchEvent(DATA_UPDATE_ESCORT_SURPLUS_NUMBER, true);
}

void EscortData::onLastReward(const rt::Value& arr) {
    dispatchOrHold(DATA_ESCORT_LAST_REWARD, arr, rewardData);
}

void EscortData::onGetLandmine(const rt::Value& arr) {
    EventManager::dispatchEvent(DATA_ESCORT_GET_LANDMINE_EVENT, arr);
}

void EscortData::onChangeReward(const rt::Value& arr) {
    dispatchOrHold(DATA_ESCORT_UPDATE_REWARD_EVENT, arr, tempChangeRewardData);
}

void EscortData::onSurplusOver(const rt::Value&) {
    EventManager::dispatchEvent(DATA_ESCORT_SURPLUS_NUMBER_OVER, false);
}

void EscortData::onLogReward(const rt::Value& arr) {
    // Both numbers are checked before either is stored, so a malformed reply leaves the earlier
    // pair whole.
    if (!arr[0].isNumber() || !arr[1].isNumber()) {
        rt::log("data", "EscortData dropped a gathered reward of another form");
        return;
    }
    contribution = arr[0].toInt();
    wealth = arr[1].toInt();
}
