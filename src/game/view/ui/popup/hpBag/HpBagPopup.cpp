/*
 * Builds the notice once, with its text and tap handler, and then slides it in and takes it away
 * on request. align computes the start height flagY, from which show moves the skin up while
 * fading it in. A tap goes to the popup host, not straight to hide. Whether the skin has a parent
 * serves as the record of being on screen.
 */
#include "game/view/ui/popup/hpBag/HpBagPopup.h"

#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/LanguageConfig.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

HpBagPopup::HpBagPopup(const std::shared_ptr<rt::DisplayObjectContainer>& parent) : parent_(parent) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN);
    if (skin_) {
        // A tap anywhere on the notice, text or frame, lands on the skin.
        skin_->setMouseChildren(false);
        if (auto txt = skin_->getChild<rt::TextField>("txt")) {
            txt->setMouseEnabled(false);
            txt->setText(LanguageConfig::getMsg(MSG_EMPTY));
            UiConfig::setTextFont(*txt);
        }
        touch_ = std::make_shared<Touch>(skin_);
        touch_->addEventListener(Touch::CLICK, rt::listener(this, &HpBagPopup::onClick));
    }
    // show starts its slide from flagY, so align has to come first.
    align();
    show();
}

HpBagPopup::~HpBagPopup() {
    if (touch_) touch_->stop();
}

void HpBagPopup::align() {
    if (!skin_) return;
    skin_->setX(StageManager::width >> 1);
    // With a stage 640 high and a skin 100 high, flagY is 640 - 50 + 12 = 602, and the slide ends
    // 70 higher at 532.
    flagY = StageManager::height - skin_->height() / 2 + BOTTOM_MARGIN;
    skin_->setY(flagY);
}

void HpBagPopup::show() {
    auto host = parent_.lock();
    // A skin that still has a parent is already up; returning here keeps a repeated show from
    // restarting the slide.
    if (!host || !skin_ || skin_->parent()) return;
    host->addChild(skin_);
    skin_->setAlpha(0);
    skin_->setY(flagY);
    const int duration = static_cast<int>(1000.0 / StageManager::frameRate * SLIDE_FRAMES);
    QvTween::to(skin_, duration, {{"y", flagY - RISE}, {"alpha", 1}});
    touch_->start();
}

void HpBagPopup::hide() {
    if (!skin_) return;
    QvTween::del(skin_);
    // Detaching the skin also lets the next show pass its parent check and play the slide again.
    if (auto* owner = skin_->parent()) owner->removeChild(skin_.get());
    touch_->stop();
}

void HpBagPopup::onClick(const rt::Value&) {
    PopupLayer::hide(FrameClass::of<HpBagPopup>());
}
