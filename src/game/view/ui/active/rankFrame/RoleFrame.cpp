/*
 * Fills one reusable card with the row passed to update() and puts it on the parent, or takes it
 * off when there is nothing to draw. The constructor creates the skin and looks up its parts. If
 * that creation fails, update() and clear() do nothing visible. The row stays in vo_, which look()
 * and addFriend() read when a button is tapped.
 */
#include "game/view/ui/active/rankFrame/RoleFrame.h"

#include <string>

#include "engine/ui/TouchBtn.h"
#include "engine/util/StringUtil.h"
#include "game/data/player/PlayerData.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/active/social/Social.h"
#include "game/view/ui/base/PositiveRole.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/InteractiveObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace rank {

RoleFrame::RoleFrame(std::shared_ptr<rt::DisplayObjectContainer> parent) : parent_(std::move(parent)) {
    skin_ = rt::ClassRegistry::instance().create<rt::DisplayObjectContainer>(SKIN_CLASS);
    if (!skin_) return;
    skin_->setName("rankRoleMc");
    for (std::string_view name : {"nameTxt", "leagueNameTxt", "vipMc", "campMc", "roleMc"})
        if (auto part = std::dynamic_pointer_cast<rt::InteractiveObject>(skin_->getChildByName(name))) {
            part->setMouseEnabled(false);
            if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part))
                box->setMouseChildren(false);
        }
    // With their children out of mouse handling, a tap reports the button itself, whose name can
    // be matched.
    for (std::string_view name : {"friendBtn", "lookBtn"})
        if (auto button = skin_->getChild<rt::DisplayObjectContainer>(name)) button->setMouseChildren(false);
    if (auto holder = skin_->getChild<rt::DisplayObjectContainer>("roleMc"))
        figure_ = std::make_shared<PositiveRole>(holder);
    // Held as a member because update() takes the mark off the skin at VIP 0, after which a lookup
    // by name would no longer find it.
    vipMc_ = skin_->getChildByName("vipMc");
}

RoleFrame::~RoleFrame() = default;

void RoleFrame::update(const std::shared_ptr<RankVO>& rankVO) {
    vo_ = rankVO;
    // vo_ is already set here, so a row without baseRoleVO clears the card yet look() can still
    // use its uid, while addFriend() does nothing.
    if (!skin_ || !vo_ || !vo_->baseRoleVO) return clear();
    const BaseRoleVO& role = *vo_->baseRoleVO;
    if (auto name = skin_->getChild<rt::TextField>("nameTxt")) {
        name->setText("Lv." + std::to_string(role.lv) + " " + role.name);
        UiConfig::setTextFont(*name);
    }
    if (auto league = skin_->getChild<rt::TextField>("leagueNameTxt")) {
        // The guild name goes into markup, so it is escaped first. An empty name gives an empty
        // line, not a bare pair of brackets.
        league->setHtmlText(
            role.guildName.empty()
                ? ""
                : StringUtil::setColor("＜" + StringUtil::escapeHtml(role.guildName) + "＞", "#66B3FF"));
        UiConfig::setTextFont(*league);
    }
    if (auto camp = skin_->getChild<rt::MovieClip>("campMc")) camp->gotoAndStop(role.camp);
    if (figure_) figure_->setup(role.styleId, role.weaponStyle);
    if (parent_) parent_->addChild(skin_);
    if (auto friendBtn = skin_->getChild<TouchBtn>("friendBtn"))
        friendBtn->setDisable(vo_->uid == PlayerData::uid());
    if (vipMc_) {
        if (role.vip == 0) {
            if (vipMc_->parent()) vipMc_->parent()->removeChild(vipMc_.get());
        } else {
            // The VIP level is the frame number: level 3 stops on frame 3. The mark is added again
            // because an earlier row with VIP 0 may have removed it.
            if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(vipMc_)) clip->gotoAndStop(role.vip);
            skin_->addChild(vipMc_);
        }
    }
}

void RoleFrame::clear() {
    if (figure_) figure_->hide();
    if (skin_ && skin_->parent()) skin_->parent()->removeChild(skin_.get());
}

void RoleFrame::look() {
    if (vo_) Social::look(vo_->uid);
}

void RoleFrame::addFriend() {
    if (vo_ && vo_->baseRoleVO) Social::addFriend(vo_->baseRoleVO);
}

}  // namespace rank
