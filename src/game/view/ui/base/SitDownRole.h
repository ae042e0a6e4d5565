#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// A role's seated, meditating figure in a holder (the acupoint and exchange
// screens): one clip of a role style, without weapon.
//
//     sitDownRole = std::make_shared<SitDownRole>(commonMc);
//     sitDownRole->setup(PlayerData::styleId);
//
// Each role style has its own skin movie, loaded on the first setup of that
// style. Unlike the standing figure, showing the same style again restarts
// the clip from frame 1.
//
// The screen that makes the figure owns it; the figure keeps its holder and
// its clip, and movies stay loaded in the class registry.
class SitDownRole : public rt::Object {
public:
    // The folder of the figure movies, below Config::ASSET_UI_URL.
    static constexpr std::string_view ROLE_URL = "sitDownSwf/";
    static constexpr std::string_view CLASS_PREFIX = "asset.ui.sitDown.R";

    explicit SitDownRole(std::shared_ptr<rt::DisplayObjectContainer> parent);
    ~SitDownRole() override;

    void setup(int roleStyle);
    // Held while no clip exists; a later clip takes it.
    void setPoint(double x, double y);
    void hide();

    // The movie of a role style: Config::ASSET_UI_URL + ROLE_URL + style + ".skn".
    static std::string movieUrl(int roleStyle);

    std::shared_ptr<rt::DisplayObjectContainer> parent;
    std::shared_ptr<rt::MovieClip> role;
    int roleStyle = 0;
    double x = 0;
    double y = 0;
    // The movie being waited for; empty when no load is pending.
    std::string loadingUrl;

private:
    void onLoaded(const rt::Value& ok);
    void stopWaiting();
};
