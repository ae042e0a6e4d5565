/*
 * Shows the building rows in a draggable list and routes button taps to the right tile. update()
 * packs each building into a small array that the tile unpacks, while show() and hide() start and
 * stop the dragging. Without a list clip neither drag_ nor list_ is made, and the methods do
 * nothing.
 */
#include "game/view/league/house/LeagueHouseOverviewList.h"

#include <string>

#include "engine/touch/Touch.h"
#include "engine/ui/list/DragList.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/vo/LeaguebuildingVO.h"
#include "game/view/league/house/LeagueHouseOverviewTile.h"
#include "runtime/display/DisplayObjectContainer.h"

LeagueHouseOverviewList::LeagueHouseOverviewList(std::shared_ptr<rt::DisplayObjectContainer> listMc)
    : listMc_(std::move(listMc)) {
    if (!listMc_) return;
    drag_ = std::make_shared<DragList>(listMc_, TouchList::tileClass<LeagueHouseOverviewTile>(),
                                       DragList::Options{});
    list_ = drag_->list();
    drag_->touch()->addEventListener(Touch::CLICK, rt::listener(this, &LeagueHouseOverviewList::onClick));
}

LeagueHouseOverviewList::~LeagueHouseOverviewList() = default;

void LeagueHouseOverviewList::update(const std::vector<std::shared_ptr<LeaguebuildingVO>>& rows) {
    if (!list_) return;
    rt::Value items = rt::Value::array();
    // The order matters: the tile's update() reads the type at index 0 and the level at index 1.
    for (const auto& row : rows) items.push(rt::Value::array({row->type, row->lv}));
    list_->update(items);
}

void LeagueHouseOverviewList::show() {
    if (drag_) drag_->start();
}

void LeagueHouseOverviewList::hide() {
    if (drag_) drag_->stop();
    // A null update empties the list, so the next show needs a new update() to have rows.
    if (list_) list_->update(rt::Value::null());
}

void LeagueHouseOverviewList::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object || !list_) return;
    const std::string& name = object->name();
    if (name != "openBtn" && name != "upBtn") return;
    // The button lies inside its row: the row's clip is the tile's skin.
    for (const auto& tile : list_->tileList) {
        if (!tile || !tile->skin) continue;
        // Climbs from the tapped button through its parents until it meets this tile's skin. If
        // the climb ends at the root, the next tile is tried; the first match ends the search.
        for (const rt::DisplayObject* at = object.get(); at; at = at->parent()) {
            if (at != tile->skin.get()) continue;
            if (auto row = std::dynamic_pointer_cast<LeagueHouseOverviewTile>(tile)) row->updateBuilding();
            return;
        }
    }
}
