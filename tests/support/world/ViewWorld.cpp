#include "support/world/ViewWorld.h"

#include "game/view/ui/active/chat/ChatMainFrame.h"
#include "game/view/ui/active/hotel/HotelFrame.h"
#include "game/view/ui/active/hotel/HotelTips.h"
#include "game/view/ui/active/instance/popup/DungeonsInfoFrame.h"
#include "game/view/ui/fixed/map/MapMark.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameManager.h"
#include "game/view/ui/popup/pvp/PvpAgreeFrame.h"
#include "game/view/ui/taskEvent/Guide.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"

namespace {

void resetScreens() {
    ActiveLoader::reset();
    ItemFrame::reset();
    RealmFrame::reset();
    TaskPopup::reset();
    FightPowerNumberPopup::reset();
    FightMain::reset();
    FightLoad::reset();
    BossManager::reset();
    TipsManager::reset();
    ItemTips::reset();
    SmallTips::reset();
    BaseTips::reset();
    CasualTxt::reset();
    DragManager::reset();
    NormalWarn::reset();
    BigProgress::reset();
    SmallLoading::reset();
    SystemError::reset();
    SystemNotice::reset();
    MarqueeFrame::reset();
    EffectManager::reset();
    GoHomeBar::reset();
    Place::reset();
    IconLoad::reset();
    LoadXml::reset();
    MusicData::reset();
    // The story's screens, its script pools and the guide's layer, which a
    // world entry keeps from the last one.
    TaskEventMain::reset();
    BaseTaskEventPool::clearAll();
    Guide::skin.reset();
    // The notices on show: only a return to the login clears them.
    RightFrameManager::dataList.clear();
    // Marks put back by a map come out again with what they showed there.
    MapMark::clearPool();
    MapMark::smallMapList.clear();
    // The inn's do-not-ask-again boxes hold for the process.
    HotelTips::isNotPrompt = false;
    HotelFrame::isNotPromptAddRole = false;
    // The instance detail's sweep mode, its row and its do-not-ask box.
    DungeonsInfoFrame::isSweep = DungeonsInfoFrame::isNotPrompt = false;
    DungeonsInfoFrame::instanceTableVO.reset();
    // The duel invitation's dialog, made once and kept.
    PvpAgreeFrame::reset();
    // The chat window's tab, input channel and do-not-ask boxes.
    ChatMainFrame::reset();
    // The prize queue and the reaction hub's wait for a chat's end
    // outlive logouts, so only a new process clears them.
    Reward::reset();
    InfoEvent::reset();
    // Its init does nothing while it believes it listens, so it must
    // forget that along with the hub's listeners.
    ModelReactions::reset();
}

}  // namespace

void ViewWorld::reset() {
    Main::reset();
    ViewManager::reset();
    ActiveLayer::reset();
    PopupLayer::reset();
    GameLayer::resetInstance();
    MainRole::instance.reset();
    resetScreens();
    ModelWorld::reset();
}
