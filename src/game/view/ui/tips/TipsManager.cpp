/*
 * Keeps track of what is open on the tips layer: one tooltip panel, one warning and one duel
 * request, each in a slot of its own. A panel closes at a press outside it, through a stage
 * listener that is present only while a panel is open, and hide() announces the end with
 * TIPS_HIDE. Warnings and duel requests ignore such presses and stay until their own hide call.
 * align() passes a stage resize on to whatever is open.
 */
#include "game/view/ui/tips/TipsManager.h"

#include "engine/event/EventManager.h"
#include "engine/touch/StagePointerEvent.h"
#include "engine/touch/TouchStageEvent.h"
#include "game/view/ui/popup/pvp/PvpAgreeFrame.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/taskEvent/Guide.h"
#include "game/view/ui/tips/BaseTips.h"
#include "game/view/ui/tips/BaseWarn.h"
#include "game/view/ui/tips/SmallTips.h"
#include "runtime/display/Sprite.h"

namespace {

void removeFromParent(rt::DisplayObject& object) {
    if (auto* parent = object.parent()) parent->removeChild(&object);
}

}  // namespace

void TipsManager::init(const std::shared_ptr<rt::Sprite>& layer) {
    tipsLayer = layer;
    BaseTips::init();
    SmallTips::init(layer);
    SmallLoading::init();
}

void TipsManager::showTips(const std::shared_ptr<BaseTips>& tips) {
    if (!tips) return;
    if (tips_) {
        // The same panel shown again keeps its place on the layer, and only a different one is
        // removed.
        if (tips_ != tips) removeFromParent(*tips_);
        // Also for the panel shown again: it restarts its own handling after.
        tips_->dispose();
    } else {
        // Registered only when no panel was open; a panel that replaces another uses the listener
        // already there.
        EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                       rt::listener(&TipsManager::onStageTouchBegin));
    }
    tips_ = tips;
    if (tipsLayer) tipsLayer->addChild(tips_);
}

void TipsManager::hide() {
    // The move empties tips_ first, so code run by dispose() already finds no panel open.
    if (auto tips = std::move(tips_)) {
        removeFromParent(*tips);
        tips->dispose();
    }
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                      rt::listener(&TipsManager::onStageTouchBegin));
    // Sent even when no panel was open, and last, so that a listener opening a new panel does not
    // lose the stage listener it needs.
    EventManager::dispatchEvent(TIPS_HIDE, true);
}

void TipsManager::onStageTouchBegin(const rt::Value& payload) {
    auto event = payload.native<StagePointerEvent>();
    const rt::DisplayObject* guide = Guide::skin.get();
    // Walks from the pressed object up through its parents. A press within the panel or the guide
    // leaves the tip open; any other press, or one without a target, closes it.
    for (const rt::DisplayObject* o = event ? event->target.get() : nullptr; o; o = o->parent()) {
        if (o == tips_.get() || (guide && o == guide)) return;
    }
    hide();
}

void TipsManager::showWarn(const std::shared_ptr<BaseWarn>& warn) {
    warn_ = warn;
    if (warn_ && tipsLayer) tipsLayer->addChild(warn_);
}

void TipsManager::hideWarn() {
    // The slot is emptied before the removal, and with no warning up nothing happens.
    if (auto warn = std::move(warn_)) removeFromParent(*warn);
}

void TipsManager::showPvp(const std::shared_ptr<PvpAgreeFrame>& frame) {
    pvp_ = frame;
    if (pvp_ && tipsLayer) tipsLayer->addChild(pvp_);
}

void TipsManager::hidePvp() {
    if (pvp_ && pvp_->parent()) {
        removeFromParent(*pvp_);
        pvp_.reset();
    }
}

void TipsManager::align() {
    if (tips_) tips_->align();
    // The busy indicator lies on the top container and is re-laid out even
    // while hidden, so that it shows in the right place.
    SmallLoading::align();
    if (warn_) warn_->align();
    if (pvp_) pvp_->align();
}

// Lets go of everything without taking it off the display and without sending TIPS_HIDE. init()
// has to run again before tips can be shown on a layer.
void TipsManager::reset() {
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN,
                                      rt::listener(&TipsManager::onStageTouchBegin));
    tips_.reset();
    warn_.reset();
    pvp_.reset();
    tipsLayer.reset();
    BaseTips::reset();
    SmallTips::reset();
}
