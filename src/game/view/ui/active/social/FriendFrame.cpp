/*
 * Switches one list between the friends held in FriendData and a batch of suggestions, and keeps
 * the role panel and the counter beside it. suggestions_ decides the mode: onRandom() sets it,
 * update() clears it, and shown() and rowCount() read it. Data changes and button switches arrive
 * as events, heard only between show() and hide(). A tap goes through onClick(), which fills the
 * role panel, moves the highlight and remembers the list position that update() returns to after a
 * deletion.
 */
#include "game/view/ui/active/social/FriendFrame.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/DragList.h"
#include "engine/ui/list/TileIndex.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/player/VipData.h"
#include "game/data/table/VipTable.h"
#include "game/data/table/tableVO/VipTableVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/social/FriendTile.h"
#include "game/view/ui/active/social/RoleAttrFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// Entries that are null or lack a baseRole are left out, since a tile given one would only clear
// itself.
rt::Value toList(const FriendData::Entries& entries) {
    rt::Value list = rt::Value::array();
    for (const auto& entry : entries)
        if (entry && entry->baseRole) list.push(rt::Value(entry));
    return list;
}

std::shared_ptr<rt::DisplayObject> makeButton(std::string_view cls, std::string_view name) {
    auto btn = rt::ClassRegistry::instance().create<rt::DisplayObject>(cls);
    if (!btn) return nullptr;
    btn->setName(std::string(name));
    if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(btn)) box->setMouseChildren(false);
    return btn;
}

}  // namespace

FriendFrame::FriendFrame(std::shared_ptr<rt::DisplayObjectContainer> skin) : skin_(std::move(skin)) {
    if (!skin_) return;
    addFriendBtn_ = skin_->getChildByName("addFriendBtn");
    if (auto btn = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(addFriendBtn_))
        btn->setMouseChildren(false);
    // Both buttons are made off the display list, and showButtons() adds them when needed. A class
    // that can't be created gives null, which the code below and showButtons() skip.
    returnBtn_ = makeButton(RETURN_CLASS, "returnBtn");
    changeBtn_ = makeButton(CHANGE_CLASS, "changeBtn");
    // Both stand where the add button stands, the change button beside it.
    if (addFriendBtn_) {
        if (returnBtn_) {
            returnBtn_->setX(addFriendBtn_->x());
            returnBtn_->setY(addFriendBtn_->y());
        }
        if (changeBtn_) {
            // With the add button at x 500 and a return button 80 wide, the change button goes to
            // 500 - 90 = 410. Without a return button it takes the add button's own place.
            changeBtn_->setX(addFriendBtn_->x() - (returnBtn_ ? returnBtn_->width() + 10 : 0));
            changeBtn_->setY(addFriendBtn_->y());
        }
    }
    if (auto counter = skin_->getChild<rt::DisplayObjectContainer>("onlineNumMc")) {
        // The counter takes no taps, so they reach whatever lies beneath it.
        counter->setMouseEnabled(false);
        counter->setMouseChildren(false);
    }
    if (auto roles = skin_->getChild<rt::DisplayObjectContainer>("roleList")) {
        // list_ is the list inside drag_, not a second one. Both stay null when the skin has no
        // "roleList".
        drag_ = std::make_shared<DragList>(roles, TouchList::tileClass<FriendTile>(), DragList::Options{});
        list_ = drag_->list();
        drag_->touch()->addEventListener(Touch::CLICK, rt::listener(this, &FriendFrame::onClick));
    }
    auto panel = skin_->getChild<rt::DisplayObjectContainer>("roleMc");
    roleFrame_ = std::make_shared<RoleAttrFrame>(panel, skin_);
    roleFrame_->hide();
}

FriendFrame::~FriendFrame() {
    listen(false);
}

// The flag makes repeated calls harmless: a second show() doesn't register twice, and the
// destructor can call this after hide() has done so.
void FriendFrame::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    EventManager::listen(FriendData::UPDATE, rt::listener(this, &FriendFrame::onUpdate), on);
    EventManager::listen(FriendData::RANDOM_FRIEND, rt::listener(this, &FriendFrame::onRandom), on);
    EventManager::listen(CHANGE_BTN, rt::listener(this, &FriendFrame::onChangeBtn), on);
    EventManager::listen(RETURN_BTN, rt::listener(this, &FriendFrame::onReturnBtn), on);
    EventManager::listen(VipData::UPDATE, rt::listener(this, &FriendFrame::onVip), on);
}

void FriendFrame::show() {
    if (!skin_) return;
    listen(true);
    if (drag_) drag_->start();
}

// The suggestions are kept, and show() alone doesn't drop them; update() is what brings the
// friends list back.
void FriendFrame::hide() {
    listen(false);
    if (drag_) drag_->stop();
    if (roleFrame_) roleFrame_->hide();
    clearSelect();
    FriendTile::selectUid = 0;
}

int FriendFrame::rowCount() const {
    return static_cast<int>(suggestions_ ? suggestions_->size() : FriendData::teamAndFriendData.size());
}

rt::Value FriendFrame::shown() const {
    return toList(suggestions_ ? *suggestions_ : FriendData::teamAndFriendData);
}

void FriendFrame::update() {
    suggestions_.reset();
    // A list exists only with a skin, and then the role panel was made too, so roleFrame_ is used
    // untested below.
    if (!list_) return;
    const int rows = static_cast<int>(FriendData::teamAndFriendData.size());
    // The row count must have fallen below the length noted in the role panel. An update that
    // arrives before the deletion shows in the data leaves the flag set for a later one.
    if (roleFrame_->isDelFriend && static_cast<size_t>(rows) < roleFrame_->friendDataLen) {
        // The friend deleted from the panel is gone: stay where the list
        // was, moved back only as far as the last rows need.
        roleFrame_->friendDataLen = static_cast<size_t>(rows);
        roleFrame_->isDelFriend = false;
        const int tiles = list_->tileListLength;
        // With 6 tiles and 20 rows left, a remembered index of 17 would end at 23, so the list
        // starts at 14. With only 3 rows left it starts at 0, as it does when no row was tapped
        // yet and the index is -1.
        int from = listIndex_ < 0 ? 0 : listIndex_;
        if (tiles > rows) {
            from = 0;
        } else if (from + tiles > rows) {
            from = rows - tiles;
            listIndex_ = from;
        }
        list_->update(shown(), from);
    } else {
        list_->update(shown());
    }
    drawCounter();
    showButtons(true, false, false);
}

void FriendFrame::drawCounter() {
    auto counter = skin_->getChild<rt::DisplayObjectContainer>("onlineNumMc");
    auto txt = counter ? counter->getChild<rt::TextField>("txt") : nullptr;
    if (!txt) return;
    // The allowance is looked up at each draw, so onVip() only has to redraw.
    const int allowance = VipTable::allowance(&VipTableVO::friendNumAdd, VipData::lv);
    txt->setText(std::to_string(rowCount()) + "/" + std::to_string(allowance));
    UiConfig::setTextFont(*txt);
}

void FriendFrame::showButtons(bool addFriend, bool returnBtn, bool changeBtn) {
    const auto place = [this](const std::shared_ptr<rt::DisplayObject>& btn, bool on) {
        if (!btn) return;
        if (on) {
            // A button that is off is removed from its parent rather than made invisible, so
            // showing it means adding it again.
            skin_->addChild(btn);  // on top
        } else if (btn->parent()) {
            btn->parent()->removeChild(btn.get());
        }
    };
    place(addFriendBtn_, addFriend);
    place(returnBtn_, returnBtn);
    place(changeBtn_, changeBtn);
}

void FriendFrame::clearSelect() {
    if (auto tile = selected_.lock()) tile->removeSelect();
    selected_.reset();
    // Tiles compare their role with this uid on each update, so a value left here would bring the
    // highlight back at the next redraw.
    FriendTile::selectUid = 0;
}

void FriendFrame::onRandom(const rt::Value& list) {
    FriendData::Entries entries;
    for (size_t i = 0; i < list.size(); ++i)
        if (auto entry = list[i].native<FriendRoleVO>(); entry && entry->baseRole) entries.push_back(entry);
    // An empty batch still counts as suggestions: the optional is set, so the list shows no rows
    // instead of falling back to the friends.
    suggestions_ = std::move(entries);
    if (list_) list_->update(shown());
    roleFrame_->hide();
    clearSelect();
}

void FriendFrame::onChangeBtn(const rt::Value& nameSearch) {
    // After a name search only "returnBtn" shows; after random suggestions "changeBtn" joins it.
    showButtons(false, true, !nameSearch.toBool());
}

void FriendFrame::onReturnBtn(const rt::Value&) {
    update();
    roleFrame_->hide();
    clearSelect();
}

void FriendFrame::onVip(const rt::Value&) {
    drawCounter();
}

void FriendFrame::onUpdate(const rt::Value&) {
    const auto selected = roleFrame_->friendRoleVO;
    // A data change must not end the suggestions, and update() would drop them, so the batch is
    // redrawn here and the buttons stay as they are.
    if (suggestions_) {
        if (list_) list_->update(shown());
        if (selected) roleFrame_->update(selected);
        return;
    }
    update();
    if (!selected) return;
    // With teamState 0 and friendState 1 the panel closes; with teamState 2 and friendState 0 it
    // stays and is refreshed. The tile likewise counts a teamState of 2 and up as a team mate.
    if (selected->teamState < 2 && selected->friendState < 2) {
        roleFrame_->hide();
        clearSelect();
    } else {
        roleFrame_->update(selected);
    }
}

void FriendFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object || !list_) return;
    const int index = tileIndex(object->name());
    // A tap on something that gives no index within the tile list is ignored.
    if (index < 0 || index >= static_cast<int>(list_->tileList.size())) return;
    auto tile = std::dynamic_pointer_cast<FriendTile>(list_->tileList[static_cast<size_t>(index)]);
    if (!tile || !tile->entry()) return;
    roleFrame_->update(tile->entry());
    // The old tile gives up its mark before the new one takes it; a second tap on the same tile
    // leaves the mark on.
    if (auto previous = selected_.lock(); previous && previous != tile) previous->removeSelect();
    tile->addSelect();
    selected_ = tile;
    // Kept for update(), which puts the list back here once a friend deleted from the panel is
    // gone.
    listIndex_ = list_->currentTileId;
}
