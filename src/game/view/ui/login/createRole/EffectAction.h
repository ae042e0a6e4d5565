#pragma once

#include <memory>
#include <set>

#include "game/view/fight/fightViewData/EffectXml.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class EffectView;
class Sprite3D;

// One flying effect of the create-role preview: its sprite, a child of the
// preview, moves in whole-pixel steps from the start point to the end point
// over the frames of its texture and is gone after its last frame. The
// running set of the preview owns it until then, so the preview's clear can
// end every effect at once.
class EffectAction : public rt::Object {
public:
    using Running = std::set<std::shared_ptr<EffectAction>>;
    // Point codes that mean the preview's own origin.
    static constexpr int POS_SELF = 0;
    static constexpr int POS_FIXED = 10;

    EffectAction(const std::shared_ptr<Sprite3D>& preview, Running& running, int relativePos);
    ~EffectAction() override;

    void play(const EffectXml& effect, int campId);
    void hide();

    std::shared_ptr<EffectView> effect;
    int targetX = 0;
    int frames = 0;
    int stepX = 0;
    int stepY = 0;

private:
    void onEnterFrame(const rt::Value&);

    std::weak_ptr<Sprite3D> preview_;
    Running& running_;
};
