#include "game/view/ui/taskEvent/ScriptEvents.h"

#include "engine/event/EventManager.h"
#include "runtime/io/Log.h"

namespace {

constexpr std::string_view NAMES[] = {
    // The task-event runner.
    "task_event_main_bag_tidy",
    "task_event_main_close_building_popup",
    // The guide player's own overlay.
    "guide_hide_hand",
    "guide_show_or_hide_skin",
    "guide_show_or_hide_skin_and_touch",
    // The full-screen frame on screen closes.
    "ui_active_close",
    // The heads-up display: a guide ends the main bar's fly-in, and stops or
    // allows taps on the big map.
    "main_bar_fun_open_over",
    "big_map_click_disable",
};

}  // namespace

const std::unordered_set<std::string_view>& ScriptEvents::names() {
    static const std::unordered_set<std::string_view> set(std::begin(NAMES), std::end(NAMES));
    return set;
}

bool ScriptEvents::isAllowed(std::string_view name) {
    return names().count(name) > 0;
}

bool ScriptEvents::dispatch(std::string_view name, const rt::Value& payload) {
    if (!isAllowed(name)) {
        rt::log("taskEvent",
                "a script named the hub event \"" + std::string(name) + "\", which scripts may not raise");
        return false;
    }
    EventManager::dispatchEvent(name, payload);
    return true;
}
