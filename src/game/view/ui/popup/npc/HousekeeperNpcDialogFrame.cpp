/*
 * Leads from the guild housekeeper to the task, ranking and war windows. Each of these buttons
 * dispatches ActiveLayer::OPEN with a frame class and then reaches the shared close() at the end
 * of onButton(), while an unknown name returns false before it, so the dialog stays.
 */
#include "game/view/ui/popup/npc/HousekeeperNpcDialogFrame.h"

#include "engine/event/EventManager.h"
#include "game/Config.h"
#include "game/view/league/LeagueWarFrame.h"
#include "game/view/league/task/LeagueTaskFrame.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/rankFrame/RankFrame.h"
#include "game/view/ui/popup/PopupLayer.h"

HousekeeperNpcDialogFrame::HousekeeperNpcDialogFrame(std::shared_ptr<rt::DisplayObjectContainer> parent)
    : BaseNpcDialog(std::move(parent), URL(), std::string(CLASS_NAME), PORTRAIT) {
    load();
}

std::string HousekeeperNpcDialogFrame::URL() {
    return Config::ASSET_UI_URL + "leagueTask.skn";
}

bool HousekeeperNpcDialogFrame::onButton(std::string_view name) {
    if (name == "byeBtn") {
        close();
        return true;
    }
    if (name == "leagueTaskBtn") {
        EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<LeagueTaskFrame>());
    } else if (name == "leagueRankBtn") {
        // childFrame is read straight after the dispatch. If it does not hold a RankFrame by then,
        // the cast gives null and no ranking type is chosen.
        EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<RankFrame>());
        // The guild ranking.
        if (auto rank = std::dynamic_pointer_cast<RankFrame>(ActiveLayer::childFrame)) rank->showType(3);
    } else if (name == "leagueWarBtn") {
        EventManager::dispatchEvent(ActiveLayer::OPEN, FrameClass::of<LeagueWarFrame>());
    } else {
        return false;
    }
    close();
    return true;
}

void HousekeeperNpcDialogFrame::close() {
    PopupLayer::hide(FrameClass::of<HousekeeperNpcDialogFrame>());
}
