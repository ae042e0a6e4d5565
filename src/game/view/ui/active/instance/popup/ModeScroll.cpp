/*
 * Drives a two-position slider that switches between normal and elite. toggle() starts a slide,
 * onFrame() moves it a step per frame, and arrive() settles it, stores the mode and sends
 * MODE_CHANGE, on which DungeonsInfoFrame changes its row. While a slide runs, moving_ is set and
 * the frame listener is registered; both end together in arrive() or hide().
 */
#include "game/view/ui/active/instance/popup/ModeScroll.h"

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "game/data/instance/InstanceData.h"
#include "game/data/table/tableVO/InstanceTableVO.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"

ModeScroll::ModeScroll(std::shared_ptr<rt::DisplayObjectContainer> skin,
                       std::shared_ptr<rt::DisplayObjectContainer> popup)
    : skin_(std::move(skin)), popup_(popup) {
    if (!skin_) return;
    slider_ = skin_->getChild<rt::DisplayObjectContainer>("sliderMc");
    if (slider_) {
        label_ = slider_->getChild<rt::MovieClip>("mc");
        left_ = slider_->x();
        // The rightmost x that leaves a margin of the constant's size: a skin 200 wide, a margin
        // of 10 and a slider 80 wide give 110.
        right_ = skin_->width() - UiConfig::INSTANCE_MASKMC_NUM - slider_->width();
        slider_->setMouseChildren(false);
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &ModeScroll::onClick));
}

ModeScroll::~ModeScroll() {
    if (touch_) touch_->stop();
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &ModeScroll::onFrame));
}

void ModeScroll::show(const std::shared_ptr<InstanceTableVO>& row) {
    row_ = row;
    if (!skin_ || !slider_ || !row_) return;
    const bool elite = row_->mode == 1;
    // Sets the slider without a slide and sends no MODE_CHANGE, since the caller already has this
    // row.
    slider_->setX(elite ? right_ : left_);
    if (label_) {
        label_->setVisible(true);
        label_->gotoAndStop(elite ? 2 : 1);
    }
    skin_->setVisible(true);
    // hide() during a slide leaves the mouse switched off, so it is switched on again here.
    skin_->setMouseEnabled(true);
    touch_->start();
}

// Breaks off a running slide: no mode is stored and no event sent.
void ModeScroll::hide() {
    if (!skin_) return;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &ModeScroll::onFrame));
    moving_ = false;
    skin_->setVisible(false);
    touch_->stop();
}

bool ModeScroll::isShown() const {
    return skin_ && skin_->visible();
}

void ModeScroll::onClick(const rt::Value&) {
    toggle();
}

void ModeScroll::toggle() {
    // Taps during a slide are ignored, so the frame listener is not added twice.
    if (moving_ || !slider_) return;
    moving_ = true;
    if (label_) label_->setVisible(false);
    skin_->setMouseEnabled(false);
    direction_ = slider_->x() <= left_ ? 1 : -1;
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &ModeScroll::onFrame));
}

void ModeScroll::onFrame(const rt::Value&) {
    const double x = slider_->x() + direction_ * SPEED;
    // Tested before the move, so the slider never overshoots: with the end at 110, a step from 100
    // to 120 lands on 110.
    if (direction_ > 0 && x >= right_) return arrive(true);
    if (direction_ < 0 && x <= left_) return arrive(false);
    slider_->setX(x);
}

void ModeScroll::arrive(bool elite) {
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &ModeScroll::onFrame));
    moving_ = false;
    slider_->setX(elite ? right_ : left_);
    if (label_) {
        label_->setVisible(true);
        label_->gotoAndStop(elite ? 2 : 1);
    }
    skin_->setMouseEnabled(true);
    if (row_) InstanceData::setInstanceDataMode(*row_, elite ? 1 : 0);
    // Sent last, when slider, label and stored mode already agree. The value is true for normal,
    // the reverse of elite.
    EventManager::dispatchEvent(MODE_CHANGE, !elite);
}
