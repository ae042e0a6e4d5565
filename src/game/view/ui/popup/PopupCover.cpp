/*
 * Keeps a popup's backdrop, skin and touch in step. show() and attach() may come in either order,
 * but attach() does not display anything itself: the popup has to call show() once the skin is in.
 */
#include "game/view/ui/popup/PopupCover.h"

#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "game/view/ui/StageCover.h"
#include "runtime/display/Sprite.h"

PopupCover::PopupCover(const std::shared_ptr<rt::DisplayObjectContainer>& parent, double alpha)
    : parent_(parent), backdrop_(std::make_shared<rt::Sprite>()), alpha_(alpha) {}

PopupCover::~PopupCover() {
    if (touch_) touch_->stop();
}

void PopupCover::attach(std::shared_ptr<rt::DisplayObjectContainer> skin, std::shared_ptr<Touch> touch) {
    skin_ = std::move(skin);
    touch_ = std::move(touch);
    align();
}

bool PopupCover::show() {
    showing_ = true;
    auto host = parent_.lock();
    if (!host || !skin_) return false;
    // Added before the skin, so the backdrop lies beneath it.
    host->addChild(backdrop_);
    host->addChild(skin_);
    // Used without a check, so attach() must be given a touch along with a skin.
    touch_->start();
    return true;
}

void PopupCover::hide() {
    showing_ = false;
    if (!skin_) return;
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    if (backdrop_->parent()) backdrop_->parent()->removeChild(backdrop_.get());
    touch_->stop();
}

void PopupCover::align() {
    StageCover::draw(*backdrop_, alpha_);
    if (!skin_) return;
    skin_->setX(StageManager::width >> 1);
    skin_->setY(StageManager::height >> 1);
}
