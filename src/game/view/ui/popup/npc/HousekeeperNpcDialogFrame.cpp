#include "game/view/ui/popup/npc/HousekeeperNpcDialogFrame.h"

#include "engine/util/StandIn.h"
#include "game/Config.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"

HousekeeperNpcDialogFrame::HousekeeperNpcDialogFrame(std::shared_ptr<rt::DisplayObjectContainer> parent)
    : BaseNpcDialog(std::move(parent), URL(), std::string(CLASS_NAME), PORTRAIT) {
    load();
}

std::string HousekeeperNpcDialogFrame::URL() {
    return Config::ASSET_UI_URL + "leagueTask.skn";
}

// The three windows come with the guild screens; each button closes the
// dialog as it will when they open.
bool HousekeeperNpcDialogFrame::onButton(std::string_view name) {
    if (name == "byeBtn") {
        close();
        return true;
    }
    if (name == "leagueTaskBtn") {
        StandIn::reached("LeagueTaskFrame");
    } else if (name == "leagueRankBtn") {
        StandIn::reached("RankFrame");
    } else if (name == "leagueWarBtn") {
        StandIn::reached("LeagueWarFrame");
    } else {
        return false;
    }
    close();
    return true;
}

void HousekeeperNpcDialogFrame::close() {
    PopupLayer::hide(FrameClass::of<HousekeeperNpcDialogFrame>());
}
