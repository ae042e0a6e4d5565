/*
 * Shows a cast's progress under the role by counting display frames. onShow() makes the skin on
 * first use, places it, resets the count and starts the frame listener; step() then advances the
 * bar until the total is reached and takes it off. Hiding removes just the skin, so step() remains
 * the one that ends the count.
 */
#include "game/view/ui/effect/GoHomeBar.h"

#include "engine/event/EventManager.h"
#include "game/LanguageConfig.h"
#include "game/view/ViewManager.h"
#include "game/view/game/active/MainRole.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int TXT_GO_HOME = 1086;
constexpr double GAP_BELOW_ROLE = 30;

}  // namespace

void GoHomeBar::init() {
    EventManager::addEventListener(MainRole::GO_HOME_UI, rt::listener(&GoHomeBar::onShow));
    EventManager::addEventListener(MainRole::HIDE_GO_HOME_UI, rt::listener(&GoHomeBar::onHide));
}

bool GoHomeBar::makeSkin() {
    if (skin_) return true;
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN);
    // skin_ stays null, so the next cast tries again.
    if (!skin_) return false;  // the public skins are not in yet
    skin_->setMouseEnabled(false);
    skin_->setMouseChildren(false);
    // Measured before the bar empties, which slides its clip out to the left.
    width_ = skin_->width();
    height_ = skin_->height();
    if (auto bar = skin_->getChildByName("bar")) bar_.setup(bar, 0, BaseProgressBar::DIRECTION_X);
    return true;
}

void GoHomeBar::onShow(const rt::Value& frames) {
    if (!makeSkin() || !ViewManager::ALL_LAYER) return;
    if (auto txt = skin_->getChild<rt::TextField>("txt")) txt->setText(LanguageConfig::getMsg(TXT_GO_HOME));
    // Placed once, under the role where it stands when the cast starts.
    if (MainRole::instance) {
        const StageValue& role = MainRole::instance->stageValue;
        // Centred on the role and cut to a whole pixel: role x 400 with a width of 125 gives
        // 337.5, so 337. Without a role the bar keeps its last position.
        skin_->setX(static_cast<int>(role.x - width_ / 2));
        skin_->setY(role.y + height_ + GAP_BELOW_ROLE);
    }
    ViewManager::ALL_LAYER->addChild(skin_);
    currFrame_ = 0;
    totalFrame_ = frames.toInt();
    // Added before the first step, because a cast of 0 or 1 frames ends inside that step and must
    // find the listener to remove.
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(&GoHomeBar::onEnterFrame));
    step();
}

void GoHomeBar::onHide(const rt::Value&) {
    removeSkin();
}

void GoHomeBar::onEnterFrame(const rt::Value&) {
    step();
}

void GoHomeBar::step() {
    ++currFrame_;
    // The count is raised first, so a cast of 150 starts at 1/150 and is full on step 150. A total
    // of 0 shows a full bar rather than dividing by zero.
    bar_.setProgress(totalFrame_ > 0 ? static_cast<double>(currFrame_) / totalFrame_ : 1);
    // At or past the total, so a cast of no frames cannot count for ever.
    if (currFrame_ < totalFrame_) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(&GoHomeBar::onEnterFrame));
    removeSkin();
}

void GoHomeBar::removeSkin() {
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(skin_.get());
}

void GoHomeBar::reset() {
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(&GoHomeBar::onEnterFrame));
    removeSkin();
    skin_.reset();
    // The bar was set up on a part of the dropped skin, so it is replaced along with it.
    bar_ = BaseProgressBar();
    width_ = height_ = 0;
    currFrame_ = totalFrame_ = 0;
}
