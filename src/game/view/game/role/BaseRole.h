#pragma once

#include <string>

#include "engine/gpu/Sprite3D.h"

// stand-in: subsystem 6 (world scene)
// A world role figure: its look, its action and direction, and its name.
// The figure's textures come with the world scene's roles.
class BaseRole : public Sprite3D {
public:
    int style = 0;
    int weaponStyle = 0;
    std::string source;
    int dir = 0;
    std::string roleName;

    void setupRole(int styleId, int weapon) {
        style = styleId;
        weaponStyle = weapon;
    }
    void setAction(std::string action, int direction) {
        source = std::move(action);
        dir = direction;
    }
    void setName(std::string text) { roleName = std::move(text); }
};
