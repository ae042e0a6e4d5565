#include "game/view/ui/active/elder/ElderFrame.h"

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/ActiveSkinLoad.h"
#include "game/view/ui/active/elder/DailyTaskFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

std::string ElderFrame::URL() {
    return Config::ASSET_UI_URL + "elder.skn";
}

ElderFrame::ElderFrame(std::shared_ptr<rt::DisplayObjectContainer> parent) : parent_(std::move(parent)) {
    skinLoad_ = ActiveSkinLoad::start(URL(), CLASS_NAME, [this](auto loaded) { onSkin(std::move(loaded)); });
}

ElderFrame::~ElderFrame() = default;

void ElderFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    skin = std::move(loaded);
    skin->setMouseEnabled(false);
    if (auto tab = skin->getChild<rt::MovieClip>("taskBtn")) {
        tab->gotoAndStop(2);
        tab->setMouseEnabled(false);
        tab->setMouseChildren(false);
    }
    dailyTaskFrame = std::make_shared<DailyTaskFrame>(skin, skin);
    touch_ = std::make_shared<Touch>(skin);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &ElderFrame::onClick));
    align();
    show();
}

void ElderFrame::show() {
    if (!skin) return;
    if (auto parent = parent_.lock()) parent->addChild(skin);
    touch_->start();
    dailyTaskFrame->show();
}

void ElderFrame::hide() {
    if (!skin) return;
    if (skin->parent()) skin->parent()->removeChild(skin.get());
    touch_->stop();
    dailyTaskFrame->hide();
}

void ElderFrame::align() {
    if (!skin) return;
    skin->setX(StageManager::width >> 1);
    skin->setY(StageManager::height >> 1);
}

void ElderFrame::onClick(const rt::Value& target) {
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin.get(); at = at->parent()) {
        if (at->name() == "closeBtn") {
            EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
            return;
        }
    }
}
