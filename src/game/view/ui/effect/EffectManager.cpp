/*
 * Plays level-up clips over the UI and delays them while the task-finish light runs. onLvUp()
 * either shows a clip at once or leaves isShowLvUp set, and currentEffect() shows the delayed one
 * when NO_EFFECT is announced. Clips on screen are held in clips_, which the frame handler checks
 * until it is empty.
 */
#include "game/view/ui/effect/EffectManager.h"

#include <algorithm>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/effect/GoHomeBar.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace {

void removeFromParent(rt::DisplayObject& object) {
    if (object.parent()) object.parent()->removeChild(&object);
}

}  // namespace

void EffectManager::init() {
    EventManager::addEventListener(PlayerData::LV_UP, rt::listener(&EffectManager::onLvUp));
    EventManager::addEventListener(CURRENT_SHOW_EFFECT, rt::listener(&EffectManager::currentEffect));
    curType = NO_EFFECT;
    GoHomeBar::init();
}

void EffectManager::onLvUp(const rt::Value& payload) {
    isShowLvUp = payload.toBool();
    if (curType == TASK_FINISH_EFFECT) return;  // held back until the light ends
    showLvUp();
}

void EffectManager::currentEffect(const rt::Value& type) {
    curType = type.toInt();
    if (curType == NO_EFFECT && isShowLvUp) {
        // Cleared before the clip is shown, so a second NO_EFFECT does not release the same
        // level-up again.
        isShowLvUp = false;
        showLvUp();
    }
}

void EffectManager::showLvUp() {
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(PublicAsset::roleLvUpEffect());
    // Without the art or the layer the level-up passes unseen; it is not queued for later.
    if (!clip || !ViewManager::ALL_LAYER) return;
    clip->setX(StageManager::width / 2.0);
    clip->setY(StageManager::height / 3.0);
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    ViewManager::ALL_LAYER->addChild(clip);
    clips_.push_back(clip);
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(&EffectManager::onEnterFrame));
}

void EffectManager::onEnterFrame(const rt::Value&) {
    // Ended clips go first, then the survivors are kept; a clip's removal
    // runs no code of ours, so the list cannot change under the loop.
    auto ended = std::stable_partition(clips_.begin(), clips_.end(), [](const auto& clip) {
        // A clip of 30 frames stays through frame 29 and is taken off once it stands on frame 30.
        return clip->currentFrame() < clip->totalFrames();
    });
    for (auto it = ended; it != clips_.end(); ++it) {
        (*it)->stop();
        removeFromParent(**it);
        isShowLvUp = false;
    }
    clips_.erase(ended, clips_.end());
    if (clips_.empty())
        EventManager::removeEventListener(rt::Event::ENTER_FRAME, rt::listener(&EffectManager::onEnterFrame));
}

void EffectManager::reset() {
    // The frame listener may still be registered here; its next call finds the list empty and
    // removes it.
    for (const auto& clip : clips_) removeFromParent(*clip);
    clips_.clear();
    isShowLvUp = false;
    curType = NO_EFFECT;
}
