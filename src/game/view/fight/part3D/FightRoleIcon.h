#pragma once

#include <memory>
#include <string>

#include "engine/gpu/Sprite3D.h"

// stand-in: subsystem 8 (fight playback actions)
// An animated role figure: the body's texture sets come from the figure's
// folder "role/<style>/", an optional weapon layer's from its "avatar/<weapon>/"
// sub-folder. The create-role preview loads its sets by name (setUrl); a
// fight role shows the atlases the fight loader holds (setupXml). The weapon
// layer is a child that follows the body's frame on every pass.
class FightRoleIcon : public Sprite3D {
public:
    int styleId = 0;
    int weaponStyle = 0;
    // The animation shown last, as an atlas name ("fightStand_6.xml").
    std::string xmlName;

    FightRoleIcon();
    ~FightRoleIcon() override;

    void setInfo(int style, int weapon);
    void setUrl(const std::string& name);
    void setupXml(const std::string& name);
    void dispose() override;

    const std::string& folder() const { return folder_; }

private:
    void onEnterFrame(const rt::Value&);

    std::string folder_;
    std::string weaponFolder_;
    std::shared_ptr<Sprite3D> weapon_;
};
