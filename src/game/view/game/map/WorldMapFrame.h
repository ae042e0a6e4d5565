#pragma once

#include "engine/util/StandIn.h"
#include "game/view/ui/active/IChildFrame.h"
#include "runtime/display/Sprite.h"

// The world map screen, made once by the UI root and put on screen while
// layer 6 is shown. Its regions and buttons come with the world map.
// stand-in: subsystem 6 (world scene)
class WorldMapFrame : public rt::Sprite, public IChildFrame {
public:
    WorldMapFrame() { setName("worldMap"); }
    void show() override { StandIn::reached("WorldMapFrame"); }
    void hide() override {}
    void align() override {}
};
