/*
 * Fills dice seats with a role's skills by switching each seat clip between an empty and a filled
 * frame. show puts the page under its parent and redraws it from LookData, and hide takes it off
 * again. The drawing itself lives in the static drawSeats, which keeps no state of its own, so a
 * caller passes the part, the skill list and the icon objects to reuse.
 */
#include "game/view/ui/popup/look/LookSkillFrame.h"

#include "game/data/look/LookData.h"
#include "game/data/table/SkillTable.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "game/data/vo/SkillVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/BaseIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

LookSkillFrame::LookSkillFrame(std::shared_ptr<rt::DisplayObjectContainer> part,
                               std::shared_ptr<rt::DisplayObjectContainer> parent)
    : part_(std::move(part)), parent_(parent) {
    // Taps inside the page report the page itself, as nothing in it reacts on its own.
    if (part_) part_->setMouseChildren(false);
    // One icon object per seat is made up front, since drawSeats uses them without a null check.
    for (auto& icon : icons_) icon = std::make_shared<BaseIcon>();
}

LookSkillFrame::~LookSkillFrame() = default;

// The parent is held weakly, so a page whose popup is gone does nothing here.
void LookSkillFrame::show() {
    auto parent = parent_.lock();
    if (!part_ || !parent) return;
    parent->addChild(part_);
    draw();
}

void LookSkillFrame::hide() {
    if (part_ && part_->parent()) part_->parent()->removeChild(part_.get());
}

void LookSkillFrame::draw() {
    const auto& role = LookData::fightRoleVO;
    if (!role || !part_) return;
    drawSeats(*part_, role->skillList, icons_);
}

void LookSkillFrame::drawSeats(rt::DisplayObjectContainer& part,
                               const std::array<std::shared_ptr<SkillVO>, SEATS>& skills,
                               std::array<std::shared_ptr<BaseIcon>, SEATS>& icons) {
    // Seats count from 0 and dice frames from 1, so skillMc0 shows frame 1 and skillMc5 frame 6. A
    // seat the skin lacks is skipped and the rest are still drawn.
    for (int i = 0; i < SEATS; ++i) {
        auto seat = part.getChild<rt::MovieClip>("skillMc" + std::to_string(i));
        if (!seat) continue;
        const auto& skill = skills[static_cast<size_t>(i)];
        if (!skill) {
            seat->gotoAndStop(1);
            if (auto dice = seat->getChild<rt::MovieClip>("diceIconMc")) dice->gotoAndStop(i + 1);
            continue;
        }
        // The frame is chosen before the children are looked up, because the two frames name their
        // dice clip differently: diceIconMc when empty, diceMc when filled.
        seat->gotoAndStop(2);
        if (auto dice = seat->getChild<rt::MovieClip>("diceMc")) dice->gotoAndStop(i + 1);
        if (auto lv = seat->getChild<rt::MovieClip>("lvMc")) lv->gotoAndStop(skill->lv);
        auto found = SkillTable::data.find(skill->tableId);
        const auto row = found == SkillTable::data.end() ? nullptr : found->second;
        if (auto name = seat->getChild<rt::TextField>("nameTxt")) {
            name->setHtmlText(row ? UiConfig::qualityText(row->name, row->quality) : std::string());
            UiConfig::setTextFont(*name);
        }
        auto& icon = icons[static_cast<size_t>(i)];
        // The icon is bound to this seat's iconMc on every draw, before setIcon or hide acts on
        // it.
        icon->setSkin(seat->getChild<rt::DisplayObjectContainer>("iconMc"));
        if (row) {
            icon->setIcon(row->quality, row->icon);
        } else {
            // Without a table row the reused icon is hidden, or it would keep showing the skill
            // drawn there before.
            icon->hide();
        }
    }
}
