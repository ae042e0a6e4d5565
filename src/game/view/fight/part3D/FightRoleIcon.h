#pragma once

#include <memory>
#include <string>

#include "engine/gpu/Sprite3D.h"

// stand-in: subsystem 8 (fights)
// An animated role figure: the body's texture sets come from the figure's
// folder "role/<style>/", an optional weapon layer's from its "avatar/<weapon>/"
// sub-folder, and both show the set named by setUrl. The weapon layer is a
// child that follows the body's frame on every pass.
class FightRoleIcon : public Sprite3D {
public:
    FightRoleIcon();
    ~FightRoleIcon() override;

    void setInfo(int styleId, int weaponStyle);
    void setUrl(const std::string& name);
    void dispose() override;

    const std::string& folder() const { return folder_; }

private:
    void onEnterFrame(const rt::Value&);

    std::string folder_;
    std::string weaponFolder_;
    std::shared_ptr<Sprite3D> weapon_;
};
