#include "game/view/info/InfoEvent.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/map/MapData.h"
#include "game/data/map/RegData.h"
#include "game/data/map/RegVO.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/task/TaskData.h"
#include "game/data/task/TaskEventData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/view/ViewManager.h"
#include "game/view/fight/Fight2D.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/chat/ChatMainFrame.h"
#include "game/view/ui/active/hotelRecruitFrame/RecruitCard.h"
#include "game/view/ui/active/instance/InstanceFrame.h"
#include "game/view/ui/effect/Place.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/dead/DeadFrame.h"
#include "game/view/ui/popup/dead/DeadInfo.h"
#include "game/view/ui/popup/fightPowerPopup/FightPowerNumberPopup.h"
#include "game/view/ui/popup/hpBag/HpBagPopup.h"
#include "game/view/ui/popup/task/TaskPopup.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"
#include "game/view/ui/tips/NormalWarn.h"

namespace {

constexpr int WORLD_STATE = 0;
constexpr int GUILD_MAP_STATE = 1;
constexpr int GUILD_WAR_STATE = 2;

}  // namespace

void InfoEvent::init() {
    EventManager::addEventListener(TaskData::GET_PRIZE, rt::listener(&InfoEvent::onGetPrize));
    EventManager::addEventListener(TaskData::DEL, rt::listener(&InfoEvent::onTaskDel));
    EventManager::addEventListener(TaskData::DEL_OVER, rt::listener(&InfoEvent::onTaskDelOver));
    EventManager::addEventListener(MapData::REG_CHANGE, rt::listener(&InfoEvent::onRegChange));
    EventManager::addEventListener(MapData::STATE_CHANGE, rt::listener(&InfoEvent::onRegChange));
    EventManager::addEventListener(PlayerData::HP_BAG_VALUE_UPDATE, rt::listener(&InfoEvent::onHpBagUpdate));
    EventManager::addEventListener(PlayerData::HP_BAG_VALUE_REDUCE, rt::listener(&InfoEvent::onHpBagReduce));
    EventManager::addEventListener(PlayerData::STRENGTH_UPDATE, rt::listener(&InfoEvent::onStrengthUpdate));
    EventManager::addEventListener(LeagueData::BE_KICKED, rt::listener(&InfoEvent::onBeKicked));
    EventManager::addEventListener(TaskEventData::CHOOSE_BACK_SHOW_CARD,
                                   rt::listener(&InfoEvent::onShowCard));
    EventManager::addEventListener(MapData::ENTER_LEAGUE_WAR, rt::listener(&InfoEvent::onLeagueWarEnter));
    // After the banner's own listener on the same event: the order is the
    // hub's registration order.
    EventManager::addEventListener(MapData::STATE_CHANGE, rt::listener(&InfoEvent::onStateChangeMusic));
    DeadInfo::init();
}

void InfoEvent::start() {
    onHpBagUpdate(true);
    onGetPrize(true);
}

void InfoEvent::showDeadInfo() {
    if (DeadInfo::getData().empty()) return;
    PopupLayer::show(FrameClass::of<DeadFrame>());
}

// While layer 2 or 8 is at the front, the display is started.
bool InfoEvent::isFixedShowing() {
    const auto& ui = UiLayer::instance;
    return ui && ui->fixedLayer && ui->fixedLayer->state == FixedLayer::OPEN;
}

bool InfoEvent::isChatting() {
    return TaskEventMain::isChat;
}

// Task reward check.

void InfoEvent::onGetPrize(const rt::Value&) {
    if (TaskData::enableGetData.empty()) return;
    const auto& popup = TaskPopup::getInstance();
    const bool inDungeon = std::dynamic_pointer_cast<InstanceFrame>(ActiveLayer::childFrame) != nullptr;
    const auto& ui = UiLayer::instance;
    const bool fightShown = ui && ui->fight2D && ui->fight2D->parent();
    if (isFixedShowing() || (inDungeon && !fightShown))
        showTaskPopupWhenFree();
    else
        popup->setNeedShow(true);
    popup->playOverMc();
}

void InfoEvent::showTaskPopupWhenFree() {
    if (!isChatting()) {
        TaskPopup::getInstance()->show();
        return;
    }
    if (waitingChat_) return;
    waitingChat_ = true;
    EventManager::addEventListener(TaskEventMain::CHAT_OVER, rt::listener(&InfoEvent::onChatOver));
}

void InfoEvent::onChatOver(const rt::Value&) {
    EventManager::removeEventListener(TaskEventMain::CHAT_OVER, rt::listener(&InfoEvent::onChatOver));
    waitingChat_ = false;
    // The task may have been claimed while the chat ran.
    if (!TaskData::enableGetData.empty()) TaskPopup::getInstance()->show();
}

// Task removal: the busy indicator is counted, so removals in flight
// together keep it until the last has answered.

void InfoEvent::onTaskDel(const rt::Value&) {
    SmallLoading::show(0);
}

void InfoEvent::onTaskDelOver(const rt::Value&) {
    SmallLoading::hide();
}

// Region banner check.

void InfoEvent::onRegChange(const rt::Value&) {
    if (MapData::state != WORLD_STATE) return;
    const auto reg = RegData::getCurrentReg();
    if (!reg || !reg->baseRoleVO) return;
    Place::getInstance().show(reg->baseRoleVO->name);
}

// HP-bag notices.

void InfoEvent::onHpBagUpdate(const rt::Value&) {
    if (isFixedShowing() && PlayerData::hpBagValue() <= 0) PopupLayer::show(FrameClass::of<HpBagPopup>());
}

void InfoEvent::onHpBagReduce(const rt::Value& amount) {
    ChatData::showSystemInfo(StringUtil::compose(LanguageConfig::markup(HP_BAG_RESTORE_MSG), amount.toInt(),
                                                 LanguageConfig::markup(HP_BAG_POINTS_MSG)));
}

// Fight-power check. Outside the display the popup waits for the world;
// during a drama chat nothing shows and oldStrength stays, so the popup of
// a later rise rolls from the strength before this one.

void InfoEvent::onStrengthUpdate(const rt::Value&) {
    if (!isFixedShowing()) {
        FightPowerNumberPopup::setNeedShow(true);
        return;
    }
    if (isChatting()) return;
    if (PlayerData::oldStrength != 0 && PlayerData::oldStrength < PlayerData::score())
        PopupLayer::show(FrameClass::of<FightPowerNumberPopup>());
}

// Guild-loss dialog: only on the guild's own maps, where the screens open
// belong to the guild that is gone.

void InfoEvent::onBeKicked(const rt::Value& disbanded) {
    if (MapData::state != GUILD_MAP_STATE && MapData::state != GUILD_WAR_STATE) return;
    const int msg = disbanded.toBool() ? DISBANDED_MSG : KICKED_MSG;
    NormalWarn::show(
        LanguageConfig::getMsg(msg), [](bool, std::optional<bool>) { onLeagueLossOk(); }, true, false);
}

void InfoEvent::onLeagueLossOk() {
    // The chat window may lie over a guild screen: the first close takes
    // the chat away, the second whatever frame is open then.
    if (std::dynamic_pointer_cast<ChatMainFrame>(ActiveLayer::childFrame))
        EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
}

// Partner card: only the first partner chosen in a scripted choice during
// one run of the client is shown as a card.

void InfoEvent::onShowCard(const rt::Value& serverId) {
    EventManager::removeEventListener(TaskEventData::CHOOSE_BACK_SHOW_CARD,
                                      rt::listener(&InfoEvent::onShowCard));
    card_ = std::make_shared<RecruitCard>(ViewManager::ALL_LAYER);
    card_->align(1);
    card_->show(serverId.toInt(), true);
}

// Guild-war music: it covers the music that played before the war on the
// background channel, which comes back when it stops.

void InfoEvent::onLeagueWarEnter(const rt::Value&) {
    sound = SoundManager::play(LEAGUE_WAR_MUSIC, 0, SoundManager::BG_CHANNEL, false, true, false);
}

void InfoEvent::onStateChangeMusic(const rt::Value&) {
    if (MapData::state == WORLD_STATE && sound) SoundManager::stop(sound);
}

void InfoEvent::reset() {
    EventManager::removeEventListener(TaskData::GET_PRIZE, rt::listener(&InfoEvent::onGetPrize));
    EventManager::removeEventListener(TaskData::DEL, rt::listener(&InfoEvent::onTaskDel));
    EventManager::removeEventListener(TaskData::DEL_OVER, rt::listener(&InfoEvent::onTaskDelOver));
    EventManager::removeEventListener(MapData::REG_CHANGE, rt::listener(&InfoEvent::onRegChange));
    EventManager::removeEventListener(MapData::STATE_CHANGE, rt::listener(&InfoEvent::onRegChange));
    EventManager::removeEventListener(PlayerData::HP_BAG_VALUE_UPDATE,
                                      rt::listener(&InfoEvent::onHpBagUpdate));
    EventManager::removeEventListener(PlayerData::HP_BAG_VALUE_REDUCE,
                                      rt::listener(&InfoEvent::onHpBagReduce));
    EventManager::removeEventListener(PlayerData::STRENGTH_UPDATE,
                                      rt::listener(&InfoEvent::onStrengthUpdate));
    EventManager::removeEventListener(LeagueData::BE_KICKED, rt::listener(&InfoEvent::onBeKicked));
    EventManager::removeEventListener(TaskEventData::CHOOSE_BACK_SHOW_CARD,
                                      rt::listener(&InfoEvent::onShowCard));
    EventManager::removeEventListener(MapData::ENTER_LEAGUE_WAR, rt::listener(&InfoEvent::onLeagueWarEnter));
    EventManager::removeEventListener(MapData::STATE_CHANGE, rt::listener(&InfoEvent::onStateChangeMusic));
    EventManager::removeEventListener(TaskEventMain::CHAT_OVER, rt::listener(&InfoEvent::onChatOver));
    waitingChat_ = false;
    card_.reset();
    sound.reset();
}
