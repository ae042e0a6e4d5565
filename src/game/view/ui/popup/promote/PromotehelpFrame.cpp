#include "game/view/ui/popup/promote/PromotehelpFrame.h"

#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/Config.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/popup/promote/PromoteChooseList.h"
#include "game/view/ui/popup/promote/PromoteNameList.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Sprite.h"
#include "runtime/io/Log.h"

std::string PromotehelpFrame::skinUrl() {
    return Config::ASSET_UI_URL + "help.skn";
}

PromotehelpFrame::PromotehelpFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : parent_(parent) {
    bg_ = std::make_shared<rt::Sprite>();
    // The host shows the popup right after making it; that show waits for
    // the skin.
    showing_ = true;
    skinLoad_ = std::make_unique<PopupSkinLoad>(skinUrl(), std::string(SKIN_CLASS),
                                                [this](auto loaded) { onSkin(loaded); });
}

PromotehelpFrame::~PromotehelpFrame() {
    skinLoad_.reset();
    if (touch_) touch_->stop();
}

void PromotehelpFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    if (!loaded) {
        rt::log("ui", "the get-stronger guide has no skin; it stays closed");
        return;
    }
    skin_ = std::move(loaded);
    auto promoteList = skin_->getChild<rt::DisplayObjectContainer>("promoteList");
    auto chooseList = skin_->getChild<rt::DisplayObjectContainer>("chooseList");
    if (!promoteList || !chooseList) {
        rt::log("ui", "the get-stronger guide's skin lacks its lists; it stays closed");
        skin_.reset();
        return;
    }
    nameList_ = std::make_shared<PromoteNameList>(promoteList);
    chooseList_ = std::make_shared<PromoteChooseList>(chooseList);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &PromotehelpFrame::onClick));
    align();
    if (showing_) show();
}

void PromotehelpFrame::show() {
    showing_ = true;
    auto host = parent_.lock();
    if (!host || !skin_) return;
    host->addChild(bg_);
    host->addChild(skin_);
    touch_->start();
    nameList_->show();
    chooseList_->show();
}

void PromotehelpFrame::hide() {
    showing_ = false;
    if (!skin_ || !skin_->parent()) return;
    nameList_->hide();
    chooseList_->hide();
    skin_->parent()->removeChild(skin_.get());
    if (auto* owner = bg_->parent()) owner->removeChild(bg_.get());
    touch_->stop();
}

void PromotehelpFrame::align() {
    if (skin_) {
        skin_->setX(StageManager::width >> 1);
        skin_->setY(StageManager::height >> 1);
    }
    StageCover::draw(*bg_);
}

void PromotehelpFrame::onClick(const rt::Value& target) {
    const rt::DisplayObject* at = target.native<rt::DisplayObject>().get();
    for (; at && at != skin_.get(); at = at->parent())
        if (at->name() == CLOSE_BTN) {
            PopupLayer::hide(FrameClass::of<PromotehelpFrame>());
            return;
        }
}
