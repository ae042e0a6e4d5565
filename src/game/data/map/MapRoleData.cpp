/*
 * Turns the server's position messages into records, players by uid and wild NPCs by their exact
 * position. Messages are checked before they change anything, and a malformed one is logged and
 * dropped. A player comes in by a move or a teleport and leaves through del, with add and del
 * counting limitNumber up and down. The player's own position goes to MapData instead and is
 * reported once RegData is ready, the first report also completing this class's start-up step.
 * init registers the handlers, so it has to run first.
 */
#include "game/data/map/MapRoleData.h"

#include <cmath>
#include <string>

#include "engine/event/EventManager.h"
#include "game/data/fight/WorldBossData.h"
#include "game/data/map/MapData.h"
#include "game/data/map/RegData.h"
#include "game/data/player/LeagueData.h"
#include "game/manager/store/DataManager.h"
#include "game/server/pack/LocationPack.h"
#include "runtime/io/Log.h"

namespace {

using L = LocationPack;

struct State {
    // Own-position messages still waiting for their regions.
    int pendingSelf = 0;
};

State& model() {
    static State s;
    return s;
}

std::string event(int type) {
    return L::eventOf(type);
}

void dropped(int type, std::string_view why) {
    rt::log("data", "MapRoleData dropped 1000/" + std::to_string(type) + ": " + std::string(why));
}

bool finite(const rt::Value& v) {
    return v.isNumber() && std::isfinite(v.toNumber());
}

// [[x, y], ...] with finite numbers; what is wrong, or empty.
std::string checkList(const rt::Value& list) {
    // The whole list is checked before a record is touched, so a bad last point cannot leave a
    // path half replaced. An empty list passes.
    if (!list.isArray()) return "move list is not an array";
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i].isArray() || !finite(list[i][0]) || !finite(list[i][1]))
            return "move list point " + std::to_string(i) + " is not [x, y]";
    return {};
}

rt::Value recordValue(const std::shared_ptr<rt::Object>& record) {
    return rt::Value(record);
}

}  // namespace

// Puts the counters and flags back to their start, so the next own position counts as the first
// again. addReceiveInitData here is answered by receiveInitData in reportSelf.
void MapRoleData::init() {
    discardAll();
    wildData.clear();
    isInit = false;
    limitNumber = 0;
    limitSwitch = true;
    model().pendingSelf = 0;
    EventManager::removeEventListener(RegData::OK_EVENT, rt::listener(&MapRoleData::onRegReady));
    DataManager::addReceiveInitData();
    EventManager::addEventListener(event(L::UPDATE), rt::listener(&MapRoleData::onMove));
    EventManager::addEventListener(event(L::FIRST_UPDATE), rt::listener(&MapRoleData::onFirstMove));
    EventManager::addEventListener(event(L::TP), rt::listener(&MapRoleData::onTp));
    EventManager::addEventListener(event(L::DEl), rt::listener(&MapRoleData::onDel));
    for (int type : {L::LEAGUE_STATION_EXIT, L::LEAGUE_FIGHT_STATION_EXIT, L::BOSS_SCENE_EXIT})
        EventManager::addEventListener(event(type), rt::listener(&MapRoleData::onExit));
    EventManager::addEventListener(event(L::LEAGUE_FIGHT_ROLE_STATE_UPDATE),
                                   rt::listener(&MapRoleData::onRoleState));
    EventManager::addEventListener(event(L::SELF), rt::listener(&MapRoleData::onSelf));
    EventManager::addEventListener(event(L::ADD_WILD), rt::listener(&MapRoleData::onAddWild));
    EventManager::addEventListener(event(L::DEL_WILD), rt::listener(&MapRoleData::onDelWild));
    EventManager::addEventListener(LeagueData::LEAGUE_DISAPPEAR,
                                   rt::listener(&MapRoleData::onLeagueDisappear));
    EventManager::addEventListener(MapData::STATE_CHANGE, rt::listener(&MapRoleData::onStateChange));
}

// ---- Players ----

std::shared_ptr<MapRoleInfo> MapRoleData::add(int32_t uid, double x, double y) {
    // The caller must have found the uid absent: a second add would replace the record and still
    // raise the count.
    ++limitNumber;
    auto info = MapRoleInfo::create(uid);
    info->x = x;
    info->y = y;
    data[uid] = info;
    return info;
}

// Expects a list that passed checkList. The path is replaced, not extended, and the fight flag
// overrides whatever roleState was sent.
void MapRoleData::apply(MapRoleInfo& info, const rt::Value& list, int roleState, bool isFight) {
    info.moveList.clear();
    for (size_t i = 0; i < list.size(); ++i)
        info.moveList.emplace_back(list[i][0].toNumber(), list[i][1].toNumber());
    info.roleState = isFight ? MapRoleInfo::FIGHT_STATE : roleState;
    info.dispatchEvent(MapRoleInfo::UPDATE, false);
    info.dispatchEvent(MapRoleInfo::UPDATE_STATE, true);
}

void MapRoleData::onMove(const rt::Value& arr) {
    move(L::UPDATE, arr, false);
}

void MapRoleData::onFirstMove(const rt::Value& arr) {
    move(L::FIRST_UPDATE, arr, true);
}

void MapRoleData::move(int type, const rt::Value& arr, bool onlyNew) {
    if (!arr[0].isInt()) return dropped(type, "uid is not a whole number");
    if (std::string why = checkList(arr[1]); !why.empty()) return dropped(type, why);
    if (!arr[2].isInt() || !finite(arr[3])) return dropped(type, "roleState or isFight is not a number");
    const int32_t uid = arr[0].toInt();
    auto found = data.find(uid);
    std::shared_ptr<MapRoleInfo> info = found == data.end() ? nullptr : found->second;
    // A first update places unknown players; a known one keeps the path it has.
    if (info && onlyNew) return;
    if (!info) {
        if (limitSwitch && limitNumber >= LIMIT) return;
        // A new player stands where its path begins.
        if (arr[1].size() == 0) return dropped(type, "a new player's move list is empty");
        // The path [[10, 20], [30, 40]] places the player at (10, 20), and both points go into its
        // move list.
        info = add(uid, arr[1][0][0].toNumber(), arr[1][0][1].toNumber());
    }
    apply(*info, arr[1], arr[2].toInt(), arr[3].toNumber() != 0);
}

void MapRoleData::onTp(const rt::Value& arr) {
    if (!arr[0].isInt() || !finite(arr[1]) || !finite(arr[2]) || !arr[3].isInt() || !finite(arr[4]))
        return dropped(L::TP, "not [uid, x, y, roleState, isFight]");
    if (limitSwitch && limitNumber >= LIMIT) return;
    const int32_t uid = arr[0].toInt();
    const double x = arr[1].toNumber();
    const double y = arr[2].toNumber();
    const int roleState = arr[4].toNumber() != 0 ? MapRoleInfo::FIGHT_STATE : arr[3].toInt();
    auto found = data.find(uid);
    // Nearness is tested per axis, so the area is a square around the camera, with its edge
    // outside.
    const bool near =
        std::abs(MapData::centerX() - x) < ADD_DISTANCE && std::abs(MapData::centerY() - y) < ADD_DISTANCE;
    if (!near) {
        if (found != data.end()) del(uid);
        return;
    }
    if (found == data.end()) {
        auto info = add(uid, x, y);
        // A path of one point lets a teleported newcomer go through the same apply as a moving
        // one.
        apply(*info, rt::Value::array({rt::Value::array({x, y})}), arr[3].toInt(), arr[4].toNumber() != 0);
        return;
    }
    MapRoleInfo& info = *found->second;
    info.x = x;
    info.y = y;
    info.roleState = roleState;
    info.dispatchEvent(MapRoleInfo::TP_UPDATE, false);
}

void MapRoleData::del(int32_t uid) {
    auto found = data.find(uid);
    if (found == data.end()) return;
    // The local pointer keeps the record alive through dispose and the event. The entry is erased
    // first, so a listener that looks up the uid no longer finds it, and a second del does
    // nothing.
    auto info = found->second;
    data.erase(found);
    if (limitNumber > 0) --limitNumber;
    info->dispose();
    EventManager::dispatchEvent(DEL_MAP_ROLE, recordValue(info));
}

void MapRoleData::onDel(const rt::Value& uid) {
    if (!uid.isInt()) return dropped(L::DEl, "uid is not a whole number");
    del(uid.toInt());
}

void MapRoleData::onExit(const rt::Value& arr) {
    if (!arr[0].isInt()) return dropped(L::LEAGUE_STATION_EXIT, "a scene exit without a whole-number uid");
    del(arr[0].toInt());
}

void MapRoleData::onRoleState(const rt::Value& arr) {
    if (!arr[0].isInt() || !arr[1].isInt())
        return dropped(L::LEAGUE_FIGHT_ROLE_STATE_UPDATE, "not [uid, roleState]");
    auto found = data.find(arr[0].toInt());
    if (found == data.end()) return;
    found->second->roleState = arr[1].toInt();
    found->second->dispatchEvent(MapRoleInfo::UPDATE_STATE, true);
}

// ---- The player's own position ----

void MapRoleData::onSelf(const rt::Value& arr) {
    if (!finite(arr[0]) || !finite(arr[1])) return dropped(L::SELF, "not [x, y]");
    // Comes before isOk is read, because update can call RegData::regChange.
    MapData::update(arr[0].toNumber(), arr[1].toNumber());
    if (RegData::isOk) {
        reportSelf();
        return;
    }
    // Each message waits on its own: two before the regions are ready give
    // two reports when they are.
    ++model().pendingSelf;
    // The hub refuses the repeated listener, so several waiting messages share one registration
    // and the count tells them apart.
    EventManager::addEventListener(RegData::OK_EVENT, rt::listener(&MapRoleData::onRegReady));
}

void MapRoleData::onRegReady(const rt::Value&) {
    EventManager::removeEventListener(RegData::OK_EVENT, rt::listener(&MapRoleData::onRegReady));
    // The count is zeroed before the reports go out, so a position arriving meanwhile is counted
    // afresh. A count of 2 sends MY_TP twice.
    for (int n = std::exchange(model().pendingSelf, 0); n > 0; --n) reportSelf();
}

void MapRoleData::reportSelf() {
    EventManager::dispatchEvent(MY_TP, true);
    if (isInit) return;
    // Set before the call, so that a report made from within it does not complete the start-up
    // step again.
    isInit = true;
    DataManager::receiveInitData("MapRoleData");
}

// ---- Wild NPCs ----

std::shared_ptr<MapWildNpcInfo> MapRoleData::getWild(double x, double y) {
    // Uses find and not the index operator, which would leave an empty column behind for each
    // position asked about.
    auto column = wildData.find(x);
    if (column == wildData.end()) return nullptr;
    auto found = column->second.find(y);
    return found == column->second.end() ? nullptr : found->second;
}

void MapRoleData::onAddWild(const rt::Value& arr) {
    if (std::string why = MapWildNpcInfo::check(arr); !why.empty()) return dropped(L::ADD_WILD, why);
    const double x = arr[0].toNumber();
    const double y = arr[1].toNumber();
    if (auto known = getWild(x, y)) {
        // A known NPC is updated in place, so holders of the record see the change and hear it
        // from the record itself rather than through ADD_MAP_NPC.
        known->read(arr);
        known->dispatchEvent(MapWildNpcInfo::UPDATE, true);
        return;
    }
    auto npc = std::make_shared<MapWildNpcInfo>();
    npc->read(arr);
    wildData[x][y] = npc;
    EventManager::dispatchEvent(ADD_MAP_NPC, recordValue(npc));
}

void MapRoleData::delWildFromXY(double x, double y) {
    auto npc = getWild(x, y);
    if (!npc) return;
    // Unlike del, this announces the removal while the NPC can still be found. The column is
    // looked up again afterwards, since a listener may have changed wildData and left an earlier
    // iterator invalid.
    EventManager::dispatchEvent(DEL_MAP_NPC, recordValue(npc));
    auto column = wildData.find(x);
    if (column == wildData.end()) return;
    column->second.erase(y);
    if (column->second.empty()) wildData.erase(column);
}

void MapRoleData::onDelWild(const rt::Value& arr) {
    if (!finite(arr[0]) || !finite(arr[1])) return dropped(L::DEL_WILD, "not [x, y]");
    delWildFromXY(arr[0].toNumber(), arr[1].toNumber());
}

// ---- Scenes ----

void MapRoleData::goHome() {
    // Notes the switch at once, but STATE_CHANGE waits for the next MapData::update.
    // OUT_FROM_LEAGUE_WAR waits for the server's reply.
    MapData::changeState(MapData::WORLD);
    WorldBossData::outFrame();
    EventManager::addEventListener(event(L::GO_HOME), rt::listener(&MapRoleData::onGoHome));
    LocationPack::goHome();
}

void MapRoleData::onGoHome(const rt::Value&) {
    EventManager::removeEventListener(event(L::GO_HOME), rt::listener(&MapRoleData::onGoHome));
    EventManager::dispatchEvent(OUT_FROM_LEAGUE_WAR, true);
}

void MapRoleData::onLeagueDisappear(const rt::Value&) {
    goHome();
}

void MapRoleData::onStateChange(const rt::Value&) {
    // Runs from the first update in the new scene, when the camera is already placed.
    delLeaguePool();
}

void MapRoleData::delLeaguePool() {
    for (auto* pool : {&leaguePool, &bossPool}) {
        if (pool->empty()) continue;
        // The uids are taken out first because del sends events, and a listener changing the pool
        // would disturb the loop. A uid already gone is skipped by del.
        auto uids = std::move(*pool);
        pool->clear();
        for (int32_t uid : uids) del(uid);
    }
}

void MapRoleData::discardAll() {
    // Disposes of the records without DEL_MAP_ROLE, so listeners are not told of each player.
    auto records = std::move(data);
    data.clear();
    for (auto& [uid, info] : records) info->dispose();
}

void MapRoleData::clearData() {
    discardAll();
    wildData.clear();
}
