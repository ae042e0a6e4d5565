/*
 * Keeps a scrolling list of friends as [uid, state] pairs, with an index by uid into the same
 * pairs. show empties the list, asks for the friends and redraws when the answer comes; state
 * events then change single pairs in place. A tap moves the selection to a tile and announces its
 * uid through UPDATE, and drags are passed to the base list.
 */
#include "game/view/ui/active/herbalGarden/RoleListFrame.h"

#include <charconv>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "game/data/player/HerbalGardenData.h"
#include "game/view/ui/active/herbalGarden/RoleTile.h"
#include "runtime/display/DisplayObjectContainer.h"

RoleListFrame::RoleListFrame(std::shared_ptr<rt::DisplayObjectContainer> listSkin)
    : skin_(std::move(listSkin)) {
    if (!skin_) return;
    skin_->setMouseEnabled(false);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &RoleListFrame::onClick));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &RoleListFrame::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &RoleListFrame::onMoveEnd));
}

RoleListFrame::~RoleListFrame() {
    EventManager::removeEventListener(UPDATE_STATE, rt::listener(this, &RoleListFrame::onState));
    if (touch_) touch_->stop();
}

void RoleListFrame::show() {
    EventManager::addEventListener(UPDATE_STATE, rt::listener(this, &RoleListFrame::onState));
    if (touch_) touch_->start();
    list_ = rt::Value::array();
    byUid_.clear();
    update(list_);
    // The answer may come after the list is destroyed, so the callback holds it weakly.
    // shared_from_this needs the object to be owned by a shared_ptr.
    std::weak_ptr<RoleListFrame> weak = std::static_pointer_cast<RoleListFrame>(shared_from_this());
    HerbalGardenData::getAllFriendInfo([weak](const rt::Value& entries) {
        auto me = weak.lock();
        if (!me) return;
        me->list_ = rt::Value::array();
        me->byUid_.clear();
        for (size_t i = 0; entries.isArray() && i < entries.size(); ++i) {
            const rt::Value& entry = entries[i];
            // Malformed entries are skipped. Should a uid come twice, both pairs stay in the list
            // but the index points to the later one.
            if (!entry.isArray() || entry.size() < 2) continue;
            const rt::Value kept = rt::Value::array({entry[0].toInt(), entry[1].toInt()});
            me->list_.push(kept);
            me->byUid_[entry[0].toInt()] = kept;
        }
        me->update(me->list_);
    });
}

void RoleListFrame::hide() {
    EventManager::removeEventListener(UPDATE_STATE, rt::listener(this, &RoleListFrame::onState));
    if (touch_) touch_->stop();
    // selectUid is shared by all tiles; left set, it would mark the old friend at the next
    // showing.
    RoleTile::selectUid = 0;
}

void RoleListFrame::updateFrame() {
    update(list_);
}

void RoleListFrame::unSelected() {
    if (auto tile = selected_.lock()) tile->unSelected();
    // The chosen tile may be gone already, so the uid is cleared here too before the redraw, which
    // decides each mark by it.
    RoleTile::selectUid = 0;
    updateFrame();
}

int RoleListFrame::stateOf(int uid) const {
    const auto found = byUid_.find(uid);
    return found == byUid_.end() ? -1 : found->second[1].toInt();
}

void RoleListFrame::onState(const rt::Value& entry) {
    if (!entry.isArray() || entry.size() < 2) return;
    const auto found = byUid_.find(entry[0].toInt());
    if (found == byUid_.end()) return;
    // The index holds the list's own entries, so the next redraw shows it.
    found->second.set(1, entry[1].toInt());
}

void RoleListFrame::onClick(const rt::Value& target) {
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        const std::string& name = at->name();
        if (name.rfind(TILE_NAME, 0) != 0) continue;
        // "tile_3" gives 3; a name with no digits after the prefix leaves -1.
        int n = -1;
        std::from_chars(name.data() + TILE_NAME.size(), name.data() + name.size(), n);
        auto tile = std::dynamic_pointer_cast<RoleTile>(getTile(n));
        if (!tile) return;
        const int uid = tile->data().toInt();
        // A cleared tile has uid 0 and cannot be chosen.
        if (uid == 0) return;
        // The old tile must be unmarked first: its unSelected sets selectUid to 0, which would
        // wipe the new uid if it ran after selected().
        if (auto before = selected_.lock()) before->unSelected();
        tile->selected();
        selected_ = tile;
        EventManager::dispatchEvent(UPDATE, uid);
        return;
    }
}

void RoleListFrame::onMove(const rt::Value&) {
    // Dragging up gives a positive distance: from y 300 to 260 it is 40.
    move(touch_->startY - touch_->stageY);
}

void RoleListFrame::onMoveEnd(const rt::Value&) {
    moveEnd();
}
