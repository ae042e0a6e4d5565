#pragma once

#include <string_view>

#include "engine/event/EventName.h"

// The names of the stage-wide hub events that Touch sends for every press,
// coalesced move and release anywhere on the stage. Their payload is a
// StagePointerEvent.
class TouchStageEvent {
public:
    static constexpr EventName STAGE_TOUCH_BEGIN = "stage_touch_begin";
    static constexpr EventName STAGE_TOUCH_MOVE = "stage_touch_move";
    static constexpr EventName STAGE_TOUCH_END = "stage_touch_end";
};
