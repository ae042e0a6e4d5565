#pragma once

#include <string>

#include "engine/gpu/Sprite3D.h"

// stand-in: subsystem 8 (fight playback actions)
// The animated figure of a fight role: the body atlas of the role's style
// with its weapon layer drawn on the same frame. So far it keeps the style
// and shows the body atlas of the named animation when the fight loader
// holds it.
class FightRoleIcon : public Sprite3D {
public:
    int styleId = 0;
    int weaponStyle = 0;
    // The animation shown last, as an atlas name ("fightStand_6.xml").
    std::string xmlName;

    void setInfo(int style, int weapon) {
        styleId = style;
        weaponStyle = weapon;
    }
    void setupXml(const std::string& name);
};
