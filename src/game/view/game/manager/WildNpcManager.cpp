/*
 * Ties the life of wild NPC views to their records, with add and del events for single ones and
 * init for a full rebuild. POOL is keyed by the record's address; the view shares ownership of its
 * record, so that address is not reused while the entry exists.
 */
#include "game/view/game/manager/WildNpcManager.h"

#include <vector>

#include "engine/event/EventManager.h"
#include "game/data/map/MapRoleData.h"
#include "game/data/map/MapWildNpcInfo.h"
#include "game/view/game/active/WildNpcView.h"

void WildNpcManager::init() {
    auto views = std::move(POOL);
    POOL.clear();
    for (auto& [key, view] : views) view->dispose();
    // add starts views and sends events, so the records are copied out first and a change to
    // wildData cannot break the iteration.
    std::vector<std::shared_ptr<MapWildNpcInfo>> records;
    for (const auto& [x, column] : MapRoleData::wildData) {
        for (const auto& [y, npc] : column) {
            if (npc) records.push_back(npc);
        }
    }
    for (const auto& npc : records) add(npc);
}

void WildNpcManager::start() {
    EventManager::addEventListener(MapRoleData::ADD_MAP_NPC, rt::listener(&WildNpcManager::onAdd));
    EventManager::addEventListener(MapRoleData::DEL_MAP_NPC, rt::listener(&WildNpcManager::onDel));
}

void WildNpcManager::onAdd(const rt::Value& payload) {
    if (auto npc = payload.native<MapWildNpcInfo>()) add(npc);
}

void WildNpcManager::add(const std::shared_ptr<MapWildNpcInfo>& info) {
    // A record already drawn keeps its view; a second one would be left
    // behind in the scene when the pool entry is replaced.
    if (POOL.count(info.get())) return;
    auto view = std::make_shared<WildNpcView>(info);
    // Stored before start, so a removal in the meantime can find it; the view is announced only if
    // it is still the pooled one.
    POOL[info.get()] = view;
    view->start();
    auto found = POOL.find(info.get());
    if (found == POOL.end() || found->second != view) return;
    EventManager::dispatchEvent(ADD_WILD_VIEW_EVENT, rt::Value(view));
}

void WildNpcManager::onDel(const rt::Value& payload) {
    auto npc = payload.native<MapWildNpcInfo>();
    if (!npc) return;
    auto found = POOL.find(npc.get());
    if (found == POOL.end()) return;
    auto view = found->second;
    // Erased before dispose, so whatever listens to the disposal no longer finds the view in the
    // pool.
    POOL.erase(found);
    view->dispose();
}
