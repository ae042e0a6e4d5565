#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// A role's figure in a holder of a screen, drawn from the skin movie of its
// role style (PositiveRole standing with a weapon, SitDownRole seated). A
// setup of a new style loads that movie, and the figure is made, placed and
// put on the holder once it is in; hide() takes the figure off the holder
// but keeps its clips. A subclass says what a made figure plays and what a
// setup of the same style shows again.
//
// The screen that makes the figure owns it; the figure keeps its holder and
// its clips, and movies stay loaded in the class registry.
class RoleFigure : public rt::Object {
public:
    ~RoleFigure() override;

    // Held while no figure exists; a later one takes it.
    void setPoint(double x, double y);
    void hide();

    std::shared_ptr<rt::DisplayObjectContainer> parent;
    std::shared_ptr<rt::MovieClip> role;
    int roleStyle = 0;
    double x = 0;
    double y = 0;
    // The movie being waited for; empty when no load is pending.
    std::string loadingUrl;

protected:
    // The figures' movies are Config::ASSET_UI_URL + folder + style + ".skn",
    // their classes classPrefix + style.
    RoleFigure(std::shared_ptr<rt::DisplayObjectContainer> parent, std::string_view folder,
               std::string_view classPrefix);

    static std::string movieUrl(std::string_view folder, int roleStyle);
    // Forgets the figure's style and loads the movie of this one.
    void load(int roleStyle);
    // Once the new style's figure is made and on the holder (null without
    // its art).
    virtual void made() = 0;
    virtual void hidden() {}

private:
    void onLoaded(const rt::Value& ok);
    void stopWaiting();

    std::string_view folder_;
    std::string_view classPrefix_;
};
