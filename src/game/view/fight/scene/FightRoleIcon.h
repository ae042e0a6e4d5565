#pragma once

#include <memory>
#include <string>

#include "engine/gpu/Sprite3D.h"

// A role's animated figure in fights: the body's sets come from the figure's
// folder "role/<style>/", an optional weapon layer's from "avatar/<weapon>/"
// below it, a set of the same name for every body set. A fight role shows
// the sets the fight preload holds (setupXml); the role-creation preview
// loads them by URL (setUrl). The weapon is a child put on the body's frame
// in every draw pass before the body advances, so both always show the
// same frame.
class FightRoleIcon : public Sprite3D {
public:
    int styleId = 0;
    int weaponStyle = 0;
    // The set shown last, by name ("fightStand_6.xml").
    std::string xmlName;
    std::string roleUrl;
    std::string avatarUrl;
    std::shared_ptr<Sprite3D> avatarIcon;

    FightRoleIcon();

    void setInfo(int style, int weapon);
    void setUrl(const std::string& name);
    void setupXml(const std::string& name);
    void addUv(const StageValue& parentState) override;
    void removeTextureData() override;
    void dispose() override;

    const std::string& folder() const { return roleUrl; }

private:
    bool hasWeapon() const { return weaponStyle != 0 && avatarIcon->parent() == this; }
};
