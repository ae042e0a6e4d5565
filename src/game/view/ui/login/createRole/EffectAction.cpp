/*
 * Flies one effect sprite across the preview. play() works out both end points and a fixed step
 * per frame, hangs the sprite on the preview and starts listening to the frame event. Each tick
 * moves the sprite until its last frame, where hide() takes it down and leaves the running set.
 * hide() is also the way out when there is nothing to play, so the object must already be held by
 * a shared pointer when play() is called.
 */
#include "game/view/ui/login/createRole/EffectAction.h"

#include "engine/event/EventManager.h"
#include "engine/gpu/texture/TextureData.h"
#include "game/view/fight/scene/EffectView.h"
#include "game/view/ui/login/createRole/LoadXml.h"
#include "runtime/display/Event.h"

EffectAction::EffectAction(const std::shared_ptr<Sprite3D>& preview, Running& running, int relativePos)
    : targetX(-relativePos), preview_(preview), running_(running) {}

EffectAction::~EffectAction() {
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &EffectAction::onEnterFrame));
}

void EffectAction::play(const EffectXml& record, int campId) {
    // Codes 0 and 10 measure from the preview's origin, other codes from targetX. With relativePos
    // 300, an end code of 1 and endPointX 15 give -285; from a start at -20 over 12 frames, stepX
    // is -265 / 12 = -22.
    auto base = [this](int code) { return code == POS_SELF || code == POS_FIXED ? 0 : targetX; };
    const int startX = base(record.startPoint) + record.startPointX;
    const int startY = record.startPointY;
    const int endX = base(record.endPoint) + record.endPointX;
    const int endY = record.endPointY;

    const auto& textures = LoadXml::storeOf(campId).effectObj;
    auto found = textures.find(record.id);
    auto preview = preview_.lock();
    // An effect whose texture never came is not played.
    if (found == textures.end() || !found->second || found->second->frames().empty() || !preview)
        return hide();
    frames = static_cast<int>(found->second->frames().size());
    // Integer division cuts toward zero, as the steps must.
    stepX = (endX - startX) / frames;
    stepY = (endY - startY) / frames;

    effect = std::make_shared<EffectView>();
    effect->scaleX = effect->scaleY = 2;
    effect->setup(found->second);
    effect->x = startX;
    effect->y = startY;
    preview->addChild(effect);
    effect->setIsPlaying(true);
    EventManager::addEventListener(rt::Event::ENTER_FRAME, rt::listener(this, &EffectAction::onEnterFrame));
}

void EffectAction::onEnterFrame(const rt::Value&) {
    if (!effect) return;
    const int at = effect->currentFrame();
    if (at <= frames) {
        effect->x += stepX;
        effect->y += stepY;
    }
    if (at >= frames - 1) hide();
}

void EffectAction::hide() {
    EventManager::removeEventListener(rt::Event::ENTER_FRAME,
                                      rt::listener(this, &EffectAction::onEnterFrame));
    if (effect) {
        if (effect->parent()) effect->parent()->removeChild(effect.get());
        effect->dispose();
        effect.reset();
    }
    // Last: the set may hold the last reference to this object.
    auto self = std::static_pointer_cast<EffectAction>(shared_from_this());
    // A loop over the running set that calls hide() must walk a copy, as this erase invalidates
    // its iterator.
    running_.erase(self);
}
