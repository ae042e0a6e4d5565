/*
 * Shows a ranking list over its parent container, marks the tapped row and opens a popup for
 * another player's row. show() starts the touch and listens for GET_20, and the rows are built
 * from ArenaData::rankListDataVect when that event comes; show() itself asks for nothing. hide()
 * undoes both, closes the popup and sends SHOW_MAIN. Drags on the skin are passed on to the list.
 */
#include "game/view/ui/active/arena/ArenaList.h"

#include <cstdlib>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/arena/ArenaData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/active/arena/ArenaTile.h"
#include "game/view/ui/active/arena/SocialPopup.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/skin/ClassRegistry.h"

namespace arena {

ArenaList::ArenaList(std::shared_ptr<rt::DisplayObjectContainer> parent) : parent_(std::move(parent)) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    // Made before the early return, so the popup object exists even when the skin class can't be
    // created.
    social_ = std::make_shared<SocialPopup>();
    if (!skin_) return;
    skin_->setName("arenaList");
    if (auto frame = skin_->getChild<rt::DisplayObjectContainer>("rankFrame")) {
        list_ = std::make_shared<TouchList>();
        list_->dir = std::string(TouchList::DIR_Y);
        list_->isAuto = false;
        list_->isInertia = true;
        list_->setup(frame, TouchList::tileClass<ArenaTile>());
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &ArenaList::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &ArenaList::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &ArenaList::onMoveEnd));
}

ArenaList::~ArenaList() {
    // The listener is bound to this object, so it has to be gone before the memory is freed, even
    // if hide() was not called.
    EventManager::removeEventListener(ArenaData::GET_20, rt::listener(this, &ArenaList::onList));
    if (touch_) touch_->stop();
}

bool ArenaList::isShowing() const {
    return skin_ && skin_->parent();
}

void ArenaList::show() {
    if (!skin_) return;
    EventManager::addEventListener(ArenaData::GET_20, rt::listener(this, &ArenaList::onList));
    touch_->start();
    // The parent is held weakly; once it is gone the skin is simply not attached.
    if (auto parent = parent_.lock()) parent->addChild(skin_);
    align();
}

void ArenaList::align() {
    if (!skin_) return;
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
}

void ArenaList::hide() {
    EventManager::removeEventListener(ArenaData::GET_20, rt::listener(this, &ArenaList::onList));
    if (touch_) touch_->stop();
    if (isShowing()) skin_->parent()->removeChild(skin_.get());
    if (social_) social_->hide();
    // Sent on every call, also when the list was not on display.
    EventManager::dispatchEvent(SHOW_MAIN, true);
}

void ArenaList::onList(const rt::Value&) {
    if (!list_) return;
    rt::Value rows = rt::Value::array();
    // Null entries are skipped, so the list gets a shorter array rather than empty rows.
    for (const auto& role : ArenaData::rankListDataVect)
        if (role) rows.push(rt::Value(role));
    list_->update(rows, 0);
}

void ArenaList::onClick(const rt::Value& target) {
    // A tap usually lands on a text or badge inside a row, so the search climbs from the touched
    // object towards the skin until a name matches.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name == "closeBtn") return hide();
        if (name.rfind("tile_", 0) != 0 || !list_) continue;
        // The row index follows the five characters of the prefix: "tile_7" gives 7, and an index
        // outside tileList ends the search.
        const int id = std::atoi(name.c_str() + 5);
        if (id < 0 || id >= static_cast<int>(list_->tileList.size())) return;
        auto tile = std::dynamic_pointer_cast<ArenaTile>(list_->tileList[static_cast<size_t>(id)]);
        if (!tile || !tile->role()) return;
        // The other rows are reset first; selected() then records the new rank in
        // ArenaTile::selectRank.
        for (const auto& other : list_->tileList)
            if (auto row = std::dynamic_pointer_cast<ArenaTile>(other); row && row != tile) row->unSelected();
        tile->selected();
        // The player's own row is marked like any other but opens no popup.
        if (tile->role()->uid == PlayerData::uid()) return;
        // Touch positions are in stage pixels and are divided by the layer's scale: 300 at scale
        // 1.5 becomes 200. A missing layer or a zero scale counts as 1, which avoids a division by
        // zero.
        const double scale =
            ViewManager::ALL_LAYER && ViewManager::ALL_LAYER->scaleX() ? ViewManager::ALL_LAYER->scaleX() : 1;
        social_->show(tile->role(), static_cast<int>(touch_->stageX / scale),
                      static_cast<int>(touch_->stageY / scale));
        return;
    }
}

void ArenaList::onMove(const rt::Value&) {
    // An upward drag gives a positive distance: from 400 to 340 is 60.
    if (list_) list_->move(touch_->startY - touch_->stageY);
}

void ArenaList::onMoveEnd(const rt::Value&) {
    if (list_) list_->moveEnd();
}

}  // namespace arena
