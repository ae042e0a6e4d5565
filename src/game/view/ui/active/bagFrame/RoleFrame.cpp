/*
 * Shows the player's state and turns touches on the worn slots into tips, take-offs and drags.
 * init binds the skin's parts, show fills them, subscribes through listen and starts the touch,
 * and hide undoes this; while shown, a data event redraws only its own part. dragId links the
 * steps of a gesture: a press or a drag from the bag grid sets it, and the move and release
 * handlers read it. selected_ is a single marker moved from slot to slot, and DragManager::data
 * holds the piece dragged in from the grid.
 */
#include "game/view/ui/active/bagFrame/RoleFrame.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/StagePointerEvent.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchStageEvent.h"
#include "engine/util/StringUtil.h"
#include "game/data/DataIdTo.h"
#include "game/data/player/BagData.h"
#include "game/data/player/EquData.h"
#include "game/data/player/FriendData.h"
#include "game/data/player/LineupData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/VipData.h"
#include "game/data/table/EquTable.h"
#include "game/data/vo/EquVO.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/bagFrame/BagFrame.h"
#include "game/view/ui/active/bagFrame/ItemFrame.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "game/view/ui/base/IconBitmap.h"
#include "game/view/ui/base/PositiveRole.h"
#include "game/view/ui/tips/DragManager.h"
#include "game/view/ui/tips/ItemTips.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Point.h"
#include "runtime/text/TextField.h"

namespace {

// One name serves three uses: the clip inside the skin, the figure's holder inside that clip, and
// the target test at a release.
constexpr std::string_view PANEL = "roleMc";

// A scale of 0 counts as 1, so toUi never divides by zero.
double scaleOf(double s) {
    return s == 0 ? 1 : s;
}

// Turns stage coordinates into those of the UI layer: at a scale of 2, stage x 300 becomes 150.
// Without a root layer the point stays as it is.
rt::Point toUi(const rt::Point& stage) {
    const auto& root = ViewManager::ALL_LAYER;
    return {stage.x / scaleOf(root ? root->scaleX() : 1), stage.y / scaleOf(root ? root->scaleY() : 1)};
}

void stopClip(const std::shared_ptr<rt::DisplayObject>& object) {
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(object)) clip->stop();
}

}  // namespace

RoleFrame::~RoleFrame() {
    if (touch_) touch_->stop();
}

void RoleFrame::init(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
                     const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    skin_ = skin;
    parent_ = parent;
    if (!skin_) return;
    mc_ = skin_->getChild<rt::DisplayObjectContainer>(PANEL);
    // Without the inner clip the panel stays inert, since show and hide also return when mc_ is
    // null.
    if (!mc_) return;
    // Every touch on the panel reports the inner clip itself.
    mc_->setMouseChildren(false);
    expBar_.setup(mc_->getChildByName("expBar"));
    for (int i = 0; i < SLOTS; ++i) {
        auto slot = mc_->getChild<rt::DisplayObjectContainer>("equTile_" + std::to_string(i));
        // A slot the skin lacks still gets an icon object, with a null skin; the loops over the
        // slots and showSelected test for that.
        icons_[i] = std::make_shared<ItemIcon>(slot);
    }
    selected_ = PublicAsset::iconSelected();
    // The marker lies over a slot, so its mouse input is turned off to keep it from taking
    // touches.
    if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(selected_))
        interactive->setMouseEnabled(false);
    stopClip(selected_);
    touch_ = std::make_shared<Touch>(mc_);
    touch_->addEventListener(Touch::BEGIN, rt::listener(this, &RoleFrame::onBegin));
    touch_->addEventListener(Touch::END, rt::listener(this, &RoleFrame::onEnd));
    touch_->addEventListener(Touch::MOVE_BEGIN, rt::listener(this, &RoleFrame::onMoveBegin));
    // The recogniser follows the finger only for a watcher of its moves; the
    // drag icon follows by itself, so the moves need nothing here.
    touch_->addEventListener(Touch::MOVE, rt::listener(this, &RoleFrame::onMove));
    touch_->addEventListener(Touch::DOUBLE_CLICK, rt::listener(this, &RoleFrame::onDoubleClick));
    setText("nameTxt", PlayerData::name());
    setText("leagueNameTxt", "", true);
    setText("gangTxt", DataIdTo::gangIdToString(PlayerData::gangId()).value_or(""));
    if (auto holder = mc_->getChild<rt::DisplayObjectContainer>(PANEL)) {
        figure_ = std::make_shared<PositiveRole>(holder);
        holder->setX(UiConfig::ROLE_POST_X);
        holder->setY(UiConfig::ROLE_POST_Y);
    }
    // The badge is kept by pointer because updateVip may detach it, after which a lookup by name
    // in the clip would not find it.
    vipMc_ = mc_->getChildByName("vipMc");
}

void RoleFrame::setText(std::string_view name, const std::string& text, bool html) {
    SkillText::set(mc_, name, text, html);
}

void RoleFrame::show() {
    if (!mc_) return;
    auto parent = parent_.lock();
    // The skin is added only when it has no parent, so a second show in a row does not add it
    // again.
    if (parent && !skin_->parent()) parent->addChild(skin_);
    if (auto camp = mc_->getChild<rt::MovieClip>("campMc")) camp->gotoAndStop(PlayerData::camp());
    updateName();
    const std::string guild = PlayerData::guildName();
    // The field is set as HTML, so the guild name is escaped: a "<" in it would otherwise be read
    // as the start of a tag.
    setText("leagueNameTxt",
            guild.empty() ? "" : "<font color='#66B3FF'>＜" + StringUtil::escapeHtml(guild) + "＞</font>",
            true);
    updateExp();
    updateScore();
    updateTeam();
    updateSlots();
    updateVip();
    updateFigure();
    updatePractice();
    listen(true);
    touch_->start();
}

void RoleFrame::hide() {
    if (!mc_) return;
    if (auto* owner = skin_->parent()) owner->removeChild(skin_.get());
    if (figure_) figure_->hide();
    listen(false);
    // These two listeners belong to a single gesture and are not in listen's list. They are
    // removed here as well, or closing the tips or lifting the finger after hide would still call
    // the panel.
    EventManager::removeEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &RoleFrame::onTipsHide));
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_END,
                                      rt::listener(this, &RoleFrame::onStageEnd));
    hideSelected();
    touch_->stop();
}

// One list serves both directions, so an event added here is also removed on hide. Each handler is
// named by the same object and method both times, which is how the removal finds it.
void RoleFrame::listen(bool on) {
    auto change = [on](std::string_view event, rt::Callback fn) {
        if (on) {
            EventManager::addEventListener(event, std::move(fn));
        } else {
            EventManager::removeEventListener(event, std::move(fn));
        }
    };
    change(PlayerData::LV_UPDATE, rt::listener(this, &RoleFrame::onLv));
    change(PlayerData::EXP_UPDATE, rt::listener(this, &RoleFrame::onExp));
    change(PlayerData::STRENGTH_UPDATE, rt::listener(this, &RoleFrame::onScore));
    change(EquData::WEAR_DATA_UPDATE, rt::listener(this, &RoleFrame::onWear));
    change(FriendData::TEAM_APPLY_UPDATE, rt::listener(this, &RoleFrame::onTeam));
    change(VipData::UPDATE, rt::listener(this, &RoleFrame::onVip));
    change(PlayerData::DATA_WEAPON_STYLE_UPDATE, rt::listener(this, &RoleFrame::onWeapon));
    change(PlayerData::PRACTICE_UPDATE, rt::listener(this, &RoleFrame::onPractice));
    change(ItemFrame::DRAG_ITEM_FRAME, rt::listener(this, &RoleFrame::onDragItemFrame));
}

void RoleFrame::updateName() {
    setText("nameTxt", "Lv." + std::to_string(PlayerData::lv()) + " " + PlayerData::name());
}

void RoleFrame::updateExp() {
    expBar_.setValue(PlayerData::exp(), PlayerData::maxExp());
}

void RoleFrame::updateScore() {
    setText("strenTxt", std::to_string(PlayerData::score()));
}

void RoleFrame::updatePractice() {
    setText("realmTxt", std::to_string(PlayerData::practice()));
}

void RoleFrame::updateTeam() {
    setText("teamTxt", LineupData::getTeamerName());
}

void RoleFrame::updateSlots() {
    for (int i = 0; i < SLOTS; ++i) {
        const auto& icon = icons_[i];
        if (!icon || !icon->skin) continue;
        // A worn piece refreshes its icon and puts it back on the clip if it was off. An empty
        // slot is cleared only while its icon is still attached.
        if (const auto& piece = EquData::wearData[i]) {
            icon->update(piece);
            if (!icon->skin->parent()) mc_->addChild(icon->skin);
        } else if (icon->skin->parent()) {
            icon->clear();
        }
    }
}

void RoleFrame::updateVip() {
    if (!vipMc_) return;
    // Level 0 or below takes the badge off the clip. Above that, the level is the frame number:
    // level 3 stops on frame 3.
    if (VipData::lv <= 0) {
        if (auto* owner = vipMc_->parent()) owner->removeChild(vipMc_.get());
        return;
    }
    if (!vipMc_->parent()) mc_->addChild(vipMc_);
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(vipMc_)) clip->gotoAndStop(VipData::lv);
}

// hide also hides the figure, so show sets it up again through here, as a change of weapon style
// does.
void RoleFrame::updateFigure() {
    if (figure_) figure_->setup(PlayerData::styleId(), PlayerData::weaponStyle());
}

int RoleFrame::slotAt(double x, double y) const {
    for (int i = 0; i < SLOTS; ++i) {
        const auto& icon = icons_[i];
        if (!icon || !icon->skin) continue;
        // The point must be in the inner clip's coordinates, as the icon positions are. Both edges
        // count: an icon at x 100 takes 100 to 190.
        const double dx = x - icon->skin->x();
        const double dy = y - icon->skin->y();
        if (dx < 0 || dx > ITEM_ICON_SIZE || dy < 0 || dy > ITEM_ICON_SIZE) continue;
        // The first square that holds the point decides.
        return EquData::wearData[i] ? i : -1;
    }
    return -1;
}

// Remembers the pressed slot for the rest of the gesture; -1, for no slot or an empty one, makes
// the move and release handlers do nothing with a piece.
void RoleFrame::onBegin(const rt::Value&) {
    dragId = slotAt(touch_->localX, touch_->localY);
}

void RoleFrame::onDoubleClick(const rt::Value&) {
    const int slot = slotAt(touch_->fLocalX, touch_->fLocalY);
    if (slot >= 0) EquData::unloadEqu(EquData::wearData[slot], 0, BagData::maxNum, -1);
    // Read and cleared by onEnd, which then opens no tips. It is set even when the double tap hit
    // no piece.
    isDouble = true;
}

void RoleFrame::onEnd(const rt::Value& v) {
    hideSelected();
    // The flag is copied and cleared before any return, so a double tap cannot silence a later
    // single one.
    const bool wasDouble = isDouble;
    isDouble = false;
    auto target = v.native<rt::DisplayObject>();
    // The slot is tested again, since the piece may have been taken off between press and release.
    if (dragId < 0 || !target || target->name() != PANEL || wasDouble || !EquData::wearData[dragId]) return;
    const auto& icon = icons_[dragId];
    // A release is a tap if the finger moved no more than clickMove on both axes, or if it is
    // still over the pressed slot. With clickMove at 10, a move of 8 by 3 passes at once, while 8
    // by 30 passes only if slotAt gives the same slot.
    const bool near = std::abs(touch_->stageX - touch_->startX) <= touch_->clickMove &&
                      std::abs(touch_->stageY - touch_->startY) <= touch_->clickMove;
    if (!near && slotAt(touch_->localX, touch_->localY) != dragId) return;
    showSelected(dragId);
    EventManager::addEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &RoleFrame::onTipsHide));
    // The tips are placed by the slot's top left corner, taken to the stage and then to UI units.
    const rt::Point corner = toUi(icon->skin->localToGlobal({0, 0}));
    if (BagFrame::itemTips)
        BagFrame::itemTips->show(EquData::wearData[dragId], static_cast<int>(corner.x),
                                 static_cast<int>(corner.y), ItemTips::BAG_FRAME);
}

// Serves one showing of the tips: it takes the marker off and removes itself, and the next tap
// adds it again.
void RoleFrame::onTipsHide(const rt::Value&) {
    hideSelected();
    EventManager::removeEventListener(TipsManager::TIPS_HIDE, rt::listener(this, &RoleFrame::onTipsHide));
}

void RoleFrame::onMoveBegin(const rt::Value&) {
    if (dragId < 0 || !EquData::wearData[dragId]) return;
    const auto& piece = EquData::wearData[dragId];
    showSelected(dragId);
    std::shared_ptr<rt::BitmapData> picture;
    // A slot icon without a bitmap leaves the picture null, and the drag starts all the same.
    if (icons_[dragId]->icon) picture = icons_[dragId]->icon->bitmapData();
    const rt::Point at = toUi({static_cast<double>(touch_->stageX), static_cast<double>(touch_->stageY)});
    DragManager::show(picture, rt::Value(std::static_pointer_cast<rt::Object>(piece)), dragId,
                      static_cast<int>(at.x), static_cast<int>(at.y), touch_->touchPointID, piece->quality);
    // Sent after DragManager::show, so that listeners find the drag already set up.
    EventManager::dispatchEvent(DRAG_ROLE_FRAME, true);
}

// A drag begun in the bag grid marks the slot its piece would go to. Main types 1 to 8 map to
// slots 0 to 7, so type 3 marks slot 2; goods that are not equipment, and types outside that
// range, are ignored.
void RoleFrame::onDragItemFrame(const rt::Value&) {
    auto equ = std::dynamic_pointer_cast<EquVO>(DragManager::data.native<rt::Object>());
    if (!equ) return;
    const EquTableVO* row = EquTable::getTableVO(equ->tableId);
    if (!row || row->mainType < 1 || row->mainType > SLOTS) return;
    dragId = row->mainType - 1;
    showSelected(dragId);
    // The press began in the grid, not on this panel, so the release is taken from the stage-wide
    // event.
    EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_END,
                                   rt::listener(this, &RoleFrame::onStageEnd));
}

void RoleFrame::onStageEnd(const rt::Value& payload) {
    hideSelected();
    EventManager::removeEventListener(TouchStageEvent::STAGE_TOUCH_END,
                                      rt::listener(this, &RoleFrame::onStageEnd));
    auto event = payload.native<StagePointerEvent>();
    auto equ = std::dynamic_pointer_cast<EquVO>(DragManager::data.native<rt::Object>());
    // With mouse children off, a release on any part of the panel has the clip named PANEL as its
    // target, so the piece need not be dropped on its own slot. A release elsewhere wears nothing.
    if (event && event->target && event->target->name() == PANEL && equ) EquData::wearEqu(equ);
}

// Callers pass a slot below SLOTS; only negative ones are turned away here.
void RoleFrame::showSelected(int slot) {
    if (!selected_ || slot < 0 || !icons_[slot]->skin) return;
    selected_->setX(icons_[slot]->skin->x());
    selected_->setY(icons_[slot]->skin->y());
    // Adding the marker again also moves it to the top, above slot icons that updateSlots may have
    // added since.
    mc_->addChild(selected_);
    if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(selected_)) clip->play();
}

// The clip is stopped as well as detached, so it does not keep playing out of sight. Calling this
// with no marker shown does no harm, and several handlers do so.
void RoleFrame::hideSelected() {
    if (!selected_) return;
    stopClip(selected_);
    if (auto* owner = selected_->parent()) owner->removeChild(selected_.get());
}
