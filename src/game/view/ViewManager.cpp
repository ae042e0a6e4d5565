#include "game/view/ViewManager.h"

#include <algorithm>
#include <map>

#include "engine/event/EventManager.h"
#include "engine/platform/PlatformManager.h"
#include "engine/ui/message/Message.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/login/LoginData.h"
#include "game/data/login/LoginReplyWait.h"
#include "game/data/map/MapRoleData.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ServerManager.h"
#include "game/view/GameLayer.h"
#include "game/view/boss/BossManager.h"
#include "game/view/boss/WorldBossFrame.h"
#include "game/view/fight/FightMain.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/game/manager/PlayerManager.h"
#include "game/view/game/manager/WildNpcManager.h"
#include "game/view/info/InfoEvent.h"
#include "game/view/info/ModelReactions.h"
#include "game/view/league/LeagueManager.h"
#include "game/view/system/SystemError.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/effect/EffectManager.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameManager.h"
#include "game/view/ui/login/MainLogin.h"
#include "game/view/ui/login/createRole/CreateRoleFrame.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/taskEvent/BaseTaskEventPool.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"

namespace {

constexpr int NO_NETWORK_MSG = 1209;

// One reaction per lost connection, each waiting for the link to come back
// with what the busy indicator was when its error came. Keyed by a serial so
// the lambda registered on the hub holds no reference to itself.
struct Reconnect {
    rt::Callback callback;
    bool wasBusy = false;
};
std::map<int, Reconnect>& reconnects() {
    static std::map<int, Reconnect> pending;
    return pending;
}
int reconnectSerial = 0;

// The lost-connection warning has a dialog of its own: the shared one may be
// asking the player something (a purchase, say), which must stay up with its
// callback, and a reconnection must take away only this warning.
std::shared_ptr<NormalWarn>& networkWarn() {
    static std::shared_ptr<NormalWarn> warn;
    return warn;
}

void showNetworkWarn() {
    auto& warn = networkWarn();
    if (!warn) warn = std::make_shared<NormalWarn>();
    if (warn->parent()) return;
    warn->showFrame(LanguageConfig::getMsg(NO_NETWORK_MSG), {}, false, false, false);
    ViewManager::ALL_LAYER->addChild(warn);
}

void hideNetworkWarn() {
    const auto& warn = networkWarn();
    if (warn && warn->parent()) warn->parent()->removeChild(warn.get());
}

// A world entry under way, from the end of the login screens to the world.
// A return to the login screens abandons it, so a timed progress still
// running then does not open the world over the login screens.
bool entering = false;

// The world entry waits this long for the next of the role's first data
// before it gives up and goes back to the login screens.
constexpr double DATA_TIME_OUT = 20000;
rt::RunLoop::Id dataTimer = 0;
int dataSeen = 0;

void stopWatchingData() {
    rt::RunLoop::instance().cancel(dataTimer);
    dataTimer = 0;
}

void onDataTimeOut();

// The role's first data is the answer to its login (or its creation); a
// server that never sends it would hold the player at 0 % with no way back.
// Every report the barrier counts is progress and starts the time again.
void watchData() {
    rt::RunLoop::instance().cancel(dataTimer);
    dataTimer = rt::RunLoop::instance().schedule(DATA_TIME_OUT, rt::listener(&onDataTimeOut));
}

void onDataTimeOut() {
    dataTimer = 0;
    if (!entering || DataManager::isInitDataComplete()) return;
    if (DataManager::currentInitDataNum() != dataSeen) {
        dataSeen = DataManager::currentInitDataNum();
        watchData();
        return;
    }
    rt::log("view", "the world entry waited in vain for the role's first data (" + std::to_string(dataSeen) +
                        " of " + std::to_string(DataManager::initDataNum()) +
                        " reports); back to the login screens");
    ViewManager::showMainLogin();
    Message::show(LanguageConfig::getMsg(LoginReplyWait::TIME_OUT_MSG));
}

void onShowServerList(const rt::Value&);
void onChannelLoginBack(const rt::Value& answer);

void endChannelLogin() {
    EventManager::removeEventListener(LoginData::SHOW_SERVER_LIST, rt::listener(&onShowServerList));
    EventManager::removeEventListener(LoginData::LOGIN_BACK, rt::listener(&onChannelLoginBack));
    ViewManager::isLoging = false;
}

void onShowServerList(const rt::Value&) {
    endChannelLogin();
}

// A channel account the list server refused, or a sign-in that got no
// answer, ends the channel login too, so the channel's next sign-in is
// taken to the list server again; the login screens tell the player.
void onChannelLoginBack(const rt::Value& answer) {
    if (answer.isString()) endChannelLogin();
}

}  // namespace

std::shared_ptr<rt::Sprite> ViewManager::ALL_LAYER = std::make_shared<rt::Sprite>();

void ViewManager::init() {
    EventManager::addEventListener(MainLogin::LOGIN_OVER, rt::listener(&ViewManager::onLoginOver));
    EventManager::addEventListener(ServerManager::SOCKET_ERROR, rt::listener(&ViewManager::onSocketError));
    EventManager::addEventListener(PlatformManager::SDK_LOGIN_OVER,
                                   rt::listener(&ViewManager::onSdkLoginOver));
    GameLayer::getInstance();
    ALL_LAYER->setMouseEnabled(false);
    ALL_LAYER->addChild(UiLayer::create());
    FightMain::init();
    SystemError::init();
    ModelReactions::init();
    InfoEvent::init();
    EffectManager::init();
    LeagueManager::init();
    BossManager::init();
}

void ViewManager::open(LayerEntry entry) {
    if (!list_.empty() && list_.front() == LayerEntry(ONLY_TOP_3D)) {
        // The cartoon stays in front; the entry waits directly beneath it.
        if (entry == LayerEntry(ONLY_TOP_3D)) return;
        auto below = std::remove(list_.begin() + 1, list_.end(), entry);
        list_.erase(below, list_.end());
        list_.insert(list_.begin() + 1, entry);
        return;
    }
    list_.erase(std::remove(list_.begin(), list_.end(), entry), list_.end());
    list_.insert(list_.begin(), entry);
    showHead();
}

void ViewManager::close(LayerEntry entry) {
    auto found = std::find(list_.begin(), list_.end(), entry);
    if (found == list_.end()) return;
    bool wasHead = found == list_.begin();
    list_.erase(found);
    hideEntry(entry);
    if (wasHead) showHead();
}

void ViewManager::showHead() {
    if (list_.empty()) return;
    // A copy: the roots' reactions may change the stack.
    LayerEntry head = list_.front();
    GameLayer::getInstance()->openLayer(head);
    if (UiLayer::instance) UiLayer::instance->openLayer(head);
    EventManager::dispatchEvent(SHOW_LAYER, head.toValue());
}

void ViewManager::hideEntry(const LayerEntry& entry) {
    GameLayer::getInstance()->closeLayer(entry);
    const auto& ui = UiLayer::instance;
    if (ui) ui->closeLayer(entry);
    if (entry == LayerEntry(FIGHT_LAYER)) FightMain::close();
    if (entry == LayerEntry(WORLD_BOSS) && ui && ui->boss) ui->boss->hide();
    EventManager::dispatchEvent(HIDE_LAYER, entry.toValue());
}

void ViewManager::clearList() {
    // Bottom first, so no entry in between comes to the front on the way.
    while (!list_.empty()) close(list_.back());
    EventManager::dispatchEvent(ActiveLayer::CLOSE, true);
    if (ActiveLayer::instance) ActiveLayer::instance->removeSelf();
}

// The road into the world.

void ViewManager::onLoginOver(const rt::Value&) {
    isLoging = false;
    entering = true;
    BigProgress::show(0, Config::ASSET_UI_URL + "loading/bg_6.xml", {},
                      rt::listener(&ViewManager::onBgReady));
}

void ViewManager::onBgReady() {
    if (!entering) return;
    time = rt::RunLoop::instance().now();
    if (DataManager::isInitDataComplete()) {
        onInitDataComplete(true);
        return;
    }
    EventManager::addEventListener(DataManager::INIT_DATA_COMPLETE,
                                   rt::listener(&ViewManager::onInitDataComplete));
    dataSeen = DataManager::currentInitDataNum();
    watchData();
}

void ViewManager::onInitDataComplete(const rt::Value&) {
    EventManager::removeEventListener(DataManager::INIT_DATA_COMPLETE,
                                      rt::listener(&ViewManager::onInitDataComplete));
    stopWatchingData();
    time = std::min<double>(rt::RunLoop::instance().now() - time, Config::BUILDING_LOAD_TIME);
    BigProgress::virtualProgress(Config::LOAD_TIME - time, rt::listener(&ViewManager::onVirtualOver));
    if (UiLayer::instance) UiLayer::instance->startLoad();
    GameLayer::getInstance()->startLoad();
    EventManager::dispatchEvent(IN_GAME, true);
    if (!TaskEventMain::instance) TaskEventMain::instance = std::make_shared<TaskEventMain>();
    TaskEventMain::instance->onLoadTaskEventAll();
}

void ViewManager::onVirtualOver() {
    if (!entering) return;
    if (BaseTaskEventPool::loadingNum <= 0)
        onTaskEventLoadOver(true);
    else
        EventManager::addEventListener(BaseTaskEventPool::LOAD_OVER,
                                       rt::listener(&ViewManager::onTaskEventLoadOver));
    if (PlatformManager::platform) PlatformManager::platform->toolBar(true);
}

void ViewManager::onTaskEventLoadOver(const rt::Value&) {
    EventManager::removeEventListener(BaseTaskEventPool::LOAD_OVER,
                                      rt::listener(&ViewManager::onTaskEventLoadOver));
    entering = false;
    open(FIXED_LAYER);
    BigProgress::hide(3);
    if (TaskEventMain::instance) TaskEventMain::instance->setup();
    InfoEvent::start();
}

// The road back.

void ViewManager::showMainLogin() {
    if (MainLogin::isShow) return;
    entering = false;
    EventManager::removeEventListener(DataManager::INIT_DATA_COMPLETE,
                                      rt::listener(&ViewManager::onInitDataComplete));
    stopWatchingData();
    EventManager::removeEventListener(BaseTaskEventPool::LOAD_OVER,
                                      rt::listener(&ViewManager::onTaskEventLoadOver));
    if (MainRole::instance) MainRole::instance->stop();
    if (PlatformManager::platform) PlatformManager::platform->logout();
    if (BigProgress::isShow()) BigProgress::hide(0);
    if (TaskEventMain::instance) TaskEventMain::instance->stop();
    const std::shared_ptr<UiLayer> ui = UiLayer::instance;
    if (ui && ui->mainLogin && ui->mainLogin->createFrame) ui->mainLogin->createFrame->hide();
    SmallLoading::hideAll();
    clearList();
    // The records go without a word to their views, so the views go here:
    // the next world brings new records, and a view kept for an old one
    // would stay in the pool, on the hub and in memory for the session.
    MapRoleData::clearData();
    PlayerManager::init();
    WildNpcManager::init();
    if (ui) {
        ui->mainLoginShow();
        if (ui->fixedLayer) ui->fixedLayer->clearEqu();
    }
    LoginData::init();
    if (TaskEventMain::instance) TaskEventMain::instance->clear();
    PopupLayer::hideAll();
    RightFrameManager::clear();
}

// The connection and the channel account.

void ViewManager::onSocketError(const rt::Value&) {
    bool wasBusy = SmallLoading::isShow();
    if (wasBusy) SmallLoading::hide();
    int id = ++reconnectSerial;
    rt::Callback callback = rt::listener([id](const rt::Value&) {
        auto found = reconnects().find(id);
        if (found == reconnects().end()) return;
        Reconnect reaction = std::move(found->second);
        reconnects().erase(found);
        EventManager::removeEventListener(ServerManager::SOCKET_SUCCESS, reaction.callback);
        hideNetworkWarn();
        if (reaction.wasBusy) SmallLoading::show();
    });
    reconnects()[id] = Reconnect{callback, wasBusy};
    EventManager::addEventListener(ServerManager::SOCKET_SUCCESS, callback);
    showNetworkWarn();
}

void ViewManager::onSdkLoginOver(const rt::Value& payload) {
    if (!payload.toBool()) {
        if (PlatformManager::platform) PlatformManager::platform->toolBar(false);
        showMainLogin();
        return;
    }
    if (isLoging) return;
    isLoging = true;
    if (!LoginData::isCanLogin) {
        EventManager::addEventListener(LoginData::CONNECT_TO_LIST_SERVER,
                                       rt::listener(&ViewManager::onConnectToListServer));
        return;
    }
    loginPlatform();
}

void ViewManager::onConnectToListServer(const rt::Value&) {
    loginPlatform();
}

void ViewManager::loginPlatform() {
    EventManager::removeEventListener(LoginData::CONNECT_TO_LIST_SERVER,
                                      rt::listener(&ViewManager::onConnectToListServer));
    const auto& platform = PlatformManager::platform;
    if (!platform || platform->platformSession().empty()) return;
    EventManager::addEventListener(LoginData::SHOW_SERVER_LIST, rt::listener(&onShowServerList));
    EventManager::addEventListener(LoginData::LOGIN_BACK, rt::listener(&onChannelLoginBack));
    LoginData::loginPlatform(platform->platformUid(), platform->platformSession(), platform->platformNick());
}

void ViewManager::reset() {
    list_.clear();
    reconnects().clear();
    hideNetworkWarn();
    networkWarn().reset();
    stopWatchingData();
    entering = false;
    isLoging = false;
    time = 0;
    ActiveLayer::reset();
    PopupLayer::reset();
    UiLayer::instance.reset();
    GameLayer::resetInstance();
    FightMain::fight2D.reset();
    FightMain::fight3D.reset();
    TaskEventMain::instance.reset();
    MainLogin::isShow = false;
    ALL_LAYER = std::make_shared<rt::Sprite>();
}
