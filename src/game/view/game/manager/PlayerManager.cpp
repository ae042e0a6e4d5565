/*
 * Ties the life of player views to the map's role records: add and del events, and init for a full
 * rebuild, all work on POOL by uid.
 */
#include "game/view/game/manager/PlayerManager.h"

#include <vector>

#include "engine/event/EventManager.h"
#include "game/data/map/MapRoleData.h"
#include "game/data/map/MapRoleInfo.h"
#include "game/view/game/active/PlayerView.h"

void PlayerManager::init() {
    // The pool is emptied before the views are disposed, so nothing that dispose sets off can
    // disturb this loop.
    auto views = std::move(POOL);
    POOL.clear();
    for (auto& [uid, view] : views) view->dispose();
    // Collected first, because add can drop a player at once and so change the map being read.
    std::vector<std::shared_ptr<MapRoleInfo>> records;
    for (const auto& [uid, info] : MapRoleData::data) {
        if (info && info->baseRoleVO) records.push_back(info);
    }
    for (const auto& info : records) add(info);
}

void PlayerManager::start() {
    EventManager::addEventListener(MapRoleData::ADD_MAP_ROLE, rt::listener(&PlayerManager::onAdd));
    EventManager::addEventListener(MapRoleData::DEL_MAP_ROLE, rt::listener(&PlayerManager::onDel));
}

void PlayerManager::onAdd(const rt::Value& payload) {
    if (auto info = payload.native<MapRoleInfo>()) add(info);
}

void PlayerManager::add(const std::shared_ptr<MapRoleInfo>& info) {
    if (POOL.count(info->uid)) return;
    auto view = std::make_shared<PlayerView>(info);
    // Stored before start, so a removal during start finds the view here and the check below
    // notices it.
    POOL[info->uid] = view;
    view->start();
    auto found = POOL.find(info->uid);
    if (found == POOL.end() || found->second != view) return;
    EventManager::dispatchEvent(ADD_PLAYER_VIEW_EVENT, rt::Value(view));
}

void PlayerManager::onDel(const rt::Value& payload) {
    auto info = payload.native<MapRoleInfo>();
    if (!info) return;
    auto found = POOL.find(info->uid);
    if (found == POOL.end()) return;
    // Keeps the view alive between erase and dispose.
    auto view = found->second;
    POOL.erase(found);
    view->dispose();
}
