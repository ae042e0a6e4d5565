#pragma once

#include <memory>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

class InstanceTableVO;
class Touch;

// The normal-elite switch of the dungeon detail popup: a tap slides the
// slider 6 pixels a display frame to the other end, where it announces the
// new mode and records it for the instance.
class ModeScroll : public rt::Object {
public:
    static constexpr EventName MODE_CHANGE = "instance_frame_mode_change";
    static constexpr int SPEED = 6;

    ModeScroll(std::shared_ptr<rt::DisplayObjectContainer> skin,
               std::shared_ptr<rt::DisplayObjectContainer> popup);
    ~ModeScroll() override;

    void show(const std::shared_ptr<InstanceTableVO>& row);
    void hide();
    bool isShown() const;
    bool isMoving() const { return moving_; }
    // The slider's way to the other end, as a tap starts it.
    void toggle();

private:
    void onClick(const rt::Value& target);
    void onFrame(const rt::Value&);
    void arrive(bool elite);

    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    std::weak_ptr<rt::DisplayObjectContainer> popup_;
    std::shared_ptr<rt::DisplayObjectContainer> slider_;
    std::shared_ptr<rt::MovieClip> label_;
    std::shared_ptr<InstanceTableVO> row_;
    std::shared_ptr<Touch> touch_;
    double left_ = 0;
    double right_ = 0;
    int direction_ = 0;
    bool moving_ = false;
};
