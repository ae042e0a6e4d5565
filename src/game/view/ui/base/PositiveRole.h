#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/base/RoleFigure.h"

// A role's large standing figure in a holder of a screen (bag, arena, rank,
// looked-at player, friends, partners): the body clip of a role style with
// the weapon clip of a weapon style inside it, both playing the same frames.
//
//     positiveRole = std::make_shared<PositiveRole>(roleMc);
//     positiveRole->setup(PlayerData::styleId, PlayerData::weaponStyle);
//
// Each role style has its own skin movie, loaded on the first setup of that
// style; a setup while it loads only takes the styles. hide() takes the
// figure off the holder but keeps the clips, so showing the same style again
// needs no load and the animation carries on where it stopped.
class PositiveRole : public RoleFigure {
public:
    // The folder of the figure movies, below Config::ASSET_UI_URL.
    static constexpr std::string_view ROLE_URL = "positiveSwf/";
    static constexpr std::string_view CLASS_PREFIX = "asset.ui.positive.r";

    explicit PositiveRole(std::shared_ptr<rt::DisplayObjectContainer> parent);

    void setup(int roleStyle, int weaponStyle);

    // The movie of a role style: Config::ASSET_UI_URL + ROLE_URL + style + ".skn".
    static std::string movieUrl(int roleStyle);

    std::shared_ptr<rt::MovieClip> avatar;
    int weaponStyle = 0;

private:
    void made() override;
    void hidden() override;
    std::shared_ptr<rt::MovieClip> makeAvatar() const;
};
