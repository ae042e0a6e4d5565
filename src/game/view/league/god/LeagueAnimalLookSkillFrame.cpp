/*
 * Shows an animal's skills in the seats of its tab, drawn by LookSkillFrame with icons made once
 * and reused for each show. The touch recogniser runs only while the tab is shown.
 */
#include "game/view/league/god/LeagueAnimalLookSkillFrame.h"

#include "engine/touch/Touch.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "game/data/vo/LeagueAnimalVO.h"
#include "game/view/ui/base/BaseIcon.h"
#include "game/view/ui/popup/look/LookSkillFrame.h"
#include "runtime/display/DisplayObjectContainer.h"

LeagueAnimalLookSkillFrame::LeagueAnimalLookSkillFrame(std::shared_ptr<rt::DisplayObjectContainer> part,
                                                       std::shared_ptr<rt::DisplayObjectContainer> parent)
    : part_(std::move(part)), parent_(parent) {
    for (auto& icon : icons_) icon = std::make_shared<BaseIcon>();
    if (!part_) return;
    // Taps on the tab do nothing; the recogniser keeps them from the window.
    touch_ = std::make_shared<Touch>(part_);
    // Detaches the part, which lies in the popup's movie from the start, until the tab is chosen.
    hide();
}

LeagueAnimalLookSkillFrame::~LeagueAnimalLookSkillFrame() {
    if (touch_) touch_->stop();
}

void LeagueAnimalLookSkillFrame::show(const LeagueAnimalVO& vo) {
    auto parent = parent_.lock();
    // A record without a fight role leaves the tab detached and its recogniser stopped.
    if (!part_ || !parent || !vo.fightRole) return;
    touch_->start();
    parent->addChild(part_);
    LookSkillFrame::drawSeats(*part_, vo.fightRole->skillList, icons_);
}

void LeagueAnimalLookSkillFrame::hide() {
    if (touch_) touch_->stop();
    if (part_ && part_->parent()) part_->parent()->removeChild(part_.get());
}
