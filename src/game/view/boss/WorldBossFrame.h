#pragma once

#include "engine/util/StandIn.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/Sprite.h"

// The world-boss screen over the world, made once by the UI root. Its boss
// figure and buttons come with the world boss.
// stand-in: subsystem 8 (fights)
class WorldBossFrame : public rt::Sprite, public IChildFrame {
public:
    WorldBossFrame() { setName("worldBoss"); }
    void show() override { StandIn::reached("WorldBossFrame"); }
    void hide() override {
        if (auto* owner = parent()) owner->removeChild(this);
    }
    void align() override {}
};
