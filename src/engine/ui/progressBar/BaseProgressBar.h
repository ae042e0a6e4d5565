#pragma once

#include <cstdint>
#include <memory>

#include "runtime/display/DisplayFwd.h"
#include "runtime/loop/Listener.h"

// A bar on the 2D display tree that shows a value from 0 to 1 by sliding the
// bar clip of a skin: full at the place the clip had when set up, empty one
// whole width to its left (or one whole height below it). The skin frames or
// masks that place, so only the part inside shows.
//
//     bar_.setup(skin->getChildByName("bar"), 300);
//     bar_.setProgress(exp / maxExp);
//
// Screens use it as it is or derive from it (experience, boss and tip bars).
// It holds the bar clip; a running tween holds it too until it ends.
class BaseProgressBar {
public:
    static constexpr int32_t DIRECTION_X = 1;
    static constexpr int32_t DIRECTION_y = 2;

    virtual ~BaseProgressBar() = default;

    virtual void setup(std::shared_ptr<rt::DisplayObject> bar, double tweenTime = 0,
                       int32_t dir = DIRECTION_X);
    // Slides the bar to v (shown clamped to 0..1, kept as given) over
    // tweenTime ms and then calls onComplete; without a tween time it jumps
    // and calls nothing.
    virtual void setProgress(double v, rt::Callback onComplete = {});
    // Jumps to v; a running tween goes on towards its own end.
    virtual void setFastProgress(double v);
    // Goes to twice v, leaving the value as it is. Its one use passes 0 to
    // empty the bar.
    virtual void addProgress(double v);
    virtual void clearTween();
    virtual double getValue() const { return value; }
    virtual void destroy();

    std::shared_ptr<rt::DisplayObject> barDisplayObject;
    int32_t initLocation = 0;
    double value = 0;
    double tweenTime = 0;
    int32_t dir = DIRECTION_X;

protected:
    // Where the bar lies for v.
    double positionFor(double v) const;
    void moveTo(double position, rt::Callback onComplete, bool tween);
};
