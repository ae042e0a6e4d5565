#include "game/view/boss/BossPopup.h"

#include <string>

#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/view/boss/WorldBossFrame.h"
#include "game/view/ui/StageCover.h"
#include "game/view/ui/popup/PopupSkinLoad.h"
#include "runtime/display/Sprite.h"

BossPopup::BossPopup(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : parent_(parent), bg_(std::make_shared<rt::Sprite>()) {}

BossPopup::~BossPopup() {
    skinLoad_.reset();
    if (touch_) touch_->stop();
}

void BossPopup::loadSkin(std::string_view skinClass) {
    skinLoad_ = std::make_unique<PopupSkinLoad>(WorldBossFrame::skinUrl(), std::string(skinClass),
                                                [this](auto loaded) { onSkin(loaded); });
}

void BossPopup::onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded) {
    if (!loaded) return;
    skin_ = std::move(loaded);
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &BossPopup::onClick));
    onSkinIn();
    align();
    show();
}

bool BossPopup::putOn() {
    auto host = parent_.lock();
    if (!host || !skin_) return false;
    host->addChild(bg_);
    host->addChild(skin_);
    touch_->start();
    return true;
}

void BossPopup::takeOff() {
    if (!skin_) return;
    if (auto* owner = skin_->parent()) owner->removeChild(skin_.get());
    if (auto* owner = bg_->parent()) owner->removeChild(bg_.get());
    touch_->stop();
}

void BossPopup::align() {
    if (skin_) {
        skin_->setX(StageManager::width >> 1);
        skin_->setY(StageManager::height >> 1);
    }
    StageCover::draw(*bg_);
}
