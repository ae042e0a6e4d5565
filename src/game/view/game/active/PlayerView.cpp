/*
 * Keeps a figure in step with a shared player record: record events change its path, weapon, fight
 * mark and position, while camera and scene events decide whether it is shown. start() subscribes
 * and places it, onUpdate queues points, and onFrame walks them and repeats the visibility test.
 * That test can delete the record and so dispose the view from inside its own call, which is why
 * callers with more to do look at disposed_ afterwards.
 */
#include "game/view/game/active/PlayerView.h"

#include <cmath>

#include "engine/event/EventManager.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/map/MapData.h"
#include "game/data/map/MapRoleData.h"
#include "game/data/map/MapRoleInfo.h"
#include "game/data/map/MapUtil.h"
#include "game/data/move/MoveData.h"
#include "game/data/player/PlayerData.h"
#include "game/view/game/active/ActiveLayer3d.h"
#include "game/view/game/active/RoleIcon.h"
#include "game/view/game/manager/PlayerManager.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/social/PlayerDialogFrame.h"
#include "runtime/display/Event.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/text/TextField.h"

namespace {

bool isGuildScene() {
    return MapData::state == MapData::GANG || MapData::state == MapData::GANG_FIGHT;
}

}  // namespace

PlayerView::PlayerView(std::shared_ptr<MapRoleInfo> record)
    : info(std::move(record)),
      onUpdate_(rt::listener(this, &PlayerView::onUpdate)),
      onFrame_(rt::listener(this, &PlayerView::onFrame)),
      onTp_(rt::listener(this, &PlayerView::onTp)),
      onState_(rt::listener(this, &PlayerView::onState)),
      onBaseRole_(rt::listener(this, &PlayerView::onBaseRole)),
      onTile_(rt::listener(this, &PlayerView::onTile)),
      onSceneChange_(rt::listener(this, &PlayerView::onSceneChange)) {}

// Covers a view destroyed without dispose(): the callbacks are bound to this object, so none may
// stay registered after it.
PlayerView::~PlayerView() {
    unsubscribe();
}

// Whole milliseconds, so two frames inside one millisecond give onFrame a dt of 0.
double PlayerView::now() {
    return std::trunc(rt::RunLoop::instance().now());
}

void PlayerView::start() {
    // The record stays with its view even when the model forgets it, so the
    // steps below never see it vanish; whether it is still wanted is asked
    // of the manager's pool after the first visibility test.
    const int32_t uid = info->uid;
    gotoAction(6, STAND);
    info->addEventListener(MapRoleInfo::UPDATE, onUpdate_);
    info->addEventListener(MapRoleInfo::UPDATE_STATE, onState_);
    info->addEventListener(MapRoleInfo::TP_UPDATE, onTp_);
    info->addEventListener(MapRoleInfo::UPDATE_BASE_ROLE, onBaseRole_);
    EventManager::addEventListener(MapData::TILE_CHANGE, onTile_);
    EventManager::addEventListener(MapData::STATE_CHANGE, onSceneChange_);
    if (!info->moveList.empty()) {
        // back() is the next point to walk. It also becomes the first target below, and counts as
        // reached on the first frame with time elapsed.
        x = info->moveList.back().x;
        y = info->moveList.back().y;
    } else {
        x = info->x;
        y = info->y;
    }
    test(false);
    if (disposed_ || !PlayerManager::POOL.count(uid)) return;
    // Picks up a list the record already holds; the handler ignores its payload.
    onUpdate(rt::Value::null());
    mouseEnabled = true;
    if (info->baseRoleVO) {
        setName(info->baseRoleVO->name);
        setLeagueName(info->baseRoleVO->guildName);
    }
}

// --- Visibility ---

void PlayerView::test(bool isTileChange) {
    if (disposed_) return;
    const double dx = std::trunc(std::abs(MapData::centerX() - x));
    const double dy = std::trunc(std::abs(MapData::centerY() - y));
    const double lower = MapData::centerY() <= y ? NO_SHOW_HEIGHT : 0;
    const bool inside = dx < NO_SHOW_X() && dy < NO_SHOW_Y() + lower;
    if (inside) {
        // Needs the base record; while that is missing, later tests try again. The action start()
        // chose came before the style was known, so it is requested again here.
        if (!roleIcon_->isSetInfo && info->baseRoleVO) {
            setInfo(info->baseRoleVO->styleId, info->baseRoleVO->weaponStyle);
            gotoAction(currentDir == 0 ? 6 : currentDir, STAND, true);
        }
        // With isTileChange set, a view already in the scene keeps its slot and marks. onFrame
        // passes false, so a walking view is sorted again as it moves.
        if (!isTileChange || !parent()) {
            if (ActiveLayer3d::instance) ActiveLayer3d::instance->addAndSortRole(*this);
            if (isGuildScene()) PlayerManager::leaguePool.insert(info->uid);
            if (MapData::state == MapData::BOSS) PlayerManager::bossPool.insert(info->uid);
            updateAperture();
            if (info->baseRoleVO) setLeagueName(info->baseRoleVO->guildName);
        }
        return;
    }
    if (parent()) parent()->removeChild(this);
    if (MapData::state != MapData::WORLD) return;
    // With the player in region (3, 4), a view off screen in (3, 4) keeps its record and can come
    // back, while one in (3, 5) is dropped.
    const MapUtil::GridPoint reg = MapUtil::WPointToReg(x, y);
    if (reg.x == MapData::worldXY.regX && reg.y == MapData::worldXY.regY) return;
    const int32_t uid = info->uid;
    PlayerManager::leaguePool.erase(uid);
    MapRoleData::del(uid);  // disposes this view through the manager
}

void PlayerView::onTile(const rt::Value&) {
    test(true);
}

void PlayerView::onSceneChange(const rt::Value&) {
    MapRoleData::del(info->uid);
}

// --- Marks ---

void PlayerView::updateAperture() {
    if (!info->baseRoleVO) return;
    const BaseRoleVO& vo = *info->baseRoleVO;
    if (MapData::state == MapData::GANG_FIGHT) {
        const int side = vo.guildId == PlayerData::guildId() ? LeagueFightData::fightState
                                                             : LeagueFightData::getEnemyFightState();
        setAperture(side);
        return;
    }
    // An oldVipLv of 0 with vip 3 turns the glow on and vip 0 turns it off; when both are above 0
    // the glow is left as it was.
    if (vo.oldVipLv == 0 && vo.vip > 0) {
        setAperture(0);
    } else if (vo.vip == 0) {
        hideAperture();
    }
}

void PlayerView::setName(const std::string& name) {
    const bool foe = info->baseRoleVO && LeagueFightData::isfoe(info->baseRoleVO->guildId);
    if (!foe) {
        BaseRole::setName(name);
        return;
    }
    rt::TextField& field = nameField();
    field.setDefaultTextFormat(RED_TEXT_FORMAT());
    field.setText(name);  // plain text: a player's name is never read as markup
    nameSp_->setup2d(field);
}

void PlayerView::onState(const rt::Value&) {
    if (info->roleState == MapRoleInfo::FIGHT_STATE) {
        setForks();
    } else {
        hideForks();
    }
}

void PlayerView::onBaseRole(const rt::Value&) {
    // Before setInfo has run this does nothing, and test() later reads the weapon from the record
    // itself.
    if (info->baseRoleVO) roleIcon_->setWeapon(info->baseRoleVO->weaponStyle);
}

// --- Walking ---

void PlayerView::onUpdate(const rt::Value&) {
    if (disposed_) return;
    wTime = now();
    // New points first, the rest of the previous list after them: points
    // are taken from the end, so the old ones are walked first.
    std::vector<rt::Point> joined = info->moveList;
    // If the record brings [D, C] while [B, A] is left, the result is [D, C, B, A], walked A, B,
    // C, D. The point being walked to is in neither list, as takeNextTarget has already removed
    // it.
    joined.insert(joined.end(), moveList.begin(), moveList.end());
    moveList = std::move(joined);
    if (isMoving || moveList.empty()) return;
    isMoving = true;
    takeNextTarget();
    EventManager::addEventListener(rt::Event::ENTER_FRAME, onFrame_);
}

// The list must not be empty, which both callers check first. Targets drop any fraction of a
// pixel.
void PlayerView::takeNextTarget() {
    const rt::Point next = moveList.back();
    moveList.pop_back();
    toX = int32_t(next.x);
    toY = int32_t(next.y);
    gotoAction(MoveData::toDir(toX - x, toY - y), RUN);
}

void PlayerView::stopWalking() {
    // The flag and the frame listener change together: a flag left true would make onUpdate return
    // before starting the next walk.
    isMoving = false;
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, onFrame_);
}

void PlayerView::onFrame(const rt::Value&) {
    const double t = now();
    const double dt = t - wTime;
    if (dt != 0) {
        radian = std::atan2(toY - y, toX - x);
        const double sx = MoveData::A * std::cos(radian) * dt;
        const double sy = MoveData::B * std::sin(radian) * dt;
        // Both axes must be covered. With 30 and 40 left, cosine and sine are 0.6 and 0.8: if A *
        // dt and B * dt are both 60, the steps are 36 and 48 and the view snaps to the target. If
        // B * dt is 40, the y step is 32, so it moves on, passes x by 6, and the next frame's new
        // angle corrects that. Time left over on arrival is not carried to the next point.
        if (std::abs(sx) >= std::abs(toX - x) && std::abs(sy) >= std::abs(toY - y)) {
            x = toX;
            y = toY;
            if (!moveList.empty()) {
                takeNextTarget();
            } else {
                stopWalking();
                gotoAction(currentDir, STAND);
            }
        } else {
            x += sx;
            y += sy;
        }
        testAlpha();
    }
    wTime = t;
    test(false);
    if (!disposed_) dispatchEvent(XY_CHANGE, true);
}

void PlayerView::onTp(const rt::Value&) {
    onState(rt::Value::null());
    gotoAction(6, STAND);
    x = info->x;
    y = info->y;
    test(true);
    if (!disposed_) dispatchEvent(XY_CHANGE, true);
}

// --- Taps and disposal ---

void PlayerView::onClick() {
    if (MapData::state == MapData::GANG_FIGHT || MapData::state == MapData::BOSS) return;
    // The popup is opened by class alone, so the chosen record is stored first.
    PlayerManager::currentInfo = info;
    PopupLayer::show(FrameClass::of<PlayerDialogFrame>());
}

void PlayerView::unsubscribe() {
    if (info) {
        info->removeEventListener(MapRoleInfo::UPDATE, onUpdate_);
        info->removeEventListener(MapRoleInfo::UPDATE_STATE, onState_);
        info->removeEventListener(MapRoleInfo::TP_UPDATE, onTp_);
        info->removeEventListener(MapRoleInfo::UPDATE_BASE_ROLE, onBaseRole_);
    }
    EventManager::removeEventListener(MapData::TILE_CHANGE, onTile_);
    EventManager::removeEventListener(MapData::STATE_CHANGE, onSceneChange_);
    EventManager::removeEventListener(rt::Event::ENTER_FRAME, onFrame_);
}

void PlayerView::dispose() {
    if (disposed_) return;
    // Set before anything else so that a nested dispose() returns at once. DEL goes out before the
    // base class is torn down.
    disposed_ = true;
    isMoving = false;
    unsubscribe();
    dispatchEvent(DEL, true);
    BaseRole::dispose();
}
