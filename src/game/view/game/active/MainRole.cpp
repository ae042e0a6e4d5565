/*
 * Moves the player's own figure over the map, by found paths, by the direction pad or by server
 * placement, and runs the go-home cast and the guild-war fights. trueX and trueY hold the exact
 * place and x and y the whole-number one that is drawn; each move then goes through
 * updateXYtoMapData, which aims the camera and starts the report timer. Path and pad share wIndex,
 * which the pad sets to -1 to take over from a walk. Nearly all of it is driven by hub events, and
 * the listeners for a walk, a cast or a fight are added when it starts and removed when it ends.
 */
#include "game/view/game/active/MainRole.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/event/EventManager.h"
#include "engine/gpu/group/Sprite3DGroup.h"
#include "engine/touch/TouchStageEvent.h"
#include "engine/ui/message/Message.h"
#include "engine/util/findPath/FindPath.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/fight/FightData.h"
#include "game/data/fight/FightInfo.h"
#include "game/data/league/GodVO.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/map/MapData.h"
#include "game/data/map/MapRoleData.h"
#include "game/data/move/DirInfo.h"
#include "game/data/move/MoveData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/VipData.h"
#include "game/server/pack/FightPack.h"
#include "game/server/pack/LocationPack.h"
#include "game/view/ViewManager.h"
#include "game/view/fight/FightMain.h"
#include "game/view/game/active/ActiveLayer3d.h"
#include "game/view/game/active/GodAnimal.h"
#include "game/view/game/active/PlayerView.h"
#include "game/view/game/active/RoleIcon.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/fixed/direction/Direction.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/Event.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/loop/Timer.h"

namespace {

// The scene's size in states 1 to 3, the camera's bounds there.
constexpr double GUILD_W = 6144;
constexpr double BOSS_W = 1536;
constexpr double SCENE_H = 2048;
// The home region below OPEN_LV: the camera and the walker stay inside it.
constexpr double HOME_W = 3072;
constexpr double HOME_H = 2048;
constexpr double HOME_EDGE = 20;

// Holds the camera centre half a view away from both edges. With half 400 and size 1536, 100
// becomes 400 and 1400 becomes 1136.
double clampCamera(double v, double half, double size) {
    if (v + half > size) return size - half;
    if (v < half) return half;
    return v;
}

}  // namespace

std::shared_ptr<MainRole> MainRole::create() {
    // The constructor runs before the assignment and already sends TP_OVER, so a listener that
    // reads instance at that moment does not see the new role yet.
    instance = std::make_shared<MainRole>();
    return instance;
}

// The listeners are kept as members so that the same objects added here can be handed to
// removeEventListener later.
MainRole::MainRole()
    : reportTimer_(std::make_unique<rt::Timer>(REPORT_DELAY)),
      onPlayerData_(rt::listener(this, &MainRole::onPlayerData)),
      onTp_(rt::listener(this, &MainRole::onTp)),
      onGuildName_(rt::listener(this, &MainRole::onGuildName)),
      onWeaponStyle_(rt::listener(this, &MainRole::onWeaponStyle)),
      onCenterAction_(rt::listener(this, &MainRole::onCenterAction)),
      onPathStep_(rt::listener(this, &MainRole::onPathStep)),
      onGoHome_(rt::listener(this, &MainRole::onGoHome)),
      onGoHomePlayEnd_(rt::listener(this, &MainRole::onGoHomePlayEnd)),
      onCancelTouch_(rt::listener(this, &MainRole::onCancelTouch)),
      onHomePlaced_(rt::listener(this, &MainRole::onHomePlaced)),
      onVip_(rt::listener(this, &MainRole::onVip)),
      onRoleCrash_(rt::listener(this, &MainRole::onRoleCrash)),
      onWarFightStart_(rt::listener(this, &MainRole::onWarFightStart)),
      onWarFightOver_(rt::listener(this, &MainRole::onWarFightOver)),
      onWarFightOffline_(rt::listener(this, &MainRole::onWarFightOffline)),
      onWarFightLoadTimeOut_(rt::listener(this, &MainRole::onWarFightLoadTimeOut)),
      onLeagueWarOver_(rt::listener(this, &MainRole::onLeagueWarOver)) {
    EventManager::addEventListener(ActiveLayer3d::ROLE_CRASH, onRoleCrash_);
    EventManager::addEventListener(FightData::LEAGUE_FIGHT_START, onWarFightStart_);
    EventManager::addEventListener(LeagueFightData::FIGHT_OVER_UPDATE, onLeagueWarOver_);
    EventManager::addEventListener(GO_HOME, onGoHome_);
    EventManager::addEventListener(VipData::UPDATE, onVip_);
    EventManager::addEventListener(Direction::CENTER_ACTION, onCenterAction_);
    EventManager::addEventListener(MapRoleData::MY_TP, onTp_);
    EventManager::addEventListener(PlayerData::UPDATE, onPlayerData_);
    EventManager::addEventListener(PlayerData::GUILD_NAME_UPDATE, onGuildName_);
    EventManager::addEventListener(PlayerData::DATA_WEAPON_STYLE_UPDATE, onWeaponStyle_);
    updateInfo();
    lostX = int32_t(x);
    lostY = int32_t(y);
    setIsPlaying(true);
    reportTimer_->addEventListener(rt::Timer::TIMER, rt::listener(this, &MainRole::onReport));
}

MainRole::~MainRole() {
    EventManager::removeEventListener(ActiveLayer3d::ROLE_CRASH, onRoleCrash_);
    EventManager::removeEventListener(FightData::LEAGUE_FIGHT_START, onWarFightStart_);
    EventManager::removeEventListener(LeagueFightData::FIGHT_OVER_UPDATE, onLeagueWarOver_);
    // Covers a role destroyed in the middle of a fight; the removals below do the same for a cast
    // and a walk.
    stopWarFightListening();
    // The scheduled callback is bound to this object and must not outlive it.
    if (homeTimeOut_) rt::RunLoop::instance().cancel(homeTimeOut_);
    EventManager::removeEventListener(GO_HOME, onGoHome_);
    EventManager::removeEventListener(VipData::UPDATE, onVip_);
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN, onCancelTouch_);
    EventManager::removeEventListener(MapRoleData::MY_TP, onHomePlaced_);
    EventManager::removeEventListener(Direction::CENTER_ACTION, onCenterAction_);
    EventManager::removeEventListener(MapRoleData::MY_TP, onTp_);
    EventManager::removeEventListener(PlayerData::UPDATE, onPlayerData_);
    EventManager::removeEventListener(PlayerData::GUILD_NAME_UPDATE, onGuildName_);
    EventManager::removeEventListener(PlayerData::DATA_WEAPON_STYLE_UPDATE, onWeaponStyle_);
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, onPathStep_);
}

// Drops the fraction, so two calls close together can give the same value; onPathStep tests for
// that.
double MainRole::now() {
    return std::trunc(rt::RunLoop::instance().now());
}

// --- Appearance and placement ---

void MainRole::updateInfo() {
    // This runs on PlayerData::UPDATE as well as at creation, so such an update also sets the
    // player on MapData's centre, ends a path walk and leaves him standing in facing 6.
    placeAtCentre();
    setName(PlayerData::name());
    setLeagueName(PlayerData::guildName());
    refreshAperture();
    setInfo(PlayerData::styleId(), PlayerData::weaponStyle());
    gotoAction(6, STAND, true);
}

void MainRole::onPlayerData(const rt::Value&) {
    updateInfo();
}

void MainRole::onTp(const rt::Value&) {
    placeAtCentre();
}

void MainRole::onGuildName(const rt::Value&) {
    setLeagueName(PlayerData::guildName());
}

void MainRole::onWeaponStyle(const rt::Value&) {
    roleIcon_->setWeapon(PlayerData::weaponStyle());
}

void MainRole::placeAtCentre() {
    // A walk under way ends at its next step with no arrival: the server
    // moved the player elsewhere.
    wArr.reset();
    trueX = MapData::centerX();
    trueY = MapData::centerY();
    x = std::trunc(trueX);
    y = std::trunc(trueY);
    // The report's starting point moves along, so a placement by the server is not sent back to it
    // as a walk.
    lostX = int32_t(x);
    lostY = int32_t(y);
    updateXYtoMapData();
    refreshAperture();
    testAlpha();
    sortIntoScene();
    // Sent last, when position, camera and drawing order are already in place for the listeners.
    EventManager::dispatchEvent(TP_OVER, true);
}

void MainRole::setDisplay(double tx, double ty) {
    // The fraction is kept so that short steps add up: three steps of 0.4 from 0 give 1.2 here and
    // 1 in x. lostX and lostY are left alone, since onReport measures the walked distance from
    // them.
    trueX = tx;
    trueY = ty;
    x = std::trunc(tx);
    y = std::trunc(ty);
    updateXYtoMapData();
    testAlpha();
}

void MainRole::sortIntoScene() {
    if (ActiveLayer3d::instance) ActiveLayer3d::instance->addAndSortRole(*this);
}

// --- Path walking ---

void MainRole::searchPath(int32_t tx, int32_t ty, std::optional<std::string> event) {
    // Already there: arrival is announced at once, without a search.
    if (int32_t(x) == tx && int32_t(y) == ty) {
        EventManager::dispatchEvent(MOVE_OVER, event ? rt::Value(*event) : rt::Value());
        return;
    }
    // Replaced before the test for a repeated target, so asking for the same place again keeps the
    // walk but changes what is announced on arrival.
    moveOverEvent = std::move(event);
    if (tx == previousX && ty == previousY) return;
    cancelGoHome();
    const auto* path = FindPath::startFind(rt::Point(std::trunc(x), std::trunc(y)), rt::Point(tx, ty));
    if (!path || path->empty()) {
        // Without a path the player stops where he is and no MOVE_OVER is sent.
        stopPathStep();
        gotoAction(currentDir, STAND);
        return;
    }
    // The walk holds its own copy, so the searches onReport makes meanwhile cannot change it.
    wArr = *path;
    wTime = now();
    // The path is stored end first. With four points the index runs 3, 2, 1, 0, where 0 is the
    // target, and -1 means there is nothing left to walk.
    wIndex = int(wArr->size()) - 1;
    const rt::Point& next = (*wArr)[size_t(wIndex)];
    gotoAction(MoveData::toDir(next.x - x, next.y - y), RUN);
    EventManager::addEventListener(rt::Event::ENTER_FRAME, onPathStep_);
    previousX = tx;
    previousY = ty;
}

// Ends a walk quietly: unlike an arrival it sends no MOVE_OVER.
void MainRole::stop() {
    gotoAction(currentDir, STAND);
    stopPathStep();
}

void MainRole::stopPathStep() {
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, onPathStep_);
}

void MainRole::onPathStep(const rt::Value&) {
    // Two ways to end: an index below 0 sends MOVE_OVER, while a path dropped by placeAtCentre
    // ends without it. The last waypoint sets the index to -1, so the arrival is announced on the
    // following frame.
    if (wIndex < 0 || !wArr) {
        stopPathStep();
        gotoAction(currentDir, STAND);
        if (wIndex < 0)
            EventManager::dispatchEvent(MOVE_OVER, moveOverEvent ? rt::Value(*moveOverEvent) : rt::Value());
        return;
    }
    const double t = now() - wTime;
    // No time has passed since the last step, so there is nothing to move.
    if (t != 0) {
        const rt::Point target = (*wArr)[size_t(wIndex)];
        const double a = std::atan2(target.y - trueY, target.x - trueX);
        // Each axis has its own speed, multiplied by the elapsed time, so the pace does not depend
        // on the frame rate.
        double nx = trueX + MoveData::A * std::cos(a) * t;
        double ny = trueY + MoveData::B * std::sin(a) * t;
        // A step never carries past its waypoint.
        if (std::abs(nx - trueX) >= std::abs(target.x - trueX) &&
            std::abs(ny - trueY) >= std::abs(target.y - trueY)) {
            // Both axes must have reached the waypoint. From 10 towards 12 a step of 3 would give
            // 13 and is set back to 12; the rest is not carried into the next leg.
            nx = target.x;
            ny = target.y;
            --wIndex;
            if (wIndex >= 0) {
                const rt::Point& next = (*wArr)[size_t(wIndex)];
                gotoAction(MoveData::toDir(next.x - target.x, next.y - target.y), RUN);
            }
        }
        setDisplay(nx, ny);
    }
    wTime = now();
    sortIntoScene();
}

// --- Direction pad ---

void MainRole::onCenterAction(const rt::Value& payload) {
    // Forgets the last path target; otherwise a tap on the same place after using the pad would be
    // taken for a repeat and ignored by searchPath.
    previousX = previousY = 0;
    cancelGoHome();
    const DirInfo* info = nullptr;
    if (payload.isNumber()) {
        const int dir = payload.toInt();
        // A payload that is no number, lies outside 1 to 9 or has no entry counts as letting go of
        // the pad.
        if (dir >= 1 && dir <= 9 && MoveData::dirInfo[size_t(dir)])
            info = MoveData::dirInfo[size_t(dir)].get();
    }
    if (!info) {
        // A path walk goes on when the pad is let go; otherwise the player stands and the next
        // press starts afresh.
        if (!isPathWalking()) {
            gotoAction(currentDir, STAND);
            isWalkStart = true;
        }
        return;
    }
    // Takes over from a path walk: the next onPathStep sees the index and removes itself.
    wIndex = -1;
    // The first call of a press just starts the clock, as there is no earlier moment to measure a
    // step from.
    if (isWalkStart) {
        isWalkStart = false;
        walkTime = now();
        return;
    }
    if (info->dir != 5) {
        // The cap keeps a long pause between two calls from turning into a leap.
        const double t = std::min(PAD_MAX_STEP, now() - walkTime);
        // The points are speeds, tried in list order, and the first one that leads to walkable
        // ground is used. If none does, the player runs on the spot.
        for (const rt::Point& v : info->pointList) {
            const double nx = trueX + v.x * t;
            const double ny = trueY + v.y * t;
            if (MapData::isWalkToManual(int32_t(std::trunc(nx)), int32_t(std::trunc(ny)))) {
                setDisplay(nx, ny);
                break;
            }
        }
    }
    // Renewed even when the way was blocked, so blocked time is not saved up for a later step.
    walkTime = now();
    gotoAction(info->dir, RUN);
    sortIntoScene();
}

// --- Camera and reports ---

void MainRole::updateXYtoMapData() {
    // Half the view in map units: the screen's half size divided by the 3D scale.
    const double hw = DisplayObject3D::widthHalf / UiConfig::SIZE_3D_NUM;
    const double hh = DisplayObject3D::heightHalf / UiConfig::SIZE_3D_NUM;
    double cx = x;
    double cy = y;
    if (MapData::state == MapData::GANG || MapData::state == MapData::GANG_FIGHT ||
        MapData::state == MapData::BOSS) {
        const double w = MapData::state == MapData::BOSS ? BOSS_W : GUILD_W;
        cx = clampCamera(x, hw, w);
        cy = clampCamera(y, hh, SCENE_H);
    } else if (MapData::regX() == 0 && MapData::regY() == 0 && PlayerData::lv() < Config::OPEN_LV) {
        // In the low-level home region the camera stays half a view inside: with hw 500 and x 3000
        // it stops at 3072 - 500 = 2572. The walker himself may go closer, up to HOME_EDGE.
        // Outside these two cases the camera simply follows him.
        cx = std::max(hw, std::min(x, HOME_W - hw));
        cy = std::max(hh, std::min(y, HOME_H - hh));
        trueX = std::max(HOME_EDGE, std::min(trueX, HOME_W - HOME_EDGE));
        trueY = std::max(HOME_EDGE, std::min(trueY, HOME_H - HOME_EDGE));
    }
    MapData::update(cx, cy);
    dispatchEvent(XY_CHANGE, true);
    // A running timer is left to run out. Restarting it with each step would put the report off
    // for as long as the player keeps moving.
    if (!reportTimer_->running()) {
        reportTimer_->reset();
        reportTimer_->start();
    }
}

void MainRole::onReport() {
    // Stopped so that the next move finds it idle and can start it again.
    reportTimer_->stop();
    const auto px = int32_t(x);
    const auto py = int32_t(y);
    // Widened to 64 bits before subtracting, so far-apart coordinates cannot overflow.
    const int64_t dx = std::llabs(int64_t{lostX} - px);
    const int64_t dy = std::llabs(int64_t{lostY} - py);
    // A short move leaves lostX and lostY as they are, so several of them add up until they are
    // worth a report.
    if ((dx < REPORT_MIN && dy < REPORT_MIN) || dx > REPORT_JUMP || dy > REPORT_JUMP) return;
    const auto* path = FindPath::startFind(rt::Point(lostX, lostY), rt::Point(px, py));
    // Moved on even if the path found is empty or too long to send; the next report then starts
    // from here.
    lostX = px;
    lostY = py;
    if (path && !path->empty() && path->size() <= REPORT_MAX_POINTS) LocationPack::sendData(*path);
}

// --- Go-home cast ---

bool MainRole::isGoHomeIng() const {
    // The attached animation is itself the sign of a running cast; there is no separate flag to
    // keep in step.
    return goHomeMc_ && goHomeMc_->parent() == this;
}

void MainRole::onGoHome(const rt::Value& payload) {
    // A payload other than true starts a cast that a touch does not cancel.
    goHome(payload.strictEquals(true));
}

void MainRole::goHome(bool cancellable) {
    if (cancellable) EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN, onCancelTouch_);
    stop();
    if (!goHomeMc_) {
        goHomeMc_ = std::make_shared<Sprite3DGroup>();
        goHomeMc_->setupUrl(Config::ASSET_URL + "ui3d/goHome/goHome.xml");
    }
    goHomeMc_->setIsPlaying(true);
    // A second cast goes on where the running one is.
    if (!isGoHomeIng()) addChildAt(goHomeMc_, 0);
    goHomeMc_->addEventListener(Sprite3D::PLAY_END, onGoHomePlayEnd_);
    EventManager::dispatchEvent(GO_HOME_UI, GO_HOME_FRAMES);
}

void MainRole::onGoHomePlayEnd(const rt::Value&) {
    goHomeEnd(true);
}

void MainRole::onCancelTouch(const rt::Value&) {
    goHomeEnd(false);
}

void MainRole::goHomeEnd(bool finished) {
    // Detaching the animation below makes this test fail next time, so an end and a touch that
    // come together are handled once.
    if (!isGoHomeIng()) return;
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN, onCancelTouch_);
    goHomeMc_->removeEventListener(Sprite3D::PLAY_END, onGoHomePlayEnd_);
    removeChild(goHomeMc_.get());
    EventManager::dispatchEvent(HIDE_GO_HOME_UI, true);
    // Rewound because the same animation is reused for the next cast.
    goHomeMc_->setCurrentFrame(1);
    if (!finished) return;
    BigProgress::show(0, BigProgress::standardBgUrl());
    // Listening starts before the request at the end, so the placement cannot slip by. The lasting
    // onTp_ listener hears the same event and does the actual move.
    EventManager::addEventListener(MapRoleData::MY_TP, onHomePlaced_);
    // A placement that never comes must not leave the loading screen up.
    if (homeTimeOut_) rt::RunLoop::instance().cancel(homeTimeOut_);
    homeTimeOut_ =
        rt::RunLoop::instance().schedule(GO_HOME_TIME_OUT, rt::listener(this, &MainRole::onHomeTimeOut));
    MapRoleData::goHome();
}

void MainRole::onHomePlaced(const rt::Value&) {
    // Heard once per cast; later placements must not bring the loading screen back.
    EventManager::removeEventListener(MapRoleData::MY_TP, onHomePlaced_);
    if (homeTimeOut_) rt::RunLoop::instance().cancel(homeTimeOut_);
    // 0 means that no timeout is pending.
    homeTimeOut_ = 0;
    BigProgress::virtualProgress(GO_HOME_LOADING, rt::listener(this, &MainRole::onHomeLoaded));
}

void MainRole::onHomeLoaded() {
    BigProgress::hide();
    EventManager::dispatchEvent(TaskEventMain::DO_GO_HOME_AND_AUTO_RUN, false);
}

void MainRole::onHomeTimeOut() {
    homeTimeOut_ = 0;
    // A placement that still arrives later moves the player through onTp_ but no longer starts the
    // loading steps.
    EventManager::removeEventListener(MapRoleData::MY_TP, onHomePlaced_);
    BigProgress::hide();
    Message::show(LanguageConfig::getMsg(GO_HOME_TIME_OUT_MSG));
}

// --- Aperture ---

void MainRole::refreshAperture() {
    if (MapData::state == MapData::GANG_FIGHT) {
        // In the guild war the glow shows the player's side instead of his VIP state.
        setAperture(LeagueFightData::fightState);
        return;
    }
    applyVipGlow();
}

void MainRole::onVip(const rt::Value&) {
    // A VIP update during the war must not paint over the side's glow.
    if (MapData::state != MapData::GANG_FIGHT) applyVipGlow();
}

void MainRole::applyVipGlow() {
    // Reacts to the change, not the level: from 0 to 1 switches the glow on, from 1 to 2 leaves it
    // as it is, and level 0 takes it off.
    if (VipData::lv > 0 && VipData::oldVipLv == 0) {
        setAperture(0);
    } else if (VipData::lv == 0) {
        hideAperture();
    }
}

// --- Guild-war fights ---

namespace {

constexpr int MSG_LOST = 394;
constexpr int MSG_OFFLINE_WON = 392;
constexpr int MSG_OFFLINE_LOST = 393;
constexpr int MSG_BOTH_TIMED_OUT = 389;
constexpr int MSG_TIMED_OUT = 390;
constexpr int MSG_OTHER_TIMED_OUT = 391;
constexpr int MSG_WAR_OVER = 187;
constexpr int READY = 1;  // a player or animal that can be fought

// Side a is the player's when the current fight says so.
bool isSideA() {
    return !FightData::fightInfo || FightData::fightInfo->isMain;
}

bool hasWon(int result) {
    // Result 1 is a win for side a and 2 for side b, so a player on side b has won with 2. Result
    // 3 is a loss for both, and 0 is neither won nor lost.
    return isSideA() ? result == 1 : result == 2;
}

bool hasLost(int result) {
    return result == 3 || (isSideA() ? result == 2 : result == 1);
}

int intAt(const rt::Value& reply, size_t i) {
    // A missing or non-numeric entry reads as 0.
    return reply.isArray() && reply.size() > i && reply[i].isNumber() ? int(reply[i].toNumber()) : 0;
}

}  // namespace

void MainRole::onRoleCrash(const rt::Value& payload) {
    if (MapData::state != MapData::GANG_FIGHT) return;
    if (auto player = payload.native<PlayerView>()) {
        const MapRoleInfo& info = *player->info;
        // The player himself and anyone not ready to fight are passed over, and so are members of
        // his own guild below.
        if (info.uid == PlayerData::uid() || info.roleState != READY) return;
        if (info.baseRoleVO && info.baseRoleVO->guildId == PlayerData::guildId()) return;
        FightPack::fightStart(info.uid);
        return;
    }
    auto animal = payload.native<GodAnimal>();
    if (!animal || !animal->vo) return;
    const GodVO& vo = *animal->vo;
    const int side = LeagueFightData::fightState;
    // A fight needs two different sides, both set: side 1 against an animal of side 2 goes on,
    // while 1 against 1 or a side of 0 does nothing.
    if (vo.guildId() == PlayerData::guildId() || side == 0 || vo.fightState == 0 || vo.fightState == side)
        return;
    // Without a table row for its level the guardian names no fight.
    if (vo.state != READY || !vo.tableVO) return;
    FightPack::startPvGod(vo.tableVO->fightId, vo.type, vo.fightState);
}

void MainRole::onWarFightStart(const rt::Value&) {
    // A fight can end in three ways, each with its own event. Whichever comes first removes all
    // three listeners, so the end is handled once.
    EventManager::addEventListener(FightData::FIGHT_OVER, onWarFightOver_);
    EventManager::addEventListener(LEAGUE_FIGHT_OFFLINE, onWarFightOffline_);
    EventManager::addEventListener(FightPack::eventOf(FightPack::REAL_LOAD_TIME_OUT), onWarFightLoadTimeOut_);
    stop();
}

void MainRole::stopWarFightListening() {
    EventManager::removeEventListener(FightData::FIGHT_OVER, onWarFightOver_);
    EventManager::removeEventListener(LEAGUE_FIGHT_OFFLINE, onWarFightOffline_);
    EventManager::removeEventListener(FightPack::eventOf(FightPack::REAL_LOAD_TIME_OUT),
                                      onWarFightLoadTimeOut_);
}

void MainRole::onWarFightOver(const rt::Value& result) {
    // A payload that is no number becomes 0: the fight layer closes and the player stays where he
    // is.
    endWarFight(result.isNumber() ? int(result.toNumber()) : 0, MSG_LOST);
}

void MainRole::onWarFightOffline(const rt::Value& reply) {
    const int result = intAt(reply, 0);
    // Listening stops first: the quiet end must not count as a second end.
    stopWarFightListening();
    FightMain::autoOver(result);
    // endWarFight has no message for a winner, so the win is announced here.
    if (hasWon(result)) Message::show(LanguageConfig::getMsg(MSG_OFFLINE_WON));
    endWarFight(result, MSG_OFFLINE_LOST);
}

void MainRole::onWarFightLoadTimeOut(const rt::Value& reply) {
    const int uidA = intAt(reply, 0);
    const int uidB = intAt(reply, 1);
    const int result = intAt(reply, 2);
    stopWarFightListening();
    FightMain::autoOver(result);
    if (result == 3) return endWarFight(result, MSG_BOTH_TIMED_OUT);
    // One of the two ids names the player who loaded too late: a reply of 0, 57, 1 means that 57
    // did.
    const int late = uidA != 0 ? uidA : uidB;
    if (late == PlayerData::uid()) return endWarFight(result, MSG_TIMED_OUT);
    Message::show(LanguageConfig::getMsg(MSG_OTHER_TIMED_OUT));
    // Message 0 gives a warning with empty text, should the result still count as lost.
    endWarFight(result, 0);
}

void MainRole::endWarFight(int result, int message) {
    stopWarFightListening();
    ViewManager::close(ViewManager::FIGHT_LAYER);
    // The winner stays on the war map; the loser is sent home directly, without the cast, and told
    // why.
    if (!hasLost(result)) return;
    MapRoleData::goHome();
    NormalWarn::show(message ? LanguageConfig::getMsg(message) : std::string(), {}, true, false);
}

void MainRole::onLeagueWarOver(const rt::Value&) {
    // Outside the war map the end of the war changes nothing for the player; on it he is sent home
    // whatever his side did.
    if (MapData::state != MapData::GANG_FIGHT) return;
    FightMain::forceOver(0);
    MapRoleData::goHome();
    NormalWarn::show(LanguageConfig::getMsg(MSG_WAR_OVER), {}, true, false);
}
