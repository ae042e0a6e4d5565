#pragma once

#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/util/TimeUtils.h"

namespace viewtest {

// The server clock at a second, for a screen that counts down on it; tick
// also sends the clock's tick that such screens hear.
//
//     ServerClock clock(NOW_S);
//     clock.tick(90);  // 90 s on
class ServerClock {
public:
    explicit ServerClock(double startSeconds) : start_(startSeconds) { at(0); }
    void at(double seconds) const { TimeUtils::setServerTime((start_ + seconds) * 1000); }
    void tick(double seconds) const {
        at(seconds);
        EventManager::dispatchEvent(TimeManager::TIME_UPDATE, true);
    }

private:
    double start_;
};

}  // namespace viewtest
