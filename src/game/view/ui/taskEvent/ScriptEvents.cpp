#include "game/view/ui/taskEvent/ScriptEvents.h"

#include "engine/event/EventManager.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/fixed/map/SmallMap.h"
#include "game/view/ui/taskEvent/Guide.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"
#include "runtime/io/Log.h"

namespace {

constexpr EventName NAMES[] = {
    // The task-event runner.
    TaskEventMain::BAG_TIDY,
    TaskEventMain::CLOSE_BUILDING_POPUP,
    // The guide player's own overlay.
    Guide::HIDE_HAND,
    Guide::SHOW_OR_HIDE_SKIN,
    Guide::SHOW_OR_HIDE_SKIN_AND_TOUCH,
    // The full-screen frame on screen closes.
    ActiveLayer::CLOSE,
    // The heads-up display: a guide ends the main bar's fly-in, and stops or
    // allows taps on the big map.
    MainBar::FUN_OPEN_OVER,
    SmallMap::CLICK_DISABLE,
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
