/*
 * Plays one level-up clip with its sound and reports its end. play() puts the clip into the holder
 * and listens to ENTER_FRAME, onEnterFrame waits for the last frame, and stop() undoes both.
 */
#include "game/view/ui/popup/building/BuildingLvUpEffect.h"

#include "engine/event/EventManager.h"
#include "engine/sound/SoundManager.h"
#include "game/view/ui/PublicAsset.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"

BuildingLvUpEffect::~BuildingLvUpEffect() {
    stop();
}

void BuildingLvUpEffect::play(rt::DisplayObjectContainer& holder, double x, double y,
                              std::function<void()> done) {
    // A second play() replaces the first: the running clip goes and its done is dropped uncalled.
    stop();
    SoundManager::play(SOUND, 1, SoundManager::OTHER_CHANNEL, false, true);
    clip_ = std::dynamic_pointer_cast<rt::MovieClip>(PublicAsset::lvUpEffect());
    done_ = std::move(done);
    if (!clip_) {
        // Without the public skin there is nothing to watch: the level-up
        // still ends.
        auto finished = std::move(done_);
        if (finished) finished();
        return;
    }
    clip_->setMouseEnabled(false);
    clip_->setMouseChildren(false);
    clip_->setX(x);
    clip_->setY(y);
    holder.addChild(clip_);
    clip_->gotoAndPlay(1);
    EventManager::addEventListener(rt::Event::ENTER_FRAME,
                                   rt::listener(this, &BuildingLvUpEffect::onEnterFrame));
}

void BuildingLvUpEffect::stop() {
    // Removed before the clip check, so the listener goes whether or not a clip is held.
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &BuildingLvUpEffect::onEnterFrame));
    if (!clip_) return;
    clip_->stop();
    if (auto* owner = clip_->parent()) owner->removeChild(clip_.get());
    clip_.reset();
    done_ = nullptr;
}

void BuildingLvUpEffect::onEnterFrame(const rt::Value&) {
    if (!clip_ || clip_->currentFrame() < clip_->totalFrames()) return;
    // Taken out first because stop() clears done_. It runs last, when the effect is idle again, so
    // it may itself call play().
    auto done = std::move(done_);
    stop();
    if (done) done();
}
