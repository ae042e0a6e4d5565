#include "game/view/ui/popup/building/BuildingLevelUpFrame.h"

#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "game/view/ui/popup/building/BaseBuildingPopup.h"
#include "game/view/ui/popup/building/BuildingInfo.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Sprite.h"

BuildingLevelUpFrame::BuildingLevelUpFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : parent_(parent) {
    bg_ = std::make_shared<rt::Sprite>();
    showing_ = true;
    load();
}

BuildingLevelUpFrame::~BuildingLevelUpFrame() {
    skinLoad_.reset();
    if (touch_) touch_->stop();
}

void BuildingLevelUpFrame::load() {
    skinLoad_ = std::make_unique<PopupSkinLoad>(BaseBuildingPopup::skinUrl(), std::string(SKIN_CLASS),
                                                [this](auto loaded) { onSkin(loaded); });
}

void BuildingLevelUpFrame::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    skinLoad_.reset();
    if (!loaded) return;
    skin_ = std::move(loaded);
    skin_->setName("bulidingLevelUpMc");
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &BuildingLevelUpFrame::onClick));
    for (int type = 1; type <= PANELS; ++type) {
        auto info = std::make_shared<BuildingInfo>(skin_, type);
        info->init();
        buildingInfoVector[type - 1] = info;
    }
    align();
    if (showing_) show();
}

void BuildingLevelUpFrame::show() {
    showing_ = true;
    if (!skin_) {
        // Hidden before the skin came (all popups go at a return to the
        // login screens): wait for it anew.
        if (!skinLoad_) load();
        return;
    }
    auto host = parent_.lock();
    if (!host) return;
    host->addChild(bg_);
    host->addChild(skin_);
    touch_->start();
    for (const auto& info : buildingInfoVector) info->show();
}

void BuildingLevelUpFrame::hide() {
    showing_ = false;
    if (!skin_) {
        skinLoad_.reset();
        return;
    }
    for (const auto& info : buildingInfoVector) info->hide();
    if (auto* owner = skin_->parent()) owner->removeChild(skin_.get());
    if (auto* owner = bg_->parent()) owner->removeChild(bg_.get());
    touch_->stop();
}

void BuildingLevelUpFrame::align() {
    if (skin_) {
        skin_->setX(StageManager::width >> 1);
        skin_->setY(StageManager::height >> 1);
    }
    StageCover::draw(*bg_);
}

void BuildingLevelUpFrame::onClick(const rt::Value& target) {
    auto* at = target.native<rt::DisplayObject>().get();
    if (at && at->name() == "closeBtn") PopupLayer::hide(FrameClass::of<BuildingLevelUpFrame>());
}
