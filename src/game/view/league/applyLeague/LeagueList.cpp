/*
 * Guild rows go from LeagueData into a DragList of LeagueTile rows, and taps come back through its
 * Touch. A tap on a filled row stores that guild's id in LeagueTile::selectId, redraws the rows
 * and dispatches CURR_SELECT. Between show() and hide() the list also redraws on LEAGUE_UPDATE.
 * With a null container list_ and drag_ stay null, and the methods check for that.
 */
#include "game/view/league/applyLeague/LeagueList.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/DragList.h"
#include "engine/ui/list/TileIndex.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/player/LeagueData.h"
#include "game/view/league/applyLeague/LeagueTile.h"
#include "runtime/display/DisplayObjectContainer.h"

LeagueList::LeagueList(std::shared_ptr<rt::DisplayObjectContainer> listMc) : listMc_(std::move(listMc)) {
    if (!listMc_) return;
    drag_ = std::make_shared<DragList>(listMc_, TouchList::tileClass<LeagueTile>(), DragList::Options{});
    list_ = drag_->list();
    drag_->touch()->addEventListener(Touch::CLICK, rt::listener(this, &LeagueList::onClick));
}

LeagueList::~LeagueList() {
    if (showing_)
        EventManager::removeEventListener(LeagueData::LEAGUE_UPDATE, rt::listener(this, &LeagueList::update));
}

void LeagueList::show() {
    // The showing_ check keeps a repeated show() from registering the listener a second time.
    if (!showing_)
        EventManager::addEventListener(LeagueData::LEAGUE_UPDATE, rt::listener(this, &LeagueList::update));
    showing_ = true;
    if (drag_) drag_->start();
}

void LeagueList::hide() {
    if (showing_)
        EventManager::removeEventListener(LeagueData::LEAGUE_UPDATE, rt::listener(this, &LeagueList::update));
    showing_ = false;
    if (drag_) drag_->stop();
    // selectId is static and outlives this list, so it is reset here or the old guild could still
    // be highlighted at the next showing.
    LeagueTile::selectId = LeagueTile::NO_SELECT;
}

void LeagueList::update(const rt::Value&) {
    if (!list_) return;
    rt::Value rows = rt::Value::array();
    for (const auto& vo : LeagueData::leagueListData)
        if (vo) rows.push(rt::Value(vo));
    list_->update(rows);
}

void LeagueList::touchClick(const std::shared_ptr<rt::DisplayObject>& target) {
    if (!target || !list_) return;
    const int row = tileIndex(target->name());
    if (row < 0 || row >= static_cast<int>(list_->tileList.size())) return;
    auto tile = std::dynamic_pointer_cast<LeagueTile>(list_->tileList[row]);
    if (!tile || !tile->leagueVO()) return;
    tile->selected();
    // The guild is held before update(), since the redraw may bind this tile to another row.
    const auto vo = tile->leagueVO();
    update();
    EventManager::dispatchEvent(CURR_SELECT, rt::Value(vo));
}

void LeagueList::onClick(const rt::Value& target) {
    touchClick(target.native<rt::DisplayObject>());
}
