/*
 * Feeds task ids from EnergeData to a vertical TouchList and turns touches on it into scrolling or
 * a selection with a tooltip. The tiles receive only ids and look the tasks up themselves. The
 * selection lives in two places that must change together: selected_ here and the static
 * BriskInfoTile::selectId, which the tiles read when they draw.
 */
#include "game/view/ui/active/briskInfoFrame/BriskInfoList.h"

#include <string>

#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/energe/EnergeData.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/active/briskInfoFrame/BriskInfoTile.h"
#include "game/view/ui/active/briskInfoFrame/BriskInfoTips.h"

BriskInfoList::BriskInfoList(const std::shared_ptr<rt::DisplayObjectContainer>& skin) : skin_(skin) {
    // Without a skin every member stays null, which is why the other methods test list_ or touch_
    // first.
    if (!skin_) return;
    list_ = std::make_shared<TouchList>();
    list_->dir = std::string(TouchList::DIR_Y);
    list_->isAuto = false;
    list_->isInertia = true;
    list_->setup(skin_, TouchList::tileClass<BriskInfoTile>(), "info_");
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &BriskInfoList::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &BriskInfoList::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &BriskInfoList::onMoveEnd));
    tips_ = std::make_shared<BriskInfoTips>();
}

BriskInfoList::~BriskInfoList() {
    if (touch_) touch_->stop();
}

void BriskInfoList::update() {
    if (!list_) return;
    rt::Value ids = rt::Value::array();
    // Null entries are dropped, so tile positions can differ from positions in EnergeData::data.
    for (const auto& task : EnergeData::data)
        if (task) ids.push(task->tableId);
    list_->update(ids);
}

void BriskInfoList::startTouch() {
    if (touch_) touch_->start();
}

void BriskInfoList::stopTouch() {
    if (touch_) touch_->stop();
}

void BriskInfoList::hide() {
    // The id is static and would outlive this list's rows, so it is cleared along with the tile
    // pointer before the list is emptied.
    BriskInfoTile::selectId = 0;
    selected_.reset();
    if (list_) list_->update(rt::Value::null());
}

void BriskInfoList::onClick(const rt::Value& target) {
    // A tap while the list is dragged or still coasting selects nothing.
    if (!list_ || list_->isMoveing || list_->isInertiaing) return;
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        if (at->name().find("info_") == std::string::npos) continue;
        for (const auto& one : list_->tileList) {
            auto tile = std::dynamic_pointer_cast<BriskInfoTile>(one);
            if (!tile || tile->skin.get() != at || !tile->vo) continue;
            // The old row must be unselected first: unselect() sets the shared selectId to 0, and
            // in the other order it would wipe out the id select() has just stored.
            if (selected_ && selected_ != tile) selected_->unselect();
            selected_ = tile;
            tile->select();
            // To the right of the row, on the design stage.
            const rt::Point p = at->localToGlobal({0, 0});
            const double scale = ViewManager::ALL_LAYER && ViewManager::ALL_LAYER->scaleX()
                                     ? ViewManager::ALL_LAYER->scaleX()
                                     : 1;
            tips_->show(static_cast<int>(p.x / scale + tile->width), static_cast<int>(p.y / scale), tile->vo);
            return;
        }
    }
}

void BriskInfoList::onMove(const rt::Value&) {
    // Dragging up gives a positive distance: from 300 to 260 moves the list by 40. An empty list
    // is not moved.
    if (list_ && list_->touchListData.size() > 0) list_->move(touch_->startY - touch_->stageY);
}

void BriskInfoList::onMoveEnd(const rt::Value&) {
    if (list_) list_->moveEnd();
}
