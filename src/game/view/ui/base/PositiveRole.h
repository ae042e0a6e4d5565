#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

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
//
// The screen that makes the figure owns it; the figure keeps its holder and
// its clips, and movies stay loaded in the class registry.
class PositiveRole : public rt::Object {
public:
    // The folder of the figure movies, below Config::ASSET_UI_URL.
    static constexpr std::string_view ROLE_URL = "positiveSwf/";
    static constexpr std::string_view CLASS_PREFIX = "asset.ui.positive.r";

    explicit PositiveRole(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~PositiveRole() override;

    void setup(int roleStyle, int weaponStyle);
    // Held while no body exists; a later body takes it.
    void setPoint(double x, double y);
    void hide();

    // The movie of a role style: Config::ASSET_UI_URL + ROLE_URL + style + ".skn".
    static std::string movieUrl(int roleStyle);

    std::shared_ptr<rt::DisplayObjectContainer> parent;
    std::shared_ptr<rt::MovieClip> role;
    std::shared_ptr<rt::MovieClip> avatar;
    int roleStyle = 0;
    int weaponStyle = 0;
    double x = 0;
    double y = 0;
    // The movie being waited for; empty when no load is pending.
    std::string loadingUrl;

private:
    void onLoaded(const rt::Value& ok);
    void stopWaiting();
    std::shared_ptr<rt::MovieClip> makeAvatar() const;
};
