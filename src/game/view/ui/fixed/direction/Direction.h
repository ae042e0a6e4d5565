#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Point.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class PopupSkinLoad;
class Touch;

// The direction pad in the bottom-left corner: the thumb's offset from the
// pad's centre becomes one of eight directions (numbered as on a keypad),
// sent as "center_action" on every display frame while the pad is held; the
// player's role takes a step per frame in that direction, and null makes it
// stand. The knob follows the thumb at half the distance, within 80 px.
//
// A release at the left or bottom edge of the screen while steering left or
// down leaves the pad held: the thumb slid off the glass, and the role walks
// on until the next press anywhere. The direction stays from one gesture to
// the next, so a press without a move walks the old way again.
//
// The skin puts the knob "dirMc" on the centre of the touch area "touchMc";
// the knob's offsets are counted from where the skin puts it.
class Direction : public rt::Object {
public:
    static constexpr std::string_view CLASS_NAME = "asset.ui.fixed.Direction";
    static constexpr EventName CENTER_ACTION = "center_action";
    static constexpr double KNOB_RADIUS = 80;
    static constexpr int KNOB_BACK_MS = 200;
    static constexpr int EDGE = 10;

    explicit Direction(rt::DisplayObjectContainer& parent);
    ~Direction() override;

    static std::string skinUrl();

    void start();
    void stop();
    void align();

    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return skin_; }
    // The direction the pad sends while held; 0 before the first move.
    int dir() const { return dir_; }
    const rt::Point& knob() const { return p_; }
    bool isHeld() const { return announcing_; }

private:
    void onSkin(std::shared_ptr<rt::DisplayObjectContainer> loaded);
    void onBegin(const rt::Value&);
    void onMove(const rt::Value&);
    void onEnd(const rt::Value&);
    void onStagePress(const rt::Value& event);
    void onFrame(const rt::Value&);
    void release();
    void announce(bool on);
    void watchStage(bool on);

    rt::DisplayObjectContainer* parent_;
    std::unique_ptr<PopupSkinLoad> skinLoad_;
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::shared_ptr<rt::DisplayObject> dirMc_;
    std::shared_ptr<rt::DisplayObject> touchMc_;
    std::shared_ptr<Touch> touch_;
    // The knob's place at rest, as the skin has it; offsets are from there.
    rt::Point home_{0, 0};
    rt::Point p_{0, 0};
    int dir_ = 0;
    bool announcing_ = false;
    bool watching_ = false;
};
