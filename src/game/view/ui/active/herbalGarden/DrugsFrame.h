#pragma once

#include <memory>
#include <string_view>

#include "engine/event/EventName.h"
#include "runtime/display/DisplayFwd.h"

// One herb kind of the planting popup ("drugsMc1" to "drugsMc4"): its name,
// yield and grow time; planting needs the farmer hired for the grow time.
class DrugsFrame {
public:
    static constexpr EventName SHOW_HIRE_FRAME = "garden_hire_frame_show";
    static constexpr int NAME_MSG[] = {0, 750, 751, 752, 753};
    static constexpr int SHORT_HIRE_MSG = 754;
    static constexpr int YIELD_MSG = 755;
    static constexpr int TIME_MSG = 756;
    static constexpr int HERBS_MSG = 321;

    DrugsFrame(std::shared_ptr<rt::DisplayObjectContainer> skin, int kind);

    // time is the grow time the player waits, the VIP factor applied.
    void update(int time, int num);
    void clear();
    void grow();
    int time() const { return time_; }

private:
    std::shared_ptr<rt::DisplayObjectContainer> skin_;
    int kind_;
    int time_ = 0;
};
