#pragma once

#include "engine/event/EventName.h"
#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

namespace shake {

// The device-shake detector of the shake popup: every accelerometer reading
// sets whether the device is being shaken (any axis past THRESHOLD, gravity
// included), and each display frame reports a shake at most once, and only
// while the popup plays or waits on none. Readings only set the flag; the
// frame reads it, so a burst of readings makes one report.
//
//     shake_.update();   // popup shown
//     shake_.clear();    // popup hidden
class Shake : public rt::Object {
public:
    static constexpr double THRESHOLD = 1.5;
    static constexpr EventName PLAY_SHAKE = "play_shake_shake_main_frame";

    void update();
    void clear();

    bool isShaking = false;

private:
    void onReading(const rt::Value& reading);
    void onFrame(const rt::Value&);

    bool listening_ = false;
};

}  // namespace shake
