/*
 * Starts loading the skin on construction, then sets it up in build and puts it on and off the
 * host in opened and closed. The panel and this frame each keep their own Touch on the same skin:
 * this one looks only for the close button, the panel for its refresh buttons.
 */
#include "game/view/ui/active/elder/ElderFrame.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/elder/DailyTaskFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

std::string ElderFrame::URL() {
    return Config::ASSET_UI_URL + "elder.skn";
}

ElderFrame::ElderFrame(std::shared_ptr<rt::DisplayObjectContainer> parent)
    : ActiveSkinFrame(parent, URL(), CLASS_NAME) {
    load();
}

ElderFrame::~ElderFrame() = default;

void ElderFrame::build() {
    skin_->setMouseEnabled(false);
    // The tab stays on its second frame and takes no taps.
    if (auto tab = skin_->getChild<rt::MovieClip>("taskBtn")) {
        tab->gotoAndStop(2);
        tab->setMouseEnabled(false);
        tab->setMouseChildren(false);
    }
    dailyTaskFrame = std::make_shared<DailyTaskFrame>(skin_, skin_);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &ElderFrame::onClick));
}

void ElderFrame::opened(rt::DisplayObjectContainer& host) {
    host.addChild(skin_);
    touch_->start();
    dailyTaskFrame->show();
}

void ElderFrame::closed() {
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    touch_->stop();
    dailyTaskFrame->hide();
}

void ElderFrame::onClick(const rt::Value& target) {
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        if (at->name() == "closeBtn") {
            // Closing is asked of ActiveLayer by event; the skin is taken down in closed, not
            // here.
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            return;
        }
    }
}
