#pragma once

#include "engine/util/StandIn.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/Sprite.h"

// The 2D overlay of a fight, made once by the UI root and shown while the
// fight layer is at the front. Its parts come with the fights.
// stand-in: subsystem 8 (fights)
class Fight2D : public rt::Sprite, public IChildFrame {
public:
    Fight2D() { setName("fight2D"); }
    void show() override { StandIn::reached("Fight2D"); }
    void hide() override {}
    void align() override {}
};
