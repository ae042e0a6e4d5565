/*
 * Plays a cartoon in one of two ways, told apart by the type of the pool: movie clips that taps
 * step through, or a 3D group that plays to its end and is then faded out. Both ways finish in
 * hide, which undoes whatever the run had set up, also when it is cut short, before the base class
 * reports the end. The clips and the group belong to the pool and are only put on display here.
 */
#include "game/view/ui/taskEvent/Cartoon3D.h"

#include "engine/event/EventManager.h"
#include "engine/gpu/group/Sprite3DGroup.h"
#include "engine/gpu/group/Sprite3DTween.h"
#include "engine/system/StageManager.h"
#include "engine/touch/TouchStageEvent.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/Config.h"
#include "game/view/GameLayer.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/taskEvent/Cartoon3DPool.h"
#include "game/view/ui/taskEvent/CartoonPool.h"
#include "game/view/ui/taskEvent/ScriptPath.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"
#include "runtime/display/MovieClip.h"
#include "runtime/loop/Listener.h"

Cartoon3D::Cartoon3D() {
    parent = TaskEventMain::SPR;
}

void Cartoon3D::show() {
    if (std::dynamic_pointer_cast<CartoonPool>(pool)) {
        // Added before showClip, which calls hide when no step has a clip to play. The other way
        // round, the listener would be left on an idle player.
        EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_END,
                                       rt::listener(this, &Cartoon3D::onClipTap));
        showClip();
        return;
    }
    showGroup();
}

void Cartoon3D::showGroup() {
    auto cartoon = std::dynamic_pointer_cast<Cartoon3DPool>(pool);
    const auto& root = GameLayer::getInstance();
    parent3d = root ? root->topLayer : nullptr;
    if (!cartoon || !cartoon->sp3dGroup || !parent3d) {
        // Without an animation or a layer to show it on, the run ends at once and still reports
        // its end, so the story is not held up.
        hide();
        return;
    }
    ViewManager::open(ViewManager::ONLY_TOP_3D);
    // Remembers that this run opened the layer, so hide closes it once and a clip run never does.
    layerOpen_ = true;
    group_ = cartoon->sp3dGroup;
    parent3d->addChild(group_);
    group_->addEventListener(Sprite3D::PLAY_END, rt::listener(this, &Cartoon3D::onPlayEnd));
    group_->setIsPlaying(true);
    group_->x = StageManager::width >> 1;
    group_->y = StageManager::height >> 1;
}

void Cartoon3D::onPlayEnd(const rt::Value&) {
    group_->removeEventListener(Sprite3D::PLAY_END, rt::listener(this, &Cartoon3D::onPlayEnd));
    group_->setIsPlaying(false);
    // Kept in a member so that hide can cancel the fade if the run is ended before it is over.
    fade_ = std::make_shared<Sprite3DTween>(group_);
    QvTween::to(fade_, FADE_MS, {{"red", 0}, {"green", 0}, {"blue", 0}, {"alpha", 0}},
                rt::listener(this, [this](const rt::Value&) { onFaded(); }));
}

void Cartoon3D::onFaded() {
    // The tween has finished, so it is dropped here and hide does not try to cancel it.
    fade_.reset();
    hide();
}

// Each step's clip, kept stopped by the pool under its path; a step whose
// clip did not load is passed over.
void Cartoon3D::showClip() {
    auto movies = std::dynamic_pointer_cast<CartoonPool>(pool);
    if (clip_ && clip_->parent()) clip_->parent()->removeChild(clip_.get());
    clip_.reset();
    // With three steps and no clip for the second, the first tap raises step from 0 to 1 and the
    // loop moves on to 2. The next tap makes it 3, which equals len(), and the run ends.
    for (; step < len(); ++step) {
        const auto url = ScriptPath::resolve(Config::ASSET_URL, stepXml().attr("url"));
        auto found = url ? movies->mcPool.find(*url) : movies->mcPool.end();
        if (found == movies->mcPool.end()) continue;
        clip_ = std::dynamic_pointer_cast<rt::MovieClip>(found->second);
        if (!clip_) continue;
        // A cartoon's clips are drawn about their origin, so the origin goes
        // to the middle of the stage, as the composite animation's does.
        clip_->setX(StageManager::width >> 1);
        clip_->setY(StageManager::height >> 1);
        // The clip plays once and holds its last frame until the tap: looped,
        // a short one flickers between its frames.
        std::weak_ptr<rt::MovieClip> held = clip_;
        // The clip holds this script, so a shared_ptr inside it would keep the clip alive for
        // good; hence the weak one. Frame scripts count from 0 and gotoAndPlay from 1: a clip of
        // 10 frames starts at 1 and stops at index 9.
        clip_->addFrameScript(clip_->totalFrames() - 1, rt::Task::lambda([held] {
                                  if (auto clip = held.lock()) clip->stop();
                              }));
        clip_->gotoAndPlay(1);
        if (parent) parent->addChild(clip_);
        return;
    }
    hide();
}

void Cartoon3D::onClipTap(const rt::Value&) {
    // A tap while the busy backdrop is up is ignored, so it does not skip a step.
    if (SmallLoading::isShow()) return;
    ++step;
    showClip();
}

void Cartoon3D::hide() {
    if (!pool) return;
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_END,
                                      rt::listener(this, &Cartoon3D::onClipTap));
    if (clip_) {
        // The pool keeps the clip after the run, so it is stopped rather than left playing off the
        // display.
        clip_->stop();
        if (clip_->parent()) clip_->parent()->removeChild(clip_.get());
        clip_.reset();
    }
    if (fade_) {
        // Without this the fade could still call onFaded later and end another run started on this
        // player.
        QvTween::del(fade_);
        fade_.reset();
    }
    if (layerOpen_) {
        layerOpen_ = false;
        ViewManager::close(ViewManager::ONLY_TOP_3D);
    }
    if (group_) {
        // Needed when the run is cut short before the animation ends; otherwise onPlayEnd has
        // already removed the listener.
        group_->removeEventListener(Sprite3D::PLAY_END, rt::listener(this, &Cartoon3D::onPlayEnd));
        if (group_->parent()) group_->parent()->removeChild(group_.get());
        group_.reset();
    }
    BaseTaskEvent::hide();
}
