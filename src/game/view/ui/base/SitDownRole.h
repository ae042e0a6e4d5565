#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/view/ui/base/RoleFigure.h"

// A role's seated, meditating figure in a holder (the acupoint and exchange
// screens): one clip of a role style, without weapon.
//
//     sitDownRole = std::make_shared<SitDownRole>(commonMc);
//     sitDownRole->setup(PlayerData::styleId);
//
// Each role style has its own skin movie, loaded on the first setup of that
// style. Unlike the standing figure, showing the same style again restarts
// the clip from frame 1.
class SitDownRole : public RoleFigure {
public:
    // The folder of the figure movies, below Config::ASSET_UI_URL.
    static constexpr std::string_view ROLE_URL = "sitDownSwf/";
    static constexpr std::string_view CLASS_PREFIX = "asset.ui.sitDown.R";

    explicit SitDownRole(std::shared_ptr<rt::DisplayObjectContainer> parent);

    void setup(int roleStyle);

    // The movie of a role style: Config::ASSET_UI_URL + ROLE_URL + style + ".skn".
    static std::string movieUrl(int roleStyle);

private:
    void made() override;
};
