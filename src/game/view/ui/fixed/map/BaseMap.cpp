/*
 * Keeps the subscriptions, the player's bitmap and the mark list shared by the maps built on this
 * base. Showing subscribes first, then draws the player and the region through virtual calls, and
 * last rebuilds the marks from the player and NPC pools; later arrivals come in through onAddView.
 * Each mark gets a callback to delMarkBitmap, so a mark that is disposed by its own role leaves
 * the list by itself. Hiding runs the reverse: unsubscribe, stop taps, dispose the marks.
 */
#include "game/view/ui/fixed/map/BaseMap.h"

#include <algorithm>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "game/data/map/MapData.h"
#include "game/data/map/MapUtil.h"
#include "game/data/map/RegData.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/game/active/PlayerView.h"
#include "game/view/game/active/WildNpcView.h"
#include "game/view/game/manager/PlayerManager.h"
#include "game/view/game/manager/WildNpcManager.h"
#include "game/view/ui/fixed/map/MapMark.h"
#include "game/view/ui/fixed/map/MarkBitmap.h"
#include "runtime/display/Bitmap.h"

BaseMap::~BaseMap() {
    // The listeners and every mark's callback hold this map's raw pointer, so both must be gone
    // before the members are destroyed.
    listen(false);
    disposeMarks();
    if (touch) touch->stop();
}

void BaseMap::listen(bool on) {
    // Repeated show or hide calls stop here, so a second show does not subscribe twice.
    if (on == listening_) return;
    listening_ = on;
    const auto& role = MainRole::instance;
    const rt::Callback onAdd = rt::listener(this, &BaseMap::onAddView);
    if (on) {
        // onMyMove is virtual, so a derived map's own version runs although the base method is
        // named. Removal has to name the same method.
        if (role) role->addEventListener(MainRole::XY_CHANGE, rt::listener(this, &BaseMap::onMyMove));
        EventManager::addEventListener(RegData::OK_EVENT, rt::listener(this, &BaseMap::onRegOk));
        EventManager::addEventListener(PlayerManager::ADD_PLAYER_VIEW_EVENT, onAdd);
        EventManager::addEventListener(WildNpcManager::ADD_WILD_VIEW_EVENT, onAdd);
    } else {
        if (role) role->removeEventListener(MainRole::XY_CHANGE, rt::listener(this, &BaseMap::onMyMove));
        EventManager::removeEventListener(RegData::OK_EVENT, rt::listener(this, &BaseMap::onRegOk));
        EventManager::removeEventListener(PlayerManager::ADD_PLAYER_VIEW_EVENT, onAdd);
        EventManager::removeEventListener(WildNpcManager::ADD_WILD_VIEW_EVENT, onAdd);
    }
}

void BaseMap::show() {
    if (!skin) return;
    listen(true);
    if (!isDisableClick) touch->start();
    // The events report only later changes, so the current place and region are drawn once by
    // hand.
    onMyMove();
    onRegChange();
    addAllMarks();
}

void BaseMap::hide() {
    if (!skin) return;
    listen(false);
    touch->stop();
    disposeMarks();
}

// A map shown again without a hide between keeps one mark per role. The
// pools are hashed; marks are added in a fixed order (players by uid, NPCs
// by place) so overlapping marks stack the same way at every showing.
void BaseMap::addAllMarks() {
    disposeMarks();
    // The vectors hold shared pointers, so the views stay alive while the marks are made.
    std::vector<std::pair<int32_t, std::shared_ptr<PlayerView>>> players(PlayerManager::POOL.begin(),
                                                                         PlayerManager::POOL.end());
    std::sort(players.begin(), players.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<WildNpcView>> npcs;
    for (const auto& [info, view] : WildNpcManager::POOL) npcs.push_back(view);
    std::sort(npcs.begin(), npcs.end(),
              [](const auto& a, const auto& b) { return a->x != b->x ? a->x < b->x : a->y < b->y; });
    for (const auto& [uid, view] : players) addMarkBitmap(view);
    for (const auto& view : npcs) addMarkBitmap(view);
}

void BaseMap::onAddView(const rt::Value& role) {
    addMarkBitmap(role.native<BaseRole>());
}

void BaseMap::addMarkBitmap(const std::shared_ptr<BaseRole>& role) {
    if (!role || !markMc) return;
    if (auto* player = dynamic_cast<PlayerView*>(role.get())) {
        if (player->isDisposed()) return;
    } else if (auto* npc = dynamic_cast<WildNpcView*>(role.get())) {
        // In a scene other than the world this returns before a mark is taken from the pool.
        if (npc->isDisposed() || MapData::state != MapData::WORLD) return;
    } else {
        return;
    }
    auto mark = MapMark::getMarkBitmap();
    mark->update(
        role, mapSizeX, mapSizeY, markMc, [this](MarkBitmap& m) { delMarkBitmap(m); }, needTxt);
    // New marks go in at the head, so the list runs from newest to oldest: adding A, B, C gives C,
    // B, A.
    mark->next = marks;
    if (marks) marks->prev = mark.get();
    marks = mark;
}

void BaseMap::delMarkBitmap(MarkBitmap& mark) {
    // The link that owns the mark is dropped last, after the neighbours are
    // joined.
    std::shared_ptr<MarkBitmap> owner = mark.prev ? mark.prev->next : marks;
    // A mark that the link before it, or the head, does not point to is not in this list, and
    // nothing is changed. With C, B, A, removing B finds it through C, sets C's next to A and A's
    // prev to C; the local owner keeps B alive until its own links are cleared.
    if (owner.get() != &mark) return;
    if (mark.prev) {
        mark.prev->next = mark.next;
    } else {
        marks = mark.next;
    }
    if (mark.next) mark.next->prev = mark.prev;
    mark.prev = nullptr;
    mark.next = nullptr;
}

void BaseMap::placeMarks() {
    // Marks are placed relative to the region's origin, so a change of region moves them all even
    // when no role has moved.
    for (MarkBitmap* at = marks.get(); at; at = at->next.get()) at->onChange();
}

void BaseMap::disposeMarks() {
    while (marks) {
        // The local reference keeps the mark alive while dispose calls back into delMarkBitmap,
        // which moves the head on to the next mark and so drives the loop.
        auto head = marks;
        head->dispose();
        if (marks == head) delMarkBitmap(*head);
    }
}

// The player at its region-local point, which MapUtil gives in (0, 3072] and
// (0, 2048], so a role on a region's left or top edge shows at the far side.
void BaseMap::onMyMove(const rt::Value&) {
    if (!my || !MainRole::instance) return;
    const rt::Point l = MapUtil::WPointToLPoint(MainRole::instance->x, MainRole::instance->y);
    // Half the bitmap's size is taken off so that its middle, not its corner, stands on the point.
    my->setX(l.x * mapSizeX - my->width() / 2);
    my->setY(l.y * mapSizeY - my->height() / 2);
}
