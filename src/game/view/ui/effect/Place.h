#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Value.h"

// The banner that names the region the player has walked into, on top of the
// whole UI and never taking touches. A cycle fades it in over 40 frames'
// time, holds it 40 display frames and fades it out; a new show drops the
// cycle under way and starts again:
//
//     Place::getInstance().show(regionName);
class Place {
public:
    static constexpr std::string_view SKIN = "asset.ui.PlaceTipsMc";
    static constexpr int FADE_FRAMES = 40;
    static constexpr int HOLD_FRAMES = 40;

    static Place& getInstance();
    void show(std::string_view name);

    const std::shared_ptr<rt::Sprite>& skin() const { return skin_; }
    // Forgets the banner and its cycle, as a new process would; for tests.
    static void reset();

private:
    bool makeSkin();
    void stopCycle();
    static int fadeTime();
    static void onFadeIn(const rt::Value& payload);
    static void onEnterFrame(const rt::Value& payload);
    static void onFadeOut(const rt::Value& payload);

    std::shared_ptr<rt::Sprite> skin_;
    std::shared_ptr<rt::TextField> txt_;
    std::weak_ptr<rt::DisplayObjectContainer> parent_;
    int currFrame_ = 0;
};
