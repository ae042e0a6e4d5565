/*
 * Couples a panel skin with its scrolling list and the touch that drives it. show puts the skin
 * into the window and starts the touch, hide undoes both, and drags in between are passed to the
 * list.
 */
#include "game/view/ui/active/rankFrame/RankRows.h"

#include <string>

#include "engine/touch/Touch.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

RankRows::RankRows(std::shared_ptr<rt::DisplayObjectContainer> skin, const TouchList::TileClass& tile)
    : skin_(std::move(skin)) {
    // Without a "rankFrame" there is no list, yet the touch is still made, so touch() can be used
    // either way.
    if (auto frame = skin_->getChild<rt::DisplayObjectContainer>("rankFrame")) {
        list_ = std::make_shared<TouchList>();
        list_->isAuto = false;
        list_->dir = std::string(TouchList::DIR_Y);
        list_->setup(frame, tile);
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &RankRows::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &RankRows::onMoveEnd));
}

RankRows::~RankRows() {
    touch_->stop();
}

void RankRows::show(rt::DisplayObjectContainer& window) {
    auto help = window.getChildByName("helpBtn");
    const int at = help ? window.getChildIndex(help.get()) : -1;
    // Taking the help button's index pushes the button up: with help at 5, the panel lands at 5
    // and help moves to 6. Without one the panel goes on top.
    window.addChildAt(skin_, at < 0 ? window.numChildren() : at);
    touch_->start();
}

void RankRows::hide() {
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
}

void RankRows::onMove(const rt::Value&) {
    if (!list_) return;
    // The distance is start minus current, so dragging up from 300 to 260 moves the list by 40.
    list_->move(list_->dir == TouchList::DIR_Y ? touch_->startY - touch_->stageY
                                               : touch_->startX - touch_->stageX);
}

void RankRows::onMoveEnd(const rt::Value&) {
    if (list_) list_->moveEnd();
}

// The text is set as html without escaping, so callers pass ready markup.
void RankRows::setText(rt::DisplayObjectContainer& skin, std::string_view name, const std::string& html) {
    auto txt = skin.getChild<rt::TextField>(name);
    if (!txt) return;
    txt->setHtmlText(html);
    UiConfig::setTextFont(*txt);
}
