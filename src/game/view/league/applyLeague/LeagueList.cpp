#include "game/view/league/applyLeague/LeagueList.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TileIndex.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/player/LeagueData.h"
#include "game/view/league/applyLeague/LeagueTile.h"
#include "runtime/display/DisplayObjectContainer.h"

LeagueList::LeagueList(std::shared_ptr<rt::DisplayObjectContainer> listMc) : listMc_(std::move(listMc)) {
    if (!listMc_) return;
    list_ = std::make_shared<TouchList>();
    list_->isAuto = false;
    list_->isInertia = true;
    list_->dir = std::string(TouchList::DIR_Y);
    list_->setup(listMc_, TouchList::tileClass<LeagueTile>());
    touch_ = std::make_shared<Touch>(listMc_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &LeagueList::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &LeagueList::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &LeagueList::onMoveEnd));
}

LeagueList::~LeagueList() {
    if (showing_)
        EventManager::removeEventListener(LeagueData::LEAGUE_UPDATE, rt::listener(this, &LeagueList::update));
    if (touch_) touch_->stop();
}

void LeagueList::show() {
    if (!showing_)
        EventManager::addEventListener(LeagueData::LEAGUE_UPDATE, rt::listener(this, &LeagueList::update));
    showing_ = true;
    if (touch_) touch_->start();
}

void LeagueList::hide() {
    if (showing_)
        EventManager::removeEventListener(LeagueData::LEAGUE_UPDATE, rt::listener(this, &LeagueList::update));
    showing_ = false;
    if (touch_) touch_->stop();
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
    const auto vo = tile->leagueVO();
    update();
    EventManager::dispatchEvent(CURR_SELECT, rt::Value(vo));
}

void LeagueList::onClick(const rt::Value& target) {
    touchClick(target.native<rt::DisplayObject>());
}

void LeagueList::onMove(const rt::Value&) {
    if (list_) list_->move(touch_->startY - touch_->stageY);
}

void LeagueList::onMoveEnd(const rt::Value&) {
    if (list_) list_->moveEnd();
}
