/*
 * Turns taps and drags on the goal column into a highlight and a hub event. show starts the
 * recogniser, fills the tiles, lights the first one and announces its goal. After that the touch
 * handlers keep three things in step: prevTile_, the tile to unlight next; curClick_, the tile and
 * goal type last chosen; and moved_, set while a drag runs.
 */
#include "game/view/ui/popup/promote/PromoteNameList.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "game/data/help/HelpData.h"
#include "game/view/ui/popup/promote/PromoteNameFrameTile.h"
#include "game/view/ui/popup/promote/PromoteTileId.h"
#include "runtime/display/DisplayObjectContainer.h"

PromoteNameList::PromoteNameList(const std::shared_ptr<rt::DisplayObjectContainer>& part) {
    setup(part, TouchList::tileClass<PromoteNameFrameTile>(), PromoteTileId::PREFIX);
    // A column that glides and springs back at its ends, not a paged one.
    isAuto = false;
    isInertia = true;
    touch_ = std::make_shared<Touch>(part);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &PromoteNameList::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &PromoteNameList::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &PromoteNameList::onMoveEnd));
}

PromoteNameList::~PromoteNameList() {
    touch_->stop();
}

void PromoteNameList::show() {
    touch_->start();
    updateFrame();
    // The tiles must be filled first: initPrevTile reads tile 0's record and lights it only if its
    // goal type is 1.
    initPrevTile();
    EventManager::dispatchEvent(UPDATE_CHOOSE, getData(0));
}

void PromoteNameList::hide() {
    touch_->stop();
}

void PromoteNameList::updateFrame() {
    update(HelpData::helpInfo, 0);
}

void PromoteNameList::initPrevTile() {
    unSelectedPrevTile();
    setCurClickObj(0, 1, true);
    prevTile_ = tileAt(0);
    if (prevTile_ && prevTile_->data()["type"].toInt() == 1) prevTile_->selected();
}

void PromoteNameList::setCurClickObj(int tileId, int iconId, bool isClick) {
    curClick_ = {tileId, iconId, isClick};
}

void PromoteNameList::unSelectedPrevTile() {
    if (prevTile_) prevTile_->unSelected();
}

std::shared_ptr<PromoteNameFrameTile> PromoteNameList::tileAt(int id) const {
    return std::dynamic_pointer_cast<PromoteNameFrameTile>(getTile(id));
}

void PromoteNameList::select(int id) {
    unSelectedPrevTile();
    prevTile_ = tileAt(id);
    if (prevTile_) prevTile_->selected();
}

void PromoteNameList::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    const int id = object ? PromoteTileId::of(object->name()) : -1;
    if (id < 0 || id >= tileListLength) return;
    const rt::Value goal = getData(id);
    if (!goal.isObject()) return;
    EventManager::dispatchEvent(UPDATE_CHOOSE, goal);
    select(id);
    setCurClickObj(id, goal["type"].toInt(), true);
}

void PromoteNameList::onMove(const rt::Value&) {
    if (!moved_) {
        moved_ = true;
        // Done on the first move of a drag only; moved_ skips it until onMoveEnd clears the flag.
        unSelectedPrevTile();
    }
    // Start minus current, so a finger that goes from 300 to 260 gives 40, and one going the other
    // way gives a negative distance.
    move(dir == DIR_X ? touch_->startX - touch_->stageX : touch_->startY - touch_->stageY);
}

// The ring may have moved the tapped goal to another tile, or off the column.
void PromoteNameList::onMoveEnd(const rt::Value&) {
    moved_ = false;
    moveEnd();
    unSelectedPrevTile();
    auto tile = tileAt(curClick_.tileId);
    // Suppose goal type 2 was tapped on tile 1. If the drag leaves type 4 there, nothing is lit;
    // curClick_ keeps tile 1 and type 2, so a later drag that brings the goal back to that tile
    // lights it again.
    if (tile && tile->data()["type"].toInt() == curClick_.iconId) {
        prevTile_ = tile;
        tile->selected();
    }
}
