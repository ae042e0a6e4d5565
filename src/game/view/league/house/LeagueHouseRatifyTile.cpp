/*
 * Fills one applicant's row and keeps its highlight in step with selectId, a static uid shared by
 * all these tiles, so every update compares its own applicant with the same choice.
 */
#include "game/view/league/house/LeagueHouseRatifyTile.h"

#include <string>

#include "game/LanguageConfig.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/LeagueMemberVO.h"
#include "game/view/ui/UiConfig.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

void LeagueHouseRatifyTile::setup(const std::shared_ptr<rt::DisplayObject>& skin,
                                  const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    RecordTile::setup(skin, parent);
    if (!row_) return;
    // The highlight is detached here and held in selectMc_, so whether it has a parent tells
    // whether the row is marked.
    selectMc_ = row_->getChildByName("selectMc");
    if (selectMc_) row_->removeChild(selectMc_.get());
}

void LeagueHouseRatifyTile::update(const rt::Value& item) {
    auto vo = item.native<LeagueMemberVO>();
    if (!vo || !vo->baseRoleVO || !row_) return;
    vo_ = vo;
    const auto& role = *vo_->baseRoleVO;
    showRow();
    // Clip frames count from 1, so a styleId of 0 shows frame 1.
    if (auto style = row_->getChild<rt::MovieClip>("styleMc")) style->gotoAndStop(std::max(1, role.styleId));
    write("nameTxt", role.name);
    write("lvTxt", std::to_string(role.lv) + LanguageConfig::getMsg(LEVEL_MSG));
    write("strenTxt", LanguageConfig::getMsg(STRENGTH_MSG) + ":" + std::to_string(role.strength));
    role.uid == selectId ? selected() : unSelected();
}

void LeagueHouseRatifyTile::selected() {
    if (!vo_ || !row_) return;
    selectId = vo_->uid();
    if (selectMc_ && !selectMc_->parent()) row_->addChild(selectMc_);
}

void LeagueHouseRatifyTile::unSelected() {
    if (selectMc_ && selectMc_->parent()) selectMc_->parent()->removeChild(selectMc_.get());
}

// selectId is left alone, so the chosen applicant is marked again when a later update brings it
// back.
void LeagueHouseRatifyTile::clear() {
    vo_.reset();
    unSelected();
    hideRow();
}
