#pragma once

#include "engine/gpu/Sprite3D.h"
#include "engine/util/StandIn.h"

// The world scene on the GPU, made once by the game root. show and hide
// start and stop what lives in it (buildings, roles, touches); the scene
// itself comes with the world.
// stand-in: subsystem 6 (world scene)
class ActiveLayer3d : public Sprite3D {
public:
    ActiveLayer3d() { name = "activeLayer3d"; }
    void show() {
        StandIn::reached("ActiveLayer3d");
        isShow_ = true;
    }
    void hide() { isShow_ = false; }
    void align() {}
    bool isShow() const { return isShow_; }

private:
    bool isShow_ = false;
};
