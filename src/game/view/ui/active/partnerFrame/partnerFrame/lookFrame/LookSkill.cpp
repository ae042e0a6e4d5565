/*
 * Draws a partner's six dice skills into the seats of a skin, each seat being a clip whose frame
 * tells empty from filled. The constructor looks up the seats and makes one icon for each; show
 * attaches the skin and redraws, and hide detaches it. It has no touch of its own, so it depends
 * on LookFrame for input.
 */
#include "game/view/ui/active/partnerFrame/partnerFrame/lookFrame/LookSkill.h"

#include <string>

#include "engine/util/StringUtil.h"
#include "game/data/table/SkillTable.h"
#include "game/data/table/tableVO/SkillTableVO.h"
#include "game/data/vo/PartnerVO.h"
#include "game/data/vo/SkillVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/BaseIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

LookSkill::LookSkill(std::shared_ptr<rt::DisplayObjectContainer> skin,
                     std::shared_ptr<rt::DisplayObjectContainer> parent)
    : skin_(std::move(skin)), parent_(parent) {
    // Keeps skin_ non-null; the seats are then null and show skips them.
    if (!skin_) skin_ = std::make_shared<rt::DisplayObjectContainer>();
    skin_->setMouseChildren(false);
    for (int i = 0; i < SEATS; ++i) {
        seats_[i] = skin_->getChild<rt::MovieClip>("skillMc" + std::to_string(i));
        icons_[i] = std::make_shared<BaseIcon>();
    }
}

LookSkill::~LookSkill() = default;

void LookSkill::show(const std::shared_ptr<PartnerVO>& vo) {
    if (auto parent = parent_.lock()) parent->addChild(skin_);
    if (!vo) return;
    const auto& skills = vo->fightPlayerVO->skillList;
    for (int i = 0; i < SEATS; ++i) {
        const auto& seat = seats_[i];
        if (!seat) continue;
        // The list is read by seat number, so it must hold six entries, with null for a seat
        // without a skill.
        const auto& skill = skills[i];
        // A null skill is given the end iterator, so it shares the empty branch with a skill that
        // has no table row.
        auto row = skill ? SkillTable::data.find(skill->tableId) : SkillTable::data.end();
        if (row == SkillTable::data.end() || !row->second) {
            seat->gotoAndStop(1);
            if (auto dice = seat->getChild<rt::MovieClip>("diceIconMc")) dice->gotoAndStop(i + 1);
            continue;
        }
        // The frame is set before its parts are looked up, since the die is diceMc here and
        // diceIconMc on the empty frame. Seat 3 shows die frame 4.
        seat->gotoAndStop(2);
        const SkillTableVO& s = *row->second;
        if (auto dice = seat->getChild<rt::MovieClip>("diceMc")) dice->gotoAndStop(i + 1);
        if (auto name = seat->getChild<rt::TextField>("nameTxt")) {
            name->setHtmlText(UiConfig::qualityText(s.name, s.quality));
        }
        if (auto lv = seat->getChild<rt::MovieClip>("lvMc")) lv->gotoAndStop(skill->lv);
        if (auto iconMc = seat->getChild<rt::DisplayObjectContainer>("iconMc")) {
            // The icon is bound again only when the seat hands out a different iconMc.
            if (icons_[i]->skin != iconMc) icons_[i]->setSkin(iconMc);
            icons_[i]->setIcon(s.quality, s.icon);
        }
    }
}

void LookSkill::hide() {
    if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
}
