#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "runtime/value/Value.h"

class RightFrameBtnBase;

// The one list of raised notice buttons. Features never draw their notices:
// a notice source raises its button with "add_to_right_frame_event" and
// lowers it with "remove_from_right_frame_event", the button as payload, and
// every such event is answered with "info_btn_update" (true), also when the
// list did not change. A button is listed at most once; a team application
// ("teamApplyBtn") goes to the front, the rest in order of arrival. The
// notice panel and the marquee's info button read dataList itself.
//
// init runs once, when the heads-up display is built, and starts the notice
// sources, each of which may raise its button at once; clear runs at each
// return to the login screens and announces it with "right_frame_clear", on
// which the sources forget what they raised, so that the next login raises
// again whatever still holds.
class RightFrameManager {
public:
    static constexpr EventName ADD_TO_RIGHT_FRAME_EVENT = "add_to_right_frame_event";
    static constexpr EventName REMOVE_FROM_RIGHT_FRAME_EVENT = "remove_from_right_frame_event";
    static constexpr EventName INFO_BTN_UPDATE = "info_btn_update";
    static constexpr EventName CLEAR = "right_frame_clear";
    static constexpr std::string_view TEAM_APPLY_BTN = "teamApplyBtn";

    static inline std::vector<std::shared_ptr<RightFrameBtnBase>> dataList;

    static void init();
    static void clear();

private:
    static void onAdd(const rt::Value& btn);
    static void onRemove(const rt::Value& btn);
};
