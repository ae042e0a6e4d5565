/*
 * Lists the prize table picked by prevTag and passes clicks on to the rows. show attaches the
 * skin, starts the touches and registers for the prize events, each of which refills the list
 * through update; hide undoes this. prevTag has to be set before show, because the table is chosen
 * there and again at each refill. Rows travel through the list as small kind and index items,
 * which ActiveTile resolves itself.
 */
#include "game/view/ui/active/activeFrame/ActiveFrame.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/player/AttrData.h"
#include "game/data/player/OnlinePrizeData.h"
#include "game/data/table/DayOnlinePrizeTable.h"
#include "game/data/table/LvPrizeTable.h"
#include "game/data/table/TimePrizeTable.h"
#include "game/view/ui/active/activeFrame/ActiveTile.h"
#include "game/view/ui/active/rewardFrame/RewardFrame.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

// Makes one item for each table row, holding its position and not the row: a table of 3 rows gives
// the indices 0, 1 and 2 with the same kind.
rt::Value itemsOf(ActiveTile::Kind kind, size_t rows) {
    rt::Value out = rt::Value::array();
    for (size_t i = 0; i < rows; ++i) out.push(ActiveTile::itemOf(kind, static_cast<int>(i)));
    return out;
}

}  // namespace

rt::Value ActiveFrame::rowsOf(std::string_view tag) {
    if (tag == RewardFrame::VIT_TAG) return itemsOf(ActiveTile::TIME, TimePrizeTable::data.size());
    if (tag == RewardFrame::ONLINE_TAG)
        return itemsOf(ActiveTile::DAY_ONLINE, DayOnlinePrizeTable::data.size());
    if (tag == RewardFrame::UP_LV_TAG) return itemsOf(ActiveTile::LEVEL, LvPrizeTable::data.size());
    return rt::Value::array();
}

// Builds everything but shows nothing. Without a skin it stops early and leaves the list and both
// touches null, so show tests the skin before it uses them.
ActiveFrame::ActiveFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    if (!skin_) return;
    skin_->setName("activityPrizeMc");
    if (auto listSkin = skin_->getChild<rt::DisplayObjectContainer>("listMc")) {
        list_ = std::make_shared<TouchList>();
        list_->dir = std::string(TouchList::DIR_Y);
        list_->isAuto = false;
        list_->isInertia = true;
        list_->setup(listSkin, TouchList::tileClass<ActiveTile>(), "tile_");
    }
    click_ = std::make_shared<Touch>(skin_);
    click_->addEventListener(Touch::CLICK, rt::listener(this, &ActiveFrame::onClick));
    // The drag is the hub's: a drag anywhere on it moves the list.
    if (parent) {
        drag_ = std::make_shared<Touch>(parent);
        drag_->addEventListener(Touch::MOVE, rt::listener(this, &ActiveFrame::onMove));
        drag_->addEventListener(Touch::MOVE_END, rt::listener(this, &ActiveFrame::onMoveEnd));
    }
}

// The listeners come off only if show put them on and hide has not yet removed them. The touches
// are stopped in either case.
ActiveFrame::~ActiveFrame() {
    if (showing_) listen(false);
    if (click_) click_->stop();
    if (drag_) drag_->stop();
}

// Registering and removing go through the same three lines, so an event added here is also taken
// off again by hide and the destructor.
void ActiveFrame::listen(bool on) {
    EventManager::listen(OnlinePrizeData::TIME_PRIZE_UPDATE, rt::listener(this, &ActiveFrame::update), on);
    EventManager::listen(OnlinePrizeData::DAY_ONLINE_PRIZE_UPDATE, rt::listener(this, &ActiveFrame::update),
                         on);
    EventManager::listen(AttrData::LV_PRIZE_UPDATE, rt::listener(this, &ActiveFrame::update), on);
}

void ActiveFrame::show() {
    auto host = parent_.lock();
    if (!skin_ || !host) return;
    // Calling show again while showing does not register a second time, but it does refill the
    // list, which is how a changed prevTag takes effect.
    if (!showing_) listen(true);
    showing_ = true;
    host->addChild(skin_);
    click_->start();
    if (drag_) drag_->start();
    if (list_) list_->update(rowsOf(prevTag), 0);
}

void ActiveFrame::hide() {
    if (!showing_) return;
    // Cleared first, so an update that arrives from here on leaves the list alone.
    showing_ = false;
    listen(false);
    if (!skin_) return;
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    click_->stop();
    if (drag_) drag_->stop();
    if (list_) {
        // Tips are closed tile by tile before the null update empties the list.
        for (const auto& tile : list_->tileList)
            if (auto row = std::dynamic_pointer_cast<ActiveTile>(tile)) row->clearTip();
        list_->update(rt::Value::null());
    }
}

void ActiveFrame::update(const rt::Value&) {
    if (showing_ && list_) list_->update(rowsOf(prevTag));
}

void ActiveFrame::onMove(const rt::Value&) {
    // The offset is start minus current position: a drag from 300 to 260 moves the list by 40, and
    // one in the other direction gives a negative value. An empty list is not moved.
    if (list_ && list_->touchListData.size() > 0) list_->move(drag_->startY - drag_->stageY);
}

void ActiveFrame::onMoveEnd(const rt::Value&) {
    if (list_) list_->moveEnd();
}

// Climbs from the object towards the tab's skin and compares each step with the tiles' skins. The
// result is null when the object lies in no tile.
std::shared_ptr<ActiveTile> ActiveFrame::tileAt(const rt::DisplayObject* at) const {
    if (!list_) return nullptr;
    for (const auto* up = at; up && up != skin_.get(); up = up->parent())
        for (const auto& tile : list_->tileList)
            if (tile && tile->skin.get() == up) return std::dynamic_pointer_cast<ActiveTile>(tile);
    return nullptr;
}

void ActiveFrame::onClick(const rt::Value& target) {
    // A click while the list is dragged or still coasting is dropped, so that scrolling does not
    // claim a prize.
    if (list_ && (list_->isMoveing || list_->isInertiaing)) return;
    const auto* at = target.native<rt::DisplayObject>().get();
    // The clicked object may lie deep inside a button, so the climb stops at the nearest ancestor
    // with one of the two names. It ends there even if no filled tile is found.
    for (const auto* up = at; up && up != skin_.get(); up = up->parent()) {
        const std::string& name = up->name();
        if (name != "getBtn" && name != "iconMc") continue;
        auto tile = tileAt(up);
        if (!tile || tile->kind() == ActiveTile::NONE) return;
        if (name == "getBtn")
            tile->claim();
        else
            tile->showTip();
        return;
    }
}
