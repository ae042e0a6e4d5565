/*
 * Fills one row for a role and a chosen face, in two parts that may end at different times. update
 * writes the name, skill and state at once and asks for the avatar, which onIcon puts in when its
 * event comes. state_ picks both the condition frame and the dimming, so its values must match the
 * frames of the clip. waiting_ names the one load event listened to, and is empty when there is
 * none.
 */
#include "game/view/fight/overlay/RoleInfo.h"

#include "engine/event/EventManager.h"
#include "game/Config.h"
#include "game/data/table/SkillTable.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/IconLoad.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

rt::ColorMatrixFilter RoleInfo::CHANGE_BRIGHT() {
    // Four rows of five numbers, for red, green, blue and alpha: black is lifted to 6.75 and a
    // full 255 falls to 134.25.
    return rt::ColorMatrixFilter({0.5, 0, 0, 0, 6.75, 0, 0.5, 0, 0, 6.75, 0, 0, 0.5, 0, 6.75, 0, 0, 0, 1, 0});
}

RoleInfo::RoleInfo(std::shared_ptr<rt::DisplayObjectContainer> skin) : skin_(std::move(skin)) {
    picture_ = std::make_shared<rt::Bitmap>();
    if (!skin_) return;
    skin_->setMouseEnabled(false);
    skin_->setMouseChildren(false);
    nameTxt_ = skin_->getChild<rt::TextField>("nameTxt");
    skillNameTxt_ = skin_->getChild<rt::TextField>("skillNameTxt");
    conditionMc_ = skin_->getChild<rt::MovieClip>("conditionMc");
    holder_ = skin_->getChild<rt::DisplayObjectContainer>("mc");
}

RoleInfo::~RoleInfo() {
    if (!waiting_.empty()) EventManager::removeEventListener(waiting_, rt::listener(this, &RoleInfo::onIcon));
}

std::string RoleInfo::iconUrl(const FightRoleBaseVO& role) {
    // An icon of 0 counts as none set, and the style id names the picture instead.
    return UiConfig::SELECT_BOSS_ICON_URL + std::to_string(role.icon != 0 ? role.icon : role.styleId()) +
           Config::ICON_TYPE;
}

void RoleInfo::update(const FightRoleBaseVO& role, int diceId) {
    if (!skin_) return;
    skin_->setVisible(true);
    if (nameTxt_) {
        nameTxt_->setText(role.name());
        UiConfig::setTextFont(*nameTxt_);
    }
    // The row can be reused for another role, so the listener for the last avatar goes first;
    // otherwise that picture could come late and cover the new one.
    if (!waiting_.empty()) EventManager::removeEventListener(waiting_, rt::listener(this, &RoleInfo::onIcon));
    const std::string url = iconUrl(role);
    waiting_ = IconLoad::eventOf(url);
    EventManager::addEventListener(waiting_, rt::listener(this, &RoleInfo::onIcon));
    IconLoad::loadData(url);

    const auto skill = diceId >= 1 && diceId <= 6 ? role.skillList[diceId - 1] : nullptr;
    // Being fallen outranks the skill: a role without HP is DEAD even if it has a skill on this
    // face.
    if (role.hp <= 0) {
        state_ = DEAD;
    } else if (skill) {
        auto found = SkillTable::data.find(skill->tableId);
        const auto row = found != SkillTable::data.end() ? found->second : nullptr;
        if (skillNameTxt_) {
            skillNameTxt_->setHtmlText(row ? "<font color=\"" + UiConfig::qualityHex(row->quality) + "\">" +
                                                 row->name + "</font>"
                                           : std::string());
            UiConfig::setTextFont(*skillNameTxt_);
        }
        // With 20 mp and a cost of 30 the state is NO_MP, with 30 mp it is READY; a skill missing
        // from the table is READY too, just as Dice counts it.
        state_ = row && role.mp < row->mp ? NO_MP : READY;
    } else {
        state_ = NO_SKILL;
    }
    if (conditionMc_) conditionMc_->gotoAndStop(state_);
    // The filter sits on the holder and not on the picture, so an avatar that arrives later is
    // dimmed as well.
    if (holder_) {
        if (state_ == READY)
            holder_->setFilters({});
        else
            holder_->setFilters({CHANGE_BRIGHT()});
    }
    // These two states write no skill name above, so the one from the previous update is wiped
    // here.
    if ((state_ == NO_SKILL || state_ == DEAD) && skillNameTxt_) skillNameTxt_->setText("");
}

void RoleInfo::clear() {
    // Just hides the row: an avatar still loading is put in unseen, and the next update shows the
    // row again.
    if (skin_) skin_->setVisible(false);
}

void RoleInfo::onIcon(const rt::Value& bitmap) {
    EventManager::removeEventListener(waiting_, rt::listener(this, &RoleInfo::onIcon));
    waiting_.clear();
    picture_->setBitmapData(bitmap.native<rt::BitmapData>());
    picture_->setSmoothing(true);
    auto icon = holder_ ? holder_->getChild<rt::DisplayObjectContainer>("iconMc") : nullptr;
    if (icon) icon->addChild(picture_);
}
