/*
 * Plays the prepared fights of a script one after another. Starting a fight hangs a listener on
 * FIGHT_OVER, and that event moves `step` on and starts the next one; when no step has a fight
 * left to play, the run ends through hide().
 */
#include "game/view/ui/taskEvent/Fight.h"

#include <string>

#include "engine/event/EventManager.h"
#include "game/Config.h"
#include "game/data/fight/FightData.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/taskEvent/FightPool.h"
#include "game/view/ui/taskEvent/ScriptPath.h"
#include "runtime/io/Log.h"

void Fight::show() {
    if (!startStep()) hide();
}

bool Fight::startStep() {
    auto fights = std::dynamic_pointer_cast<FightPool>(pool);
    const std::string folder = Config::ASSET_URL + std::string(BaseTaskEventPool::SCRIPT_FOLDER);
    for (; fights && step < len(); ++step) {
        const auto url = ScriptPath::resolve(folder, stepXml().attr("url"));
        // A url that resolve() gives no path for is handled like a fight missing from the map.
        auto found = url ? fights->fightObj.find(*url) : fights->fightObj.end();
        // A fight that was never prepared would never end: its step is
        // passed over rather than holding the story.
        if (found == fights->fightObj.end() || !found->second) {
            rt::log("taskEvent",
                    "scripted fight step " + std::to_string(step) + " has no fight; passed over");
            continue;
        }
        EventManager::addEventListener(FightData::FIGHT_OVER, rt::listener(this, &Fight::onFightOver));
        FightData::startAllAutoFight(found->second);
        return true;
    }
    return false;
}

void Fight::onFightOver(const rt::Value&) {
    // Taken off first, because startStep() adds the listener again for the next fight.
    EventManager::removeEventListener(FightData::FIGHT_OVER, rt::listener(this, &Fight::onFightOver));
    ++step;
    if (!startStep()) hide();
}

void Fight::hide() {
    // Without a pool there is no run to end, and the fight layer is left alone.
    if (!pool) return;
    EventManager::removeEventListener(FightData::FIGHT_OVER, rt::listener(this, &Fight::onFightOver));
    ViewManager::close(ViewManager::FIGHT_LAYER);
    BaseTaskEvent::hide();
}
