/*
 * Shows the result of a boss run, picking the outcome picture and the prize list from the static
 * fields of InstanceData. The constructor builds the skin, and show() refills it and attaches it
 * to the parent, which is held weakly. A click on OK detaches the panel, asks InstanceData for the
 * drop and sends CLOSE to the listeners. If the skin class cannot be created, show() and hide() do
 * nothing.
 */
#include "game/view/ui/popup/selectBoss/SweepFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/list/TouchList.h"
#include "game/data/instance/InstanceData.h"
#include "game/view/ui/active/mailFrame/PrizeFrame.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"

namespace selectBoss {

SweepFrame::SweepFrame(std::shared_ptr<rt::DisplayObjectContainer> parent) : parent_(parent) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    if (!skin_) return;
    skin_->setName("sweepMc");
    prizes_ = std::make_shared<mail::PrizeFrame>(skin_->getChild<rt::DisplayObjectContainer>("listMc"));
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &SweepFrame::onClick));
}

SweepFrame::~SweepFrame() {
    if (touch_) touch_->stop();
}

int SweepFrame::outcomeFrame() const {
    if (!InstanceData::isSweep) return PASSED;
    // The sweep flag is tested first, so the lose counter matters for sweeps alone: a sweep with
    // autoInstanceLose 0 gives frame 2, one with 1 gives frame 3.
    return InstanceData::autoInstanceLose == 0 ? SWEPT : STOPPED;
}

void SweepFrame::show() {
    auto parent = parent_.lock();
    if (!skin_ || !parent) return;
    prizes_->show(InstanceData::passDropList);
    if (auto outcome = skin_->getChild<rt::MovieClip>("sucessMc")) outcome->gotoAndStop(outcomeFrame());
    touch_->start();
    parent->addChild(skin_);
}

void SweepFrame::hide() {
    if (!skin_) return;
    touch_->stop();
    prizes_->hide();
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
}

size_t SweepFrame::prizeCount() const {
    const auto& list = prizes_ ? prizes_->list() : nullptr;
    return list ? list->touchListData.size() : 0;
}

bool SweepFrame::isShown() const {
    return skin_ && skin_->parent();
}

void SweepFrame::onClick(const rt::Value& target) {
    // Walks up from the pressed object, so a press on a part inside okBtn still counts; the climb
    // ends at the skin.
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        if (at->name() == "okBtn") {
            hide();
            InstanceData::getDrop();
            EventManager::dispatchEvent(CLOSE, true);
            return;
        }
    }
}

}  // namespace selectBoss
