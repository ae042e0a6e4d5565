#include "game/view/league/god/LeagueAnimalLookSkillFrame.h"

#include <cstdio>
#include <string>

#include "engine/touch/Touch.h"
#include "engine/util/StringUtil.h"
#include "game/data/table/SkillTable.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "game/data/vo/LeagueAnimalVO.h"
#include "game/data/vo/SkillVO.h"
#include "game/view/ui/UiConfig.h"
#include "game/view/ui/base/BaseIcon.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

std::string hex(uint32_t colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", colour & 0xFFFFFFu);
    return text;
}

}  // namespace

LeagueAnimalLookSkillFrame::LeagueAnimalLookSkillFrame(std::shared_ptr<rt::DisplayObjectContainer> part,
                                                       std::shared_ptr<rt::DisplayObjectContainer> parent)
    : part_(std::move(part)), parent_(parent) {
    for (auto& icon : icons_) icon = std::make_shared<BaseIcon>();
    if (!part_) return;
    // Taps on the tab do nothing; the recogniser keeps them from the window.
    touch_ = std::make_shared<Touch>(part_);
    hide();
}

LeagueAnimalLookSkillFrame::~LeagueAnimalLookSkillFrame() {
    if (touch_) touch_->stop();
}

void LeagueAnimalLookSkillFrame::show(const LeagueAnimalVO& vo) {
    auto parent = parent_.lock();
    if (!part_ || !parent || !vo.fightRole) return;
    touch_->start();
    parent->addChild(part_);
    const auto& skills = vo.fightRole->skillList;
    for (int i = 0; i < SEATS; ++i) {
        auto seat = part_->getChild<rt::MovieClip>("skillMc" + std::to_string(i));
        if (!seat) continue;
        const auto& skill = skills[static_cast<size_t>(i)];
        if (!skill) {
            seat->gotoAndStop(1);
            if (auto dice = seat->getChild<rt::MovieClip>("diceIconMc")) dice->gotoAndStop(i + 1);
            continue;
        }
        seat->gotoAndStop(2);
        if (auto dice = seat->getChild<rt::MovieClip>("diceMc")) dice->gotoAndStop(i + 1);
        if (auto lv = seat->getChild<rt::MovieClip>("lvMc")) lv->gotoAndStop(skill->lv);
        auto found = SkillTable::data.find(skill->tableId);
        const auto row = found == SkillTable::data.end() ? nullptr : found->second;
        if (auto name = seat->getChild<rt::TextField>("nameTxt")) {
            name->setHtmlText(row ? StringUtil::setColor(StringUtil::escapeHtml(row->name),
                                                         hex(UiConfig::qualityToColor(row->quality)))
                                  : std::string());
            UiConfig::setTextFont(*name);
        }
        auto& icon = icons_[static_cast<size_t>(i)];
        icon->setSkin(seat->getChild<rt::DisplayObjectContainer>("iconMc"));
        if (row) {
            icon->setIcon(row->quality, row->icon);
        } else {
            icon->hide();
        }
    }
}

void LeagueAnimalLookSkillFrame::hide() {
    if (touch_) touch_->stop();
    if (part_ && part_->parent()) part_->parent()->removeChild(part_.get());
}
