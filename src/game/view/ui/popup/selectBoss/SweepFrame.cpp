#include "game/view/ui/popup/selectBoss/SweepFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "game/data/instance/InstanceData.h"
#include "game/view/ui/active/task/PrizeIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"

namespace selectBoss {

SweepFrame::SweepFrame(std::shared_ptr<rt::DisplayObjectContainer> parent) : parent_(parent) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    if (!skin_) return;
    skin_->setName("sweepMc");
    if (auto list = skin_->getChild<rt::DisplayObjectContainer>("listMc")) {
        for (int i = 0; i < SLOTS; ++i)
            if (auto tile = list->getChild<rt::DisplayObjectContainer>("tile_" + std::to_string(i)))
                prizes_.push_back(std::make_shared<PrizeIcon>(tile, list));
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &SweepFrame::onClick));
}

SweepFrame::~SweepFrame() {
    if (touch_) touch_->stop();
}

int SweepFrame::outcomeFrame() const {
    if (!InstanceData::isSweep) return PASSED;
    return InstanceData::autoInstanceLose == 0 ? SWEPT : STOPPED;
}

void SweepFrame::show() {
    auto parent = parent_.lock();
    if (!skin_ || !parent) return;
    const auto& drops = InstanceData::passDropList;
    count_ = std::min(drops.size(), prizes_.size());
    for (size_t i = 0; i < prizes_.size(); ++i) {
        if (i < count_)
            prizes_[i]->update(drops[i]);
        else
            prizes_[i]->hide();
    }
    if (auto outcome = skin_->getChild<rt::MovieClip>("sucessMc")) outcome->gotoAndStop(outcomeFrame());
    touch_->start();
    parent->addChild(skin_);
}

void SweepFrame::hide() {
    if (!skin_) return;
    touch_->stop();
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
}

bool SweepFrame::isShown() const {
    return skin_ && skin_->parent();
}

void SweepFrame::onClick(const rt::Value& target) {
    for (auto* at = target.native<rt::DisplayObject>().get(); at && at != skin_.get(); at = at->parent()) {
        if (at->name() == "okBtn") {
            hide();
            InstanceData::getDrop();
            EventManager::dispatchEvent(CLOSE, true);
            return;
        }
        if (at->name().starts_with("tile_")) {
            for (size_t i = 0; i < count_; ++i)
                if (prizes_[i]->skin().get() == at) return prizes_[i]->showTips();
            return;
        }
    }
}

}  // namespace selectBoss
