/*
 * Binds a row's skin to its look, action clip and touches, and routes taps by button name: accept
 * goes to the subclass, finish-now to the panel as an event. Taps arrive only between show and
 * hide.
 */
#include "game/view/ui/active/elder/TaskOfferTile.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/elder/TaskOfferLook.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

TaskOfferTile::TaskOfferTile(std::shared_ptr<rt::DisplayObjectContainer> skin, int n)
    : number(n), skin_(std::move(skin)) {
    // Without a skin the look, clip and touch stay null, which the other methods check for.
    if (!skin_) return;
    receiveMc_ = skin_->getChild<rt::MovieClip>("receiveMc");
    if (receiveMc_) receiveMc_->stop();
    look_ = std::make_shared<TaskOfferLook>(skin_);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &TaskOfferTile::onClick));
}

TaskOfferTile::~TaskOfferTile() = default;

void TaskOfferTile::setDisable(bool b) {
    if (!receiveMc_) return;
    // Looked up on each call, since the button belongs to the clip's current frame.
    auto btn = receiveMc_->getChildByName("receiveBtn");
    if (!btn) return;
    if (b)
        btn->setFilters({UiConfig::DISABLE_CMF});
    else
        btn->setFilters({});
}

void TaskOfferTile::show() {
    if (touch_) touch_->start();
}

void TaskOfferTile::hide() {
    if (touch_) touch_->stop();
}

void TaskOfferTile::onClick(const rt::Value& target) {
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        if (at->name() == "receiveBtn") return accept();
        if (at->name() == "rightNowBtn") return (void)EventManager::dispatchEvent(RIGHT_NOW, number);
        // Ends the climb with nothing done.
        if (at->name() == "getPrizeBtn") return;
    }
}
