/*
 * Feeds a list of letters to MailTile rows and handles taps on them. update() keeps the letters in
 * shown_, so that a tap can redraw the same list after changing a letter. With a null skin no list
 * or touch is made, and the methods then skip the parts that need them.
 */
#include "game/view/ui/active/mailFrame/MailFrame.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/DragList.h"
#include "engine/ui/list/TileIndex.h"
#include "engine/ui/list/TouchList.h"
#include "game/view/ui/active/mailFrame/MailTile.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace {

rt::Value toList(const MailData::Letters& letters) {
    rt::Value list = rt::Value::array();
    // Null letters are left out, so three letters with a null second one fill two rows.
    for (const auto& letter : letters)
        if (letter) list.push(rt::Value(letter));
    return list;
}

}  // namespace

MailFrame::MailFrame(std::shared_ptr<rt::DisplayObjectContainer> skin) : skin_(std::move(skin)) {
    if (!skin_) return;
    drag_ = std::make_shared<DragList>(skin_, TouchList::tileClass<MailTile>(),
                                       DragList::Options{.inertia = false});
    list_ = drag_->list();
    drag_->touch()->addEventListener(Touch::CLICK, rt::listener(this, &MailFrame::onClick));
}

MailFrame::~MailFrame() = default;

void MailFrame::update(const MailData::Letters& letters) {
    shown_ = letters;
    if (list_) list_->update(toList(shown_));
}

void MailFrame::show() {
    if (drag_) drag_->start();
}

void MailFrame::hide() {
    if (drag_) drag_->stop();
    if (list_) list_->update(rt::Value::null());
    shown_.clear();
    // selectId is shared by all MailTile rows, so it is reset to keep the selection from returning
    // at the next opening.
    MailTile::selectId = 0;
}

void MailFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object || !list_) return;
    const int index = tileIndex(object->name());
    // The row number comes from the tapped object's name, so a number outside the current tiles is
    // dropped before it is used as an index.
    if (index < 0 || index >= static_cast<int>(list_->tileList.size())) return;
    auto tile = std::dynamic_pointer_cast<MailTile>(list_->tileList[static_cast<size_t>(index)]);
    if (!tile || !tile->letter()) return;
    const auto letter = tile->letter();
    EventManager::dispatchEvent(SHOW_RECV_INFO, rt::Value(letter));
    if (!letter->isLook) {
        // The letter is marked read before READ_RECV_INFO goes out, so listeners already see
        // isLook set. The SHOW_RECV_INFO event above went out with the old value.
        MailData::setLook(letter->id);
        letter->isLook = true;
        EventManager::dispatchEvent(MailData::READ_RECV_INFO, true);
    }
    tile->selectTile();
    list_->update(toList(shown_));
}
