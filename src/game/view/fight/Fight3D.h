#pragma once

#include <map>
#include <string_view>

#include "engine/gpu/Sprite3D.h"

// The GPU fight scene, made with the game root.
// stand-in: subsystem 8 (fights)
// So far the choice of background; the background itself, the depth layers
// and the shake come with the fight scene.
class Fight3D : public Sprite3D {
public:
    static constexpr std::string_view SHAKE = "fight3d_shake";
    static constexpr int ARENA_BG = 99;

    Fight3D() { name = "fight3D"; }
    void align() {}
    void show() { shown = true; }
    void hide() { shown = false; }

    bool shown = false;

    // A region owner's sect to the background of a fight with id 0.
    static const std::map<int, int>& wildBg();
    // 0: the background of the sect owning the region the player stands in.
    static int getBg(int bg);
};
