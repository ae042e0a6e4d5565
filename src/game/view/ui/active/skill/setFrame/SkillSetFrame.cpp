/*
 * Draws six skill seats for whichever role is selected and turns taps into a change of role or the
 * opening of the seat popup. roleId_ is the selected button and isLook_ is true while a team
 * mate's set is in view; together they decide whose seats are drawn, whether set changes redraw
 * them and whether a seat tap counts. Own seats come from SkillStyleData and mates' seats from
 * FriendData, and both go through drawSeat(). show() attaches the model listener and starts touch,
 * and hide() undoes both and returns the selection to the player.
 */
#include "game/view/ui/active/skill/setFrame/SkillSetFrame.h"

#include <string>

#include "engine/event/EventManager.h"
#include "engine/touch/Touch.h"
#include "engine/util/StringUtil.h"
#include "game/data/player/FriendData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/SkillStyleData.h"
#include "game/data/table/SkillTable.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "game/data/vo/FriendRoleVO.h"
#include "game/data/vo/SkillVO.h"
#include "game/view/ui/active/skill/SkillMainFrame.h"
#include "game/view/ui/active/skill/SkillText.h"
#include "game/view/ui/active/skill/setFrame/SetPopFrame.h"
#include "game/view/ui/base/BaseIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"

namespace {

// The number after a prefix, when the name is the prefix and one digit below `count`.
int indexAfter(const std::string& name, std::string_view prefix, int count) {
    // With the prefix "skill_" and a count of 6, "skill_4" gives 4, while "skill_7", "skill_" and
    // "skill_12" all give -1. The length test comes first, so name.back() is never called on an
    // empty name.
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return -1;
    const int i = name.back() - '0';
    return i >= 0 && i < count ? i : -1;
}

}  // namespace

SkillSetFrame::SkillSetFrame(const std::shared_ptr<rt::DisplayObjectContainer>& skin,
                             const std::shared_ptr<rt::DisplayObjectContainer>& parent)
    : skin_(skin), parent_(parent) {
    if (!skin_) return;
    // The place among the parent's children is kept, because hide() detaches the skin and show()
    // has to put it back at the same depth.
    if (parent) index_ = parent->getChildIndex(skin_.get());
    for (int i = 0; i < SEATS; ++i) {
        auto seat =
            skin_->getChild<rt::DisplayObjectContainer>(std::string(SKILL_TILE_NAME) + std::to_string(i));
        // With its children's mouse input off, a tap reports the seat itself, whose name onClick()
        // reads, and not some part inside it.
        if (seat) seat->setMouseChildren(false);
        // Every seat gets an icon, even one the skin lacks, so drawSeat() can use icons_[i]
        // without a null test.
        icons_[i] = std::make_unique<BaseIcon>();
    }
    for (int k = 0; k < ROLES; ++k)
        if (auto role =
                skin_->getChild<rt::DisplayObjectContainer>(std::string(ROLE_TILE_NAME) + std::to_string(k)))
            role->setMouseChildren(false);
    arrowMc_ = skin_->getChild<rt::MovieClip>("arrowMc");
    if (arrowMc_) {
        arrowMc_->setMouseEnabled(false);
        arrowMc_->gotoAndStop(1);
    }
    touch_ = std::make_shared<Touch>(skin_);
    touch_->addEventListener(Touch::CLICK, rt::listener(this, &SkillSetFrame::onClick));
}

SkillSetFrame::~SkillSetFrame() {
    if (touch_) touch_->stop();
}

void SkillSetFrame::show() {
    auto parent = parent_.lock();
    if (!skin_ || !parent) return;
    if (!skin_->parent()) {
        // If the parent now has fewer children than the remembered index, the skin goes on top:
        // index 5 with 3 children becomes 3. An unknown index of -1 ends there too.
        const int at = index_ >= 0 && index_ <= parent->numChildren() ? index_ : parent->numChildren();
        parent->addChildAt(skin_, at);
    }
    EventManager::addEventListener(SkillStyleData::SET_UPDATE,
                                   rt::listener(this, &SkillSetFrame::onSetUpdate));
    drawOwnSeats();
    fillRoles();
    touch_->start();
}

void SkillSetFrame::hide() {
    EventManager::removeEventListener(SkillStyleData::SET_UPDATE,
                                      rt::listener(this, &SkillSetFrame::onSetUpdate));
    SkillText::detach(skin_);
    if (touch_) touch_->stop();
    if (arrowMc_) arrowMc_->gotoAndStop(1);
    // The mark is looked up through roleId_, so it must be cleared before roleId_ goes back to 0.
    if (auto role = skin_ ? skin_->getChild<rt::DisplayObjectContainer>(std::string(ROLE_TILE_NAME) +
                                                                        std::to_string(roleId_))
                          : nullptr)
        if (auto mark = role->getChildByName("selectedMc")) mark->setVisible(false);
    roleId_ = 0;
    isLook_ = false;
}

void SkillSetFrame::onSetUpdate(const rt::Value&) {
    // A change that arrives while a mate's set is in view is not drawn; selectRole(0) redraws the
    // player's seats from the model and so catches up.
    if (!isLook_) drawOwnSeats();
}

void SkillSetFrame::drawSeat(int i, int tableId, int lv) {
    auto seat = skin_->getChild<rt::MovieClip>(std::string(SKILL_TILE_NAME) + std::to_string(i));
    if (!seat) return;
    // Id 0 means an empty seat, and an id the skill table does not know is drawn the same way.
    auto row = tableId != 0 ? SkillTable::getStyleMainTableVO(tableId) : nullptr;
    if (!row) {
        seat->gotoAndStop(1);
        // Dice frames count from 1, so seat 2 shows frame 3.
        SkillText::gotoFrame(seat, "bigDiceMc", i + 1);
        return;
    }
    // The seat goes to its filled frame before its name, level, dice and icon parts are looked up,
    // so the lookups run against that frame.
    seat->gotoAndStop(2);
    SkillText::set(seat, "nameTxt", SkillText::qualityName(row->name, row->quality), true);
    SkillText::gotoFrame(seat, "lvMc", lv);
    SkillText::gotoFrame(seat, "diceMc", i + 1);
    auto iconSkin = seat->getChild<rt::DisplayObjectContainer>("iconMc");
    // The icon is bound again only when the part found now is not the one it already holds.
    if (iconSkin && icons_[i]->skin != iconSkin) icons_[i]->setSkin(iconSkin);
    icons_[i]->setIcon(row->quality, row->icon);
}

void SkillSetFrame::drawOwnSeats() {
    const auto& set = *SkillStyleData::skillSetVO;
    for (int i = 0; i < SEATS; ++i) {
        const int id = set.styleSet[i];
        auto held = set.styleData.find(id);
        // A seat whose skill the learned records lack is drawn empty.
        const int lv = held == set.styleData.end() || !held->second ? 0 : held->second->lv;
        // Level 0 stands for "no record", and passing id 0 with it makes drawSeat() take its empty
        // branch.
        drawSeat(i, lv > 0 ? id : 0, lv);
    }
}

void SkillSetFrame::drawMateSeats(int mate) {
    const auto& team = FriendData::teamData;
    // A mate index outside the team gives null, and the loop below then draws six empty seats, so
    // the set shown before does not linger.
    auto vo = mate >= 0 && mate < static_cast<int>(team.size()) ? team[mate] : nullptr;
    for (int i = 0; i < SEATS; ++i) {
        auto skill = vo && vo->fightRole ? vo->fightRole->skillList[i] : nullptr;
        drawSeat(i, skill ? skill->tableId : 0, skill ? skill->lv : 0);
    }
}

void SkillSetFrame::fillRoles() {
    const auto& team = FriendData::teamData;
    for (int k = 0; k < ROLES; ++k) {
        auto role =
            skin_->getChild<rt::DisplayObjectContainer>(std::string(ROLE_TILE_NAME) + std::to_string(k));
        if (!role) continue;
        // Button 0 is the player, so button k stands for team entry k - 1. With two mates, buttons
        // 1 and 2 show entries 0 and 1, and buttons 3 and 4 are hidden.
        auto mate = k > 0 && k - 1 < static_cast<int>(team.size()) ? team[k - 1] : nullptr;
        role->setVisible(k == 0 || (mate && mate->baseRole));
        // Past this line either k is 0 or mate->baseRole is set, which the two calls below rely
        // on.
        if (k > 0 && !(mate && mate->baseRole)) continue;
        SkillText::gotoFrame(role, "iconMc", k == 0 ? PlayerData::styleId() : mate->baseRole->styleId);
        SkillText::set(role, "nameTxt", k == 0 ? PlayerData::name() : mate->baseRole->name);
        if (auto mark = role->getChildByName("selectedMc")) mark->setVisible(k == roleId_);
    }
}

void SkillSetFrame::selectRole(int k) {
    // The old mark goes off while roleId_ still names the old button. A tap on the button already
    // selected clears its mark here and sets it again at the end.
    if (auto old = skin_->getChild<rt::DisplayObjectContainer>(std::string(ROLE_TILE_NAME) +
                                                               std::to_string(roleId_)))
        if (auto mark = old->getChildByName("selectedMc")) mark->setVisible(false);
    roleId_ = k;
    if (k == 0) {
        EventManager::addEventListener(SkillStyleData::SET_UPDATE,
                                       rt::listener(this, &SkillSetFrame::onSetUpdate));
        isLook_ = false;
        drawOwnSeats();
    } else {
        // While a mate is in view the player's set changes need no redraw, so the listener comes
        // off until button 0 is chosen or the tab is shown again.
        EventManager::removeEventListener(SkillStyleData::SET_UPDATE,
                                          rt::listener(this, &SkillSetFrame::onSetUpdate));
        drawMateSeats(k - 1);
        isLook_ = true;
    }
    // The arrow has one frame per role, counted from 1: role 3 goes to frame 4.
    if (arrowMc_) arrowMc_->gotoAndStop(k + 1);
    if (auto role =
            skin_->getChild<rt::DisplayObjectContainer>(std::string(ROLE_TILE_NAME) + std::to_string(k)))
        if (auto mark = role->getChildByName("selectedMc")) mark->setVisible(true);
}

void SkillSetFrame::onClick(const rt::Value& target) {
    auto object = target.native<rt::DisplayObject>();
    if (!object) return;
    const std::string& name = object->name();
    if (const int k = indexAfter(name, ROLE_TILE_NAME, ROLES); k >= 0) {
        selectRole(k);
    } else if (const int i = indexAfter(name, SKILL_TILE_NAME, SEATS); i >= 0 && !isLook_) {
        // The popup writes to the player's own set, so this is reached only while isLook_ is
        // false.
        openSeat(i);
    }
}

void SkillSetFrame::openSeat(int i) {
    const auto& keyed = SkillStyleData::dataTableIdKey;
    // A seat holding 0 or a skill that is not in the learned records gives a null skill, and the
    // popup then hides its remove button.
    auto held = keyed.find(SkillStyleData::skillSetVO->styleSet[i]);
    auto skill = held == keyed.end() ? nullptr : held->second;
    // The true sent here is matched by the false in onPopClose(), so each opening has to end in a
    // CLOSE for the window to take taps again.
    EventManager::dispatchEvent(SkillMainFrame::SHOW_OR_HIDE_BG_BITMAP, true);
    if (!popFrame_) popFrame_ = std::make_shared<SetPopFrame>();
    // The listener is added at each opening and removed at each close, because the same popup
    // object is reused.
    popFrame_->addEventListener(SetPopFrame::CLOSE, rt::listener(this, &SkillSetFrame::onPopClose));
    popFrame_->show(SetPopFrame::STYLE, i, skill);
}

void SkillSetFrame::onPopClose(const rt::Value&) {
    EventManager::dispatchEvent(SkillMainFrame::SHOW_OR_HIDE_BG_BITMAP, false);
    if (popFrame_) {
        popFrame_->removeEventListener(SetPopFrame::CLOSE, rt::listener(this, &SkillSetFrame::onPopClose));
        // CLOSE only announces the end; the popup leaves the display and stops its touch here.
        popFrame_->hide();
    }
}
