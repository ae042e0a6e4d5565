#pragma once

#include "engine/gpu/Sprite3D.h"

// The GPU fight scene, made with the game root. Its background and roles
// come with the fights.
// stand-in: subsystem 8 (fights)
class Fight3D : public Sprite3D {
public:
    Fight3D() { name = "fight3D"; }
    void align() {}
};
