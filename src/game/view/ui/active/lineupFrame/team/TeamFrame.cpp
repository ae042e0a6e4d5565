/*
 * Turns touches on the party list into a tap, a scroll or a drag. One Touch object feeds four
 * handlers: the begin stores the tile and clears both gesture flags, the first move settles what
 * the gesture becomes, and the end goes either to the window or to the list. While isDragRole is
 * set, moves leave as LineupMainFrame events and the list stays still. The touch is started by
 * show() and stopped by hide() and the destructor.
 */
#include "game/view/ui/active/lineupFrame/team/TeamFrame.h"

#include <cstdlib>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/drag/DragIcon.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/map/MapData.h"
#include "game/data/player/LineupData.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "game/data/vo/LineupVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/active/lineupFrame/LineupMainFrame.h"
#include "game/view/ui/active/lineupFrame/nineGrid/GridFrame.h"
#include "game/view/ui/active/lineupFrame/team/TeamTile.h"
#include "game/view/ui/active/lineupFrame/team/TeamTips.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/value/ValueArray.h"

namespace {

constexpr double DRAG_OFFSET = 10;

// Scale of the layer root on one axis, by which callers divide stage coordinates to get layer
// units: stage x 300 at scale 1.5 gives 200. A missing root or a zero scale counts as 1, so the
// divisor is never zero.
double uiScale(bool x) {
    const auto& root = ViewManager::ALL_LAYER;
    const double s = root ? (x ? root->scaleX() : root->scaleY()) : 1;
    return s != 0 ? s : 1;
}

}  // namespace

TeamFrame::TeamFrame(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
                     std::function<void(const std::shared_ptr<PartnerVO>&)> lookPartner) {
    setup(skin, tileClass<TeamTile>(), TILE_NAME);
    dir = std::string(DIR_Y);
    isAuto = false;
    isInertia = true;
    selectMc_ = rt::ClassRegistry::instance().create(SELECT_NAME);
    // An empty sprite stands in when the class yields nothing, because later code uses selectMc_
    // without a null test.
    if (!selectMc_) selectMc_ = std::make_shared<rt::Sprite>();
    if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(selectMc_))
        box->setMouseChildren(false);
    // The mark is laid on the tile it selects, so it must not become the target of the next touch
    // there.
    if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(selectMc_))
        interactive->setMouseEnabled(false);
    tip_ = std::make_shared<TeamTips>(std::move(lookPartner));
    touch_ = std::make_shared<Touch>(skin);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &TeamFrame::onClick));
    touch_->addEventListener(Touch::BEGIN, rt::listener(this, &TeamFrame::onBegin));
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &TeamFrame::onMove));
    touch_->addEventListener(Touch::MOVE_END, rt::listener(this, &TeamFrame::onMoveEnd));
}

TeamFrame::~TeamFrame() {
    if (touch_) touch_->stop();
}

void TeamFrame::updateFrame(const std::shared_ptr<LineupVO>& lineupVo) {
    // setBattle comes before teamVector is read; a null line-up skips it, yet the list is still
    // rebuilt.
    if (lineupVo) LineupData::setBattle(*lineupVo);
    auto list = rt::ValueArray::make();
    for (const auto& member : LineupData::teamVector) list->push(rt::Value(member));
    update(rt::Value(list));
}

void TeamFrame::show() {
    touch_->start();
}

void TeamFrame::hide() {
    touch_->stop();
    if (selectMc_->parent()) selectMc_->parent()->removeChild(selectMc_.get());
    tip_->hide();
}

std::shared_ptr<TeamTile> TeamFrame::tileOf(const rt::DisplayObject* target) const {
    // Climbs from the touched object towards the list until a tile's skin is met. The list's own
    // skin, or a null target, gives no tile.
    for (; target && target != listSkin.get(); target = target->parent())
        for (const auto& tile : tileList)
            if (tile->skin.get() == target) return std::dynamic_pointer_cast<TeamTile>(tile);
    return nullptr;
}

void TeamFrame::onClick(const rt::Value& target) {
    auto tile = tileOf(target.native<rt::DisplayObject>().get());
    if (!tile || !tile->fightBaseVo()) return;
    // The mark must be on the tile before its position is read, since the tip is placed from it.
    // With the mark at stage x 900, scale 1.5 and width 200, left is 600 and x is 800; a tip 300
    // wide on a stage of 1000 would reach 1100, so x becomes 600 - 300 = 300.
    tile->addSelected(selectMc_);
    const rt::Point at = selectMc_->localToGlobal({0, 0});
    const double left = at.x / uiScale(true);
    double x = left + selectMc_->width();
    // The list stands at the window's right edge: a tip that would run out
    // of the stage opens on the tile's left instead, beside it.
    if (x + tip_->skin()->width() > StageManager::width) x = left - tip_->skin()->width();
    tip_->show(tile->fightBaseVo(), static_cast<int>(x),
               static_cast<int>(at.y / uiScale(false) + selectMc_->height() / 2));
}

void TeamFrame::onBegin(const rt::Value& target) {
    beginTile_ = tileOf(target.native<rt::DisplayObject>().get());
    scrolling_ = false;
    isDragRole = false;
}

// Members are tested once, when the finger has gone far enough sideways; a
// refused member (or a move along the list) scrolls it instead.
bool TeamFrame::startDrag(const FightRoleBaseVO& member) {
    // A gang fight refuses without a message; the other refusals show theirs. The caller has
    // already checked beginTile_ and its record, which are used below.
    if (MapData::isGangFight()) return false;
    std::optional<std::string> error;
    if (member.isBattle) error = LanguageConfig::getMsg(MSG_IN_BATTLE);
    if (!error) error = TeamTips::placeError(member);
    if (error) {
        Message::show(*error);
        return false;
    }
    isDragRole = true;
    auto picture = GridFrame::makeFigure(member);
    if (!picture) picture = std::make_shared<rt::Sprite>();
    DragIcon::show(picture, touch_->stageX / uiScale(true), touch_->stageY / uiScale(false),
                   touch_->touchPointID, DRAG_OFFSET, rt::Value(beginTile_->fightBaseVo()));
    return true;
}

void TeamFrame::onMove(const rt::Value& target) {
    if (isDragRole) {
        EventManager::dispatchEvent(LineupMainFrame::SET_GRID_ENABLE, true);
        EventManager::dispatchEvent(LineupMainFrame::TOUCH_MOVE, target);
        return;
    }
    // Only the first move of a gesture gets here with scrolling_ unset. With moveStart 10, a first
    // move from x 100 to 112 tries a drag, while one to 104 scrolls, and the gesture then stays a
    // scroll however far sideways it goes.
    if (!scrolling_ && beginTile_ && beginTile_->fightBaseVo() &&
        std::abs(touch_->stageX - touch_->startX) >= touch_->moveStart) {
        scrolling_ = true;
        if (startDrag(*beginTile_->fightBaseVo())) return;
    }
    scrolling_ = true;
    move(static_cast<int32_t>(touch_->startY - touch_->stageY));
}

void TeamFrame::onMoveEnd(const rt::Value& target) {
    if (isDragRole) {
        // The flag is cleared before the event goes out, so listeners already find the drag over.
        isDragRole = false;
        EventManager::dispatchEvent(LineupMainFrame::TOUCH_END, target);
        return;
    }
    moveEnd();
}
